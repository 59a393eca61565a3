#pragma once
// The kind of a shop element.
enum class PurchaseType : int { Arrow = 0, Crossbow = 1, PaydArrow = 2 };
