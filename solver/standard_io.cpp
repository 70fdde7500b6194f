// Binds the reading and the report to the process's standard input and output.

#include "platform/standard_io.h"
#include "reading.h"
#include "search.h"

void read_data() {
  read_data(read_standard_input);
}

void solve(answer_form form) {
  solve(form, write_standard_output);
}
