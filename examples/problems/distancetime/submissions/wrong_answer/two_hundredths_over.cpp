// A near miss: prints each value 0.02 too large. The tolerance is the extended real nearest to
// 0.02, a little below it, so whether such an answer passes depends on how the decimals round:
// 1.02 for 1 is accepted, 10.02 for 10 and 12.52 for 12.5 are not.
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
  std::printf("%.2f %.2f\n", kilometres + 0.02, hours + 0.02);
}
