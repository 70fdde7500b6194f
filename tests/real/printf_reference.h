// glibc's printf as the reference for the decimal text of extended reals: %.<digits>Lg of the ten
// bytes held in a long double. Only HasPrintfReference may be called where long double is not the
// x87 format or the C library is not glibc.
#pragma once

#include <string>

#include "real/extended_real.h"

bool HasPrintfReference();

// Why the comparisons with printf are skipped where HasPrintfReference is false.
std::string NoPrintfReference();

std::string PrintfText(const ExtendedReal::Bytes& bytes, int digits);
