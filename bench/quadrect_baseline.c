/* The least a solution can do: read eight integers with scanf and print one line. */
#include <stdio.h>

int main(void) {
  long long v[8] = {0};
  int i;
  for (i = 0; i < 8; ++i) {
    int x = 0;
    if (scanf("%d", &x) != 1) break;
    v[i] = x;
  }
  printf("%lld\n", v[0] * v[1] + v[2] * v[3] + v[4] * v[5] + v[6] * v[7]);
  return 0;
}
