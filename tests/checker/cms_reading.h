// How CMS reads a comparator's run (its Batch and OutputOnly task types, evaluation "comparator"),
// written out from its documented rules, and how its sandbox runs one. A little stricter than CMS
// where checker-cms promises more: the outcome lies in [0, 1], and every line of standard error
// after the first is an administrators' line (CMS skips any other with a warning).
#pragma once

#include <string>
#include <vector>

#include "child_process.h"

struct CmsEvaluation {
  std::string failure;                      // why CMS fails the evaluation; empty when it does not
  double outcome = 0;                       // the first line of standard output
  std::string contestant_message;           // the first line of standard error
  std::vector<std::string> admin_messages;  // the text of each "ADMIN_MESSAGE: " line
};

// A non-zero exit status fails the evaluation; so does a first line of standard output that is no
// float, or standard error that is not UTF-8 or holds, in its first line or an administrators'
// line, a character from U+0000 to U+0008, U+000A to U+001F or U+007F to U+00BF.
CmsEvaluation ReadAsCms(const ProcessRun& run);

// The evaluation on one line, for a table to compare: "outcome 1: translate:success", or
// "failed: <why>".
std::string Summary(const CmsEvaluation& evaluation);

// Runs the program as CMS's sandbox runs a comparator: in directory, whose files are made
// read-only first, with the arguments and no standard input worth the name (an empty one), as
// user nobody where the tests run as root. Skipping is up to the caller: the run ends with
// kCannotBecomeNobody when the user cannot be changed.
ProcessRun RunInCmsSandbox(const std::string& program, const std::string& directory,
                           const std::vector<std::string>& arguments);
