// The check of one attempt's record, run in the background once the attempt has ended: the
// replay of the record (problab replay DIR), which writes its verdict and its own report to
// files. The two functions here are all the class knows of it, so that another check can take
// their place.
#pragma once

#include <string>
#include <vector>

namespace Serve {

struct Verdict {
  // The replay's word: "confirmed", "differs", "ended-early", "damaged", "other-files", or
  // "refused" when it gave none (not a record it could read).
  std::string Kind;
  std::string Summary;  // a few words for a table ("строка 136"), UTF-8
  std::string Detail;   // the check's whole output, UTF-8
};

// The files beside a record that its check writes.
inline constexpr const char* ReplayReport = "replay.html";
inline constexpr const char* ReplayVerdict = "replay.verdict";

struct CheckCommand {
  std::vector<std::string> Argv;
  std::vector<std::string> Environment;  // NAME=VALUE beside a UTF-8 locale
};
// teacherFiles: the class's variant files, which each file the record kept under one of their
// names must equal ("" compares none).
CheckCommand CheckOf(const std::string& launcher, const std::string& recordDir,
                     const std::string& teacherFiles);
// The verdict from the check's output (standard output and error together) and the verdict
// file it wrote ("" when none).
Verdict ReadCheck(const std::string& output, const std::string& verdictFile);

}  // namespace Serve
