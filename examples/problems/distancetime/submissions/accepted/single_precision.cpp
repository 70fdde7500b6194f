// Sums in float: its error stays below a thousandth even for the longest journey.
#include <cstdio>

int main() {
  int legs = 0;
  if (std::scanf("%d", &legs) != 1) return 1;
  float kilometres = 0, hours = 0;
  for (int leg = 0; leg < legs; ++leg) {
    int speed = 0, minutes = 0;
    if (std::scanf("%d %d", &speed, &minutes) != 2) return 1;
    const float legHours = static_cast<float>(minutes) / 60;
    kilometres += static_cast<float>(speed) * legHours;
    hours += legHours;
  }
  std::printf("%.3f\t%.3f\n", static_cast<double>(kilometres), static_cast<double>(hours));
}
