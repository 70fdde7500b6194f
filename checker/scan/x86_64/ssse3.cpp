/*
 * Tests blocks for separators 16 bytes at a time with the SSSE3 byte shuffle, and asks the
 * processor whether it has that instruction.
 */
#include <cpuid.h>
#include <tmmintrin.h>

#include "scan/block_scans.h"
#include "scan/x86_64/nibble_table.h"

namespace {

__attribute__((target("ssse3"))) bool IsSeparatorBlockSsse3(const std::uint8_t* block) {
  const __m128i table = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibbleTable.data()));
  __m128i all = _mm_set1_epi8(-1);
#pragma GCC unroll 4
  for (std::size_t at = 0; at < kScanBlock; at += sizeof(__m128i)) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + at));
    // Byte 9 looks up entry 9, which is 9, and matches; byte 0x41 looks up entry 1, which is 0x80,
    // and clears its lane for good.
    all = _mm_and_si128(all, _mm_cmpeq_epi8(_mm_shuffle_epi8(table, x), x));
  }
  return _mm_movemask_epi8(all) == 0xFFFF;
}

}  // namespace

__attribute__((target("ssse3"))) std::size_t CountSeparatorBlocksSsse3(const std::uint8_t* bytes,
                                                                       std::size_t size) {
  return CountWholeSeparatorBlocks<IsSeparatorBlockSsse3>(bytes, size);
}

bool ProcessorRunsSsse3() {
  unsigned eax, ebx, ecx, edx;
  // ecx is read only after __get_cpuid succeeds, as a failed call leaves it unset.
  return __get_cpuid(1, &eax, &ebx, &ecx, &edx) && (ecx & bit_SSSE3) != 0;
}
