/*
 * Converts a text run by run, name bytes one way and the others another, joining the results in
 * order.
 */
#include "text_in_utf8.h"

#include <cstddef>
#include <string_view>

#include "cp866.h"
#include "platform/file_names.h"

LongString TextInUtf8(const ShortString& text) {
  const std::string_view bytes = text.View();
  LongString shown;
  std::size_t position = 0;
  while (position < bytes.size()) {
    const bool isName = text.IsNameByte(position);
    // The first byte matches its own kind, so every run advances position.
    std::size_t end = position;
    while (end < bytes.size() && text.IsNameByte(end) == isName) ++end;
    const std::string_view run(bytes.data() + position, end - position);
    shown += isName ? QuotedNameInUtf8(run) : cp866::ScreenUtf8Text(run);
    position = end;
  }
  return shown;
}
