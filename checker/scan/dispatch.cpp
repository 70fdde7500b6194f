// The choice among the scans a build has, best first. CMake defines CHECKER_SCAN_X86_64 and
// CHECKER_SCAN_AVX2 for the variants it compiles in; a judge source defines both on x86-64.
#include <vector>

#include "scan/block_scans.h"
#include "scan/separator_bytes.h"
#include "scan/separator_scan.h"

namespace {

struct Candidate {
  SeparatorScan scan;
  bool (*runsHere)();
};

bool Always() {
  return true;
}

#if defined(CHECKER_SCAN_X86_64)
bool HasSsse3() {
  return __builtin_cpu_supports("ssse3");
}
#endif

#if defined(CHECKER_SCAN_AVX2)
bool HasAvx2() {
  return __builtin_cpu_supports("avx2");
}
#endif

constexpr Candidate kCandidates[] = {
#if defined(CHECKER_SCAN_AVX2)
    {{"avx2", CountSeparatorBlocksAvx2}, HasAvx2},
#endif
#if defined(CHECKER_SCAN_X86_64)
    {{"ssse3", CountSeparatorBlocksSsse3}, HasSsse3},
    {{"sse2", CountSeparatorBlocksSse2}, Always},
#endif
    {{"portable", CountSeparatorBlocksPortable}, Always},
};

std::vector<SeparatorScan> FindUsableScans() {
  std::vector<SeparatorScan> usable;
  for (const Candidate& candidate : kCandidates) {
    if (candidate.runsHere()) usable.push_back(candidate.scan);
  }
  return usable;
}

}  // namespace

const std::vector<SeparatorScan>& UsableSeparatorScans() {
  static const std::vector<SeparatorScan> usable = FindUsableScans();
  return usable;
}

std::size_t CountLeadingSeparatorsWith(const SeparatorScan& scan, const std::uint8_t* bytes,
                                       std::size_t size) {
  std::size_t count = scan.countBlocks(bytes, size);
  while (count < size && IsSeparatorByte(bytes[count])) ++count;
  return count;
}

std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size) {
  return CountLeadingSeparatorsWith(UsableSeparatorScans().front(), bytes, size);
}
