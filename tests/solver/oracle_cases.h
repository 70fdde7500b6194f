// The solver's oracle table: inputs and the text answers they must get, byte for byte.
#pragma once

#include <ostream>
#include <string_view>

struct oracle_case {
  const char* name;
  std::string_view input;
  std::string_view output;
};

inline void PrintTo(const oracle_case& c, std::ostream* out) {
  *out << c.name;
}

inline const oracle_case oracle_cases[] = {
    // The pair 5 8 is found before 4 10; the report sorts them.
    {"ascending", "1 2\n2 3\n3 4\n4 5\n", "40\n4 10\n5 8\n"},
    {"empty", "", "0\n0 0\n"},
    {"unit_squares", "1 1 1 1 1 1 1 1", "4\n1 4\n2 2\n"},
    {"five_squares", "5 5 5 5 5 5 5 5\n", "100\n5 20\n10 10\n"},
    {"one_by_three", "1 3\n1 3\n1 3\n1 3\n", "12\n1 12\n2 6\n3 4\n"},
    {"one_rectangle", "2 3", "6\n2 3\n"},
    {"three_numbers", "3 4 5\n", "15\n3 5\n"},
    {"seven_then_zeros", "7 0 0 0 0 0 0 0\n", "0\n0 7\n"},
    {"one_unit_square_then_zeros", "1 1 0 0 0 0 0 0\n", "1\n1 1\n"},
    {"seven_then_a_letter", "7 x 1 1 1 1 1 1\n", "0\n0 7\n"},
    {"out_of_range_reads_nothing", "2147483648 1 1 1 1 1 1 1\n", "0\n0 0\n"},
    // Every area is a multiple of 2500 and at least 10000.
    {"fifty_squares", "50 50 50 50 50 50 50 50\n", "10000\n50 200\n100 100\n"},
    // Sides of 100 and 50, beyond any small table.
    {"strips", "1 25 1 25 1 25 1 25\n", "100\n1 100\n2 50\n4 25\n"},
    // M = 2^31 - 1. The layouts scale with the sides, so this is four 5 x 5 squares scaled by M/5:
    // area 4M^2 = 4(2^62 - 2^32 + 1) = 2^64 - 2^34 + 4, as M x 4M and 2M x 2M.
    {"largest_squares",
     "2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647 2147483647\n",
     "18446744056529682436\n2147483647 8589934588\n4294967294 4294967294\n"},
    // N = -2^31, every side N whatever the orientation. layout_1: N x 4N; layout_2: max(3N, N) = N
    // by N + N = 2N; layout_3: N by 2N; layout_4: N by 3N; layout_6 (feasible, all equal): 2N by
    // 2N. The least is 2N^2 = 2^63, one pair (2N, N).
    {"smallest_squares",
     "-2147483648 -2147483648 -2147483648 -2147483648 -2147483648 -2147483648 -2147483648 "
     "-2147483648",
     "9223372036854775808\n-4294967296 -2147483648\n"},
    // M = 2^31 - 1, N = -2^31, four M x N rectangles: each stands as w = M, h = N or turned.
    // layout_2 has P = max(w2+w3+w4, h1) in [N, 3M] and Q = w1 + max(h2,h3,h4) in [2N, 2M]; the
    // least product is 3M x 2N (w1 = N, the others w = M). layout_4 has P = max(h2+h3, h1, h4) in
    // [N, 2M] and Q = w1 + max(w2,w3) + w4 in [3N, 3M]: least 2M x 3N (every w = N). layouts 1, 3
    // and 6 cannot go below 4MN. The minimum is 6MN = -6(2^62 - 2^31) = -27670116097679425536,
    // as (3N, 2M) and (2N, 3M).
    {"mixed_range_ends",
     "2147483647 -2147483648 2147483647 -2147483648 2147483647 -2147483648 2147483647 "
     "-2147483648\n",
     "-27670116097679425536\n-6442450944 4294967294\n-4294967296 6442450941\n"},
};
