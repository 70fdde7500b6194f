// The process's environment, for conventions whose judges tell a checker how it is run through it.
#pragma once

#include "long_string.h"

// The value of the environment variable (UTF-8), or empty where it is not set.
LongString EnvironmentValue(const char* name);
