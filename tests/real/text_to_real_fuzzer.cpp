// libFuzzer target: arbitrary bytes as a word for TextToReal. Where long double is the 80-bit
// format, the reading must match, bit for bit, the same steps done by the x87 unit; elsewhere the
// fuzzer says so once and only looks for crashes and undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "hardware_reference.h"
#include "real/real_syntax.h"
#include "test_support.h"

namespace {

// A check stream hands over 1 to 255 bytes, none of them a separator or the end mark.
bool IsWord(std::string_view bytes) {
  constexpr std::string_view kNeverInWords = {"\t\n\r \x1A", 5};
  return !bytes.empty() && bytes.size() <= 255 &&
         bytes.find_first_of(kNeverInWords) == std::string_view::npos;
}

std::string Describe(const std::optional<Bytes>& reading) {
  return reading ? Hex(*reading) : "not a real";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view word(reinterpret_cast<const char*>(data), size);
  if (!IsWord(word)) return -1;  // not a word: keep it out of the corpus
  const RealReading reading = TextToReal(word);
  static const bool kHardware = [] {
    const bool present = HardwareHasExtendedFormat();
    if (!present) {
      std::fprintf(stderr, "text_to_real_fuzzer: %s; only the software runs\n",
                   NoHardwareReference().c_str());
    }
    return present;
  }();
  if (!kHardware) return 0;
  const std::optional<Bytes> actual =
      reading.ok ? std::optional<Bytes>(reading.value.ToBytes()) : std::nullopt;
  const std::optional<Bytes> expected = HardwareTextToReal(word);
  if (actual != expected) {
    std::fprintf(stderr, "word \"%.*s\": hardware %s, software %s\n", static_cast<int>(size),
                 word.data(), Describe(expected).c_str(), Describe(actual).c_str());
    std::abort();
  }
  return 0;
}
