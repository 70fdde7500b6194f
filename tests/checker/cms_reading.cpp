/*
 * Turns a finished run into a verdict the way CMS would: the exit status is judged first, then the
 * outcome on standard output, then the messages on standard error. Each step runs only when the
 * one before found no fault, so failure holds the first reason met. ReadStandardError decodes its
 * input twice, once whole for malformed UTF-8 and once line by line for forbidden characters.
 * Summary flattens the result for comparison.
 */
#include "cms_reading.h"

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string_view>

namespace {

// The next well-formed UTF-8 character of text, taken off its front; false at a malformed one.
bool TakeUtf8Character(std::string_view& text, std::uint32_t& character) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
  // text must not be empty here; both callers loop only while bytes remain.
  const std::uint8_t lead = byte(0);
  std::size_t length = 1;
  std::uint32_t smallest = 0;
  if (lead >= 0xF0 && lead < 0xF5) {
    length = 4, smallest = 0x10000, character = lead & 0x07u;
  } else if (lead >= 0xE0 && lead < 0xF0) {
    length = 3, smallest = 0x800, character = lead & 0x0Fu;
  } else if (lead >= 0xC2 && lead < 0xE0) {
    // 0xC0 and 0xC1 are left out, since they could only begin two-byte forms of characters below
    // 0x80.
    length = 2, smallest = 0x80, character = lead & 0x1Fu;
  } else if (lead < 0x80) {
    character = lead;
  } else {
    return false;
  }
  if (text.size() < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return false;
    character = character << 6 | (byte(i) & 0x3Fu);
  }
  // Catches the longer overlong forms, surrogates and values past the Unicode range: E0 80 AF
  // leaves the loop as 0x2F, below the 0x800 that three bytes must reach.
  if (character < smallest || (character >= 0xD800 && character < 0xE000) || character > 0x10FFFF) {
    return false;
  }
  text.remove_prefix(length);
  return true;
}

std::string Hex(std::uint32_t value) {
  std::ostringstream text;
  text << std::hex << std::uppercase << value;
  return text.str();
}

// Why CMS refuses the message, or empty.
std::string WhyRefused(std::string_view message) {
  while (!message.empty()) {
    std::uint32_t c = 0;
    if (!TakeUtf8Character(message, c)) return "not UTF-8";
    // Tab (0x09) is let through, and a line feed (0x0A) does not arrive because Lines cuts there.
    // C2 A0 decodes to 2 << 6 | 0x20 = 0xA0 and is refused.
    if (c <= 0x08 || (c >= 0x0A && c <= 0x1F) || (c >= 0x7F && c <= 0xBF)) {
      return "the forbidden character U+" + Hex(c);
    }
  }
  return {};
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
    lines.push_back(text.substr(start, end - start));
  }
  // Keeps a last line that has no line feed, while a closing line feed adds no empty line: "a\nb"
  // and "a\nb\n" both give two lines.
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

// The outcome as a float, or why it is none: the whole first line, blanks around it allowed.
std::string ReadOutcome(const std::string& standard_output, double& outcome) {
  const std::string line = standard_output.substr(0, standard_output.find('\n'));
  const char* start = line.c_str();
  char* end = nullptr;
  outcome = std::strtod(start, &end);
  while (*end == ' ') ++end;
  if (end == start || *end != '\0') return "the outcome \"" + line + "\" is not a float";
  // Written as a negation so that NaN, which fails both comparisons, is refused too.
  if (!(outcome >= 0 && outcome <= 1)) return "the outcome " + line + " is not in [0, 1]";
  return {};
}

void ReadStandardError(const std::string& standard_error, CmsEvaluation& evaluation) {
  static const std::string kAdminPrefix = "ADMIN_MESSAGE: ";
  std::string_view whole = standard_error;
  for (std::uint32_t c = 0; !whole.empty();) {
    if (!TakeUtf8Character(whole, c)) {
      evaluation.failure = "standard error is not UTF-8";
      return;
    }
  }
  const std::vector<std::string> lines = Lines(standard_error);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0 && lines[i].compare(0, kAdminPrefix.size(), kAdminPrefix) != 0) {
      evaluation.failure = "line " + std::to_string(i + 1) + " is no administrators' line";
      return;
    }
    // The check above has proved the prefix for lines after the first, so substr cannot start past
    // the end.
    std::string text = i == 0 ? lines[i] : lines[i].substr(kAdminPrefix.size());
    if (const std::string why = WhyRefused(text); !why.empty()) {
      evaluation.failure = "line " + std::to_string(i + 1) + " holds " + why;
      return;
    }
    if (i == 0) {
      evaluation.contestant_message = std::move(text);
    } else {
      evaluation.admin_messages.push_back(std::move(text));
    }
  }
}

}  // namespace

CmsEvaluation ReadAsCms(const ProcessRun& run) {
  CmsEvaluation evaluation;
  if (run.exit_code != 0) {
    evaluation.failure = "exit status " + std::to_string(run.exit_code);
    return evaluation;
  }
  evaluation.failure = ReadOutcome(run.standard_output, evaluation.outcome);
  if (evaluation.failure.empty()) ReadStandardError(run.standard_error, evaluation);
  return evaluation;
}

std::string Summary(const CmsEvaluation& evaluation) {
  if (!evaluation.failure.empty()) return "failed: " + evaluation.failure;
  std::ostringstream text;
  text << "outcome " << evaluation.outcome << ": " << evaluation.contestant_message;
  return text.str();
}
