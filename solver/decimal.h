#pragma once

#include <string>

#include "state.h"

// Appends the value in plain decimal: a minus sign when negative, no plus sign, no leading zeros.
void append_decimal(std::string& text, area_t value);
