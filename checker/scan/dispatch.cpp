// The choice among the scans a build has, best first. CMake defines CHECKER_SCAN_X86_64 and
// CHECKER_SCAN_AVX2 for the variants it compiles in; a judge source defines both on x86-64.
#include <iterator>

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

constexpr Candidate kCandidates[] = {
#if defined(CHECKER_SCAN_AVX2)
    {{"avx2", CountSeparatorBlocksAvx2}, ProcessorRunsAvx2},
#endif
#if defined(CHECKER_SCAN_X86_64)
    {{"ssse3", CountSeparatorBlocksSsse3}, ProcessorRunsSsse3},
    {{"sse2", CountSeparatorBlocksSse2}, Always},
#endif
    {{"portable", CountSeparatorBlocksPortable}, Always},
};

static_assert(std::size(kCandidates) <= SeparatorScanList::kMostScans);

// Found when first asked for: asking the processor what it runs costs more than a small test.
SeparatorScanList usable;
bool usableFound = false;

}  // namespace

const SeparatorScanList& UsableSeparatorScans() {
  if (!usableFound) {
    for (const Candidate& candidate : kCandidates) {
      if (candidate.runsHere()) usable.scans[usable.count++] = candidate.scan;
    }
    usableFound = true;
  }
  return usable;
}

std::size_t CountLeadingSeparatorsWith(const SeparatorScan& scan, const std::uint8_t* bytes,
                                       std::size_t size) {
  std::size_t count = scan.countBlocks(bytes, size);
  while (count < size && IsSeparatorByte(bytes[count])) ++count;
  return count;
}

// A run shorter than a block, as most are, is counted byte by byte before any scan is chosen:
// choosing one asks the processor what it runs, which costs more than such a run.
std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size) {
  std::size_t count = 0;
  while (count < size && count < kScanBlock && IsSeparatorByte(bytes[count])) ++count;
  if (count < kScanBlock) return count;
  return count +
         CountLeadingSeparatorsWith(*UsableSeparatorScans().begin(), bytes + count, size - count);
}
