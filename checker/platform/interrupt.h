// The keyboard interrupt: it ends the checker at once with exit code 255, reporting no verdict. And
// the other signals that must not end a run: a write past a file size limit is a failed write.
#pragma once

// Installs the handler, whatever disposition the process inherited, and lets the interrupt through
// where the process inherited it blocked. An interrupt that comes before LetKeyboardInterruptThrough
// is held back until then: start-up empties an earlier result file first, so that no verdict of an
// earlier run is left behind.
void EndOnKeyboardInterrupt();

// From here on an interrupt ends the run at once; one held back ends it now. Once is enough; later
// calls change nothing.
void LetKeyboardInterruptThrough();

// A write past a file size limit (SIGXFSZ) fails like any other instead of ending the process.
void KeepRunningPastFileSizeLimits();

// Holds back every signal that would end the run (a hang-up, a termination request, a quit, an
// interrupt) around a step that no end may cut in two; LetEndsThrough lets one that came end the
// run then.
void HoldBackEnds();
void LetEndsThrough();
