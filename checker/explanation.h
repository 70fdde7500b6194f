// The verdict in words, for judges that show it to people: the checker's texts in UTF-8 with
// their English meanings, and the values behind a wrong answer.
#pragma once

#include <string>

#include "comparison.h"
#include "verdict.h"

// The text in UTF-8, followed by its English meaning in parentheses where it is one of the
// checker's Russian texts: "Отсутствует файл out (file out is missing)". Line ends become blanks.
std::string TextWithMeaning(const ShortString& text);

// The verdict on lines of their own, each ended by a line feed: the verdict text, the comment
// where there is one, and for a wrong answer the values behind it.
std::string VerdictLines(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy);

// The same on one line, without the verdict text: the comment, or the meaning of the verdict
// text where there is no comment, and the values behind a wrong answer.
std::string VerdictLine(const Verdict& verdict, const std::optional<Discrepancy>& discrepancy);
