#include "search.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "layouts.h"
#include "state.h"

namespace {

__extension__ typedef unsigned __int128 magnitude_t;

// Calls the evaluator for every order of the rectangles of a, in ascending lexicographic order,
// and within each order for the 16 settings of bs, and hands each result to visit.
template <typename Evaluator, typename Visit>
void sweep(Evaluator evaluate, Visit visit) {
  std::array<std::size_t, 4> perm{0, 1, 2, 3};
  do {
    for (std::int32_t setting = 0; setting < 16; ++setting) {
      for (std::size_t k = 0; k < bs.size(); ++k) bs[k] = (setting >> k) & 1;
      visit(evaluate(a[perm[0]], a[perm[1]], a[perm[2]], a[perm[3]]));
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
}

template <typename Visit>
void sweep_layouts(Visit visit) {
  sweep(layout_1, visit);
  sweep(layout_2, visit);
  sweep(layout_3, visit);
  sweep(layout_4, visit);
  sweep(layout_6, visit);
}

void keep_smaller(std::optional<area_t>& best, area_t area) {
  if (!best || area < *best) best = area;
}

// An impossible layout has no area and never counts.
void keep_smaller(std::optional<area_t>& best, std::optional<area_t> area) {
  if (area) keep_smaller(best, *area);
}

void append_decimal(std::string& text, area_t value) {
  const auto bits = static_cast<magnitude_t>(value);
  magnitude_t magnitude = value < 0 ? -bits : bits;
  std::array<char, 40> digits{};
  std::size_t count = 0;
  do {
    digits[count++] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text += '-';
  while (count > 0) text += digits[--count];
}

std::string report() {
  std::string text;
  append_decimal(text, o);
  text += '\n';
  for (const auto& [shorter, longer] : rs) {
    append_decimal(text, shorter);
    text += ' ';
    append_decimal(text, longer);
    text += '\n';
  }
  return text;
}

}  // namespace

void solve(const byte_sink& write) {
  std::optional<area_t> best;
  sweep_layouts([&best](auto result) { keep_smaller(best, result); });
  found = true;
  // layout_1 always yields an area, so best is set.
  o = *best;
  sweep_layouts([](auto) {});
  std::sort(rs.begin(), rs.end());
  write(report());
}
