/*
 * Chooses between recording, replaying and doing nothing from two environment variables, then
 * connects the chosen mode to the console and the graphics by callbacks. Begin starts the mode
 * before it registers any callback, because the callbacks work on what Start prepares. Both modes
 * receive the same screen text, taken from the console's cells; only the replay also supplies the
 * keys.
 */
#include "record/record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/observer.h"
#include "graphsession/observer.h"
#include "record/messages.h"
#include "record/modes.h"
#include "runtime/cp866.h"
#include "suite/works.h"

namespace Record {

namespace {

// An unset variable and an empty one both give an empty string, so either means that the mode is
// off.
std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

// "Работа 3: идентификация закона распределения, критерий Пирсона": the work's line of the
// suite's table, begun with a capital.
std::string Title(const char* name) {
  const Suite::Work* work = Suite::FindWork(name);
  if (work == nullptr || work->Summary.empty()) return name;
  std::string cp866(work->Summary);
  // Unsigned, because the CP866 letters lie above 127; a reference, so the capital is written in
  // place. The two Cyrillic runs need different steps: 0xA0 becomes 0x80, but 0xE0 becomes 0x90.
  auto& first = reinterpret_cast<unsigned char&>(cp866[0]);
  if (first >= 0xA0 && first <= 0xAF)  // а..п
    first -= 0x20;
  else if (first >= 0xE0 && first <= 0xEF)  // р..я
    first -= 0x50;
  else if (first >= 'a' && first <= 'z')
    first -= 0x20;
  return Cp866::ToUtf8(cp866);
}

// The characters of the console's text screen (CP866), row by row.
std::string Cells() {
  const Console::ScreenModel::Screen& screen = Console::CurrentScreen();
  std::string cells(screen.Cells.size(), ' ');
  for (std::size_t i = 0; i < cells.size(); ++i) cells[i] = static_cast<char>(screen.Cells[i].Char);
  return cells;
}

// A program given arguments answers them (--help, --version, or a refusal) and does no work, so
// it keeps no record: the command line, read before main, tells.
bool GivenArguments() {
  // Each argument ends in a zero byte there, the program's own name included, so more than one
  // means that arguments were given.
  std::FILE* f = std::fopen("/proc/self/cmdline", "rb");
  if (f == nullptr) return false;
  int ends = 0;
  for (int c; (c = std::fgetc(f)) != EOF;) ends += c == '\0';
  std::fclose(f);
  return ends > 1;
}

}  // namespace

// _Exit runs no exit handlers or static destructors and need not flush streams, hence the explicit
// flush.
void Refuse(const std::string& why) {
  Tell(why);
  std::fflush(stderr);
  std::_Exit(2);
}

bool Begin(const char* name) {
  const std::string record = Setting("PROBLAB_RECORD"), replay = Setting("PROBLAB_REPLAY");
  if ((record.empty() && replay.empty()) || GivenArguments()) return true;
  const Program program{name, Title(name)};
  if (!record.empty() && !replay.empty())
    Refuse(
        "заданы и PROBLAB_RECORD, и PROBLAB_REPLAY: работа либо ведёт запись, либо повторяет её");
  if (!record.empty()) {
    Recorder::Start(program, record);
    Console::Observe({.Written = Recorder::Write,
                      .Moved = Recorder::TextMoved,
                      .ScreenAtKey = [](bool placed,
                                        bool cleared) { Recorder::ScreenAtKey(Cells(), Console::Columns, placed, cleared); },
                      .KeyTaken = Recorder::KeyTaken,
                      .KeyWaiting =
                          [](bool waiting) {
                            // Only a key found waiting is passed on; the answer that none was
                            // there leaves no mark in the record.
                            if (waiting) Recorder::KeyWaiting();
                          },
                      .BeforeWait = Recorder::Flush,
                      .EndOfInput = Recorder::EndOfInput,
                      .Signal = Recorder::OnSignal});
    GraphKit::ObservePictures(Recorder::Picture);
  } else {
    Replayer::Start(program, replay);
    Console::Observe({.Written = Replayer::Write,
                      .Moved = Replayer::TextMoved,
                      .ScreenAtKey = [](bool placed,
                                        bool cleared) { Replayer::ScreenAtKey(Cells(), Console::Columns, placed, cleared); },
                      .KeyTaken = Replayer::KeyTaken});
    Console::TakeKeysFrom(Replayer::NextKey, Replayer::KeyWasWaiting);
    GraphKit::ObservePictures(Replayer::Picture);
  }
  return true;
}

}  // namespace Record
