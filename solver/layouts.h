#pragma once

#include <array>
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

// A rectangle after orientation: w lies horizontally, h vertically.
struct box {
  side_t w;
  side_t h;
};

using four_boxes = std::array<box, 4>;

// The four arguments oriented by bs.
four_boxes orient_all(pr r1, pr r2, pr r3, pr r4);

// A rectangle at its place: its lower left corner (x, y), its horizontal side w and vertical h.
struct placed_box {
  side_t x;
  side_t y;
  side_t w;
  side_t h;
};

// A pattern's placement of its arguments R1 to R4, in that order, inside the enclosing rectangle
// of the given width and height, whose lower left corner is (0, 0).
struct arrangement {
  std::array<placed_box, 4> boxes;
  side_t width;
  side_t height;
};

// A pattern as one description: where it puts the four oriented rectangles and what encloses
// them, or nothing when it cannot be built from them. The layouts' areas come from it.
using pattern = std::optional<arrangement> (*)(const four_boxes& oriented);

// The patterns in the search's order, the order in which the statement numbers them.
extern const std::array<pattern, 5> patterns;
