/*
 * Parses a small subset of XML into a tree of elements, refusing whatever it does not recognise.
 * parse_xml checks the declaration and hands the rest to one xml_reader, whose element method
 * calls itself for each child and uses name, attributes and characters for the pieces. They all
 * consume the same remaining text from the front, so the order of calls is the grammar. A failure
 * at any depth leaves its reason in the caller's error string and comes back up as an empty
 * optional.
 */
#include "xml_document.h"

#include <algorithm>

namespace {

struct xml_reader {
  std::string_view rest;
  std::string& error;

  bool fail(std::string reason) {
    // Only the first reason is kept, with up to 40 bytes of the text still unread at that point.
    // The constant false lets callers fail and return in one statement.
    if (error.empty()) error = std::move(reason) + " before: " + std::string(rest.substr(0, 40));
    return false;
  }

  bool take(std::string_view text) {
    // A mismatch consumes nothing, so callers can try one token after another.
    if (!rest.starts_with(text)) return false;
    rest.remove_prefix(text.size());
    return true;
  }

  void skip_blanks() {
    while (!rest.empty() &&
           (rest[0] == ' ' || rest[0] == '\n' || rest[0] == '\t' || rest[0] == '\r')) {
      rest.remove_prefix(1);
    }
  }

  static bool name_start(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
  }

  static bool name_char(char c) {
    return name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
  }

  std::optional<std::string> name() {
    if (rest.empty() || !name_start(rest[0])) {
      fail("a name expected");
      return std::nullopt;
    }
    std::size_t length = 1;
    while (length < rest.size() && name_char(rest[length])) ++length;
    std::string taken(rest.substr(0, length));
    rest.remove_prefix(length);
    return taken;
  }

  // Character data up to the next '<' (or the closing quote), entity references replaced; a bare
  // '&', a '<' in a value, "]]>" or a byte sequence that is not UTF-8 fails.
  std::optional<std::string> characters(char end) {
    std::string out;
    while (!rest.empty() && rest[0] != '<' && rest[0] != end) {
      if (rest.starts_with("]]>")) return fail("]]> in character data"), std::nullopt;
      if (rest[0] == '&') {
        static constexpr std::pair<std::string_view, char> entities[] = {
            {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
        const auto* entity =
            std::find_if(std::begin(entities), std::end(entities),
                         [this](const auto& e) { return rest.starts_with(e.first); });
        if (entity == std::end(entities)) return fail("an unknown or bare &"), std::nullopt;
        // The replacement goes straight to the output and is not scanned again: "&amp;lt;" yields
        // the text "&lt;".
        out += entity->second;
        rest.remove_prefix(entity->first.size());
        continue;
      }
      const auto lead = static_cast<unsigned char>(rest[0]);
      // The lead byte gives the sequence length; 0 marks bytes that cannot start one: continuation
      // bytes, 0xC0, 0xC1 and those from 0xF5. For "\xC3\x97" the lead 0xC3 gives 2, and 0x97 &
      // 0xC0 is 0x80, as a continuation byte needs.
      const std::size_t length = lead < 0x80                   ? 1
                                 : lead >= 0xC2 && lead < 0xE0 ? 2
                                 : lead >= 0xE0 && lead < 0xF0 ? 3
                                 : lead >= 0xF0 && lead < 0xF5 ? 4
                                                               : 0;
      // The size test must come before the loop, which reads up to rest[length - 1].
      if (length == 0 || length > rest.size()) return fail("not UTF-8"), std::nullopt;
      for (std::size_t i = 1; i < length; ++i) {
        if ((static_cast<unsigned char>(rest[i]) & 0xC0) != 0x80)
          return fail("not UTF-8"), std::nullopt;
      }
      if (lead < 0x20 && lead != '\n' && lead != '\t' && lead != '\r') {
        return fail("a control character"), std::nullopt;
      }
      out += rest.substr(0, length);
      rest.remove_prefix(length);
    }
    return out;
  }

  bool attributes(xml_element& element) {
    for (;;) {
      // Noted before the blanks are skipped, since a="1"b="2" must fail for want of one. The end
      // of the tag needs none.
      const bool blank = !rest.empty() && (rest[0] == ' ' || rest[0] == '\n' || rest[0] == '\t');
      skip_blanks();
      // The end mark stays unread so that element can tell an empty element from an opening tag.
      if (rest.starts_with("/>") || rest.starts_with(">")) return true;
      if (!blank) return fail("a blank expected before an attribute");
      const auto attribute_name = name();
      if (!attribute_name) return false;
      if (element.attribute(*attribute_name))
        return fail("a repeated attribute " + *attribute_name);
      skip_blanks();
      if (!take("=")) return fail("= expected");
      skip_blanks();
      if (rest.empty() || (rest[0] != '"' && rest[0] != '\'')) return fail("a quote expected");
      const char quote = rest[0];
      rest.remove_prefix(1);
      auto value = characters(quote);
      if (!value) return false;
      // characters stops at the quote, at '<' or at the end of the text; only the quote completes
      // the value.
      if (!take(std::string_view(&quote, 1))) return fail("< in an attribute value");
      element.attributes.emplace_back(*attribute_name, std::move(*value));
    }
  }

  std::optional<xml_element> element() {
    if (!take("<")) return fail("< expected"), std::nullopt;
    xml_element result;
    auto element_name = name();
    if (!element_name) return std::nullopt;
    result.name = std::move(*element_name);
    if (!attributes(result)) return std::nullopt;
    if (take("/>")) return result;
    // Cannot miss: attributes succeeds only in front of "/>" or ">", and the former has just been
    // ruled out.
    take(">");
    for (;;) {
      auto text = characters('<');
      if (!text) return std::nullopt;
      // Text around children is joined: "<t>a<b/>c</t>" gives t the text "ac" and one child.
      result.text += *text;
      if (rest.empty()) return fail("the end inside <" + result.name + ">"), std::nullopt;
      if (take("</")) {
        const auto closing = name();
        if (!closing) return std::nullopt;
        if (*closing != result.name)
          return fail("</" + *closing + "> closes <" + result.name + ">"), std::nullopt;
        skip_blanks();
        if (!take(">")) return fail("> expected"), std::nullopt;
        return result;
      }
      // Tested before the recursive call, after "</", because all three begin with the '<' that
      // element would take.
      if (rest.starts_with("<!") || rest.starts_with("<?")) {
        return fail("markup outside the subset"), std::nullopt;
      }
      auto child = element();
      if (!child) return std::nullopt;
      result.children.push_back(std::move(*child));
    }
  }
};

}  // namespace

// An empty optional means the attribute is absent, as distinct from present with an empty value.
std::optional<std::string> xml_element::attribute(std::string_view attribute_name) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute_name) return value;
  }
  return std::nullopt;
}

std::optional<xml_element> parse_xml(std::string_view document, std::string& error) {
  // fail keeps an existing message, so one left from an earlier call would hide the new reason.
  error.clear();
  xml_reader reader{document, error};
  // Must match byte for byte at the very start; not even a leading blank is accepted.
  if (!reader.take("<?xml version=\"1.0\" encoding=\"UTF-8\"?>")) {
    reader.fail("the declaration of version 1.0 in UTF-8 expected");
    return std::nullopt;
  }
  reader.skip_blanks();
  auto root = reader.element();
  if (!root) return std::nullopt;
  reader.skip_blanks();
  // Only blanks may follow the root: "<svg/><svg/>" leaves the second element unread and fails.
  if (!reader.rest.empty()) {
    reader.fail("more after the root element");
    return std::nullopt;
  }
  return root;
}
