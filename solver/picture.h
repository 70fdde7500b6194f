// The answer as an SVG 1.1 document, drawn after the search has set o and sorted rs.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "layouts.h"
#include "search_order.h"

// User units per input unit: a drawn rectangle's position and sides in the document are its
// placement's, times this, exactly; the longest enclosing side drawn takes this many pixels.
inline constexpr side_t picture_scale = 200;

// A placement as the search meets it: the pattern (its index in patterns), which input rectangle
// each argument is, and where the pattern puts them.
struct found_placement {
  std::size_t pattern;
  argument_order order;
  arrangement placement;
};

// For each enclosing rectangle of rs, in its order, the first placement in the search's order that
// reaches it.
std::vector<found_placement> placements_of_the_answer();

// For each pattern, the first placement in the search's order of the least area it reaches; nothing
// for a pattern that no order and turning of the rectangles allows.
std::array<std::optional<found_placement>, 5> best_placement_of_each_pattern();

// One panel for each placement of placements_of_the_answer.
std::string placements_picture();

// One panel for each pattern with its best placement, those of the minimum area marked.
std::string patterns_picture();
