// The two modes behind record.h: keeping a record, and replaying one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "graphkit/picture.h"
#include "record/record.h"

namespace Record {

struct Program {
  std::string Name;   // the program's command
  std::string Title;  // for the report, UTF-8: the work's line in the suite's table
};

// One line on standard error and exit code 2: a setting of the record that cannot be kept.
[[noreturn]] void Refuse(const std::string& why);

namespace Recorder {
void Start(const Program& program, const std::string& dir);
void Write(std::string_view cp866);
void TextMoved();
void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared);
void KeyTaken(uint8_t code);
void KeyWaiting();
void Flush();
void Picture(const GraphKit::Picture& picture);
void EndOfInput();
void OnSignal(int sig);
}  // namespace Recorder

namespace Replayer {
void Start(const Program& program, const std::string& dir);
void Write(std::string_view cp866);
void TextMoved();
void ScreenAtKey(std::string_view cells, int columns, bool placed, bool cleared);
void KeyTaken(uint8_t code);
void Picture(const GraphKit::Picture& picture);
bool NextKey(uint8_t& code, uint8_t& scan);
bool KeyWasWaiting();
}  // namespace Replayer

}  // namespace Record
