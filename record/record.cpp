#include "record/record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "record/messages.h"
#include "record/modes.h"
#include "runtime/cp866.h"
#include "suite/works.h"

namespace Record {

namespace {

enum class Mode { Off, Recording, Replaying };
Mode Current = Mode::Off;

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
  auto& first = reinterpret_cast<unsigned char&>(cp866[0]);
  if (first >= 0xA0 && first <= 0xAF)  // а..п
    first -= 0x20;
  else if (first >= 0xE0 && first <= 0xEF)  // р..я
    first -= 0x50;
  else if (first >= 'a' && first <= 'z')
    first -= 0x20;
  return Cp866::ToUtf8(cp866);
}

// A program given arguments answers them (--help, --version, or a refusal) and does no work, so
// it keeps no record: the command line, read before main, tells.
bool GivenArguments() {
  std::FILE* f = std::fopen("/proc/self/cmdline", "rb");
  if (f == nullptr) return false;
  int ends = 0;
  for (int c; (c = std::fgetc(f)) != EOF;) ends += c == '\0';
  std::fclose(f);
  return ends > 1;
}

}  // namespace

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
    Current = Mode::Recording;
    Recorder::Start(program, record);
  } else if (!replay.empty()) {
    Current = Mode::Replaying;
    Replayer::Start(program, replay);
  }
  return true;
}

bool Recording() {
  return Current == Mode::Recording;
}
bool Replaying() {
  return Current == Mode::Replaying;
}

void Write(std::string_view cp866) {
  if (Current == Mode::Recording)
    Recorder::Write(cp866);
  else if (Current == Mode::Replaying)
    Replayer::Write(cp866);
}

void TextMoved() {
  if (Current == Mode::Recording)
    Recorder::TextMoved();
  else if (Current == Mode::Replaying)
    Replayer::TextMoved();
}

void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared) {
  if (Current == Mode::Recording)
    Recorder::ScreenAtKey(cells, columns, placed, cleared);
  else if (Current == Mode::Replaying)
    Replayer::ScreenAtKey(cells, columns, placed, cleared);
}

void KeyTaken(uint8_t code) {
  if (Current == Mode::Recording)
    Recorder::KeyTaken(code);
  else if (Current == Mode::Replaying)
    Replayer::KeyTaken(code);
}

void KeyWaiting(bool waiting) {
  if (Current == Mode::Recording && waiting) Recorder::KeyWaiting();
}

void BeforeWait() {
  if (Current == Mode::Recording) Recorder::Flush();
}

void Picture(const GraphKit::Bitmap& pixels) {
  if (Current == Mode::Recording)
    Recorder::Picture(pixels);
  else if (Current == Mode::Replaying)
    Replayer::Picture(pixels);
}

void EndOfInput() {
  if (Current == Mode::Recording) Recorder::EndOfInput();
}

void OnSignal(int sig) {
  if (Current == Mode::Recording) Recorder::OnSignal(sig);
}

bool NextKey(uint8_t& code, uint8_t& scan) {
  return Current == Mode::Replaying && Replayer::NextKey(code, scan);
}

bool KeyWasWaiting() {
  return Current == Mode::Replaying && Replayer::KeyWasWaiting();
}

}  // namespace Record
