/*
 * Keeps a zero-ended byte string in the object itself or on the heap, moving it to the heap when
 * it outgrows the inline room. Append adds bytes and turns to Reallocate when they do not fit.
 * Whether bytes_ points at inlineBytes_ decides what is freed.
 */
#include "long_string.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

LongString& LongString::operator=(const LongString& other) {
  if (this != &other) {
    Clear();
    Append(other.View());
  }
  return *this;
}

LongString& LongString::operator=(LongString&& other) noexcept {
  if (this != &other) {
    // TakeOver overwrites bytes_ without freeing it, so the old block must go first.
    FreeHeapBytes();
    TakeOver(other);
  }
  return *this;
}

void LongString::FreeHeapBytes() {
  if (!IsInline()) std::free(bytes_);
}

void LongString::TakeOver(LongString& other) {
  if (other.IsInline()) {
    bytes_ = inlineBytes_.data();
    capacity_ = kInlineCapacity;
    std::memcpy(bytes_, other.bytes_, other.size_ + 1);
  } else {
    bytes_ = other.bytes_;
    capacity_ = other.capacity_;
  }
  size_ = other.size_;
  // Pointing other back at its inline bytes keeps its destructor from freeing the block taken
  // here.
  other.bytes_ = other.inlineBytes_.data();
  other.capacity_ = kInlineCapacity;
  other.size_ = 0;
  other.bytes_[0] = '\0';
}

void LongString::Reserve(std::size_t size) {
  if (size > capacity_) Reallocate(size, {});
}

LongString& LongString::Append(std::string_view text) {
  if (text.empty()) return *this;
  const std::size_t size = size_ + text.size();
  // One byte added to 95 inline bytes asks for max(96, 190) = 190.
  if (size > capacity_) {
    // Doubling keeps appending a byte at a time linear.
    Reallocate(std::max(size, 2 * capacity_), text);
  } else {
    std::memmove(bytes_ + size_, text.data(), text.size());
    size_ = size;
    bytes_[size_] = '\0';
  }
  return *this;
}

// The old bytes are freed only after text, which may lie in them, is copied.
void LongString::Reallocate(std::size_t capacity, std::string_view text) {
  auto* bytes = static_cast<char*>(std::malloc(capacity + 1));
  if (bytes == nullptr) std::abort();
  std::memcpy(bytes, bytes_, size_);
  if (!text.empty()) std::memcpy(bytes + size_, text.data(), text.size());
  FreeHeapBytes();
  bytes_ = bytes;
  capacity_ = capacity;
  size_ += text.size();
  bytes_[size_] = '\0';
}

void LongString::Clear() {
  size_ = 0;
  bytes_[0] = '\0';
}
