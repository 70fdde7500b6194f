/*
 * Captures a verdict in file-scope state: the report callback copies it and jumps back into
 * RecordVerdict, so calls must not nest.
 */
#include "recorded_verdict.h"

#include <csetjmp>

namespace {

std::jmp_buf finished;
RecordedVerdict recorded;

void Record(const Verdict& verdict) {
  recorded.finished = true;
  recorded.code = verdict.code;
  recorded.reason = verdict.reason;
  if (verdict.file) {
    recorded.role = verdict.file->role;
    recorded.name = std::string(verdict.file->name);
    recorded.state = verdict.file->state;
  }
  recorded.text = std::string(verdict.text);
  if (verdict.discrepancy != nullptr) recorded.quantity = verdict.discrepancy->quantity;
  std::longjmp(finished, 1);
}

}  // namespace

RecordedVerdict RecordVerdict(const std::function<void()>& body) {
  recorded = RecordedVerdict{};
  SetReport(Record);
  // Zero on the first pass; Record's jump returns here with 1, which skips body.
  if (setjmp(finished) == 0) body();
  return recorded;
}
