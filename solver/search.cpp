#include "search.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "decimal.h"
#include "layouts.h"
#include "picture.h"
#include "search_order.h"
#include "state.h"

namespace {

// Calls the evaluator for every order and orientation of the search and hands each result to
// visit with the pattern's index and the order that gave it (bs holds the orientation).
template <typename Evaluator, typename Visit>
void sweep(std::size_t pattern, Evaluator evaluate, Visit visit) {
  for_each_order_and_turning([&](const argument_order& order) {
    visit(evaluate(a[order[0]], a[order[1]], a[order[2]], a[order[3]]), pattern, order);
  });
}

template <typename Visit>
void sweep_layouts(Visit visit) {
  sweep(0, layout_1, visit);
  sweep(1, layout_2, visit);
  sweep(2, layout_3, visit);
  sweep(3, layout_4, visit);
  sweep(4, layout_6, visit);
}

void keep_smaller(std::optional<area_t>& best, area_t area) {
  if (!best || area < *best) best = area;
}

// An impossible layout has no area and never counts.
void keep_smaller(std::optional<area_t>& best, std::optional<area_t> area) {
  if (area) keep_smaller(best, *area);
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

void solve(answer_form form, const byte_sink& write) {
  std::optional<area_t> best;
  sweep_layouts(
      [&best](auto result, std::size_t, const argument_order&) { keep_smaller(best, result); });
  found = true;
  // layout_1 always yields an area, so best is set.
  o = *best;
  // The picture of the answer draws, for each pair, the configuration that recorded it.
  std::vector<configuration> recorders;
  if (form == answer_form::placement_picture) {
    sweep_layouts([&recorders](auto, std::size_t number, const argument_order& order) {
      if (rs.size() > recorders.size()) recorders.push_back({number, order, bs});
    });
  } else {
    sweep_layouts([](auto, std::size_t, const argument_order&) {});
  }
  std::sort(rs.begin(), rs.end());
  switch (form) {
    case answer_form::placement_picture:
      return write(placements_picture(recorders));
    case answer_form::pattern_picture:
      return write(patterns_picture());
    case answer_form::text:
      break;
  }
  write(report());
}
