// The verdict in words, for judges that show it to people: the checker's texts in UTF-8, whole,
// with their English meanings, and the values behind a wrong answer. Made straight from the
// verdict: the names and words it is about, as given and as read.
#pragma once

#include <string>
#include <string_view>

#include "verdict.h"

// A file name as the texts quote it, in UTF-8: as the system's names read, but for the characters
// that no text may show as themselves (platform/file_names.h).
std::string NameInUtf8(std::string_view name);

// The verdict text with its meaning: "WA Неверный ответ (wrong answer)".
std::string VerdictTextWithMeaning(const Verdict& verdict);

// The comment with its meaning: "Отсутствует файл out (file out is missing)"; the caller's own
// comment as it is, and nothing for an acceptance.
std::string CommentWithMeaning(const Verdict& verdict);

// The verdict on lines of their own, each ended by a line feed: the verdict text, the comment
// where there is one, and for a wrong answer the values behind it.
std::string VerdictLines(const Verdict& verdict);

// The same on one line, without the verdict text: the comment, or the meaning of the verdict
// text where there is no comment, and the values behind a wrong answer.
std::string VerdictLine(const Verdict& verdict);
