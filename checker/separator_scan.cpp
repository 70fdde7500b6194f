/*
 * Counts leading separators in two steps: a vector scan passes over whole blocks that hold nothing
 * else, then a byte loop finishes from where it stopped. On x86-64 the vector scan is chosen at
 * each call, AVX2 where the processor has it and the portable one otherwise; other processors use
 * the portable one. The block size changes only the speed, since the byte loop settles the exact
 * end.
 */
#include "separator_scan.h"

#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

constexpr bool IsSeparator(std::uint8_t byte) {
  return byte == 9 || byte == 10 || byte == 13 || byte == 32;
}

std::size_t CountByteByByte(const std::uint8_t* bytes, std::size_t size) {
  std::size_t count = 0;
  while (count < size && IsSeparator(bytes[count])) ++count;
  return count;
}

// Whole blocks of separators, 16 bytes a vector, in the compiler's portable vector types.
using Vector16 = std::uint8_t __attribute__((vector_size(16)));

std::size_t CountSeparatorBlocksPortable(const std::uint8_t* bytes, std::size_t size) {
  constexpr std::size_t kBlock = 64;
  std::size_t count = 0;
  // The bound keeps each load inside the buffer; fewer than 64 bytes give 0.
  for (; count + kBlock <= size; count += kBlock) {
    Vector16 all = ~Vector16{};
    for (std::size_t offset = 0; offset < kBlock; offset += sizeof(Vector16)) {
      Vector16 v;
      std::memcpy(&v, bytes + count + offset, sizeof v);
      // Each compare yields 0xFF or 0 per lane, so one other byte leaves a 0 in all for the rest
      // of the block.
      all &= reinterpret_cast<Vector16>((v == 9) | (v == 10) | (v == 13) | (v == 32));
    }
    std::uint64_t halves[2];
    std::memcpy(halves, &all, sizeof halves);
    if ((halves[0] & halves[1]) != ~std::uint64_t{0}) break;
  }
  return count;
}

#if defined(__x86_64__)
// Whole blocks of separators with AVX2: a byte is a separator exactly when the table entry for
// its low four bits is the byte itself (bytes with the top bit set look up 0 and never match).
__attribute__((target("avx2"))) std::size_t CountSeparatorBlocksAvx2(const std::uint8_t* bytes,
                                                                     std::size_t size) {
  // The unused entries can be 0 because byte 0 itself looks up entry 0, which is 32, and so does
  // not match.
  const __m256i table = _mm256_setr_epi8(32, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 0, 0, 13, 0, 0,  //
                                         32, 0, 0, 0, 0, 0, 0, 0, 0, 9, 10, 0, 0, 13, 0, 0);
  constexpr std::size_t kBlock = 128;
  std::size_t count = 0;
  for (; count + kBlock <= size; count += kBlock) {
    __m256i all = _mm256_set1_epi8(-1);
    for (std::size_t offset = 0; offset < kBlock; offset += sizeof(__m256i)) {
      const __m256i v =
          _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + count + offset));
      all = _mm256_and_si256(all, _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, v), v));
    }
    // The mask has one bit per byte, 32 in all, which read as an int is -1 only when every lane
    // matched.
    if (_mm256_movemask_epi8(all) != -1) break;
  }
  return count;
}

std::size_t CountSeparatorBlocks(const std::uint8_t* bytes, std::size_t size) {
  if (__builtin_cpu_supports("avx2")) return CountSeparatorBlocksAvx2(bytes, size);
  return CountSeparatorBlocksPortable(bytes, size);
}
#else
std::size_t CountSeparatorBlocks(const std::uint8_t* bytes, std::size_t size) {
  return CountSeparatorBlocksPortable(bytes, size);
}
#endif

}  // namespace

std::size_t CountLeadingSeparators(const std::uint8_t* bytes, std::size_t size) {
  const std::size_t blocks = CountSeparatorBlocks(bytes, size);
  // With 200 separators and nothing else, AVX2 counts 128 and leaves 72 to the byte loop; the
  // portable scan counts 192 and leaves 8.
  return blocks + CountByteByByte(bytes + blocks, size - blocks);
}
