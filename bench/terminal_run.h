// A program on a pseudo terminal of 80 x 25 with a UTF-8 locale, driven key by key: each step
// sends keys and collects what the program writes until it waits for the next key (its screen
// log has one more entry).
#pragma once

#include <sys/types.h>

#include <string>

#include "testsupport/terminal_model.h"

namespace TerminalRun {

class Session {
 public:
  Session(const std::string& program, const std::string& dir);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Sends the keys, then returns the bytes written until the screen log has `entries` entries.
  std::string Step(const std::string& keys, int entries);
  std::string Log() const;
  // The cursor's visibility after the last DECTCEM the program sent.
  bool CursorVisible() const { return Wire.CursorVisible; }
  // The terminal when the last step began.
  const TerminalModel& StepStart() const { return Start; }

 private:
  std::string Drain(int quietMs);
  int LogEntries() const;

  int Master = -1;
  pid_t Child = -1;
  std::string LogPath;
  // What the program sent is all the terminal knows: where the cursor stands and the colours
  // are unknown until the program sets them.
  TerminalModel Wire{25, 80, TerminalModel::Start::Unknown}, Start = Wire;
};

}  // namespace TerminalRun
