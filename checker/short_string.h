// The checker's string: at most 255 bytes, as a length-prefixed string holds. A copy or a
// concatenation that would be longer keeps its first 255 bytes and drops the rest, without error.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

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

  friend constexpr ShortString operator+(ShortString left, std::string_view right) {
    return left.Append(right);
  }

  constexpr std::size_t size() const { return size_; }
  constexpr bool empty() const { return size_ == 0; }
  constexpr bool full() const { return size_ == kCapacity; }
  constexpr std::string_view View() const { return {chars_.data(), size_}; }
  constexpr operator std::string_view() const { return View(); }

 private:
  std::array<char, kCapacity> chars_{};
  std::size_t size_ = 0;
};
