#pragma once
// The local axes a shake moves an object along.
enum class ShakeMode : int { onlyX = 0, onlyY = 1, onlyZ = 2, XY = 3, XZ = 4, XYZ = 5 };
