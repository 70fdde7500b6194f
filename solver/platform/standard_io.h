// The solver's standard input and output, as raw bytes.
#pragma once

#include <cstddef>
#include <string_view>

// Readies the standard streams before the first read: a standard output that has gone away (a
// closed pipe) or that has reached a file size limit must not end the process, whose exit status
// is always 0.
void prepare_standard_io();

// Fills the front of the buffer of capacity bytes from standard input; the count of bytes, 0 at the
// end of the input or on a read error.
std::size_t read_standard_input(char* buffer, std::size_t capacity);

// Writes the text to standard output; false when a write fails, which drops the rest (the report
// leaves that unreported).
bool write_standard_output(std::string_view text);

void write_standard_error(std::string_view text);
