// The checker's string of any length, for what no limit may cut: file names, which the system
// takes whole, and the texts made from them. The bytes are always followed by a zero byte, as the
// system takes a name. A string of up to kInlineCapacity bytes, as most names are, is held in the
// object itself; a longer one on the heap.
//
// The checker is built without exceptions, so that its start-up costs no more than a C program's:
// a string that cannot get memory ends the program as an exception that nothing catches would
// (std::abort).
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

class LongString {
 public:
  static constexpr std::size_t kInlineCapacity = 95;

  LongString() = default;
  LongString(std::string_view text) { Append(text); }
  LongString(const char* text) : LongString(std::string_view(text)) {}
  LongString(const LongString& other) : LongString(other.View()) {}
  LongString(LongString&& other) noexcept { TakeOver(other); }
  LongString& operator=(const LongString& other);
  LongString& operator=(LongString&& other) noexcept;
  ~LongString() { FreeHeapBytes(); }

  LongString& Append(std::string_view text);
  LongString& operator+=(std::string_view text) { return Append(text); }
  LongString& operator+=(char c) { return Append(std::string_view(&c, 1)); }
  friend LongString operator+(LongString left, std::string_view right) {
    return left.Append(right);
  }
  // Makes room for size bytes in all, so that appending up to them allocates nothing more.
  void Reserve(std::size_t size);
  void Clear();

  std::size_t Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }
  const char* CString() const { return bytes_; }
  std::string_view View() const { return {bytes_, size_}; }
  operator std::string_view() const { return View(); }

 private:
  bool IsInline() const { return bytes_ == inlineBytes_.data(); }
  void FreeHeapBytes();
  // Moves the bytes to a new allocation with room for capacity bytes, text appended.
  void Reallocate(std::size_t capacity, std::string_view text);
  // Moves other's bytes here, leaving other empty; this string holds nothing on the heap.
  void TakeOver(LongString& other);

  std::array<char, kInlineCapacity + 1> inlineBytes_{};
  char* bytes_ = inlineBytes_.data();  // size_ bytes and a zero
  std::size_t size_ = 0;
  std::size_t capacity_ = kInlineCapacity;  // bytes before the zero that bytes_ has room for
};
