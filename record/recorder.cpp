// PROBLAB_RECORD=DIR: the record kept as the work goes. Every file is written at every wait for
// a key and at every finished line, the session file at every key, so a work that ends by
// Ctrl-C, a hang-up or the end of input still leaves a whole record of what happened.
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "graphkit/picture_files.h"
#include "graphkit/png_image.h"
#include "record/dialogue.h"
#include "record/growing_file.h"
#include "record/html_report.h"
#include "record/kept_files.h"
#include "record/messages.h"
#include "record/modes.h"
#include "record/plain_files.h"
#include "record/printed_picture.h"
#include "record/session_file.h"
#include "runtime/generator.h"
#include "runtime/local_time.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"
#include "suite/version.h"

namespace Record::Recorder {

namespace {

struct State {
  std::string Dir;
  GrowingFile TranscriptFile, SessionFile, ReportFile, ScreensFile;
  std::unique_ptr<Dialogue> Seen;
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
  std::set<std::string> Damaged;  // the files of the record noted as not written whole
  // The open line (CP866), the ending and the clocks that the transcript and the page end with.
  bool Flushed = false;
  std::string FlushedOpen;
  std::string_view FlushedEnding;
  std::size_t FlushedClocks = 0;
};

State& S() {
  static State s;
  return s;
}

// Set once the files exist, so that a signal finds them without touching the state's strings.
volatile sig_atomic_t Open = 0;

void FlushSession() {
  State& s = S();
  if (!s.SessionFile.Flush(s.SessionGrown) && !s.FailureTold) {
    Tell("запись в " + s.Dir + " не удаётся сохранить (session: " + SystemError(errno) +
         "); работа продолжается");
    s.FailureTold = true;
  }
  s.SessionGrown.clear();
}

// A file of the record that could not be written whole: the session says so, for the replay
// to call the record damaged rather than differing, and the student is told once.
void Damage(const std::string& file) {
  State& s = S();
  const std::string reason = SystemError(errno);
  if (!s.FailureTold)
    Tell("запись в " + s.Dir + " не удаётся сохранить целиком (" + file + ": " + reason +
         "); работа продолжается");
  s.FailureTold = true;
  if (!s.Damaged.insert(file).second) return;
  s.SessionGrown += s.Keys.Damaged(file + ": " + reason);
  FlushSession();
}

// Seeding reads the time noted at the start (the session's clock line) until a key has been
// taken: the seedings of a program's first instant read one time, as they did on the coarse DOS
// clock. A seeding after a key reads the clock anew, noted in the session where it happened.
Generator::TimeOfDay SeedingClock() {
  State& s = S();
  if (s.KeySinceSeeding) {
    s.Clock = Generator::GetTime();
    s.SessionGrown += s.Keys.Clock(s.Clock);
    s.Seen->NoteClock(Generator::FormatTimeOfDay(s.Clock));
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
  if (!copied) Damage("files/" + name);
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
    if (!S_ISDIR(st.st_mode)) Refuse(setting + ": это не каталог");
    if (!IsEmptyDirectory(dir))
      Refuse(setting + ": каталог не пуст, а запись никогда не пишется поверх другой");
    return;
  }
  if (!MakeDirectories(dir))
    Refuse(setting + ": каталог не удаётся создать (" + SystemError(errno) + ")");
}

// Writes the grown part and the tail of one of the growing files; a file that failed once is
// left as it is, and noted as damaged.
void FlushFile(GrowingFile& file, const char* name, std::string& grown, std::string_view tail) {
  State& s = S();
  if (s.Damaged.count(name) == 0 && !file.Flush(grown, tail)) Damage(name);
  grown.clear();
}

}  // namespace

void Start(const Program& program, const std::string& dir) {
  State& s = S();
  s.Dir = dir;
  s.Clock = Generator::GetTime();  // a malformed PROBLAB_CLOCK stops the program before DIR
  CreateDirectory(dir);
  for (auto [file, name] :
       {std::pair{&s.TranscriptFile, "transcript.txt"}, std::pair{&s.SessionFile, "session"},
        std::pair{&s.ReportFile, "report.html"}, std::pair{&s.ScreensFile, "screens.txt"}})
    if (!file->Create(dir + "/" + name))
      Refuse("PROBLAB_RECORD=" + dir + ": " + name + " не удаётся создать (" + SystemError(errno) +
             ")");
  // Room kept for the session's last lines (a damaged file, the end), should the disk fill up.
  s.SessionFile.Reserve(64 * 1024);
  s.Pictures = GraphKit::PictureFiles(dir);
  s.Files = KeptFiles(dir);
  const std::string date = Dates::Local(std::chrono::system_clock::now(), "%Y-%m-%d %H:%M:%S");
  const char* fixed = std::getenv("PROBLAB_CLOCK");
  const bool fixedClock = fixed != nullptr && *fixed != '\0';
  s.SessionGrown =
      s.Keys.Header(program.Name, std::string(Suite::Version), date, s.Clock, fixedClock);
  s.Seen = std::make_unique<Dialogue>(ReportHead{program.Name, program.Title,
                                                 std::string(Suite::Version), date,
                                                 Generator::FormatTimeOfDay(s.Clock), fixedClock});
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
  s.Seen->Write(cp866);
  if (cp866.find('\n') != std::string_view::npos) Flush();
}

void TextMoved() {
  State& s = S();
  if (!s.Finished) s.Seen->TextMoved();
}

void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared) {
  State& s = S();
  if (s.Finished) return;
  s.Seen->ScreenAtKey(cells, columns, placed, cleared);
}

void KeyTaken(uint8_t code) {
  State& s = S();
  if (s.Finished) return;
  s.KeySinceSeeding = true;
  s.Seen->KeyByte(code);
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
  s.TranscriptGrown += s.Seen->TakeTranscript();
  s.ReportGrown += s.Seen->TakePage();
  const std::string screens = s.Seen->TakeScreens();
  // A screen program's open line grows long, and a pasted line of rubbish makes thousands of
  // waits in a row that add nothing to it: the files are written again only when it changed.
  if (s.Flushed && s.TranscriptGrown.empty() && s.ReportGrown.empty() && screens.empty() &&
      s.Seen->OpenCp866() == s.FlushedOpen && s.Ending == s.FlushedEnding &&
      s.Seen->ClockCount() == s.FlushedClocks) {
    FlushSession();
    return;
  }
  std::string grownScreens = screens;
  FlushFile(s.TranscriptFile, "transcript.txt", s.TranscriptGrown, s.Seen->TranscriptTail());
  FlushFile(s.ReportFile, "report.html", s.ReportGrown, s.Seen->PageTail(s.Ending));
  FlushFile(s.ScreensFile, "screens.txt", grownScreens, {});
  s.Flushed = true;
  s.FlushedOpen = s.Seen->OpenCp866();
  s.FlushedEnding = s.Ending;
  s.FlushedClocks = s.Seen->ClockCount();
  FlushSession();
}

void Picture(const GraphKit::Picture& picture) {
  State& s = S();
  if (s.Finished) return;
  const GraphKit::PictureFiles::Taken t = s.Pictures.Take(picture.Pixels);
  if (!t.New) return;
  if (t.Failed) {
    Damage(GraphKit::PictureFileName(t.Number));
    return;
  }
  const std::string printed = PrintedPicturePng(picture);
  const std::string printedName = PrintedPictureName(t.Number);
  if (printed.empty() || !GraphKit::WriteFileWhole(printed, s.Dir + "/" + printedName))
    Damage(printedName);
  s.Seen->Picture(t.Number, t.Name, printed);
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
