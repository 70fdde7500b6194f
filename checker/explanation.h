// The verdict in words, for judges that show it to people: the checker's texts in UTF-8, whole,
// with their English meanings, and the values behind a wrong answer. Made straight from the
// verdict: the names and words it is about, as given and as read.
#pragma once

#include <string_view>

#include "long_string.h"
#include "verdict.h"

// A file name as the texts quote it, in UTF-8: as the system's names read, but for the characters
// that no text may show as themselves (platform/file_names.h).
LongString NameInUtf8(std::string_view name);

// The verdict text with its meaning: "WA Неверный ответ (wrong answer)".
LongString VerdictTextWithMeaning(const Verdict& verdict);

// How the texts write a NUL byte of a word, which a code page 866 screen shows as a blank and a
// reader would take for one: as \x00, or as the character U+0000 itself for a convention whose
// own escape writes it so (CMS's lines, which double a backslash).
enum class NulByte : bool { kWrittenOut, kKept };

// The comment with its meaning: "Отсутствует файл out (file out is missing)"; the caller's own
// comment as it is, and nothing for an acceptance.
LongString CommentWithMeaning(const Verdict& verdict, NulByte nul = NulByte::kWrittenOut);

// The verdict on lines of their own, each ended by a line feed: the verdict text, the comment
// where there is one, and for a wrong answer the values behind it.
LongString VerdictLines(const Verdict& verdict, NulByte nul = NulByte::kWrittenOut);

// The same on one line, without the verdict text: the comment, or the meaning of the verdict
// text where there is no comment, and the values behind a wrong answer.
LongString VerdictLine(const Verdict& verdict);

// What a contestant may be shown of the verdict: the same words, but never a value or word of the
// answer, a file name, the values behind a wrong answer or the reason of a failure of the check,
// which is the jury's. The contestant's own word that is not a number stays. The caller's own
// comment (a usage text) stays as it is.
//
// On lines of their own, each ended by a line feed: the verdict text and the comment.
LongString ContestantLines(const Verdict& verdict);

// On one line, without the verdict text: the comment, or the meaning of the verdict text.
LongString ContestantLine(const Verdict& verdict);
