#include <immintrin.h>

#include <array>

#include "scan/block_scans.h"
#include "scan/separator_bytes.h"

namespace {

// Entry n of the table is the separator whose low four bits are n, or 0x80 where there is none. A
// shuffle looks up each byte's entry (0 for bytes with the top bit set), and a byte is a separator
// exactly when its entry is the byte itself.
constexpr std::array<std::uint8_t, 16> NibbleTable() {
  std::array<std::uint8_t, 16> table{};
  table.fill(0x80);
  for (const std::uint8_t separator : SeparatorBytes) table[separator & 15] = separator;
  return table;
}
constexpr std::array<std::uint8_t, 16> kNibbleTable = NibbleTable();

constexpr std::uint8_t LookUp(std::uint8_t x) {
  return (x & 0x80) != 0 ? 0 : kNibbleTable[x & 15];
}
static_assert(HoldsForSeparatorsOnly([](std::uint8_t x) { return LookUp(x) == x; }),
              "every separator needs low four bits of its own");

constexpr std::size_t kBlock = 256;

__attribute__((target("avx2"))) bool IsSeparatorBlock(const std::uint8_t* block) {
  const __m256i table = _mm256_broadcastsi128_si256(
      _mm_loadu_si128(reinterpret_cast<const __m128i*>(kNibbleTable.data())));
  __m256i all = _mm256_set1_epi8(-1);
  for (std::size_t at = 0; at < kBlock; at += sizeof(__m256i)) {
    const __m256i x = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + at));
    all = _mm256_and_si256(all, _mm256_cmpeq_epi8(_mm256_shuffle_epi8(table, x), x));
  }
  return _mm256_movemask_epi8(all) == -1;
}

}  // namespace

__attribute__((target("avx2"))) std::size_t CountSeparatorBlocksAvx2(const std::uint8_t* bytes,
                                                                     std::size_t size) {
  std::size_t count = 0;
  while (count + kBlock <= size && IsSeparatorBlock(bytes + count)) count += kBlock;
  return count;
}
