#include "picture.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "decimal.h"
#include "state.h"

namespace {

// The document is laid out in pixels of its declared size, and the rectangles are drawn in an
// inner system of the same extent in which a pixel is `unit` user units and an input unit `scale`
// of them, so that the longest enclosing side drawn takes `scale` pixels; both are integers, and
// no position of a rectangle is ever rounded. Only the labels inside a drawing are placed to the
// nearest pixel below. (Text stays in pixels: a renderer sizes its fonts in user units.)
constexpr side_t scale = picture_scale;
constexpr side_t margin = 16;
constexpr side_t line_height = 18;
constexpr side_t font_size = 13;
// Wide enough for any character of the texts at font_size, so that no text runs out of its panel.
constexpr side_t character_width = 8;
constexpr side_t legend_rows = 4;

// The Okabe-Ito orange, sky blue, bluish green and yellow, one for each input rectangle: colours
// that colour-blind readers tell apart, and light enough for dark text. Every outline is dark.
constexpr std::array<std::string_view, 4> fills{"#E69F00", "#56B4E9", "#009E73", "#F0E442"};
constexpr std::string_view dark = "#222222";
constexpr std::string_view marked = "#0072B2";
constexpr std::string_view times = " \xC3\x97 ";

std::string decimal(area_t value) {
  std::string text;
  append_decimal(text, value);
  return text;
}

std::string by(side_t first, side_t second) {
  return decimal(first) + std::string(times) + decimal(second);
}

area_t area_of(const arrangement& placement) {
  return area_t{placement.width} * placement.height;
}

// A placement as a panel draws it: the pattern (its index in patterns), which input rectangle
// each argument is, and where the pattern puts them.
struct found_placement {
  std::size_t pattern;
  argument_order order;
  arrangement placement;
};

// The placement that the configuration makes.
found_placement placed(const configuration& call) {
  bs = call.turning;
  const argument_order& order = call.order;
  return {call.pattern, order,
          *patterns[call.pattern](orient_all(a[order[0]], a[order[1]], a[order[2]], a[order[3]]))};
}

// A panel: the lines above it, and the placement it draws or the note that stands instead.
struct panel {
  std::array<std::string, 2> heading;
  std::optional<found_placement> shown;
  std::string note;
  bool marked = false;
};

bool drawable(const found_placement& shown) {
  return std::all_of(shown.placement.boxes.begin(), shown.placement.boxes.end(),
                     [](const placed_box& b) { return b.w >= 0 && b.h >= 0; });
}

panel showing(std::array<std::string, 2> heading, const found_placement& shown) {
  if (drawable(shown)) return {std::move(heading), shown, {}};
  return {std::move(heading), std::nullopt, "a side below 0: nothing to draw"};
}

// The characters of a UTF-8 text, each at most character_width wide.
side_t text_width(std::string_view text) {
  const auto starts = std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  });
  return static_cast<side_t>(starts) * character_width;
}

// The legend line of the input rectangle drawn as argument k.
std::string legend_line(const found_placement& shown, std::size_t k) {
  const placed_box& b = shown.placement.boxes[k];
  std::string text = decimal(static_cast<area_t>(shown.order[k] + 1)) + ": " + by(b.w, b.h);
  if (b.w != a[shown.order[k]].x) text += ", turned";
  return text;
}

// Rounds up: the pixels that the drawn length takes.
side_t pixels(side_t length, side_t unit) {
  return (length * scale + unit - 1) / unit;
}

class document {
 public:
  // Room for the documents of every usual input at once.
  document(side_t unit, side_t width, side_t height) : unit_(unit), width_(width), height_(height) {
    text_.reserve(16384);
  }

  void number(std::string_view name, side_t value) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    append_decimal(text_, value);
    text_ += '"';
  }

  void attribute(std::string_view name, std::string_view value) {
    text_ += ' ';
    text_ += name;
    text_ += "=\"";
    text_ += value;
    text_ += '"';
  }

  void open(std::string_view name) {
    text_ += '<';
    text_ += name;
  }

  void close_empty() { text_ += "/>\n"; }

  void raw(std::string_view text) { text_ += text; }

  // A text element at (x, y) in pixels.
  void label(side_t x, side_t y, std::string_view anchor, std::string_view text) {
    open("text");
    number("x", x);
    number("y", y);
    if (!anchor.empty()) attribute("text-anchor", anchor);
    raw(">");
    raw(text);
    raw("</text>\n");
  }

  side_t unit() const { return unit_; }
  side_t width() const { return width_; }
  side_t height() const { return height_; }
  std::string take() { return std::move(text_); }

 private:
  side_t unit_;
  side_t width_;
  side_t height_;
  std::string text_;
};

// Where a panel's parts lie, in pixels.
struct panel_frame {
  side_t left;
  side_t width;
  side_t top;
  side_t drawing_top;
  side_t drawing_height;
  side_t legend_top;
};

// The inner system of the rectangles: the whole document again, a pixel `unit` user units.
void open_drawing(document& svg) {
  svg.open("svg");
  svg.number("width", svg.width());
  svg.number("height", svg.height());
  svg.attribute("viewBox", "0 0 " + decimal(svg.width() * svg.unit()) + " " +
                               decimal(svg.height() * svg.unit()));
  svg.raw(">\n");
}

void draw_rectangle(document& svg, std::string_view kind, const placed_box& b, side_t left,
                    side_t top) {
  svg.open("rect");
  svg.attribute("class", kind);
  svg.number("x", left + b.x * scale);
  svg.number("y", top + b.y * scale);
  svg.number("width", b.w * scale);
  svg.number("height", b.h * scale);
}

void draw_placement(document& svg, const found_placement& shown, const panel_frame& frame) {
  const side_t unit = svg.unit();
  const arrangement& placement = shown.placement;
  const side_t left = frame.left * unit;
  const side_t top = frame.drawing_top * unit;
  open_drawing(svg);
  draw_rectangle(svg, "enclosing", {0, 0, placement.width, placement.height}, left, top);
  svg.attribute("fill", "#F2F2F2");
  svg.attribute("stroke", dark);
  svg.number("stroke-width", 2 * unit);
  svg.close_empty();
  // The document's y runs downwards, the placement's upwards.
  std::array<placed_box, 4> drawn = placement.boxes;
  for (placed_box& b : drawn) b.y = placement.height - b.y - b.h;
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const std::size_t input = shown.order[k];
    draw_rectangle(svg, "input-" + decimal(static_cast<area_t>(input + 1)), drawn[k], left, top);
    svg.attribute("fill", fills[input]);
    svg.attribute("stroke", dark);
    svg.number("stroke-width", unit);
    // A turned rectangle has a dashed outline.
    if (drawn[k].w != a[input].x) {
      svg.attribute("stroke-dasharray", decimal(4 * unit) + "," + decimal(2 * unit));
    }
    svg.close_empty();
  }
  svg.raw("</svg>\n");
  for (std::size_t k = 0; k < drawn.size(); ++k) {
    const placed_box& b = drawn[k];
    if (b.w * scale < line_height * unit || b.h * scale < line_height * unit) continue;
    svg.label((left + b.x * scale + b.w * scale / 2) / unit,
              (top + b.y * scale + b.h * scale / 2) / unit + 5, "middle",
              decimal(static_cast<area_t>(shown.order[k] + 1)));
  }
  svg.label((left + placement.width * scale / 2) / unit,
            frame.drawing_top + pixels(placement.height, unit) + line_height, "middle",
            decimal(placement.width));
  svg.label(frame.left + pixels(placement.width, unit) + 6,
            (top + placement.height * scale / 2) / unit + 5, "", decimal(placement.height));
  for (std::size_t input = 0; input < a.size(); ++input) {
    const std::size_t k = static_cast<std::size_t>(
        std::find(shown.order.begin(), shown.order.end(), input) - shown.order.begin());
    const side_t row = frame.legend_top + static_cast<side_t>(input) * line_height;
    svg.open("rect");
    svg.number("x", frame.left);
    svg.number("y", row + 3);
    svg.number("width", 12);
    svg.number("height", 12);
    svg.attribute("fill", fills[input]);
    svg.attribute("stroke", dark);
    svg.close_empty();
    svg.label(frame.left + 18, row + 14, "", legend_line(shown, k));
  }
}

side_t panel_width(const panel& p, side_t unit) {
  side_t width = std::max(text_width(p.heading[0]), text_width(p.heading[1]));
  width = std::max(width, text_width(p.note));
  if (p.shown) {
    const side_t drawing =
        pixels(p.shown->placement.width, unit) + 6 + text_width(decimal(p.shown->placement.height));
    width = std::max(width, drawing);
    for (std::size_t k = 0; k < 4; ++k) {
      width = std::max(width, 18 + text_width(legend_line(*p.shown, k)));
    }
  }
  return width;
}

std::string draw(std::string_view title, const std::vector<panel>& panels) {
  side_t unit = 1;
  side_t drawing_height = line_height;
  for (const panel& p : panels) {
    if (p.shown) unit = std::max({unit, p.shown->placement.width, p.shown->placement.height});
  }
  for (const panel& p : panels) {
    if (p.shown) drawing_height = std::max(drawing_height, pixels(p.shown->placement.height, unit));
  }
  const side_t panels_top = margin + 2 * line_height;
  const side_t drawing_top = panels_top + 2 * line_height + 8;
  const side_t legend_top = drawing_top + drawing_height + line_height + 8;
  const side_t height = legend_top + legend_rows * line_height + margin;
  std::vector<panel_frame> frames;
  side_t left = margin;
  for (const panel& p : panels) {
    const side_t width = panel_width(p, unit);
    frames.push_back({left, width, panels_top, drawing_top, drawing_height, legend_top});
    left += width + 2 * margin;
  }
  const side_t width = std::max(left - margin, margin + text_width(title) + margin);

  document svg(unit, width, height);
  svg.raw("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
  svg.open("svg");
  svg.attribute("xmlns", "http://www.w3.org/2000/svg");
  svg.attribute("version", "1.1");
  svg.number("width", width);
  svg.number("height", height);
  svg.attribute("viewBox", "0 0 " + decimal(width) + " " + decimal(height));
  svg.attribute("font-family", "sans-serif");
  svg.number("font-size", font_size);
  svg.raw(">\n<title>");
  svg.raw(title);
  svg.raw("</title>\n");
  svg.open("rect");
  svg.number("width", width);
  svg.number("height", height);
  svg.attribute("fill", "#FFFFFF");
  svg.close_empty();
  svg.open("text");
  svg.number("x", margin);
  svg.number("y", margin + line_height);
  svg.number("font-size", 16);
  svg.raw(">");
  svg.raw(title);
  svg.raw("</text>\n");
  for (std::size_t i = 0; i < panels.size(); ++i) {
    const panel& p = panels[i];
    const panel_frame& frame = frames[i];
    svg.raw("<g class=\"panel\">\n");
    if (p.marked) {
      svg.open("rect");
      svg.number("x", frame.left - margin / 2);
      svg.number("y", frame.top - 4);
      svg.number("width", frame.width + margin);
      svg.number("height", height - frame.top - margin / 2);
      svg.attribute("fill", "none");
      svg.attribute("stroke", marked);
      svg.number("stroke-width", 3);
      svg.close_empty();
    }
    for (std::size_t row = 0; row < p.heading.size(); ++row) {
      svg.label(frame.left, frame.top + (static_cast<side_t>(row) + 1) * line_height, "",
                p.heading[row]);
    }
    if (p.shown) draw_placement(svg, *p.shown, frame);
    if (!p.note.empty()) svg.label(frame.left, drawing_top + 14, "", p.note);
    svg.raw("</g>\n");
  }
  svg.raw("</svg>\n");
  return svg.take();
}

std::string pattern_name(std::size_t number) {
  return "pattern " + decimal(static_cast<area_t>(number + 1));
}

// For each pattern, the first configuration in the search's order of the least area it reaches;
// nothing for a pattern that no order and turning of the rectangles allows.
std::array<std::optional<configuration>, 5> best_of_each_pattern() {
  std::array<std::optional<configuration>, 5> best;
  std::array<area_t, 5> least{};
  for (std::size_t number = 0; number < patterns.size(); ++number) {
    for_each_order_and_turning([&](const argument_order& order) {
      const std::optional<arrangement> placement =
          patterns[number](orient_all(a[order[0]], a[order[1]], a[order[2]], a[order[3]]));
      if (!placement || (best[number] && area_of(*placement) >= least[number])) return;
      least[number] = area_of(*placement);
      best[number] = configuration{number, order, bs};
    });
  }
  return best;
}

}  // namespace

std::string placements_picture(const std::vector<configuration>& recorders) {
  std::vector<found_placement> placements;
  for (const configuration& call : recorders) placements.push_back(placed(call));
  const auto sides = [](const found_placement& shown) {
    return std::minmax(shown.placement.width, shown.placement.height);
  };
  // In the order of the report.
  std::sort(placements.begin(), placements.end(),
            [&sides](const auto& x, const auto& y) { return sides(x) < sides(y); });
  std::vector<panel> panels;
  for (const found_placement& shown : placements) {
    const side_pair pair = sides(shown);
    panels.push_back(showing({by(pair.first, pair.second), pattern_name(shown.pattern)}, shown));
  }
  return draw("quadrect: smallest area " + decimal(o), panels);
}

std::string patterns_picture() {
  std::vector<panel> panels;
  const auto best = best_of_each_pattern();
  for (std::size_t number = 0; number < best.size(); ++number) {
    if (!best[number]) {
      panels.push_back(
          {{pattern_name(number), "not possible"}, std::nullopt, "no order and turning allows it"});
      continue;
    }
    const found_placement shown = placed(*best[number]);
    const area_t area = area_of(shown.placement);
    panels.push_back(showing(
        {pattern_name(number), "area " + decimal(area) + (area == o ? ", the smallest" : "")},
        shown));
    panels.back().marked = area == o;
  }
  return draw("quadrect: the five patterns, smallest area " + decimal(o), panels);
}
