// The signals that end a run: a keyboard interrupt ends the checker at once with exit code 255,
// reporting no verdict; a termination request or a hang-up ends it by that signal, as it would any
// program. And the other signals that must not end a run: a write past a file size limit is a
// failed write.
#pragma once

// Installs the handlers: the interrupt's whatever disposition the process inherited, those of a
// termination request and a hang-up unless the process inherited them ignored; and lets through
// the ones it inherited blocked. Any of them that comes before LetKeyboardInterruptThrough is held
// back until then: start-up empties an earlier result file first, so that no verdict of an
// earlier run is left behind. A signal that comes before the handlers are there, at the very
// start of the process, acts as the process inherited it.
void EndOnKeyboardInterrupt();

// From here on those signals end the run at once; one held back ends it now. Once is enough;
// later calls change nothing.
void LetKeyboardInterruptThrough();

// A write past a file size limit (SIGXFSZ) fails like any other instead of ending the process.
void KeepRunningPastFileSizeLimits();

// Holds back, until the process ends, the signals that would end it (the interrupt, a termination
// request, a hang-up): once the verdict is being written, the run ends with it.
void HoldBackEnds();
