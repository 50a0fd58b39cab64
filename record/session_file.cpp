/*
 * Turns the keys, clock times and file names of a run into the line-based text of a session, and
 * reads such text back into a Session. The writer's methods return the text to append, and the one
 * thing they share between calls is TypeOpen: typed characters run together on one type line until
 * another entry closes it. The parser takes the text line by line, chooses by the head word and
 * gives up at the first line it cannot accept. Both directions use the same two key tables, so a
 * key written by name is read back as the same key.
 */
#include "record/session_file.h"

#include <array>

#include "record/program_line.h"
#include "record/working_folder.h"
#include "runtime/cp866.h"

namespace Record {

namespace {

struct Named {
  uint8_t Scan;
  std::string_view Name;
};

constexpr std::array<Named, 21> ExtendedKeys = {
    {{71, "Home"}, {72, "Up"},   {73, "PgUp"},     {75, "Left"}, {77, "Right"}, {79, "End"},
     {80, "Down"}, {81, "PgDn"}, {82, "Ins"},      {83, "Del"},  {59, "F1"},    {60, "F2"},
     {61, "F3"},   {62, "F4"},   {63, "F5"},       {64, "F6"},   {65, "F7"},    {66, "F8"},
     {67, "F9"},   {68, "F10"},  {15, "Shift-Tab"}}};

// Scan holds the character code here, not a scan code: KeyOfName puts it into Code.
constexpr std::array<Named, 4> ControlKeys = {
    {{13, "Enter"}, {27, "Esc"}, {8, "Backspace"}, {9, "Tab"}}};

// At most three digits, so n cannot overflow: "255" goes 2, 25, 255 and passes, "256" is refused.
// Leading zeros are accepted.
std::optional<uint8_t> Number(std::string_view s) {
  if (s.empty() || s.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n > 255) return std::nullopt;
  return static_cast<uint8_t>(n);
}

// The key of a name, as KeyName gives it.
std::optional<Event> KeyOfName(std::string_view name) {
  Event e;
  for (const Named& k : ExtendedKeys)
    if (name == k.Name) {
      e.Scan = k.Scan;
      return e;
    }
  for (const Named& k : ControlKeys)
    if (name == k.Name) {
      e.Code = k.Scan;
      return e;
    }
  // The size is tested first, so name[5] exists. "Ctrl-C" gives 67 - 65 + 1 = 3.
  if (name.size() == 6 && name.substr(0, 5) == "Ctrl-" && name[5] >= 'A' && name[5] <= 'Z') {
    e.Code = static_cast<uint8_t>(name[5] - 'A' + 1);
    return e;
  }
  if (name.substr(0, 5) == "code ") {
    const auto n = Number(name.substr(5));
    // Code 0 marks a key told by its scan code, and typed characters belong on a type line, so
    // neither is accepted here.
    if (!n || *n == 0 || Typed(*n)) return std::nullopt;
    e.Code = *n;
    return e;
  }
  if (name.substr(0, 5) == "scan ") {
    const auto n = Number(name.substr(5));
    if (!n) return std::nullopt;
    e.Scan = *n;
    return e;
  }
  return std::nullopt;
}

// Sets rest only on a match; a line shorter than head simply does not match, as substr stops at
// its end.
bool StartsWith(std::string_view line, std::string_view head, std::string_view& rest) {
  if (line.substr(0, head.size()) != head) return false;
  rest = line.substr(head.size());
  return true;
}

}  // namespace

// Codes from 128 up count as typed, so the Cyrillic letters of CP866 go on type lines.
bool Typed(uint8_t code) {
  return code >= 32 && code != 127;
}

std::string KeyName(uint8_t code, uint8_t scan) {
  if (code == 0) {
    for (const Named& k : ExtendedKeys)
      if (k.Scan == scan) return std::string(k.Name);
    return "scan " + std::to_string(scan);
  }
  // Searched before the Ctrl- letters: 13 is written as Enter, though it would also be Ctrl-M. The
  // scan code is not written for a key with a nonzero code.
  for (const Named& k : ControlKeys)
    if (k.Scan == code) return std::string(k.Name);
  if (code <= 26) return std::string("Ctrl-") + static_cast<char>('A' + code - 1);
  return "code " + std::to_string(code);
}

// Must come before the other entries: it does not close an open type line, and the parser takes
// the first clock line as the starting time.
std::string SessionWriter::Header(std::string_view program, std::string_view version,
                                  std::string_view date, const Generator::TimeOfDay& clock,
                                  bool fixedClock) {
  return "program " + std::string(program) + "\nversion " + std::string(version) + "\ndate " +
         std::string(date) + "\nclock " + Generator::FormatTimeOfDay(clock) + "\n" +
         (fixedClock ? "fixed-clock\n" : "");
}

std::string SessionWriter::CloseType() {
  if (!TypeOpen) return {};
  TypeOpen = false;
  return "\n";
}

// "a", "b", Enter give "type a", then "b", then a line end and "key Enter". The type line stays
// without its line end until the next entry of another kind.
std::string SessionWriter::Key(uint8_t code, uint8_t scan) {
  if (Typed(code)) {
    std::string out = TypeOpen ? "" : "type ";
    TypeOpen = true;
    return out + Cp866::ToUtf8(std::string(1, static_cast<char>(code)));
  }
  return CloseType() + "key " + KeyName(code, scan) + "\n";
}

std::string SessionWriter::Waiting() {
  return CloseType() + "waiting\n";
}

std::string SessionWriter::Clock(const Generator::TimeOfDay& time) {
  return CloseType() + "clock " + Generator::FormatTimeOfDay(time) + "\n";
}

std::string SessionWriter::End(std::string_view ending) {
  return CloseType() + "end " + std::string(ending) + "\n";
}

std::string SessionWriter::File(std::string_view name) {
  return CloseType() + "file " + std::string(name) + "\n";
}

std::string SessionWriter::Folder(std::string_view name) {
  return CloseType() + "folder " + std::string(name) + "\n";
}

std::string SessionWriter::Outside(std::string_view name) {
  return CloseType() + "outside " + std::string(name) + "\n";
}

// A line break inside the reason would start a new line, which the parser would reject or take for
// another entry.
std::string SessionWriter::Damaged(std::string_view fileAndReason) {
  std::string line(fileAndReason);
  for (char& c : line)
    if (c == '\n' || c == '\r') c = ' ';
  return CloseType() + "damaged " + line + "\n";
}

std::optional<Session> ParseSession(std::string_view text, std::string& error) {
  Session s;
  bool haveProgram = false, haveClock = false;
  int number = 0;
  // Reads number at the time of the call; 0 leaves the line number out of the message.
  auto fail = [&](const std::string& why) {
    error = (number > 0 ? "строка " + std::to_string(number) + ": " : std::string()) + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A last line without a line end is still parsed, so a session that stops in the middle of
    // typing keeps its characters. Nothing is trimmed, since spaces on a type line are keys.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    // Even an empty line after end is an error; the line end of the end line itself leaves no text
    // and starts no further line.
    if (s.Ended) return fail("строка после строки end");
    std::string_view rest;
    if (StartsWith(line, "type ", rest)) {
      const std::string cp866 = Cp866::FromUtf8(rest);
      for (char c : cp866) {
        Event e;
        e.Code = static_cast<uint8_t>(c);
        if (!Typed(e.Code)) return fail("в строке type знак, который не набирают");
        s.Events.push_back(e);
      }
    } else if (StartsWith(line, "key ", rest)) {
      const std::optional<Event> e = KeyOfName(rest);
      if (!e) return fail("нет клавиши \"" + std::string(rest) + "\"");
      s.Events.push_back(*e);
    } else if (line == "waiting") {
      s.Events.push_back({Event::Kind::Waiting});
    } else if (StartsWith(line, "clock ", rest)) {
      Generator::TimeOfDay t{};
      if (!Generator::ParseTimeOfDay(std::string(rest).c_str(), t))
        return fail("время не в виде ЧЧ:ММ:СС.СС");
      // The first clock line is the run's starting time; later ones become events, keeping their
      // place among the keys, where a replayed seeding looks for them.
      if (!haveClock) {
        s.Clock = t;
        haveClock = true;
      } else {
        Event e{Event::Kind::Clock};
        e.Time = t;
        s.Events.push_back(e);
      }
    } else if (const std::optional<std::string_view> program = ProgramOfLine(line)) {
      if (program->empty()) return fail("программа не названа");
      s.Program = *program;
      haveProgram = true;
    } else if (StartsWith(line, "version ", rest)) {
      s.Version = rest;
    } else if (StartsWith(line, "date ", rest)) {
      s.Date = rest;
    } else if (StartsWith(line, "file ", rest) || StartsWith(line, "folder ", rest)) {
      // A replay copies and creates these in its scratch folder: nothing beyond it.
      if (!InsideWorkingFolder(rest))
        return fail("\"" + std::string(rest) + "\" вне рабочего каталога");
      (line[4] == ' ' ? s.Files : s.Folders).emplace_back(rest);
    } else if (StartsWith(line, "outside ", rest)) {
      // Accepted without a folder check, as the replay only reports these names and never copies
      // or creates them.
      s.Outside.emplace_back(rest);
    } else if (line == "fixed-clock") {
      s.FixedClock = true;
    } else if (StartsWith(line, "damaged ", rest)) {
      s.Damaged.emplace_back(rest);
    } else if (StartsWith(line, "end ", rest)) {
      // "end early: end of input" sets Ended but not Complete, and End keeps "early: end of
      // input", which the replay compares word for word.
      s.Ended = true;
      s.Complete = rest == "complete";
      s.End = rest;
    } else if (!line.empty()) {
      // Empty lines are skipped, but an unknown one fails the whole session, so a new kind of
      // entry in the writer needs its branch here.
      return fail("не строка сеанса: \"" + std::string(line) + "\"");
    }
  }
  // What follows concerns the whole text, so the message names no line.
  number = 0;
  if (!haveProgram) return fail("нет строки program");
  if (!haveClock) return fail("нет строки clock");
  return s;
}

}  // namespace Record
