// The golden records of record/tests/golden, as the tests that replay or spoil them take them.
// What can be made again is not kept twice: a record of a program's scripted full run keeps no
// transcript of its own, only its reference to the program's expected transcript of that run
// (transcript.ref), so that a changed screen is recorded once; and no golden record keeps its
// page, which is the one its replay makes (the page's making is tested by a fixture of lab5's
// and by the dialogue's and the page's own tests).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace GoldenRecords {

// The folder of the golden records.
std::filesystem::path Folder();
// The names of the golden records, in order.
std::vector<std::string> Names();
// A copy of the golden record name at to, whole: with the transcript its transcript.ref makes,
// and the page its replay makes (report.html).
std::filesystem::path Copy(const std::string& name, const std::filesystem::path& to);
// The transcript a transcript.ref makes: the program's expected transcript (its "from" line)
// without its trailing blanks, changed by the rest, the commands of a plain diff to the record's
// transcript with only their new lines ("84a85" and "> [Рисунок 1: picture-001.png]": a picture's
// line; "23c23,24": a line broken where the program moved the cursor or the screen wrapped it).
// Throws std::runtime_error on a line that is neither.
std::string TranscriptOfAFullRun(const std::string& ref);

}  // namespace GoldenRecords
