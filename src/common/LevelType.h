#pragma once
// The kind of a level template.
enum class LevelType : int { Simple = 0, Boss = 1 };
