#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

// A side of an enclosing rectangle: a sum of up to three 32-bit values, so 64 bits hold it exactly.
using side_t = std::int64_t;

// An area: a product of two sides, up to about 2^66 in magnitude, so it needs 128 bits.
__extension__ typedef __int128 area_t;

// One rectangle as read: x may be the shorter or the longer side.
struct pr {
  std::int32_t x;
  std::int32_t y;
};

// An enclosing rectangle as (shorter side, longer side).
using side_pair = std::pair<side_t, side_t>;

// The four input rectangles, in input order.
extern std::array<pr, 4> a;
// Orientation flag per evaluator argument: 1 keeps the rectangle as read, any other value turns it.
extern std::array<std::int32_t, 4> bs;
// The minimum area, set between the minimising and the recording pass.
extern area_t o;
// False during the minimising pass, true from the start of the recording pass.
extern bool found;
// The enclosing rectangles recorded so far, each as (shorter side, longer side).
extern std::set<side_pair> used;
// The recorded enclosing rectangles of area o, in the order of discovery until the report sorts
// them.
extern std::vector<side_pair> rs;
