// The answer as an SVG 1.1 document, drawn after the search has set o and sorted rs.
#pragma once

#include <string>
#include <vector>

#include "layouts.h"
#include "search_order.h"

// User units per input unit: a drawn rectangle's position and sides in the document are its
// placement's, times this, exactly; the longest enclosing side drawn takes this many pixels.
inline constexpr side_t picture_scale = 200;

// One panel for each enclosing rectangle of rs, in its order: the placement of the configuration
// that recorded it, recorders[i] having recorded the i-th pair found (before rs was sorted).
std::string placements_picture(const std::vector<configuration>& recorders);

// One panel for each pattern with the first placement in the search's order of the least area it
// reaches, those of the minimum area marked.
std::string patterns_picture();
