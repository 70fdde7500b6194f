#include "search.h"

#include <algorithm>
#include <optional>
#include <string>

#include "decimal.h"
#include "layouts.h"
#include "picture.h"
#include "search_order.h"
#include "state.h"

namespace {

// Calls the evaluator for every order and orientation of the search and hands each result to
// visit.
template <typename Evaluator, typename Visit>
void sweep(Evaluator evaluate, Visit visit) {
  for_each_order_and_turning([&](const argument_order& order) {
    visit(evaluate(a[order[0]], a[order[1]], a[order[2]], a[order[3]]));
  });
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

std::string answer(answer_form form) {
  switch (form) {
    case answer_form::placement_picture:
      return placements_picture();
    case answer_form::pattern_picture:
      return patterns_picture();
    case answer_form::text:
      break;
  }
  return report();
}

}  // namespace

void solve(answer_form form, const byte_sink& write) {
  std::optional<area_t> best;
  sweep_layouts([&best](auto result) { keep_smaller(best, result); });
  found = true;
  // layout_1 always yields an area, so best is set.
  o = *best;
  sweep_layouts([](auto) {});
  std::sort(rs.begin(), rs.end());
  write(answer(form));
}
