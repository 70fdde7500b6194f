// A near miss: the time is 0.0201 too large, just beyond the tolerance.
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
  std::printf("%.9f %.9f\n", kilometres, hours + 0.0201);
}
