#include <emmintrin.h>

#include "scan/block_scans.h"
#include "scan/separator_bytes.h"

namespace {

// Four compares per vector, one for each separator, fall behind the reading of the file.
// Instead: a byte x is a separator exactly when (x - 11, saturated at 0) XOR the rounded-up half
// of x is 5, which SSE2 does in three operations and one compare.
constexpr std::uint8_t kOffset = 11;
constexpr std::uint8_t kSignature = 5;

constexpr std::uint8_t Signature(std::uint8_t x) {
  const int below = x > kOffset ? x - kOffset : 0;
  const int half = (x + 1) / 2;
  return static_cast<std::uint8_t>(below ^ half);
}
static_assert(HoldsForSeparatorsOnly([](std::uint8_t x) { return Signature(x) == kSignature; }));

bool IsSeparatorBlockSse2(const std::uint8_t* block) {
  const __m128i offset = _mm_set1_epi8(kOffset);
  const __m128i signature = _mm_set1_epi8(kSignature);
  const __m128i zero = _mm_setzero_si128();
  __m128i all = _mm_set1_epi8(-1);
  // Unrolled in full, the loop runs out of registers and spills.
#pragma GCC unroll 4
  for (std::size_t at = 0; at < kScanBlock; at += sizeof(__m128i)) {
    const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + at));
    const __m128i mixed = _mm_xor_si128(_mm_subs_epu8(x, offset), _mm_avg_epu8(x, zero));
    all = _mm_and_si128(all, _mm_cmpeq_epi8(mixed, signature));
  }
  return _mm_movemask_epi8(all) == 0xFFFF;
}

}  // namespace

std::size_t CountSeparatorBlocksSse2(const std::uint8_t* bytes, std::size_t size) {
  return CountWholeSeparatorBlocks<IsSeparatorBlockSse2>(bytes, size);
}
