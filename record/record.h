// The record of a session and its replay. PROBLAB_RECORD=DIR keeps the dialogue, the pictures,
// the keys and the clock of the run in DIR; PROBLAB_REPLAY=DIR runs the recorded keys and clock
// again without a terminal and confirms the record or names its first difference. Every program
// starts this before main (Begin, from the source that the build generates for each program),
// which attaches the record to the console's observer and the graphics session's; without either
// variable nothing is attached.
#pragma once

namespace Record {

// name: the program's command, as the launcher runs it. Reads the two variables (a program
// given arguments keeps no record: it only answers them) and starts the record or the replay; a
// setting that cannot be kept (a directory that is not empty, a record that cannot be read) ends
// the program here with one line on standard error and exit code 2. Returns true, for the static
// that calls it.
bool Begin(const char* name);

}  // namespace Record
