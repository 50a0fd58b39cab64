// PROBLAB_REPLAY=DIR: the recorded run again, without a terminal: standard input and output are
// /dev/null, the keys and the clock come from the session file, the working folder is a scratch
// folder holding the files the recorded run read, and at the end the transcript, the screens,
// the pictures and the page are compared with the record. The verdict goes to the standard
// output the replay was given, in the user's codeset; its exit code tells the verdict (verdict.h).
// PROBLAB_REPLAY_REPORT=FILE writes the replay's own page there, PROBLAB_REPLAY_FILES=DIR
// requires the record's files/ to be the teacher's files in DIR, PROBLAB_REPLAY_VERDICT=FILE
// writes the verdict for a batch check.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "graphkit/picture_files.h"
#include "graphkit/png_image.h"
#include "record/comparison.h"
#include "record/dialogue.h"
#include "record/messages.h"
#include "record/modes.h"
#include "record/plain_files.h"
#include "record/printed_picture.h"
#include "record/record_limits.h"
#include "record/scratch_folder.h"
#include "record/session_file.h"
#include "record/verdict.h"
#include "record/visible_text.h"
#include "record/working_folder.h"
#include "runtime/generator.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"
#include "suite/version.h"

namespace Record::Replayer {

namespace {

struct State {
  std::string Dir;
  Session Recorded;
  std::size_t NextEvent = 0;
  Generator::TimeOfDay Clock{};
  std::unique_ptr<Dialogue> Seen;
  std::string Transcript, Screens, Page;  // as the replay made them
  GraphKit::PictureFiles Pictures{""};
  std::vector<GraphKit::Bitmap> Shown;
  Verdict::Output Out;
  bool Finished = false;
  std::string PictureProblem;     // a recorded picture that could not be read, and why
  std::set<std::string> Refused;  // names outside the scratch folder, told once each
  std::string OtherFiles;         // the first of the record's files that is not the teacher's
};

State& S() {
  static State s;
  return s;
}

// A seeding reads the time of a clock line that comes next in the session, else the time read
// last, as the record noted them.
Generator::TimeOfDay SeedingClock() {
  State& s = S();
  const std::vector<Event>& events = s.Recorded.Events;
  if (s.NextEvent < events.size() && events[s.NextEvent].What == Event::Kind::Clock) {
    s.Clock = events[s.NextEvent++].Time;
    s.Seen->NoteClock(Generator::FormatTimeOfDay(s.Clock));
  }
  return s.Clock;
}

// The next key or waiting mark; a clock line passed over is a seeding that the replay missed,
// which its transcript shows.
const Event* Peek() {
  State& s = S();
  const std::vector<Event>& events = s.Recorded.Events;
  while (s.NextEvent < events.size() && events[s.NextEvent].What == Event::Kind::Clock)
    ++s.NextEvent;
  return s.NextEvent < events.size() ? &events[s.NextEvent] : nullptr;
}

bool SamePicture(int number, const std::string& name) {
  State& s = S();
  if (number < 1 || static_cast<std::size_t>(number) > s.Shown.size() ||
      name != GraphKit::PictureFileName(number))
    return false;
  std::string png, why;
  GraphKit::Bitmap recorded;
  if (!ReadRecordFile(s.Dir, name, Limits::Picture, png, why) && errno != ENOENT) {
    s.PictureProblem = name + ": " + why;
    return false;
  }
  return GraphKit::DecodePng(png, recorded) &&
         recorded == s.Shown[static_cast<std::size_t>(number) - 1];
}

// The page ends as the recorded one ended, so that a faithful replay makes the same page.
std::string_view RecordedEnding(const Session& session) {
  if (session.Complete) return EndingComplete;
  if (session.End == "early: end of input") return EndingNoInput;
  return EndingRunning;
}

// The record's file beside what the replay made of it: the verdict when they differ.
std::optional<Verdict::Result> AgainstRecord(const char* name, std::size_t limit,
                                             const std::string& replayed) {
  State& s = S();
  std::string recorded, why;
  if (!ReadRecordFile(s.Dir, name, limit, recorded, why))
    return Verdict::FileDiffers(name, "в записи его нет или он не читается (" + why + ")",
                                "нет " + std::string(name));
  if (recorded == replayed) return std::nullopt;
  const std::string line = std::to_string(Verdict::FirstDifferentLine(recorded, replayed));
  return Verdict::FileDiffers(name, "не тот, что даёт повтор: первое отличие в строке " + line,
                              std::string(name) + ", строка " + line);
}

void Finish() {
  State& s = S();
  if (s.Finished) return;
  s.Finished = true;
  s.Transcript += s.Seen->TakeTranscript();
  s.Screens += s.Seen->TakeScreens();
  s.Page += s.Seen->TakePage();
  const std::string replayed = s.Transcript + s.Seen->TranscriptTail();
  const std::string page = s.Page + s.Seen->PageTail(RecordedEnding(s.Recorded));
  Verdict::WriteReport(s.Out, page);

  const Session& rec = s.Recorded;
  Verdict::Result result;
  std::string recorded, why;
  // Made on other files: whatever the replay found, that is the verdict; the page it made is
  // the work on the record's own files.
  if (!s.OtherFiles.empty()) {
    result = Verdict::OtherFiles(s.OtherFiles);
  } else if (!rec.Damaged.empty()) {
    result = Verdict::Damaged(rec.Damaged.front());
  } else if (!ReadRecordFile(s.Dir, "transcript.txt", Limits::Transcript, recorded, why)) {
    result = Verdict::Damaged("transcript.txt: " + why);
  } else if (const auto d = Compare(recorded, replayed, rec.Complete, SamePicture)) {
    result = s.PictureProblem.empty() ? Verdict::Differs(*d) : Verdict::Damaged(s.PictureProblem);
  } else if (!rec.Complete) {
    result = Verdict::EndedEarly(rec.Ended ? rec.End : "");
  } else if (auto screens = AgainstRecord("screens.txt", Limits::Screens, s.Screens)) {
    result = *screens;
  } else if (auto report = AgainstRecord("report.html", Limits::Report, page)) {
    result = *report;
  }
  Verdict::Conclude(s.Out, result, rec);
}

// A name that leads out of the scratch folder would reach the files of whoever replays: the
// program is refused it (as access denied), which its transcript then shows.
bool InsideScratchFolder(const std::string& name) {
  if (InsideWorkingFolder(name)) return true;
  if (S().Refused.insert(name).second)
    Tell("повтор не выходит из своего временного каталога и не открывает " + name);
  return false;
}

// The program sees no terminal: /dev/null in place of standard input and output.
void Detach() {
  State& s = S();
  s.Out.Fd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (s.Out.Fd < 0 || null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0)
    Refuse("повтору не удаётся отойти от терминала (" + SystemError(errno) + ")");
  close(null);
}

// A path the replay was given, made absolute: the replay leaves the current folder.
std::string Absolute(const std::string& path, const std::string& cwd) {
  return path.empty() || path.front() == '/' ? path : cwd + "/" + path;
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

void Start(const Program& program, const std::string& dir) {
  State& s = S();
  char cwd[4096];
  if (getcwd(cwd, sizeof cwd) == nullptr)
    Refuse("повтору не удаётся узнать текущий каталог (" + SystemError(errno) + ")");
  s.Dir = Absolute(dir, cwd);
  s.Out.ReportPath = Absolute(Setting("PROBLAB_REPLAY_REPORT"), cwd);
  s.Out.VerdictPath = Absolute(Setting("PROBLAB_REPLAY_VERDICT"), cwd);
  const std::string teacherFiles = Absolute(Setting("PROBLAB_REPLAY_FILES"), cwd);
  const std::string setting = "PROBLAB_REPLAY=" + dir;
  std::string text, error;
  if (!ReadRecordFile(s.Dir, "session", Limits::Session, text, error))
    Refuse(setting + ": это не запись: файл session не читается (" + error + ")");
  std::optional<Session> session = ParseSession(text, error);
  if (!session) {
    s.Out.Fd = STDOUT_FILENO;
    Verdict::Conclude(s.Out, Verdict::Damaged("session, " + error), Session{});
  }
  s.Recorded = std::move(*session);
  s.Clock = s.Recorded.Clock;
  if (s.Recorded.Program != program.Name)
    Refuse(setting + ": это запись работы " + s.Recorded.Program + ", а не " + program.Name);
  if (!ReadRecordFile(s.Dir, "transcript.txt", Limits::Transcript, text, error))
    Refuse(setting + ": файл transcript.txt записи не читается (" + error + ")");
  if (s.Recorded.Version != Suite::Version)
    Tell("запись сделана problab " +
         (s.Recorded.Version.empty() ? std::string("(версия не указана)") : s.Recorded.Version) +
         ", а это problab " + std::string(Suite::Version) + "; повтор всё же выполняется");
  s.Refused.insert(s.Recorded.Outside.begin(), s.Recorded.Outside.end());  // told already
  std::string otherFile;
  const std::string folder = ScratchFolder::Make(s.Recorded, s.Dir, teacherFiles, otherFile);
  s.OtherFiles = otherFile;
  ScratchFolder::EnterAndRemoveAfter(folder);
  Detach();
  s.Seen = std::make_unique<Dialogue>(
      ReportHead{s.Recorded.Program, program.Title, s.Recorded.Version, s.Recorded.Date,
                 Generator::FormatTimeOfDay(s.Recorded.Clock), s.Recorded.FixedClock});
  Generator::SetSeedingClock(SeedingClock);
  SetFileWatch({InsideScratchFolder, nullptr});
  RunTime::AddExitHook(Finish);
  std::atexit(Finish);
}

void Write(std::string_view cp866) {
  S().Seen->Write(cp866);
}

void TextMoved() {
  S().Seen->TextMoved();
}

void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared) {
  S().Seen->ScreenAtKey(cells, columns, placed, cleared);
}

void KeyTaken(uint8_t code) {
  S().Seen->KeyByte(code);
}

// The picture is compared as the framebuffer; the page shows it drawn at the report's size, as
// the record's page did, from the replay's own drawing.
void Picture(const GraphKit::Picture& picture) {
  State& s = S();
  const GraphKit::PictureFiles::Taken t = s.Pictures.Take(picture.Pixels);
  if (!t.New) return;
  s.Shown.push_back(picture.Pixels);
  s.Seen->Picture(t.Number, t.Name, PrintedPicturePng(picture));
}

bool NextKey(uint8_t& code, uint8_t& scan) {
  State& s = S();
  for (const Event* e = Peek(); e != nullptr; e = Peek()) {
    ++s.NextEvent;
    if (e->What == Event::Kind::Key) {
      code = e->Code;
      scan = e->Scan;
      return true;
    }
  }
  return false;
}

bool KeyWasWaiting() {
  const Event* e = Peek();
  if (e == nullptr || e->What != Event::Kind::Waiting) return false;
  ++S().NextEvent;
  return true;
}

}  // namespace Record::Replayer
