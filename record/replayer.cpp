// PROBLAB_REPLAY=DIR: the recorded run again, without a terminal: standard input and output are
// /dev/null, the keys and the clock come from the session file, the working folder is a scratch
// folder holding the files the recorded run read, and at the end the transcript and the
// pictures are compared with the record. The verdict goes to the standard output the
// replay was given, in the user's codeset; the exit code is 0 when the record is confirmed,
// else 1.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "graphkit/picture_files.h"
#include "graphkit/png_image.h"
#include "record/comparison.h"
#include "record/modes.h"
#include "record/plain_files.h"
#include "record/scratch_folder.h"
#include "record/session_file.h"
#include "record/transcript.h"
#include "record/visible_text.h"
#include "record/working_folder.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/messages.h"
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
  Transcript Lines;
  GraphKit::PictureFiles Pictures{""};
  std::vector<GraphKit::Bitmap> Shown;
  int VerdictFd = -1;
  bool Finished = false;
  std::set<std::string> Refused;  // names outside the scratch folder, told once each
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
  if (s.NextEvent < events.size() && events[s.NextEvent].What == Event::Kind::Clock)
    s.Clock = events[s.NextEvent++].Time;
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

std::string Quoted(const std::optional<std::string>& line) {
  return line ? "\"" + Visible(*line) + "\"" : "(протокол кончился)";
}

std::string Verdict(const std::optional<Difference>& d) {
  if (!d) return "Запись подтверждена\n";
  std::string out = "Запись не подтверждена: ";
  const std::string where = "строка " + std::to_string(d->Line) + " протокола transcript.txt";
  if (!d->Picture.empty())
    return out + "рисунок " + Visible(d->Picture) + " (" + where +
           ") не тот, что показала программа\n";
  return out + where + "\n  в записи:    " + Quoted(d->Recorded) +
         "\n  при повторе: " + Quoted(d->Replayed) + "\n";
}

bool SamePicture(int number, const std::string& name) {
  State& s = S();
  if (number < 1 || static_cast<std::size_t>(number) > s.Shown.size() ||
      name != GraphKit::PictureFileName(number))
    return false;
  std::string png;
  GraphKit::Bitmap recorded;
  return ReadFile(s.Dir + "/" + name, png) && GraphKit::DecodePng(png, recorded) &&
         recorded == s.Shown[static_cast<std::size_t>(number) - 1];
}

void Finish() {
  State& s = S();
  if (s.Finished) return;
  s.Finished = true;
  std::string recorded;
  ReadFile(s.Dir + "/transcript.txt", recorded);
  const std::string replayed = s.Lines.TakeFinished() + s.Lines.OpenLine();
  const std::optional<Difference> d = Compare(recorded, replayed, s.Recorded.Complete, SamePicture);
  if (!d && !s.Recorded.Complete)
    Messages::Warn(Messages::Line(
        "запись обрывается ("_cp866,
        s.Recorded.Ended ? Visible(s.Recorded.End) : Cp866::ToLocale("нет строки конца"_cp866),
        "); подтверждено то, что в ней есть"_cp866));
  const std::string text = Cp866::ToLocale(Cp866::FromUtf8(Verdict(d)));
  [[maybe_unused]] const ssize_t n = write(s.VerdictFd, text.data(), text.size());
  std::fflush(stderr);
  _exit(d ? 1 : 0);
}

// A name that leads out of the scratch folder would reach the files of whoever replays: the
// program is refused it (as access denied), which its transcript then shows.
bool InsideScratchFolder(const std::string& name) {
  if (InsideWorkingFolder(name)) return true;
  if (S().Refused.insert(name).second)
    Messages::Warn(
        Messages::Line("повтор не выходит из своего временного каталога и не открывает "_cp866,
                       Visible(name), ""));
  return false;
}

// The program sees no terminal: /dev/null in place of standard input and output.
void Detach() {
  State& s = S();
  s.VerdictFd = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (s.VerdictFd < 0 || null < 0 || dup2(null, STDIN_FILENO) < 0 || dup2(null, STDOUT_FILENO) < 0)
    Refuse(Messages::Line("повтору не удается отключиться от терминала"_cp866, errno));
  close(null);
}

}  // namespace

void Start(const Program& program, const std::string& dir) {
  State& s = S();
  // The replay leaves the current folder for its scratch folder: the record is reached from there.
  s.Dir = dir;
  if (dir.front() != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd) == nullptr)
      Refuse(Messages::Line("повтору не удается узнать текущий каталог"_cp866, errno));
    s.Dir = std::string(cwd) + "/" + dir;
  }
  const std::string setting = "PROBLAB_REPLAY=" + dir;
  std::string text, error;
  if (!ReadFile(s.Dir + "/session", text))
    Refuse(Messages::Line("", setting, ": здесь нет записи (нет файла session)"_cp866));
  std::optional<Session> session = ParseSession(text, error);
  if (!session)
    Refuse(Messages::Line("", setting, ": файл session испорчен, "_cp866) +
           Cp866::ToLocale(Cp866::FromUtf8(Visible(error))));
  s.Recorded = std::move(*session);
  s.Clock = s.Recorded.Clock;
  if (s.Recorded.Program != program.Name)
    Refuse(Messages::Line("", setting, ": это запись работы "_cp866) + Visible(s.Recorded.Program) +
           Cp866::ToLocale(", а не "_cp866) + program.Name);
  if (!ReadFile(s.Dir + "/transcript.txt", text))
    Refuse(Messages::Line("", setting, ": в записи нет transcript.txt"_cp866));
  if (s.Recorded.Version != Suite::Version)
    Messages::Warn(Messages::Line("запись сделана problab "_cp866,
                                  s.Recorded.Version.empty() ? Cp866::ToLocale("(без версии)"_cp866)
                                                             : Visible(s.Recorded.Version),
                                  std::string(", а это problab "_cp866) +
                                      std::string(Suite::Version) +
                                      std::string("; повтор все равно"_cp866)));
  s.Refused.insert(s.Recorded.Outside.begin(), s.Recorded.Outside.end());  // told already
  ScratchFolder::EnterAndRemoveAfter(ScratchFolder::Make(s.Recorded, s.Dir));
  Detach();
  Generator::SetSeedingClock(SeedingClock);
  SetFileWatch({InsideScratchFolder, nullptr});
  RunTime::AddExitHook(Finish);
  std::atexit(Finish);
}

void Write(std::string_view cp866) {
  S().Lines.Write(cp866);
}

void Picture(const GraphKit::Bitmap& pixels) {
  State& s = S();
  const GraphKit::PictureFiles::Taken t = s.Pictures.Take(pixels);
  if (!t.New) return;
  s.Shown.push_back(pixels);
  s.Lines.AddLine(PictureLine(t.Number, t.Name));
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
