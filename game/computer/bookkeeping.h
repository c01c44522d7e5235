#pragma once
// The computer players keep two numbers in the dice array, in an entry that no
// throw touches, and sort a copy of a hand in the five entries before it.

inline constexpr int kMoveAmount = 6;  // units per leg of a split move
inline constexpr int kSetStart = 6;    // where the set begins in the sorted hand
