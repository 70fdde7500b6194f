#include "conventions/given_names.h"

#include "conventions/run.h"
#include "platform/arguments.h"

namespace {

// The program's path, then the parameters, as taken.
std::vector<std::string> arguments;

}  // namespace

std::string_view TakeGivenArguments(int argc, char** argv) {
  arguments = ReadArguments(argc, argv);
  return arguments.size() == 2 ? std::string_view(arguments[1]) : std::string_view();
}

GivenParameters ParametersAfterProgramPath() {
  GivenParameters parameters;
  if (arguments.size() > 1) parameters.names.assign(arguments.begin() + 1, arguments.end());
  if (parameters.names.empty()) return parameters;
  const std::string& first = parameters.names.front();
  if (first == "--") {
    parameters.names.erase(parameters.names.begin());
  } else {
    parameters.startsWithOption = IsMistypedOption(first);
  }
  return parameters;
}

NamedFiles LookAtNamedFiles(const std::vector<std::string>& names) {
  NamedFiles files;
  files.reserve(names.size());
  for (const std::string& name : names) files.push_back(LookAtFile(LongString(name)));
  return files;
}

bool NameTheSameFile(const std::vector<std::string>& names, const NamedFiles& files) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i] == names[j]) return true;
      if (files[i] && files[j] && files[i]->identity == files[j]->identity) return true;
    }
  }
  return false;
}
