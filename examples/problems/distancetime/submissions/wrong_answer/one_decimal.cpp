// A near miss: one decimal is not enough, 3.75 hours printed as 3.8 is 0.05 off.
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
  std::printf("%.1f %.1f\n", kilometres, hours);
}
