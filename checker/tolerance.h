// The absolute tolerance of the distance and time comparison: 0.02 rounded to the nearest
// extended value (0.0199999999999999999995934...).
#pragma once

#include "real/extended_real.h"

inline constexpr ExtendedReal Tolerance =
    ExtendedReal::FromBytes({0x0A, 0xD7, 0xA3, 0x70, 0x3D, 0x0A, 0xD7, 0xA3, 0xF9, 0x3F});
