// The key decoder shared by both backends: a pure function over the bytes read so far. It tells
// whether they begin with a complete key, a key still arriving (wait for more bytes, or for the
// Esc timeout), or bytes that are not a key (drop them). Keys come out as DOS gives them: a
// CP866 character, or 0 and a scan code for an extended key.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace Console::KeyDecoder {

// Scan codes of the extended keys.
inline constexpr uint8_t ScanHome = 71, ScanUp = 72, ScanPgUp = 73, ScanLeft = 75, ScanRight = 77,
                         ScanEnd = 79, ScanDown = 80, ScanPgDn = 81, ScanIns = 82, ScanDel = 83,
                         ScanF1 = 59, ScanShiftTab = 15;

enum class Kind { Key, Partial, Drop };

struct Result {
  Kind What = Kind::Partial;
  std::size_t Used = 0;  // bytes taken from the front (Key and Drop)
  uint8_t Code = 0;      // the character; 0 for an extended key
  uint8_t Scan = 0;      // the scan code of an extended key
};

struct Options {
  bool Utf8 = true;
  // For a single-byte codeset: the CP866 byte of each locale byte 0x80..0xFF.
  const std::array<uint8_t, 128>* HighBytes = nullptr;
  uint8_t Erase = 127;  // the terminal's erase character, also Backspace
  // A terminal can send replies (device attributes, graphics answers, strings); the plain
  // stream takes an Esc that is followed by anything but "[" or "O" as Esc.
  bool TerminalReplies = true;
};

// What must survive between calls: a CR just taken (so CR LF is one Enter) and a sequence too
// long to hold that is being skipped to its end.
struct State {
  bool AfterCr = false;
  enum class Skip { None, Csi, String } Skipping = Skip::None;
  std::size_t Skipped = 0;
  bool StringEsc = false;  // the last skipped byte of a string was Esc
};

// Longest control sequence kept whole; longer ones are skipped to their final byte.
inline constexpr std::size_t MaxSequence = 64;
// Longest terminal string (APC, DCS, OSC) skipped before the decoder gives up on its end.
inline constexpr std::size_t MaxString = 1 << 16;

// atEnd: no more bytes will follow soon (the Esc timeout passed, or the input ended), so a
// lone Esc is the Esc key and an unfinished sequence is dropped.
Result Decode(std::string_view bytes, bool atEnd, const Options& options, State& state);

}  // namespace Console::KeyDecoder
