#include "layouts.h"

#include <algorithm>

namespace {

placed_box upright_at(side_t x, side_t y, box b) {
  return {x, y, b.w, b.h};
}

// Turned across the others: its h lies horizontally, its w vertically.
placed_box across_at(side_t x, side_t y, box b) {
  return {x, y, b.h, b.w};
}

std::optional<arrangement> in_one_row(const four_boxes& b) {
  const auto& [b1, b2, b3, b4] = b;
  const side_t x2 = b1.w;
  const side_t x3 = x2 + b2.w;
  const side_t x4 = x3 + b3.w;
  return arrangement{
      {upright_at(0, 0, b1), upright_at(x2, 0, b2), upright_at(x3, 0, b3), upright_at(x4, 0, b4)},
      x4 + b4.w,
      std::max({b1.h, b2.h, b3.h, b4.h})};
}

std::optional<arrangement> across_a_row(const four_boxes& b) {
  const auto& [b1, b2, b3, b4] = b;
  const side_t row = std::max({b2.h, b3.h, b4.h});
  const side_t x3 = b2.w;
  const side_t x4 = x3 + b3.w;
  return arrangement{
      {across_at(0, row, b1), upright_at(0, 0, b2), upright_at(x3, 0, b3), upright_at(x4, 0, b4)},
      std::max(x4 + b4.w, b1.h),
      row + b1.w};
}

std::optional<arrangement> beside_a_covered_pair(const four_boxes& b) {
  const auto& [b1, b2, b3, b4] = b;
  const side_t pair = std::max(b3.h, b4.h);
  return arrangement{{upright_at(0, 0, b1), across_at(b1.w, pair, b2), upright_at(b1.w, 0, b3),
                      upright_at(b1.w + b3.w, 0, b4)},
                     b1.w + std::max(b3.w + b4.w, b2.h),
                     std::max(pair + b2.w, b1.h)};
}

std::optional<arrangement> column_between(const four_boxes& b) {
  const auto& [b1, b2, b3, b4] = b;
  const side_t column = std::max(b2.w, b3.w);
  return arrangement{{upright_at(0, 0, b1), upright_at(b1.w, b3.h, b2), upright_at(b1.w, 0, b3),
                      upright_at(b1.w + column, 0, b4)},
                     b1.w + column + b4.w,
                     std::max({b3.h + b2.h, b1.h, b4.h})};
}

std::optional<arrangement> reaching_over_a_column(const four_boxes& b) {
  const auto& [b1, b2, b3, b4] = b;
  // Of equally wide R3 and R4, R4 counts as the wider one.
  const bool third_wider = b3.w > b4.w;
  const box wider = third_wider ? b3 : b4;
  const box narrower = third_wider ? b4 : b3;
  // R2 must clear the narrower rectangle, and R1 must be as tall as the wider one.
  if (b1.w + wider.w < b2.h + narrower.w || b1.h < wider.h) return std::nullopt;
  const side_t width = b1.w + wider.w;
  // The wider one stands beside R1, the narrower on top of it against the right side.
  const placed_box third{third_wider ? b1.w : width - b3.w, third_wider ? 0 : b4.h, b3.w, b3.h};
  const placed_box fourth{third_wider ? width - b4.w : b1.w, third_wider ? b3.h : 0, b4.w, b4.h};
  return arrangement{{upright_at(0, 0, b1), across_at(0, b1.h, b2), third, fourth},
                     width,
                     std::max(b3.h + b4.h, b2.w + b1.h)};
}

box orient(pr rectangle, std::int32_t flag) {
  if (flag == 1) return {rectangle.x, rectangle.y};
  return {rectangle.y, rectangle.x};
}

void record(side_t p, side_t q) {
  const side_pair sides = std::minmax(p, q);
  if (used.insert(sides).second) rs.push_back(sides);
}

// The area of the enclosing rectangle, recorded when it is a minimal one. It takes the sides
// alone, so that the search, which needs no positions, computes none.
area_t enclose(side_t width, side_t height) {
  const area_t area = area_t{width} * height;
  if (found && area == o) record(width, height);
  return area;
}

}  // namespace

const std::array<pattern, 5> patterns{in_one_row, across_a_row, beside_a_covered_pair,
                                      column_between, reaching_over_a_column};

four_boxes orient_all(pr r1, pr r2, pr r3, pr r4) {
  return {orient(r1, bs[0]), orient(r2, bs[1]), orient(r3, bs[2]), orient(r4, bs[3])};
}

area_t layout_1(pr r1, pr r2, pr r3, pr r4) {
  const arrangement placement = *in_one_row(orient_all(r1, r2, r3, r4));
  return enclose(placement.width, placement.height);
}

area_t layout_2(pr r1, pr r2, pr r3, pr r4) {
  const arrangement placement = *across_a_row(orient_all(r1, r2, r3, r4));
  return enclose(placement.width, placement.height);
}

area_t layout_3(pr r1, pr r2, pr r3, pr r4) {
  const arrangement placement = *beside_a_covered_pair(orient_all(r1, r2, r3, r4));
  return enclose(placement.width, placement.height);
}

area_t layout_4(pr r1, pr r2, pr r3, pr r4) {
  const arrangement placement = *column_between(orient_all(r1, r2, r3, r4));
  return enclose(placement.width, placement.height);
}

std::optional<area_t> layout_6(pr r1, pr r2, pr r3, pr r4) {
  const std::optional<arrangement> placement = reaching_over_a_column(orient_all(r1, r2, r3, r4));
  if (!placement) return std::nullopt;
  return enclose(placement->width, placement->height);
}
