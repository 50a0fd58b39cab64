/*
 * Makes a whole record out of a reduced golden one, so that tests can replay or spoil it. Copy
 * duplicates the folder, expands transcript.ref into transcript.txt, and then runs the recorded
 * program in replay to have it write report.html. The page comes last because the replay is
 * pointed at that same copy. Failures leave as exceptions.
 */
#include "record/tests/golden_records.h"

#include <algorithm>
#include <regex>
#include <sstream>
#include <stdexcept>

#include "record/program_line.h"
#include "testsupport/program_run.h"
#include "testsupport/scratch_dir.h"

namespace GoldenRecords {

namespace fs = std::filesystem;

fs::path Folder() {
  return fs::path(PROBLAB_SOURCE_DIR) / "record/tests/golden";
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(Folder()))
    if (fs::exists(e.path() / "session")) names.push_back(e.path().filename().string());
  // directory_iterator promises no order, so sorting keeps the list the same from run to run.
  std::sort(names.begin(), names.end());
  return names;
}

std::string TranscriptOfAFullRun(const std::string& ref) {
  std::istringstream lines(ref);
  std::string from;
  std::getline(lines, from);
  from = from.substr(from.find(' ') + 1);
  const std::string expected = std::regex_replace(
      ProgramRun::ReadAll(fs::path(PROBLAB_SOURCE_DIR) / from), std::regex(" +\n"), "\n");
  std::istringstream full(expected);
  std::vector<std::string> source;
  for (std::string line; std::getline(full, line);) source.push_back(line);
  std::string transcript, line;
  // It is also the index of the next source line: the diff counts from one, the vector from zero.
  std::size_t at = 0;  // lines of the source taken
  const std::regex command("([0-9]+)(?:,([0-9]+))?([acd])[0-9,]+");
  while (std::getline(lines, line)) {
    std::smatch m;
    // A bare ">" stands for an empty new line; it is one character long, and substr(2) on it would
    // throw.
    if (line.rfind("> ", 0) == 0 || line == ">") {
      transcript += line.substr(std::min<std::size_t>(2, line.size())) + "\n";
      continue;
    }
    if (!std::regex_match(line, m, command))
      throw std::runtime_error(from + ": not a line of a plain diff: " + line);
    const std::size_t first = std::stoul(m[1]), last = m[2].matched ? std::stoul(m[2]) : first;
    const std::size_t keep = m[3] == "a" ? first : first - 1;  // the lines before the change
    for (; at < keep && at < source.size(); ++at) transcript += source[at] + "\n";
    if (m[3] != "a") at = last;
  }
  for (; at < source.size(); ++at) transcript += source[at] + "\n";
  return transcript;
}

namespace {

// The page the replay of the record at dir makes, written there as its report.html.
void WriteReplaysPage(const fs::path& dir) {
  const std::string session = ProgramRun::ReadAll(dir / "session");
  const std::string first = session.substr(0, session.find('\n'));
  const auto program = Record::ProgramOfLine(first);
  if (!program) throw std::runtime_error(dir.string() + ": no program line first");
  const ProgramRun::ScratchDir cwd;
  ProgramRun::Spec replay;
  replay.Argv = {ProgramRun::Binary(std::string(*program))};
  replay.Dir = cwd.Path;
  replay.Env = {"PROBLAB_REPLAY=" + dir.string(),
                "PROBLAB_REPLAY_REPORT=" + (dir / "report.html").string()};
  const ProgramRun::Result r = ProgramRun::Run(replay);
  // The exit code is told but not tested: a replay that made the page is accepted whatever its
  // verdict.
  if (!fs::exists(dir / "report.html"))
    throw std::runtime_error(dir.string() + ": its replay made no page (exit code " + std::to_string(r.ExitCode) + "): " + r.Output + r.Errors);
}

}  // namespace

fs::path Copy(const std::string& name, const fs::path& to) {
  fs::copy(Folder() / name, to, fs::copy_options::recursive);
  if (fs::exists(to / "transcript.ref")) {
    ProgramRun::WriteAll(to / "transcript.txt",
                         TranscriptOfAFullRun(ProgramRun::ReadAll(to / "transcript.ref")));
    fs::remove(to / "transcript.ref");
  }
  WriteReplaysPage(to);
  return to;
}

}  // namespace GoldenRecords
