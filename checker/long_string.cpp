#include "long_string.h"

#include <cstdlib>
#include <cstring>
#include <utility>

LongString::LongString(LongString&& other) noexcept
    : bytes_(std::exchange(other.bytes_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)) {}

LongString& LongString::operator=(const LongString& other) {
  if (this != &other) {
    Clear();
    Append(other.View());
  }
  return *this;
}

LongString& LongString::operator=(LongString&& other) noexcept {
  std::swap(bytes_, other.bytes_);
  std::swap(size_, other.size_);
  std::swap(capacity_, other.capacity_);
  return *this;
}

LongString::~LongString() {
  std::free(bytes_);
}

// A new allocation takes the old bytes and the text, so that text may lie in the old bytes.
LongString& LongString::Append(std::string_view text) {
  if (text.empty()) return *this;
  const std::size_t size = size_ + text.size();
  if (size <= capacity_) {
    std::memmove(bytes_ + size_, text.data(), text.size());
  } else {
    const std::size_t capacity = size < 2 * capacity_ ? 2 * capacity_ : size;
    auto* bytes = static_cast<char*>(std::malloc(capacity + 1));
    if (bytes == nullptr) std::abort();
    if (size_ != 0) std::memcpy(bytes, bytes_, size_);
    std::memcpy(bytes + size_, text.data(), text.size());
    std::free(bytes_);
    bytes_ = bytes;
    capacity_ = capacity;
  }
  size_ = size;
  bytes_[size_] = '\0';
  return *this;
}

void LongString::Clear() {
  if (bytes_ != nullptr) bytes_[0] = '\0';
  size_ = 0;
}
