// The keyboard interrupt: it ends the checker at once with exit code 255, reporting no verdict.
#pragma once

// Installs the handler, unless the interrupt was ignored when the process started (a job run in
// the background keeps ignoring it).
void EndOnKeyboardInterrupt();
