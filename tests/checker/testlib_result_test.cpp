// How checker-testlib tells its own result file from other data: what it writes (and every start
// of it that an interrupted run leaves) is its own; jury data and other text are not.

#include "conventions/testlib/testlib_result.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace {

// Pins IsTestlibResult from two sides: a table of contents with the answer each must get, and a
// loop over every prefix of complete results. The function takes the bytes seen and the file's
// full size apart, so a table row can stand for a file far longer than the text it holds. kXmlHead
// is spelled out by hand, while Xml goes through ResultXml; the escape test compares the two,
// which ties the form accepted here to the form written.
const std::string kXmlHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?><result outcome = \"";

// The message that an answer "x" gives, with every character that XML escapes.
const std::string kNotAReal =
    "Вместо \"x<&>'\" ожидалось вещественное число (ans) (a real number was expected instead of "
    "\"x<&>'\" (ans))";
// The difference is just over the tolerance: 12.52 read into 80 bits lies about 4e-19 above the
// decimal, so 12.52 - 12.5 exceeds a tolerance that itself lies slightly below 0.02.
const std::string kWrongDistance =
    "Error in distance (the distance is off by more than the tolerance): distance expected: 12.5 "
    "(80-bit value 12.5); distance found: 12.52 (80-bit value 12.5200000000000000004); difference: "
    "0.0200000000000000004163, more than the tolerance 0.0199999999999999999996";

// Returns a copy, because the ResultXml object is a temporary that is gone once the return
// statement ends.
std::string Xml(const Outcome& outcome, std::string_view message) {
  return std::string(ResultXml(outcome, message).View());
}

struct ResultCase {
  const char* name;
  std::string start;
  // Give a size only when the file is longer than start, as with 100 bytes seen of 1000.
  std::uint64_t size;  // 0: the start's size, the file seen whole
  bool own;
};

TEST(TestlibResult, TellsItsOwnFormsFromOtherData) {
  // Several rows work as pairs around one limit: "accepted" in a file of 16 * 1024 bytes is still
  // a result, and with one byte more it is not. Likewise, a bare "accepted" passes, but a line
  // end, a tab or a leading space makes it foreign.
  const ResultCase cases[] = {
      {"empty", "", 0, true},
      {"accepted", "accepted", 0, true},
      {"wrong_answer_values", kWrongDistance, 0, true},
      {"missing_output", "Отсутствует файл o☺ut (file o☺ut is missing)", 0, true},
      {"extra_output", "Лишняя информация в выходном файле (extra information in the output file)",
       0, true},
      {"xml_accepted", kXmlHead + "accepted\">accepted</result>", 0, true},
      {"xml_failure_escaped", Xml(kFailure, kNotAReal), 0, true},
      {"xml_no_message", kXmlHead + "accepted\"></result>", 0, true},
      {"seen_start_of_a_long_message", kWrongDistance.substr(0, 100), 1000, true},
      {"message_of_the_longest_size", "accepted", 16 * 1024, true},
      {"word_with_a_two_byte_sign", "Вместо \"5°\" ожидалось вещественное число (ans)", 0, true},
      {"name_with_a_three_byte_letter", "Отсутствует файл ก (file ก is missing)", 0, true},
      {"name_with_the_last_three_byte_lead", "Отсутствует файл ｘ (file ｘ is missing)", 0, true},
      {"name_in_the_last_plane", "Отсутствует файл \U00100000 (file \U00100000 is missing)", 0,
       true},
      {"numbers", "12.5 3.75\n", 0, false},
      {"numbers_without_line_end", "3 4", 0, false},
      {"one_digit", "7", 0, false},
      {"message_with_a_line_end", "accepted\n", 0, false},
      {"message_with_a_tab", "accepted\tyes", 0, false},
      {"other_text", "Hello, world", 0, false},
      {"known_start_not_at_the_start", " accepted", 0, false},
      {"invalid_utf8", "accepted \xFF", 0, false},
      {"overlong_utf8", "accepted \xC0\xAF", 0, false},
      {"cut_utf8_sequence_inside", "Лишн\xD1 x", 0, false},
      {"invalid_utf8_after_a_valid_start", "accepted \xC3( notes", 0, false},
      {"just_longer_than_any_message", "accepted", 16 * 1024 + 1, false},
      {"longer_than_any_message", "accepted", 1000000, false},
      {"xml_longer_than_any_result", kXmlHead + "fail\">Вместо", 100000, false},
      {"other_xml", "<?xml version=\"1.0\"?><root/>", 0, false},
      {"testlib_xml",
       "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = "
       "\"accepted\">ok</result>",
       0, false},
      {"xml_unknown_outcome", kXmlHead + "partial\">x</result>", 0, false},
      {"xml_unescaped_quote", kXmlHead + "fail\">Вместо \"x\"</result>", 0, false},
      {"xml_unknown_entity", kXmlHead + "fail\">Вместо &nbsp;</result>", 0, false},
      {"xml_other_message", kXmlHead + "fail\">12.5 3.75</result>", 0, false},
      {"xml_more_after_the_end", kXmlHead + "accepted\">accepted</result>\n", 0, false},
      {"xml_other_element_inside", kXmlHead + "accepted\">accepted<b/></result>", 0, false},
      {"xml_other_element_at_the_end", kXmlHead + "accepted\">accepted<b/>", 0, false},
  };
  for (const ResultCase& c : cases) {
    // For "accepted" with size 0 this gives 8; the row with 1000000 keeps that number although
    // only 8 bytes are passed.
    const std::uint64_t size = c.size == 0 ? c.start.size() : c.size;
    EXPECT_EQ(IsTestlibResult(c.start, size), c.own) << c.name;
  }
}

// The & that begins an entity must not be escaped again: "<&" has to become "&lt;&amp;", not
// "&amp;lt;&amp;".
TEST(TestlibResult, XmlEscapesEveryMarkupCharacter) {
  EXPECT_EQ(Xml(kFailure, "x<&>'\""), kXmlHead + "fail\">x&lt;&amp;&gt;&apos;&quot;</result>");
}

// A run cut short leaves any number of the bytes written, a UTF-8 sequence or an entity cut in
// two too.
TEST(TestlibResult, EveryStartOfAResultIsItsOwn) {
  for (const std::string& result :
       {kNotAReal, kWrongDistance, Xml(kFailure, kNotAReal), Xml(kWrongAnswer, kWrongDistance),
        Xml(kPresentationError, "")}) {
    // Both ends count: size 0 is the empty file, and result.size() is the complete result.
    for (std::size_t size = 0; size <= result.size(); ++size) {
      EXPECT_TRUE(IsTestlibResult(result.substr(0, size), size)) << result.substr(0, size);
    }
  }
}

}  // namespace
