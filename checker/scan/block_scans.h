// The variants of the separator scan, each the length of the leading whole blocks of bytes that
// are all separators. Which of them a build has is CMake's choice; dispatch.cpp picks among them.
#pragma once

#include <cstddef>
#include <cstdint>

// Every variant tests blocks of this many bytes at a time.
inline constexpr std::size_t kScanBlock = 256;

// The length of the leading whole blocks for which IsSeparatorBlock holds: the loop that every
// variant runs over its own block test. It is inlined into the variant, and the test with it, so
// that both are compiled for the variant's instructions.
template <bool (*IsSeparatorBlock)(const std::uint8_t*)>
[[gnu::always_inline]] inline std::size_t CountWholeSeparatorBlocks(const std::uint8_t* bytes,
                                                                    std::size_t size) {
  std::size_t count = 0;
  while (count + kScanBlock <= size && IsSeparatorBlock(bytes + count)) count += kScanBlock;
  return count;
}

// GCC's generic vectors: any processor, the compiler picking its instructions.
std::size_t CountSeparatorBlocksPortable(const std::uint8_t* bytes, std::size_t size);

// x86-64 only: SSE2, which every x86-64 processor has.
std::size_t CountSeparatorBlocksSse2(const std::uint8_t* bytes, std::size_t size);

// x86-64 only, for processors that report SSSE3 (nearly all of them since 2006).
std::size_t CountSeparatorBlocksSsse3(const std::uint8_t* bytes, std::size_t size);

// x86-64 only, for processors that report AVX2.
std::size_t CountSeparatorBlocksAvx2(const std::uint8_t* bytes, std::size_t size);

// Whether this processor runs the SSSE3 and the AVX2 variant. The processor is asked directly
// when a scan is chosen: __builtin_cpu_supports would link in a start-up routine that puts a
// dozen questions to the processor in every run, each about a microsecond under virtualisation.
bool ProcessorRunsSsse3();
bool ProcessorRunsAvx2();
