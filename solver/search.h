#pragma once

#include <functional>
#include <string_view>

// Takes the whole answer, written at once.
using byte_sink = std::function<void(std::string_view)>;

// What the answer is written as: the text (the area and its enclosing rectangles, one per line),
// or an SVG picture of the placements that reach those rectangles, or of the best placement of
// each pattern.
enum class answer_form { text, placement_picture, pattern_picture };

// Runs the minimising pass and the recording pass over every layout, order of the rectangles in a
// and orientation, sorts the enclosing rectangles of minimum area and writes the answer.
void solve(answer_form form, const byte_sink& write);

// The same onto standard output.
void solve(answer_form form);
