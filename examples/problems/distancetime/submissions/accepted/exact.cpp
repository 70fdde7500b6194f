// The reference: sums in whole kilometre-minutes and minutes, divides by 60 in integers, and prints
// each value to nine decimals, rounded half up, without trailing zeros.
#include <cstdio>

namespace {

constexpr long long kMinutesPerHour = 60;
constexpr long long kScale = 1'000'000'000;  // nine decimals

void print_sixtieths(long long sixtieths) {
  const long long scaled = (sixtieths * kScale + kMinutesPerHour / 2) / kMinutesPerHour;
  long long fraction = scaled % kScale;
  int decimals = 9;
  while (decimals > 0 && fraction % 10 == 0) {
    fraction /= 10;
    --decimals;
  }
  if (decimals == 0)
    std::printf("%lld\n", scaled / kScale);
  else
    std::printf("%lld.%0*lld\n", scaled / kScale, decimals, fraction);
}

}  // namespace

int main() {
  int legs = 0;
  if (std::scanf("%d", &legs) != 1) return 1;
  long long kilometreMinutes = 0, minutes = 0;
  for (int leg = 0; leg < legs; ++leg) {
    long long speed = 0, duration = 0;
    if (std::scanf("%lld %lld", &speed, &duration) != 2) return 1;
    kilometreMinutes += speed * duration;
    minutes += duration;
  }
  print_sixtieths(kilometreMinutes);
  print_sixtieths(minutes);
}
