#include "platform/standard_io.h"
#include "reading.h"
#include "search.h"

int main() {
  prepare_standard_io();
  read_data();
  solve();
  return 0;
}
