// A strict reading of the XML documents that quadrect writes: well-formedness as XML 1.0 defines
// it, for the subset of XML that a generated document needs (a declaration, elements, attributes,
// character data and the predefined entities; no DTD, comments, CDATA or processing instructions
// after the declaration). Whatever lies outside that subset is refused too.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct xml_element {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<xml_element> children;
  // The character data directly inside, entities replaced.
  std::string text;

  // The attribute's value, or nothing.
  std::optional<std::string> attribute(std::string_view attribute_name) const;
};

// The root element, or nothing with the reason in error.
std::optional<xml_element> parse_xml(std::string_view document, std::string& error);
