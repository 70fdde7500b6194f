/*
 * Checks the areas the layout functions return and the side pairs they record, from tables and
 * from hand-built sequences of calls. The functions take four rectangles as arguments but read the
 * orientation flags, the minimum area and the recording switch from globals, so each test sets
 * those before calling. While found is false a call only returns its area; the recording tests set
 * it to true, and then a call whose area equals o adds its sides to rs and used.
 */
#include <array>
#include <optional>
#include <set>
#include <vector>

#include "fresh_state.h"
#include "layouts.h"

namespace {

using four = std::array<pr, 4>;
using flags = std::array<std::int32_t, 4>;

constexpr std::optional<area_t> impossible = std::nullopt;

struct worked_case {
  four rectangles;
  flags orientation;
  std::array<area_t, 4> first_four;  // layout_1 to layout_4
  std::optional<area_t> sixth;
};

void PrintTo(const worked_case& c, std::ostream* out) {
  for (const pr& r : c.rectangles) *out << '(' << r.x << ',' << r.y << ')';
  *out << " bs";
  for (const std::int32_t flag : c.orientation) *out << ' ' << flag;
}

const four ascending{{{1, 2}, {2, 3}, {3, 4}, {4, 5}}};
const four unit_squares{{{1, 1}, {1, 1}, {1, 1}, {1, 1}}};

// In the third row the turned R2 and R4 give widths 1, 3, 3, 5 and heights 2, 2, 4, 4, so layout_1
// encloses 12 x 4 = 48.
const worked_case worked_cases[] = {
    {ascending, {1, 1, 1, 1}, {50, 54, 56, 56}, impossible},
    {ascending, {0, 0, 0, 0}, {56, 72, 77, 55}, impossible},
    {ascending, {1, 0, 1, 0}, {48, 55, 63, 54}, impossible},
    // Any flag other than 1 turns the rectangle, as 0 does.
    {ascending, {2, -1, 7, 0}, {56, 72, 77, 55}, impossible},
    {unit_squares, {1, 1, 1, 1}, {4, 6, 6, 6}, 4},
    {unit_squares, {0, 1, 0, 0}, {4, 6, 6, 6}, 4},
    {{{{3, 1}, {2, 2}, {2, 1}, {1, 1}}}, {1, 1, 1, 1}, {16, 25, 18, 18}, 15},
    {{{{2, 3}, {4, 1}, {2, 2}, {1, 2}}}, {1, 1, 1, 1}, {27, 28, 30, 21}, 28},
};

class worked_values : public fresh_state, public testing::WithParamInterface<worked_case> {};

using evaluator = area_t (*)(pr, pr, pr, pr);
// layout_6 is called separately because its result can be impossible, which a plain area_t cannot
// express.
constexpr std::array<evaluator, 4> first_four_layouts{layout_1, layout_2, layout_3, layout_4};

TEST_P(worked_values, EveryLayoutGivesItsAreaRecordingNothing) {
  const auto& [r1, r2, r3, r4] = GetParam().rectangles;
  bs = GetParam().orientation;
  // o equal to each area shows that the minimising pass ignores it.
  for (std::size_t i = 0; i < first_four_layouts.size(); ++i) {
    o = GetParam().first_four[i];
    EXPECT_EQ(first_four_layouts[i](r1, r2, r3, r4), GetParam().first_four[i])
        << "layout_" << i + 1;
  }
  // An impossible layout has no area to offer as the minimum, so 0 stands in.
  o = GetParam().sixth.value_or(0);
  EXPECT_EQ(layout_6(r1, r2, r3, r4), GetParam().sixth);
  EXPECT_TRUE(used.empty());
  EXPECT_TRUE(rs.empty());
}

INSTANTIATE_TEST_SUITE_P(table, worked_values, testing::ValuesIn(worked_cases));

struct feasibility_case {
  four rectangles;
  std::optional<area_t> area;
};

void PrintTo(const feasibility_case& c, std::ostream* out) {
  for (const pr& r : c.rectangles) *out << '(' << r.x << ',' << r.y << ')';
}

// The sums in the first two rows set the x of R1 and R3 against the y of R2 and the x of R4: R2
// lies with its y across. The second row therefore encloses (1 + 2) x (5 + 1) = 18.
const feasibility_case feasibility_cases[] = {
    // R2 does not clear the narrower rectangle: 1 + 2 < 3 + 1.
    {{{{1, 5}, {1, 3}, {2, 1}, {1, 1}}}, impossible},
    // Exactly clears it: 1 + 2 = 2 + 1.
    {{{{1, 5}, {1, 2}, {2, 1}, {1, 1}}}, 18},
    // R1 is lower than the wider rectangle R3.
    {{{{5, 1}, {1, 1}, {3, 3}, {1, 1}}}, impossible},
    // R1 exactly as tall as the wider rectangle.
    {{{{3, 1}, {2, 2}, {2, 1}, {1, 1}}}, 15},
    // Equally wide: R4 counts as the wider, so the taller R3 does not matter...
    {{{{5, 2}, {1, 1}, {2, 3}, {2, 1}}}, 28},
    // ...but a taller R4 does.
    {{{{5, 2}, {1, 1}, {2, 1}, {2, 3}}}, impossible},
};

class layout_6_feasibility : public fresh_state,
                             public testing::WithParamInterface<feasibility_case> {};

TEST_P(layout_6_feasibility, JudgesWhetherThePatternCanBeBuilt) {
  const auto& [r1, r2, r3, r4] = GetParam().rectangles;
  bs = {1, 1, 1, 1};
  EXPECT_EQ(layout_6(r1, r2, r3, r4), GetParam().area);
}

INSTANTIATE_TEST_SUITE_P(table, layout_6_feasibility, testing::ValuesIn(feasibility_cases));

class recording : public fresh_state {
 protected:
  void SetUp() override {
    // Must come first: the base resets found and the flags, and would undo the settings below.
    fresh_state::SetUp();
    found = true;
    bs = {1, 1, 1, 1};
  }
};

TEST_F(recording, OnlyAnAreaEqualToTheMinimum) {
  const auto [r1, r2, r3, r4] = ascending;
  o = 49;
  layout_1(r1, r2, r3, r4);
  EXPECT_TRUE(rs.empty());
  o = 50;
  layout_1(r1, r2, r3, r4);
  o = 54;
  layout_2(r1, r2, r3, r4);
  // The pairs hold the shorter side first: layout_1 is 1 + 2 + 3 + 4 = 10 wide and 5 high,
  // layout_2 is 1 + 2 + 3 = 6 wide and 4 + 5 = 9 high.
  EXPECT_EQ(rs, (std::vector<side_pair>{{5, 10}, {6, 9}}));
  EXPECT_EQ(used, (std::set<side_pair>{{5, 10}, {6, 9}}));
}

TEST_F(recording, EachPairOnceWhateverItsOrientationOrLayout) {
  const auto [r1, r2, r3, r4] = unit_squares;
  o = 6;
  layout_2(r1, r2, r3, r4);  // 3 wide, 2 high
  layout_3(r1, r2, r3, r4);  // 2 high, 3 wide: the same pair swapped
  layout_4(r1, r2, r3, r4);
  layout_2(r1, r2, r3, r4);
  EXPECT_EQ(rs, (std::vector<side_pair>{{2, 3}}));
}

TEST_F(recording, ASquareOnceThenOthersInOrderOfDiscovery) {
  const auto [r1, r2, r3, r4] = unit_squares;
  o = 4;
  layout_6(r1, r2, r3, r4);
  layout_6(r1, r2, r3, r4);
  layout_1(r1, r2, r3, r4);
  // Sorted order would put {1, 4} first, so this also shows that rs keeps the order of the calls.
  EXPECT_EQ(rs, (std::vector<side_pair>{{2, 2}, {1, 4}}));
}

TEST_F(recording, NotAnImpossibleLayoutEvenAtItsWouldBeArea) {
  // Were it possible, this configuration would enclose 4 x 7 = 28.
  o = 28;
  // R4 counts as the wider on equal widths, and its height 3 exceeds R1's 2.
  EXPECT_EQ(layout_6({5, 2}, {1, 1}, {2, 1}, {2, 3}), impossible);
  EXPECT_TRUE(rs.empty());
  EXPECT_TRUE(used.empty());
}

TEST_F(recording, SidesOfAnyLength) {
  const pr strip{1, 25};
  o = 100;
  layout_1(strip, strip, strip, strip);  // 25 high, 4 wide
  bs = {0, 0, 0, 0};
  layout_1(strip, strip, strip, strip);  // 1 high, 100 wide
  layout_1(strip, strip, strip, strip);
  EXPECT_EQ(rs, (std::vector<side_pair>{{4, 25}, {1, 100}}));
}

}  // namespace
