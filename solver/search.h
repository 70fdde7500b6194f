#pragma once

#include <functional>
#include <string_view>

// Takes the whole report, written at once.
using byte_sink = std::function<void(std::string_view)>;

// Runs the minimising pass and the recording pass over every layout, order of the rectangles in a
// and orientation, then writes the minimum area and its enclosing rectangles, sorted, one per line.
void solve(const byte_sink& write);

// The same onto standard output.
void solve();
