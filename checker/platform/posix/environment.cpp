/*
 * Copies a variable's value out; unset and set to nothing look alike, both empty.
 */
#include "platform/environment.h"

#include <cstdlib>

LongString EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? LongString(value) : LongString();
}
