#pragma once

#include <cstddef>
#include <functional>

// Supplies the next bytes of the input: fills the front of the buffer of capacity bytes and returns
// how many bytes it wrote, 0 at the end of the input. It is called only when the reader needs
// another byte.
using byte_fill = std::function<std::size_t(char* buffer, std::size_t capacity)>;

// Reads the eight integers of the four rectangles into a, in the way of formatted extraction of
// decimal integers: the first read that fails leaves its integer and every later one untouched.
void read_data(const byte_fill& fill);

// The same over standard input.
void read_data();
