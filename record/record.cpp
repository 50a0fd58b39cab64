#include "record/record.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "record/modes.h"

namespace Record {

namespace {

enum class Mode { Off, Recording, Replaying };
Mode Current = Mode::Off;

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

void Refuse(const std::string& why) {
  std::fprintf(stderr, "problab: %s\n", why.c_str());
  std::fflush(stderr);
  std::_Exit(2);
}

bool Begin(const Program& program) {
  const std::string record = Setting("PROBLAB_RECORD"), replay = Setting("PROBLAB_REPLAY");
  if (!record.empty() && !replay.empty())
    Refuse(
        "PROBLAB_RECORD and PROBLAB_REPLAY are both set: a run either keeps a record or "
        "replays one");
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

void KeyTaken(uint8_t code) {
  if (Current == Mode::Recording) Recorder::KeyTaken(code);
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
