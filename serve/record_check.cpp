/*
 * Builds the command that replays a record, and turns what the replay left behind into a Verdict.
 * Running the command and reading its verdict file are the caller's part.
 */
#include "serve/record_check.h"

#include <sstream>

namespace Serve {

CheckCommand CheckOf(const std::string& launcher, const std::string& recordDir,
                     const std::string& teacherFiles) {
  CheckCommand c{{launcher, "replay", recordDir, "--report", recordDir + "/" + ReplayReport},
                 {"PROBLAB_REPLAY_VERDICT=" + recordDir + "/" + ReplayVerdict}};
  if (!teacherFiles.empty()) c.Argv.insert(c.Argv.end(), {"--files", teacherFiles});
  return c;
}

Verdict ReadCheck(const std::string& output, const std::string& verdictFile) {
  // Without a verdict file these values stand: "refused", with the output's first line as the
  // summary.
  Verdict v{"refused", output.substr(0, output.find('\n')), output};
  std::istringstream in(verdictFile);
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("kind ")) v.Kind = line.substr(5);
    // The prefix alone is 8 characters, so an empty summary keeps the output's first line.
    if (line.starts_with("summary ") && line.size() > 8) v.Summary = line.substr(8);
  }
  return v;
}

}  // namespace Serve
