#pragma once

#include <optional>

#include "state.h"

// The five placement patterns. Each orients its four arguments by bs, returns the area of the
// enclosing rectangle and, in the recording pass (found set), records that rectangle once when its
// area equals o.

// All four side by side in one row.
area_t layout_1(pr r1, pr r2, pr r3, pr r4);
// R2, R3 and R4 in a row, R1 lying across them on top.
area_t layout_2(pr r1, pr r2, pr r3, pr r4);
// R3 and R4 side by side, R2 turned on top of them, R1 beside the block.
area_t layout_3(pr r1, pr r2, pr r3, pr r4);
// R2 on top of R3 in one column, between R1 and R4.
area_t layout_4(pr r1, pr r2, pr r3, pr r4);
// R3 and R4 stacked, the wider at the bottom; R1 beside them with R2 turned on top of it. Nothing
// when the pattern cannot be built from these rectangles.
std::optional<area_t> layout_6(pr r1, pr r2, pr r3, pr r4);
