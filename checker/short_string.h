// The checker's string: at most 255 bytes, as a length-prefixed string holds. A copy or a
// concatenation that would be longer keeps its first 255 bytes and drops the rest, without error.
// The bytes that came from a file name are marked as such, so that a console can show a name as
// its own text while the bytes stay what they are.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "long_string.h"

// A file name as the checker's texts quote it (see platform/file_names.h).
struct QuotedName {
  LongString bytes;
};

class ShortString {
 public:
  static constexpr std::size_t kCapacity = 255;

  constexpr ShortString() = default;
  constexpr ShortString(std::string_view text) { Append(text); }

  constexpr ShortString& Append(std::string_view text) {
    const std::size_t taken = std::min(text.size(), kCapacity - size_);
    for (std::size_t i = 0; i < taken; ++i) chars_[size_ + i] = text[i];
    size_ += taken;
    return *this;
  }
  constexpr ShortString& operator+=(std::string_view text) { return Append(text); }

  // Appends the name's bytes, marked as a name's.
  ShortString& Append(const QuotedName& name) {
    const std::size_t start = size_;
    Append(name.bytes);
    MarkNameBytes(start, size_);
    return *this;
  }

  // Appends another string with its marks.
  constexpr ShortString& Append(const ShortString& text) { return AppendPart(text, 0, text.size_); }

  friend constexpr ShortString operator+(ShortString left, std::string_view right) {
    return left.Append(right);
  }
  friend ShortString operator+(ShortString left, const QuotedName& right) {
    return left.Append(right);
  }
  friend constexpr ShortString operator+(ShortString left, const ShortString& right) {
    return left.Append(right);
  }
  friend constexpr ShortString operator+(ShortString left, const char* right) {
    return left.Append(std::string_view(right));
  }

  constexpr std::size_t Size() const { return size_; }
  constexpr bool IsEmpty() const { return size_ == 0; }
  constexpr bool IsFull() const { return size_ == kCapacity; }
  constexpr std::string_view View() const { return {chars_.data(), size_}; }
  constexpr operator std::string_view() const { return View(); }

  // The count bytes from index from on, with their marks.
  constexpr ShortString Substring(std::size_t from, std::size_t count) const {
    return ShortString().AppendPart(*this, from, count);
  }

  // Whether the byte at index came from a file name.
  constexpr bool IsNameByte(std::size_t index) const {
    return (nameBytes_[index / 64] >> (index % 64) & 1) != 0;
  }

 private:
  // Appends the count bytes of text from index from on (as many as it has), with their marks.
  constexpr ShortString& AppendPart(const ShortString& text, std::size_t from, std::size_t count) {
    const std::size_t begin = std::min(from, text.size_);
    const std::size_t start = size_;
    Append(std::string_view(text.chars_.data() + begin, std::min(count, text.size_ - begin)));
    for (std::size_t i = start; i < size_; ++i) {
      if (text.IsNameByte(begin + i - start)) MarkNameBytes(i, i + 1);
    }
    return *this;
  }

  constexpr void MarkNameBytes(std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) nameBytes_[i / 64] |= std::uint64_t{1} << (i % 64);
  }

  std::array<char, kCapacity> chars_{};
  std::size_t size_ = 0;
  std::array<std::uint64_t, 4> nameBytes_{};
};

// The decimal digits of a number, after a "-" when it is negative.
constexpr ShortString DecimalText(int value) {
  std::array<char, 11> text{};  // a sign and ten digits
  std::size_t start = text.size();
  auto magnitude = static_cast<unsigned>(value);
  if (value < 0) magnitude = 0U - magnitude;
  do {
    text[--start] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (value < 0) text[--start] = '-';
  return ShortString(std::string_view(text.data() + start, text.size() - start));
}
