// The checker's string of any length, for what no limit may cut: file names, which the system
// takes whole, and the texts made from them. The bytes are always followed by a zero byte, as the
// system takes a name. The checker is built without exceptions, so that its start-up costs no
// more than a C program's; a string that cannot get memory ends the program as an exception that
// nothing catches would (std::abort).
#pragma once

#include <cstddef>
#include <string_view>

class LongString {
 public:
  LongString() = default;
  LongString(std::string_view text) { Append(text); }
  LongString(const char* text) : LongString(std::string_view(text)) {}
  LongString(const LongString& other) : LongString(other.View()) {}
  LongString(LongString&& other) noexcept;
  LongString& operator=(const LongString& other);
  LongString& operator=(LongString&& other) noexcept;
  ~LongString();

  LongString& Append(std::string_view text);
  LongString& operator+=(std::string_view text) { return Append(text); }
  LongString& operator+=(char c) { return Append(std::string_view(&c, 1)); }
  friend LongString operator+(LongString left, std::string_view right) {
    return left.Append(right);
  }

  void Clear();

  std::size_t Size() const { return size_; }
  bool IsEmpty() const { return size_ == 0; }
  const char* CString() const { return bytes_ != nullptr ? bytes_ : ""; }
  std::string_view View() const { return {CString(), size_}; }
  operator std::string_view() const { return View(); }

  friend bool operator==(const LongString& left, std::string_view right) {
    return left.View() == right;
  }
  friend bool operator!=(const LongString& left, std::string_view right) {
    return left.View() != right;
  }

 private:
  char* bytes_ = nullptr;  // size_ bytes and a zero, or none while nothing was ever held
  std::size_t size_ = 0;
  std::size_t capacity_ = 0;  // bytes before the zero that the allocation holds
};
