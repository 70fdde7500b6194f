// The separator set, and every variant of the fast scan this machine runs (the portable one always
// among them) against the plain byte-by-byte rule.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "check_streams.h"
#include "scan/block_scans.h"
#include "scan/separator_scan.h"

namespace {

constexpr bool IsSeparatorByRule(std::uint8_t byte) {
  return byte == 9 || byte == 10 || byte == 13 || byte == 32;
}

std::size_t CountByRule(std::span<const std::uint8_t> bytes) {
  std::size_t count = 0;
  while (count < bytes.size() && IsSeparatorByRule(bytes[count])) ++count;
  return count;
}

std::size_t CountWith(const SeparatorScan& scan, std::span<const std::uint8_t> bytes) {
  return CountLeadingSeparatorsWith(scan, bytes.data(), bytes.size());
}

void FillWithSeparators(std::span<std::uint8_t> bytes, std::mt19937& random) {
  constexpr std::uint8_t separators[] = {9, 10, 13, 32};
  for (std::uint8_t& byte : bytes) byte = separators[random() % 4];
}

// Every length up to 40, and a few around each multiple of the vector and block sizes in use.
std::vector<std::size_t> RunLengths() {
  std::vector<std::size_t> lengths;
  for (std::size_t length = 0; length <= 40; ++length) lengths.push_back(length);
  for (const std::size_t block : {16u, 32u, 64u, 128u, 256u, 512u}) {
    for (std::size_t multiple = block; multiple <= 3 * block; multiple += block) {
      for (std::size_t length = multiple - 2; length <= multiple + 2; ++length) {
        lengths.push_back(length);
      }
    }
  }
  std::sort(lengths.begin(), lengths.end());
  lengths.erase(std::unique(lengths.begin(), lengths.end()), lengths.end());
  return lengths;
}

TEST(SeparatorChars, AreTabLineFeedCarriageReturnAndBlank) {
  for (int byte = 0; byte < 256; ++byte) {
    const auto value = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(SeparatorChars.Contains(value), IsSeparatorByRule(value)) << "byte " << byte;
  }
}

TEST(SeparatorScan, ThePortableVariantRunsEverywhere) {
  const SeparatorScanList& scans = UsableSeparatorScans();
  ASSERT_NE(scans.count, 0U);
  EXPECT_EQ(std::string(scans.scans[scans.count - 1].name), "portable");
}

#if defined(__x86_64__)
// The processor is asked what it runs as the compiler's own check asks it, the system's support of
// the vector registers included.
TEST(SeparatorScan, AsksTheProcessorWhatItRuns) {
  EXPECT_EQ(ProcessorRunsSsse3(), __builtin_cpu_supports("ssse3") != 0);
#if defined(CHECKER_SCAN_AVX2)
  EXPECT_EQ(ProcessorRunsAvx2(), __builtin_cpu_supports("avx2") != 0);
#endif
}
#endif

// A run of separators of each length, at any alignment, ended by each byte that is not a
// separator (26, 11, 12, 0, and 128 and above among them) or by the end of the bytes; separators
// follow the byte that ends the run. The bytes are allocated to size, so that the sanitizer sees
// a read past their end.
TEST(SeparatorScan, StopsAtTheFirstByteThatIsNoSeparator) {
  std::mt19937 random(26);
  for (const SeparatorScan& scan : UsableSeparatorScans()) {
    SCOPED_TRACE(scan.name);
    for (const std::size_t length : RunLengths()) {
      for (int stop = -1; stop < 256; ++stop) {
        const bool endsAtStop = stop >= 0;
        if (endsAtStop && IsSeparatorByRule(static_cast<std::uint8_t>(stop))) continue;
        const std::size_t start = random() % 32;
        std::vector<std::uint8_t> bytes(start + length + (endsAtStop ? 1 + random() % 300 : 0));
        FillWithSeparators(bytes, random);
        if (endsAtStop) bytes[start + length] = static_cast<std::uint8_t>(stop);
        ASSERT_EQ(CountWith(scan, std::span(bytes).subspan(start)), length)
            << "run " << length << ", stop " << stop << ", start " << start;
      }
    }
  }
}

// A scan reads from where it starts: separators before the start, far before it too, count for
// nothing.
TEST(SeparatorScan, ReadsNothingBeforeItsStart) {
  constexpr std::size_t kBefore = 512;
  std::vector<std::uint8_t> bytes(kBefore + 512, ' ');
  bytes[kBefore + 100] = 'x';
  for (const SeparatorScan& scan : UsableSeparatorScans()) {
    EXPECT_EQ(CountWith(scan, std::span(bytes).subspan(kBefore)), 100U) << scan.name;
  }
}

// Random mixtures, from dense to rare bytes that are not separators, across several blocks.
TEST(SeparatorScan, AgreesWithTheRuleOnRandomMixtures) {
  std::mt19937 random(11);
  for (const SeparatorScan& scan : UsableSeparatorScans()) {
    SCOPED_TRACE(scan.name);
    for (const unsigned rarity : {4u, 64u, 1024u, 8192u}) {
      for (int round = 0; round < 300; ++round) {
        std::vector<std::uint8_t> bytes(random() % 2000);
        FillWithSeparators(bytes, random);
        for (std::uint8_t& byte : bytes) {
          if (random() % rarity == 0) byte = static_cast<std::uint8_t>(random());
        }
        const std::size_t start =
            bytes.empty() ? 0 : random() % std::min<std::size_t>(32, bytes.size());
        const auto tail = std::span(bytes).subspan(start);
        ASSERT_EQ(CountWith(scan, tail), CountByRule(tail)) << "rarity " << rarity;
      }
    }
  }
}

// The count the streams use, which takes a run shorter than a block byte by byte and hands a
// longer one to the chosen scan: runs of every length, ended by a byte or by the end of the bytes.
TEST(SeparatorScan, TheStreamsCountAgreesOnRunsOfEveryLength) {
  std::mt19937 random(7);
  for (const std::size_t length : RunLengths()) {
    std::vector<std::uint8_t> bytes(length + 1 + random() % 300);
    FillWithSeparators(bytes, random);
    bytes[length] = 'x';
    ASSERT_EQ(CountLeadingSeparators(bytes.data(), bytes.size()), length) << "run " << length;
    ASSERT_EQ(CountLeadingSeparators(bytes.data(), length), length)
        << "run " << length << " to the end";
  }
}

}  // namespace
