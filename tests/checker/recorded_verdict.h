// The verdict of the core recorded in the test process itself, instead of reported by a convention
// that ends the process: a test convention for the core's tests.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "verdict.h"

// A verdict copied out of the views it holds.
struct RecordedVerdict {
  bool finished = false;  // false when the body returned without ending the run
  ResultCode code = rcOk;
  Reason reason = Reason::kAccepted;
  std::optional<FileRole> role;
  std::string name;
  FileState state = FileState::kOpen;
  std::string text;
  std::optional<Quantity> quantity;
};

// Runs body, which is to end the run through Finish, and gives the verdict it ended with. The
// frames between Finish and body are left without being unwound, so body holds nothing that needs
// destroying.
RecordedVerdict RecordVerdict(const std::function<void()>& body);
