// The process's environment, for conventions whose judges tell a checker how it is run through it.
#pragma once

#include <string>

// The value of the environment variable (UTF-8), or empty where it is not set.
std::string EnvironmentValue(const char* name);
