// The classic convention's report for the tests that call Finish in a process of their own: set as
// the run sets it, with the result file that start-up finds under a name, or with none.
#pragma once

#include <string>
#include <utility>

#include "conventions/classic/report.h"
#include "result_file.h"
#include "verdict.h"

inline ResultFile startedResultFile;

inline void ReportClassicVerdictWithStartedFile(const Verdict& verdict) {
  ReportClassicVerdict(verdict, std::move(startedResultFile));
}

// Sets the classic report; with a result name, once start-up has emptied an earlier result there.
inline void SetClassicReport(const std::string& result_name = "") {
  if (!result_name.empty()) {
    startedResultFile = EmptyEarlierResultFile(LongString(result_name), IsClassicResult);
  }
  SetReport(ReportClassicVerdictWithStartedFile);
}
