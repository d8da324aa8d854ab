#pragma once

// Ctrl+C and SIGTERM. A first Ctrl+C cancels the batch and lets running tools finish their
// file. A second one, or SIGTERM (a job scheduler's time limit), also ends the running
// tools; the workers then remove their temporary files and the program leaves with 130. A
// third: leave at once. The handlers only set flags; the door acts on them from its event
// loop.
namespace interrupts {

void install();
// How many interrupts came so far.
int count();
// Counts one more, as if a Ctrl+C had come (a record that cannot be written stops the run).
void raise();
// Running tools are to be ended now.
bool stopNow();
// Standard output was closed by its reader: the batch stops as on a first Ctrl+C, and the run
// leaves with 141 (what a shell shows for a program a closed pipe ended).
void outputClosed();
bool wasOutputClosed();

}  // namespace interrupts
