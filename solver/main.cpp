/*
 * Settles an information request before reading any data, so --help never waits for input;
 * otherwise reads, then solves.
 */
#include "help.h"
#include "platform/standard_io.h"
#include "reading.h"
#include "search.h"

int main(int argc, char** argv) {
  prepare_standard_io();
  if (const std::string_view information = requested_information(argc, argv);
      !information.empty()) {
    return answer_request(information);
  }
  read_data();
  solve(requested_form(argc, argv));
  return 0;
}
