// The keyboard interrupt: it ends the checker at once with exit code 255, reporting no verdict.
#pragma once

// Installs the handler, whatever disposition the process inherited, and lets the interrupt through
// where the process inherited it blocked.
void EndOnKeyboardInterrupt();
