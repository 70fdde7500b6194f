#include "layouts.h"

#include <algorithm>
#include <array>

namespace {

// A rectangle after orientation: w lies horizontally, h vertically.
struct box {
  side_t w;
  side_t h;
};

box orient(pr rectangle, std::int32_t flag) {
  if (flag == 1) return {rectangle.x, rectangle.y};
  return {rectangle.y, rectangle.x};
}

std::array<box, 4> orient_all(pr r1, pr r2, pr r3, pr r4) {
  return {orient(r1, bs[0]), orient(r2, bs[1]), orient(r3, bs[2]), orient(r4, bs[3])};
}

void record(side_t p, side_t q) {
  const side_pair sides = std::minmax(p, q);
  if (used.insert(sides).second) rs.push_back(sides);
}

// The area of the enclosing rectangle with sides p and q, recorded when it is a minimal one.
area_t enclose(side_t p, side_t q) {
  const area_t area = area_t{p} * q;
  if (found && area == o) record(p, q);
  return area;
}

}  // namespace

area_t layout_1(pr r1, pr r2, pr r3, pr r4) {
  const auto [b1, b2, b3, b4] = orient_all(r1, r2, r3, r4);
  return enclose(std::max({b1.h, b2.h, b3.h, b4.h}), b1.w + b2.w + b3.w + b4.w);
}

area_t layout_2(pr r1, pr r2, pr r3, pr r4) {
  const auto [b1, b2, b3, b4] = orient_all(r1, r2, r3, r4);
  return enclose(std::max(b2.w + b3.w + b4.w, b1.h), b1.w + std::max({b2.h, b3.h, b4.h}));
}

area_t layout_3(pr r1, pr r2, pr r3, pr r4) {
  const auto [b1, b2, b3, b4] = orient_all(r1, r2, r3, r4);
  return enclose(std::max(b2.w + std::max(b3.h, b4.h), b1.h), b1.w + std::max(b3.w + b4.w, b2.h));
}

area_t layout_4(pr r1, pr r2, pr r3, pr r4) {
  const auto [b1, b2, b3, b4] = orient_all(r1, r2, r3, r4);
  return enclose(std::max({b2.h + b3.h, b1.h, b4.h}), b1.w + std::max(b2.w, b3.w) + b4.w);
}

std::optional<area_t> layout_6(pr r1, pr r2, pr r3, pr r4) {
  const auto [b1, b2, b3, b4] = orient_all(r1, r2, r3, r4);
  // Of equally wide R3 and R4, R4 counts as the wider one.
  const box& wider = b3.w > b4.w ? b3 : b4;
  const box& narrower = b3.w > b4.w ? b4 : b3;
  // R2 must clear the narrower rectangle, and R1 must be as tall as the wider one.
  if (b1.w + wider.w < b2.h + narrower.w || b1.h < wider.h) return std::nullopt;
  return enclose(std::max(b3.h + b4.h, b2.w + b1.h), b1.w + wider.w);
}
