#include "reading.hpp"
#include "search.hpp"

int main() {
  read_data();
  solve();
  return 0;
}
