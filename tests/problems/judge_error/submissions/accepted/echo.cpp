// Prints its input, which is the answer.
#include <cstdio>

int main() {
  for (int c = std::getchar(); c != EOF; c = std::getchar()) std::putchar(c);
}
