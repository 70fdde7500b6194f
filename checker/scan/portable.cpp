#include <cstring>
#include <utility>

#include "scan/block_scans.h"
#include "scan/separator_bytes.h"

namespace {

using Vector16 = std::uint8_t __attribute__((vector_size(16)));

// All ones in the lanes that hold a separator, one compare per separator byte, spelt out at
// compile time so that the constants stay in registers.
template <std::size_t... Index>
Vector16 SeparatorLanes(Vector16 bytes, std::index_sequence<Index...>) {
  return (... | reinterpret_cast<Vector16>(bytes == SeparatorBytes[Index]));
}

Vector16 SeparatorLanes(Vector16 bytes) {
  return SeparatorLanes(bytes, std::make_index_sequence<SeparatorBytes.size()>());
}

bool IsSeparatorBlockPortable(const std::uint8_t* block) {
  Vector16 all = ~Vector16{};
  for (std::size_t offset = 0; offset < kScanBlock; offset += sizeof(Vector16)) {
    Vector16 bytes;
    std::memcpy(&bytes, block + offset, sizeof bytes);
    all &= SeparatorLanes(bytes);
  }
  std::uint64_t halves[2];
  std::memcpy(halves, &all, sizeof halves);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

}  // namespace

std::size_t CountSeparatorBlocksPortable(const std::uint8_t* bytes, std::size_t size) {
  return CountWholeSeparatorBlocks<IsSeparatorBlockPortable>(bytes, size);
}
