// A near miss: leaves out the fifth pattern (two stacked beside a first that carries a second).
#include <algorithm>
#include <array>
#include <cstdio>
#include <numeric>
#include <optional>
#include <set>
#include <utility>

using Side = long long;
using Enclosure = std::pair<Side, Side>;  // height, width
struct Box {
  Side w, h;
};

// The enclosing rectangle of each of the first four patterns for the boxes b[0..3] as they stand.
std::optional<Enclosure> place(int pattern, const std::array<Box, 4>& b) {
  using std::max;
  switch (pattern) {
    case 0:  // all four in a row
      return Enclosure{max({b[0].h, b[1].h, b[2].h, b[3].h}), b[0].w + b[1].w + b[2].w + b[3].w};
    case 1:  // three in a row, the first lying across them
      return Enclosure{b[0].w + max({b[1].h, b[2].h, b[3].h}), max(b[1].w + b[2].w + b[3].w, b[0].h)};
    case 2:  // two side by side under a third, the first beside them
      return Enclosure{max(b[1].w + max(b[2].h, b[3].h), b[0].h), b[0].w + max(b[2].w + b[3].w, b[1].h)};
    default:  // two stacked between the other two
      return Enclosure{max({b[1].h + b[2].h, b[0].h, b[3].h}), b[0].w + max(b[1].w, b[2].w) + b[3].w};
  }
}

int main() {
  std::array<Box, 4> input{};
  for (Box& box : input)
    if (std::scanf("%lld %lld", &box.w, &box.h) != 2) return 1;
  std::optional<Side> best;
  std::set<std::pair<Side, Side>> shapes;
  std::array<int, 4> order{};
  std::iota(order.begin(), order.end(), 0);
  do {
    for (int turns = 0; turns < 16; ++turns) {
      std::array<Box, 4> boxes{};
      for (int k = 0; k < 4; ++k) {
        boxes[k] = input[order[k]];
        if ((turns >> k & 1) == 0) std::swap(boxes[k].w, boxes[k].h);
      }
      for (int pattern = 0; pattern < 4; ++pattern) {
        const auto enclosure = place(pattern, boxes);
        if (!enclosure) continue;
        const Side area = enclosure->first * enclosure->second;
        if (best && area > *best) continue;
        if (!best || area < *best) shapes.clear();
        best = area;
        shapes.insert(std::minmax(enclosure->first, enclosure->second));
      }
    }
  } while (std::next_permutation(order.begin(), order.end()));
  std::printf("%lld\n", *best);
  for (const auto& [shorter, longer] : shapes) std::printf("%lld %lld\n", shorter, longer);
}
