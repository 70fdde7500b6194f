/*
 * Tests blocks for separators 32 bytes at a time through the nibble table, and tells whether
 * processor and system both allow that; the scan may run only where ProcessorRunsAvx2 returns
 * true.
 */
#include <cpuid.h>
#include <immintrin.h>

#include "scan/block_scans.h"
#include "scan/x86_64/nibble_table.h"

namespace {

__attribute__((target("avx2"))) bool IsSeparatorBlockAvx2(const std::uint8_t* block) {
  // The 256-bit shuffle looks up within each 128-bit half on its own, so both halves need the
  // whole 16-entry table.
  const __m256i table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibbleTable.data())));
  __m256i all = _mm256_set1_epi8(-1);
  for (std::size_t at = 0; at < kScanBlock; at += sizeof(__m256i)) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + at));
    all = _mm256_and_si256(all, _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, x), x));
  }
  return _mm256_movemask_epi8(all) == -1;
}

}  // namespace

__attribute__((target("avx2"))) std::size_t CountSeparatorBlocksAvx2(const std::uint8_t* bytes,
                                                                     std::size_t size) {
  return CountWholeSeparatorBlocks<IsSeparatorBlockAvx2>(bytes, size);
}

// The system must save the vector registers whole as well: XCR0's SSE and AVX state bits.
bool ProcessorRunsAvx2() {
  constexpr unsigned kSseAndAvxState = 6;
  unsigned eax, ebx, ecx, edx;
  // OSXSAVE has to be seen set before xgetbv runs: without it that instruction faults.
  if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx) || (ecx & bit_OSXSAVE) == 0 || (ecx & bit_AVX) == 0) {
    return false;
  }
  unsigned xcr0, xcr0High;
  __asm__("xgetbv" : "=a"(xcr0), "=d"(xcr0High) : "c"(0));
  // Both state bits are needed: an XCR0 of 3 gives 3 & 6 = 2 and is refused.
  return (xcr0 & kSseAndAvxState) == kSseAndAvxState &&
         __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx & bit_AVX2) != 0;
}
