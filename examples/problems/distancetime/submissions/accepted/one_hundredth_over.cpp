// Prints each value 0.01 too large, which is still within the tolerance of 0.02.
#include <cstdio>

int main() {
  int legs = 0;
  if (std::scanf("%d", &legs) != 1) return 1;
  double kilometres = 0, hours = 0;
  for (int leg = 0; leg < legs; ++leg) {
    int speed = 0, minutes = 0;
    if (std::scanf("%d %d", &speed, &minutes) != 2) return 1;
    const double legHours = static_cast<double>(minutes) / 60;
    kilometres += static_cast<double>(speed) * legHours;
    hours += legHours;
  }
  std::printf("%.4f %.4f\n", kilometres + 0.01, hours + 0.01);
}
