// The order in which the search tries the rectangles of a.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "state.h"

// Which input rectangle is each argument: the k-th argument is a[order[k]].
using argument_order = std::array<std::size_t, 4>;

// One call of the search: the pattern (its index in patterns), the order of the arguments and bs.
struct configuration {
  std::size_t pattern;
  argument_order order;
  std::array<std::int32_t, 4> turning;
};

// Sets bs for every order of the rectangles of a, in ascending lexicographic order, and within
// each order for the 16 settings of bs, and hands each order to visit.
template <typename Visit>
void for_each_order_and_turning(Visit visit) {
  argument_order order{0, 1, 2, 3};
  do {
    for (std::int32_t setting = 0; setting < 16; ++setting) {
      for (std::size_t k = 0; k < bs.size(); ++k) bs[k] = (setting >> k) & 1;
      visit(order);
    }
  } while (std::next_permutation(order.begin(), order.end()));
}
