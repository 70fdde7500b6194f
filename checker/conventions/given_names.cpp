#include "conventions/given_names.h"

#include "platform/arguments.h"

namespace {

std::vector<std::string> arguments;

}  // namespace

std::string_view TakeGivenArguments(int argc, char** argv) {
  arguments = ReadArguments(argc, argv);
  return arguments.size() == 2 ? std::string_view(arguments[1]) : std::string_view();
}

const std::vector<std::string>& GivenArguments() {
  return arguments;
}
