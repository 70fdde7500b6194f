// The pictures as proofs: every panel of every document is read back from the SVG text, and its
// rectangles must be the input's, inside the enclosing rectangle, apart, and that rectangle the
// one the text answer gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "fresh_state.h"
#include "layouts.h"
#include "oracle_cases.h"
#include "picture.h"
#include "reading.h"
#include "search.h"
#include "search_order.h"
#include "xml_document.h"

namespace {

std::string answer(std::string_view input, answer_form form) {
  reset_solver_state();
  read_data([input](char* buffer, std::size_t capacity) mutable {
    const std::size_t count = std::min(capacity, input.size());
    std::memcpy(buffer, input.data(), count);
    input.remove_prefix(count);
    return count;
  });
  std::string written;
  solve(form, [&written](std::string_view text) { written += text; });
  return written;
}

// A rectangle as the document draws it, in input units relative to the panel's enclosing
// rectangle, y downwards as in the document.
struct drawn_box {
  side_t x;
  side_t y;
  side_t w;
  side_t h;
  bool dashed;
};

struct drawn_panel {
  std::vector<std::string> texts;
  std::optional<drawn_box> enclosing;
  // By input number, 1 to 4, at index 0 to 3.
  std::array<std::optional<drawn_box>, 4> boxes;
  side_t unit = 0;  // the user units of a pixel in the drawing's own system
};

side_t number(const xml_element& element, std::string_view name) {
  const std::optional<std::string> value = element.attribute(name);
  if (!value) ADD_FAILURE() << "<" << element.name << "> lacks " << name;
  return value ? std::stoll(*value) : 0;
}

drawn_box in_input_units(const xml_element& rect, side_t left, side_t top) {
  const side_t x = number(rect, "x") - left;
  const side_t y = number(rect, "y") - top;
  const side_t w = number(rect, "width");
  const side_t h = number(rect, "height");
  for (const side_t value : {x, y, w, h}) {
    EXPECT_EQ(value % picture_scale, 0) << "not a whole input unit: " << value;
  }
  return {x / picture_scale, y / picture_scale, w / picture_scale, h / picture_scale,
          rect.attribute("stroke-dasharray").has_value()};
}

std::vector<drawn_panel> panels_of(const xml_element& svg) {
  std::vector<drawn_panel> panels;
  for (const xml_element& group : svg.children) {
    if (group.name != "g") continue;
    EXPECT_EQ(group.attribute("class"), "panel");
    drawn_panel panel;
    for (const xml_element& child : group.children) {
      if (child.name == "text") panel.texts.push_back(child.text);
    }
    // The rectangles are drawn in an inner system of their own.
    const auto drawing = std::find_if(group.children.begin(), group.children.end(),
                                      [](const xml_element& e) { return e.name == "svg"; });
    if (drawing == group.children.end()) {
      panels.push_back(panel);
      continue;
    }
    EXPECT_EQ(drawing->children.size(), 5u);
    const std::string view_box = drawing->attribute("viewBox").value_or("0 0 0 0");
    EXPECT_TRUE(view_box.starts_with("0 0 ")) << view_box;
    panel.unit = std::stoll(view_box.substr(4)) / number(*drawing, "width");
    const xml_element& enclosing = drawing->children.front();
    const side_t left = number(enclosing, "x");
    const side_t top = number(enclosing, "y");
    for (const xml_element& child : drawing->children) {
      const std::string kind = child.attribute("class").value_or("");
      if (kind == "enclosing") panel.enclosing = in_input_units(child, left, top);
      if (kind.starts_with("input-")) {
        const std::size_t input = std::stoul(kind.substr(6));
        EXPECT_TRUE(input >= 1 && input <= 4 && !panel.boxes[input - 1]) << kind;
        if (input >= 1 && input <= 4) panel.boxes[input - 1] = in_input_units(child, left, top);
      }
    }
    panels.push_back(panel);
  }
  return panels;
}

bool has_text(const drawn_panel& panel, std::string_view text) {
  return std::find(panel.texts.begin(), panel.texts.end(), text) != panel.texts.end();
}

bool any_negative_input() {
  return std::any_of(a.begin(), a.end(), [](const pr& r) { return r.x < 0 || r.y < 0; });
}

// The panel's four rectangles are the input's, each as read or turned (and dashed when turned),
// inside the enclosing rectangle and touching its sides, and no two share an inner point. Returns
// the enclosing rectangle's sides as (shorter, longer).
side_pair expect_a_proof(const drawn_panel& panel) {
  if (!panel.enclosing) {
    ADD_FAILURE() << "no enclosing rectangle";
    return {};
  }
  const drawn_box& enclosing = *panel.enclosing;
  EXPECT_EQ(enclosing.x, 0);
  EXPECT_EQ(enclosing.y, 0);
  side_t right = 0;
  side_t bottom = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(testing::Message() << "input " << i + 1);
    if (!panel.boxes[i]) {
      ADD_FAILURE() << "not drawn";
      continue;
    }
    const drawn_box& b = *panel.boxes[i];
    const bool as_read = b.w == a[i].x && b.h == a[i].y;
    const bool turned = b.w == a[i].y && b.h == a[i].x;
    EXPECT_TRUE(as_read || turned) << b.w << " x " << b.h;
    EXPECT_EQ(b.dashed, !as_read);
    EXPECT_TRUE(has_text(panel, std::to_string(i + 1) + ": " + std::to_string(b.w) + " \xC3\x97 " +
                                    std::to_string(b.h) + (as_read ? "" : ", turned")));
    EXPECT_TRUE(b.x >= 0 && b.y >= 0 && b.x + b.w <= enclosing.w && b.y + b.h <= enclosing.h)
        << "outside: " << b.x << "," << b.y << " " << b.w << " x " << b.h;
    right = std::max(right, b.x + b.w);
    bottom = std::max(bottom, b.y + b.h);
    for (std::size_t j = 0; j < i; ++j) {
      if (!panel.boxes[j]) continue;
      const drawn_box& other = *panel.boxes[j];
      const bool apart = b.x + b.w <= other.x || other.x + other.w <= b.x || b.y + b.h <= other.y ||
                         other.y + other.h <= b.y;
      EXPECT_TRUE(apart) << "overlaps input " << j + 1;
    }
  }
  // The smallest rectangle around them: flush against two sides by position, the others here.
  EXPECT_EQ(right, enclosing.w);
  EXPECT_EQ(bottom, enclosing.h);
  EXPECT_TRUE(has_text(panel, std::to_string(enclosing.w)));
  EXPECT_TRUE(has_text(panel, std::to_string(enclosing.h)));
  return std::minmax(enclosing.w, enclosing.h);
}

// The longest enclosing side in the document takes picture_scale pixels, however short it is.
void expect_the_longest_side_at_full_scale(const std::vector<drawn_panel>& panels) {
  side_t longest = 0;
  for (const drawn_panel& panel : panels) {
    if (panel.enclosing) longest = std::max({longest, panel.enclosing->w, panel.enclosing->h});
  }
  if (longest == 0) return;
  for (const drawn_panel& panel : panels) {
    if (!panel.enclosing) continue;
    EXPECT_EQ(panel.unit, longest) << "a pixel in user units";
  }
}

xml_element parsed(const std::string& document) {
  std::string error;
  const std::optional<xml_element> root = parse_xml(document, error);
  EXPECT_TRUE(root) << error << "\n" << document;
  if (!root) return {};
  EXPECT_EQ(root->name, "svg");
  EXPECT_EQ(root->attribute("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(root->attribute("version"), "1.1");
  return *root;
}

// Areas may pass 64 bits.
std::string decimal(area_t value) {
  __extension__ typedef unsigned __int128 magnitude_t;
  magnitude_t magnitude =
      value < 0 ? -static_cast<magnitude_t>(value) : static_cast<magnitude_t>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  return value < 0 ? "-" + digits : digits;
}

std::string sides_text(const side_pair& sides) {
  return std::to_string(sides.first) + " \xC3\x97 " + std::to_string(sides.second);
}

// One panel for each line of the text answer after the area, in its order.
void expect_the_placements_picture(std::string_view input) {
  const std::string document = answer(input, answer_form::placement_picture);
  const xml_element svg = parsed(document);
  const std::vector<side_pair> pairs = rs;
  const std::vector<drawn_panel> panels = panels_of(svg);
  ASSERT_EQ(panels.size(), pairs.size());
  expect_the_longest_side_at_full_scale(panels);
  ASSERT_FALSE(svg.children.empty());
  EXPECT_EQ(svg.children[0].name, "title");
  EXPECT_EQ(svg.children[0].text, "quadrect: smallest area " + decimal(o));
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "panel " << i + 1);
    EXPECT_TRUE(has_text(panels[i], sides_text(pairs[i])));
    if (any_negative_input()) {
      EXPECT_TRUE(has_text(panels[i], "a side below 0: nothing to draw"));
      EXPECT_FALSE(panels[i].enclosing);
      continue;
    }
    EXPECT_EQ(expect_a_proof(panels[i]), pairs[i]);
  }
}

// The least area of each pattern over every order and orientation, from the layouts themselves.
std::array<area_t, 5> least_areas() {
  const bool recording = found;
  found = false;
  std::array<std::optional<area_t>, 5> least;
  const auto keep = [&least](std::size_t index, std::optional<area_t> area) {
    if (area && (!least[index] || *area < *least[index])) least[index] = area;
  };
  for_each_order_and_turning([&](const argument_order& order) {
    const pr r1 = a[order[0]], r2 = a[order[1]], r3 = a[order[2]], r4 = a[order[3]];
    keep(0, layout_1(r1, r2, r3, r4));
    keep(1, layout_2(r1, r2, r3, r4));
    keep(2, layout_3(r1, r2, r3, r4));
    keep(3, layout_4(r1, r2, r3, r4));
    keep(4, layout_6(r1, r2, r3, r4));
  });
  found = recording;
  std::array<area_t, 5> areas{};
  for (std::size_t i = 0; i < areas.size(); ++i) {
    EXPECT_TRUE(least[i]) << "pattern " << i + 1 << " never possible";
    areas[i] = least[i].value_or(0);
  }
  return areas;
}

void expect_the_patterns_picture(std::string_view input) {
  const std::string document = answer(input, answer_form::pattern_picture);
  const xml_element svg = parsed(document);
  const std::vector<drawn_panel> panels = panels_of(svg);
  ASSERT_EQ(panels.size(), 5u);
  expect_the_longest_side_at_full_scale(panels);
  const std::array<area_t, 5> areas = least_areas();
  for (std::size_t i = 0; i < panels.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "pattern " << i + 1);
    const std::string area = decimal(areas[i]);
    EXPECT_TRUE(has_text(panels[i], "pattern " + std::to_string(i + 1)));
    EXPECT_TRUE(has_text(panels[i], "area " + area + (areas[i] == o ? ", the smallest" : "")));
    if (any_negative_input()) {
      EXPECT_FALSE(panels[i].enclosing);
      continue;
    }
    const side_pair sides = expect_a_proof(panels[i]);
    EXPECT_EQ(area_t{sides.first} * sides.second, areas[i]);
  }
}

class oracle_pictures : public fresh_state, public testing::WithParamInterface<oracle_case> {};

TEST_P(oracle_pictures, PlacementsProveTheTextAnswer) {
  // The text answer is as the table has it, and the picture is drawn from the same search.
  EXPECT_EQ(answer(GetParam().input, answer_form::text), GetParam().output);
  expect_the_placements_picture(GetParam().input);
}

TEST_P(oracle_pictures, PatternsShowEachBestPlacement) {
  expect_the_patterns_picture(GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(table, oracle_pictures, testing::ValuesIn(oracle_cases),
                         [](const auto& test) { return std::string(test.param.name); });

// Inputs of the problem statement's range, and of small sides, where ties between patterns and
// orders abound.
class random_pictures : public fresh_state, public testing::WithParamInterface<int> {};

TEST_P(random_pictures, AreProofs) {
  std::mt19937 generator(20270102);
  std::uniform_int_distribution<int> side(1, GetParam());
  for (int run = 0; run < 150; ++run) {
    std::string input;
    for (int i = 0; i < 8; ++i) input += std::to_string(side(generator)) + ' ';
    SCOPED_TRACE(input);
    expect_the_placements_picture(input);
    expect_the_patterns_picture(input);
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(largest_side, random_pictures, testing::Values(4, 12, 1000));

// The reading of the documents refuses what is not well-formed.
TEST(xml_reading, RefusesWhatIsNotWellFormed) {
  const std::string_view declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
  const std::string_view bad[] = {
      "<svg>",
      "<svg></g>",
      "<svg a=\"1\" a=\"2\"/>",
      "<svg a=1/>",
      "<svg>&</svg>",
      "<svg>&nbsp;</svg>",
      "<svg a=\"<\"/>",
      "<svg/><svg/>",
      "<svg>\xC3</svg>",
      "<svg a=\"1\"b=\"2\"/>",
      "<svg><!-- --></svg>",
      "<1/>",
  };
  std::string error;
  for (const std::string_view body : bad) {
    SCOPED_TRACE(body);
    EXPECT_FALSE(parse_xml(std::string(declaration) + std::string(body), error));
  }
  EXPECT_FALSE(parse_xml("<svg/>", error));
  const auto good = parse_xml(
      std::string(declaration) + "<svg a='1' b=\"&amp;\"><t>x \xC3\x97 y</t>\n</svg>\n", error);
  ASSERT_TRUE(good) << error;
  EXPECT_EQ(good->attribute("b"), "&");
  ASSERT_EQ(good->children.size(), 1u);
  EXPECT_EQ(good->children[0].text, "x \xC3\x97 y");
}

}  // namespace
