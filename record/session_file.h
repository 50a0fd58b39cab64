// The session file of a record: what a replay needs, one fact a line, in UTF-8.
//
//   program lab3               the program's command
//   version 1.0.0              the problab that made the record
//   date 2026-12-30 09:15:02   when the work began (local time)
//   clock 09:15:02.41          the time of day seeding reads, as PROBLAB_CLOCK takes it
//   fixed-clock                PROBLAB_CLOCK gave that time, not the system's clock
//   type 7                     typed characters, one key each: the rest of the line, blanks too
//   key Enter                  one key by its name (KeyName)
//   waiting                    the program asked whether a key was waiting, and one was
//   clock 09:16:40.07          a seeding after a key read the clock anew
//   file 7                     a file read from the working folder as it was before the run,
//                              kept as files/7
//   folder out                 a folder that the program's written files went into
//   outside /home/s/7          a file used outside the working folder, which is not kept
//   damaged transcript.txt: R  a file of the record could not be written whole (reason R)
//   end complete               or "end early: REASON"; no end line: the record broke off
//
// The keys are the decoded keys that the program read, not terminal bytes, so a replay depends
// neither on the terminal nor on timing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/generator.h"

namespace Record {

struct Event {
  enum class Kind { Key, Waiting, Clock } What = Kind::Key;
  uint8_t Code = 0, Scan = 0;  // a key: a character, or 0 and the scan code
  Generator::TimeOfDay Time{};
  bool operator==(const Event&) const = default;
};

struct Session {
  std::string Program, Version, Date;
  Generator::TimeOfDay Clock{};
  std::vector<Event> Events;
  // The working folder: files/ names, folders, and the names used outside it.
  std::vector<std::string> Files, Folders, Outside;
  bool FixedClock = false;
  std::vector<std::string> Damaged;  // "FILE: REASON" of each file not written whole
  bool Ended = false;                // an end line was written
  bool Complete = false;
  std::string End;  // the end line's text after "end "
};

// A key's name: Enter, Esc, Backspace, Tab, Ctrl-A..Ctrl-Z, Home, Up, PgUp, Left, Right, End,
// Down, PgDn, Ins, Del, F1..F10, Shift-Tab; "code N" and "scan N" for the keys without one.
std::string KeyName(uint8_t code, uint8_t scan);
// A typed character goes on a "type" line: a printable CP866 character.
bool Typed(uint8_t code);

// The file's text as the work goes: each call gives the bytes to append.
class SessionWriter {
 public:
  std::string Header(std::string_view program, std::string_view version, std::string_view date,
                     const Generator::TimeOfDay& clock, bool fixedClock);
  std::string Key(uint8_t code, uint8_t scan);
  std::string Waiting();
  std::string Clock(const Generator::TimeOfDay& time);
  std::string End(std::string_view ending);  // "complete" or "early: ..."
  std::string File(std::string_view name);
  std::string Folder(std::string_view name);
  std::string Outside(std::string_view name);
  std::string Damaged(std::string_view fileAndReason);
  bool LineOpen() const { return TypeOpen; }

 private:
  std::string CloseType();
  bool TypeOpen = false;
};

// The session from its text; nullopt with the reason (and line number) when it is malformed.
std::optional<Session> ParseSession(std::string_view text, std::string& error);

}  // namespace Record
