#pragma once

#include <gtest/gtest.h>

#include "state.h"

// The solver state of a fresh process: everything zero or empty.
inline void reset_solver_state() {
  a = {};
  bs = {};
  o = 0;
  found = false;
  used.clear();
  rs.clear();
}

// Gives every test the solver state of a fresh process.
class fresh_state : public testing::Test {
 protected:
  void SetUp() override { reset_solver_state(); }
};
