// PROBLAB_RECORD=DIR: the record kept as the work goes. Every file is written at every wait for
// a key and at every finished line, the session file at every key, so a work that ends by
// Ctrl-C, a hang-up or the end of input still leaves a whole record of what happened.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

#include "graphkit/picture_files.h"
#include "record/growing_file.h"
#include "record/html_report.h"
#include "record/kept_files.h"
#include "record/modes.h"
#include "record/plain_files.h"
#include "record/session_file.h"
#include "record/transcript.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/messages.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"
#include "suite/version.h"

namespace Record::Recorder {

namespace {

struct State {
  std::string Dir;
  GrowingFile TranscriptFile, SessionFile, ReportFile;
  Transcript Lines;
  SessionWriter Keys;
  KeptFiles Files;
  std::string TranscriptGrown, SessionGrown, ReportGrown;  // not yet written
  GraphKit::PictureFiles Pictures{""};
  std::string_view Ending = EndingRunning;
  Generator::TimeOfDay Clock{};
  bool KeySinceSeeding = false;
  bool ScanNext = false;  // the key byte taken next is the scan code of an extended key
  bool Ended = false;     // an end line is written
  bool Finished = false;
  bool FailureTold = false;
  // The open line (CP866) and the ending that the transcript and the page end with now.
  bool Flushed = false;
  std::string FlushedOpen;
  std::string_view FlushedEnding;
};

State& S() {
  static State s;
  return s;
}

// Set once the files exist, so that a signal finds them without touching the state's strings.
volatile sig_atomic_t Open = 0;

void Fail() {
  State& s = S();
  if (s.FailureTold) return;
  s.FailureTold = true;
  Messages::Warn(Messages::Line("не удается писать запись сеанса в "_cp866, s.Dir, "", errno) +
                 Cp866::ToLocale("; работа продолжается"_cp866));
}

void FlushSession() {
  State& s = S();
  if (!s.SessionFile.Flush(s.SessionGrown)) Fail();
  s.SessionGrown.clear();
}

std::string Now() {
  const std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
  return text;
}

// Seeding reads the time noted at the start (the session's clock line) until a key has been
// taken: the seedings of a program's first instant read one time, as they did on the coarse DOS
// clock. A seeding after a key reads the clock anew, noted in the session where it happened.
Generator::TimeOfDay SeedingClock() {
  State& s = S();
  if (s.KeySinceSeeding) {
    s.Clock = Generator::GetTime();
    s.SessionGrown += s.Keys.Clock(s.Clock);
    FlushSession();
  }
  s.KeySinceSeeding = false;
  return s.Clock;
}

void FileOpened(FileOpening how, const std::string& name, int fd, std::string_view bytes) {
  State& s = S();
  if (s.Finished) return;
  bool copied = true;
  s.SessionGrown += s.Files.Opened(how, name, fd, bytes, s.Keys, copied);
  if (!copied) Fail();
  FlushSession();
}

void Finish() {
  State& s = S();
  if (s.Finished) return;
  if (!s.Ended) {
    s.SessionGrown += s.Keys.End("complete");
    s.Ending = EndingComplete;
    s.Ended = true;
  }
  Flush();
  s.Finished = true;
  Open = 0;
}

// With the C library's calls: the C++ file system library would bring its locale machinery
// into every program, and with it pages of memory every run.
void CreateDirectory(const std::string& dir) {
  const std::string setting = "PROBLAB_RECORD=" + dir;
  struct stat st {};
  if (stat(dir.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) Refuse(Messages::Line("", setting, ": это не каталог"_cp866));
    if (!IsEmptyDirectory(dir))
      Refuse(Messages::Line("", setting,
                            ": каталог не пуст, а запись никогда не пишется поверх другой"_cp866));
    return;
  }
  if (!MakeDirectories(dir))
    Refuse(Messages::Line("", setting, ": не удается создать каталог"_cp866, errno));
}

}  // namespace

void Start(const Program& program, const std::string& dir) {
  State& s = S();
  s.Dir = dir;
  s.Clock = Generator::GetTime();  // a malformed PROBLAB_CLOCK stops the program before DIR
  CreateDirectory(dir);
  for (auto [file, name] :
       {std::pair{&s.TranscriptFile, "transcript.txt"}, std::pair{&s.SessionFile, "session"},
        std::pair{&s.ReportFile, "report.html"}})
    if (!file->Create(dir + "/" + name))
      Refuse(Messages::Line("", "PROBLAB_RECORD=" + dir,
                            std::string(": не удается создать "_cp866) + name, errno));
  s.Pictures = GraphKit::PictureFiles(dir);
  s.Files = KeptFiles(dir);
  const std::string date = Now();
  s.SessionGrown = s.Keys.Header(program.Name, std::string(Suite::Version), date, s.Clock);
  s.ReportGrown = ReportStart({program.Name, program.Title, std::string(Suite::Version), date,
                               Generator::FormatTimeOfDay(s.Clock)});
  Open = 1;
  Flush();
  Generator::SetSeedingClock(SeedingClock);
  SetFileWatch({nullptr, FileOpened});
  RunTime::AddExitHook(Finish);
  std::atexit(Finish);
}

void Write(std::string_view cp866) {
  State& s = S();
  if (s.Finished) return;
  s.Lines.Write(cp866);
  if (cp866.find('\n') != std::string_view::npos) Flush();
}

void KeyTaken(uint8_t code) {
  State& s = S();
  if (s.Finished) return;
  s.KeySinceSeeding = true;
  if (s.ScanNext) {
    s.ScanNext = false;
    s.SessionGrown += s.Keys.Key(0, code);
  } else if (code == 0) {
    s.ScanNext = true;
    return;
  } else {
    s.SessionGrown += s.Keys.Key(code, 0);
  }
  FlushSession();
}

void KeyWaiting() {
  State& s = S();
  if (s.Finished) return;
  s.SessionGrown += s.Keys.Waiting();
  FlushSession();
}

void Flush() {
  State& s = S();
  if (s.Finished) return;
  const std::string finished = s.Lines.TakeFinished();
  s.TranscriptGrown += finished;
  s.ReportGrown += ReportText(finished);
  // A screen program's open line grows long, and a pasted line of rubbish makes thousands of
  // waits in a row that add nothing to it: the files are written again only when it changed.
  if (s.Flushed && s.TranscriptGrown.empty() && s.ReportGrown.empty() &&
      s.Lines.OpenCp866() == s.FlushedOpen && s.Ending == s.FlushedEnding) {
    FlushSession();
    return;
  }
  const std::string open = s.Lines.OpenLine();
  bool ok = s.TranscriptFile.Flush(s.TranscriptGrown, open);
  ok = s.ReportFile.Flush(s.ReportGrown, ReportText(open) + ReportEnd(s.Ending)) && ok;
  s.TranscriptGrown.clear();
  s.ReportGrown.clear();
  s.Flushed = true;
  s.FlushedOpen = s.Lines.OpenCp866();
  s.FlushedEnding = s.Ending;
  if (!ok) Fail();
  FlushSession();
}

void Picture(const GraphKit::Bitmap& pixels) {
  State& s = S();
  if (s.Finished) return;
  const GraphKit::PictureFiles::Taken t = s.Pictures.Take(pixels);
  if (!t.New) return;
  if (t.Failed) {
    Fail();
    return;
  }
  const std::string line = PictureLine(t.Number, t.Name);
  s.Lines.AddLine(line);
  const std::string finished = s.Lines.TakeFinished();
  s.TranscriptGrown += finished;
  // The page shows the picture itself in place of its marking line.
  s.ReportGrown += ReportText(finished.substr(0, finished.size() - line.size() - 1));
  s.ReportGrown += ReportPicture(t.Number, t.Name, t.Png);
  Flush();
}

void EndOfInput() {
  State& s = S();
  if (s.Ended) return;
  s.SessionGrown += s.Keys.End("early: end of input");
  s.Ending = EndingNoInput;
  s.Ended = true;
  Flush();
}

void OnSignal(int sig) {
  if (!Open) return;
  Open = 0;
  const State& s = S();
  const char* line = nullptr;
  switch (sig) {
    case SIGINT:
      line = "end early: interrupted (SIGINT)\n";
      break;
    case SIGHUP:
      line = "end early: hang-up (SIGHUP)\n";
      break;
    case SIGTERM:
      line = "end early: terminated (SIGTERM)\n";
      break;
    case SIGQUIT:
      line = "end early: quit (SIGQUIT)\n";
      break;
    default:
      line = "end early: crashed\n";
  }
  char text[64];
  std::size_t n = 0;
  if (s.Keys.LineOpen()) text[n++] = '\n';
  for (const char* p = line; *p != '\0' && n < sizeof text; ++p) text[n++] = *p;
  s.SessionFile.AppendFromSignal(text, n);
}

}  // namespace Record::Recorder
