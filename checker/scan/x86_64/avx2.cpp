#include <immintrin.h>

#include "scan/block_scans.h"
#include "scan/x86_64/nibble_table.h"

namespace {

__attribute__((target("avx2"))) bool IsSeparatorBlockAvx2(const std::uint8_t* block) {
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
