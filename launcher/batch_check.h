// `problab check [OPTIONS] DIR...`: a class's records replayed at once, in parallel over the
// machine's cores (one process a replay), and told as one table: the record, its work, its date,
// its first clock and its verdict, with what a teacher must look at (another version, a clock
// fixed by PROBLAB_CLOCK, two records of one work, a record outside the lesson), then a summary
// line. --html FILE writes the table as a page whose rows link to each replay's own report
// (written beside it), --csv FILE as a spreadsheet; --files DIR holds the teacher's own variant
// and data files, which every record's files/ must match; --lesson FROM-TO the lesson's dates
// and times; --jobs N the replays run at once.
#pragma once

namespace Launcher {

// The exit code: 0 when every record is confirmed and none needs a look, 1 otherwise, 2 for a
// command that cannot be carried out (told in one line).
int BatchCheck(int argc, char** argv);

}  // namespace Launcher
