// The signals that end a run: a keyboard interrupt ends the checker with exit code 255, reporting
// no verdict; a termination request or a hang-up ends it by that signal, as it would any program.
// What they do depends on the phase the run is in. And the other signals that must not end a run:
// a write past a file size limit is a failed write.
#pragma once

enum class RunPhase {
  // From the process's start: the ending signals are held back, since start-up empties an earlier
  // result file first, so that no verdict of an earlier run is left behind.
  kStartingUp,
  // They end the run at once, and one held back during start-up ends it on entering this phase.
  kRunning,
  // The verdict is being written: they are held back until the process ends, which it does with
  // the verdict's status.
  kReporting,
};

// Installs the handlers of the ending signals, the run in its start-up phase: the interrupt's
// whatever disposition the process inherited, those of a termination request and a hang-up unless
// the process inherited them ignored; and lets through the ones it inherited blocked. A signal that
// comes before the handlers are there, at the very start of the process, acts as the process
// inherited it.
void CatchEndingSignals();

// Moves the run on to a later phase, passing through the ones between; an earlier or the same
// phase changes nothing.
void EnterRunPhase(RunPhase phase);

// A write past a file size limit (SIGXFSZ) fails like any other instead of ending the process.
void KeepRunningPastFileSizeLimits();
