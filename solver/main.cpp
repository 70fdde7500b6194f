#include "reading.h"
#include "search.h"

int main() {
  read_data();
  solve();
  return 0;
}
