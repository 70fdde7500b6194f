/*
 * Keeps the process's arguments in one file-level variable, so that the parameters can be read
 * later without argc and argv. TakeGivenArguments must run first, as ParametersAfterProgramPath
 * reads what it stored. The statuses from LookAtThreeFiles let NameTheSameFile compare every pair
 * without looking at a file again.
 */
#include "conventions/given_names.h"

#include "conventions/run.h"
#include "platform/arguments.h"

namespace {

// The program's path, then the parameters, as taken; room for a first "--" beyond the names.
static_assert(Arguments::kMostKept >= GivenParameters::kMostNames + 2);
Arguments arguments;

}  // namespace

std::string_view TakeGivenArguments(int argc, char** argv) {
  arguments = ReadArguments(argc, argv);
  return arguments.count == 2 ? arguments.kept[1].View() : std::string_view();
}

GivenParameters ParametersAfterProgramPath() {
  GivenParameters parameters;
  if (arguments.count < 2) return parameters;
  const bool endsOptions = arguments.kept[1].View() == "--";
  const std::size_t first = endsOptions ? 2 : 1;
  if (!endsOptions) parameters.startsWithOption = IsMistypedOption(arguments.kept[1]);
  // For "prog -- a b c" the stored count is 5 and first is 2, which leaves 3. This may exceed
  // kMostNames, so the loop has both bounds.
  parameters.count = arguments.count - first;
  for (std::size_t i = 0; i < parameters.count && i < GivenParameters::kMostNames; ++i) {
    parameters.names[i] = arguments.kept[first + i];
  }
  return parameters;
}

ThreeFiles LookAtThreeFiles(const ThreeNames& names) {
  ThreeFiles files;
  for (std::size_t i = 0; i < names.size(); ++i) files[i] = StatusOfNamedFile(names[i]);
  return files;
}

bool NameTheSameFile(const ThreeNames& names, const ThreeFiles& files) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    for (std::size_t j = i + 1; j < names.size(); ++j) {
      if (names[i].View() == names[j].View()) return true;
      if (files[i] && files[j] && files[i]->identity == files[j]->identity) return true;
    }
  }
  return false;
}
