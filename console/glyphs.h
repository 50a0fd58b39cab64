// What each CP866 byte of a cell looks like in an output codeset. The control codes show the
// pictures the DOS screen gave them (a cell can hold any byte); 0 is a blank.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Console::Glyphs {

using Table = std::array<std::string, 256>;

// UTF-8, whatever the locale: the screen log.
const Table& Utf8();
// The locale's codeset (through iconv for a legacy codeset; what it lacks by a stand-in of
// the nearest look, '?' where none is near).
const Table& Locale();
// Any codeset iconv knows.
Table ForCodeset(const std::string& codeset);

// The CP866 byte of each byte 0x80..0xFF of a single-byte codeset (typed input).
std::array<uint8_t, 128> InputTable(const std::string& codeset);
bool IsUtf8(const std::string& codeset);

}  // namespace Console::Glyphs
