#pragma once

#include <gtest/gtest.h>

#include "state.h"

// Gives every test the solver state of a fresh process: everything zero or empty.
class fresh_state : public testing::Test {
 protected:
  void SetUp() override {
    a = {};
    bs = {};
    o = 0;
    found = false;
    used.clear();
    rs.clear();
  }
};
