// The verdict of a replay: what it found, said on the standard output the replay was given (in
// the user's codeset), told by the exit code, and, for a batch check, written to a file of its
// own. Beside the verdict stand what a confirmation proves: when the work began, the first clock
// it read and whether PROBLAB_CLOCK fixed it, and every clock read after keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/comparison.h"
#include "record/session_file.h"

namespace Record::Verdict {

enum class Kind { Confirmed, Differs, EndedEarly, Damaged, OtherFiles };

// The exit codes; 2 is a refusal (not a record, a hostile file, a usage error).
inline constexpr int Refused = 2;
int ExitCode(Kind kind);
// "confirmed", "differs", "ended-early", "damaged", "other-files": the verdict file's words.
std::string_view KindName(Kind kind);
std::optional<Kind> KindOfName(std::string_view name);

struct Result {
  Kind What = Kind::Confirmed;
  int Line = 0;         // the transcript's line of a difference
  std::string Text;     // the verdict as the replay says it, without the line end
  std::string Summary;  // a few words for a table: "строка 136", "report.html"
};

Result Differs(const Difference& d);
// summary: "report.html, строка 93", "нет report.html".
Result FileDiffers(std::string_view name, std::string_view how, std::string_view summary);
Result EndedEarly(std::string_view endLine);  // the session's text after "end ", or empty
Result Damaged(std::string_view what);
Result OtherFiles(std::string_view what);

// The 1-based number of the first line where two texts differ.
int FirstDifferentLine(std::string_view a, std::string_view b);

struct Output {
  int Fd = -1;                          // where the verdict is said
  std::string ReportPath, VerdictPath;  // empty: not asked for
};

// The replay's own page, where it was asked for; a failure is told on standard error.
void WriteReport(const Output& out, const std::string& page);
// Says the verdict, writes its file and ends the process with its exit code.
[[noreturn]] void Conclude(const Output& out, const Result& result, const Session& session);

// The verdict file, as a batch check reads it back.
struct Written {
  Kind What = Kind::Confirmed;
  int Line = 0;
  std::string Summary;
};
std::optional<Written> ParseVerdictFile(std::string_view text);

}  // namespace Record::Verdict
