/*
 * Formats each screen as text and appends it to a log, with one static file handle deciding
 * whether anything is written. Until Open succeeds, and again after a failed write, the handle is
 * null and both log calls return at once. Text and graphics entries draw on one counter, so their
 * numbers form a single sequence.
 */
#include "console/screen_log.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "console/glyphs.h"
#include "runtime/cp866.h"
#include "runtime/messages.h"

namespace Console::ScreenLog {

namespace {

std::FILE* File = nullptr;
// Points into the environment's own string; kept for the warning that a later failed write gives.
const char* Name = nullptr;
int Entries = 0;

// A log that cannot be written (a full disk, /dev/full) is said once, as one that cannot be
// opened, and not tried again.
void Append(const std::string& text) {
  if (!File) return;
  // The flush makes a full disk show up at this entry, not at a later one.
  if (std::fwrite(text.data(), 1, text.size(), File) == text.size() && std::fflush(File) == 0)
    return;
  // Saved first, because fclose may overwrite errno.
  const int error = errno;
  std::fclose(File);
  File = nullptr;
  Messages::Warn(Messages::Line("не удается записать журнал экрана "_cp866, Name, "", error));
}

}  // namespace

bool Open() {
  const char* name = std::getenv("PROBLAB_SCREEN_LOG");
  if (!name || !*name) return false;
  Name = name;
  File = std::fopen(name, "a");
  if (!File)
    Messages::Warn(Messages::Line("не удается открыть журнал экрана "_cp866, name, "", errno));
  return File != nullptr;
}

bool IsOpen() {
  return File != nullptr;
}

std::string ScreenEntry(const ScreenModel::Screen& s, int n) {
  static constexpr char Hex[] = "0123456789abcdef";
  const Glyphs::Table& utf8 = Glyphs::Utf8();
  std::string out = "@screen " + std::to_string(n) + " " + std::to_string(s.X + 1) + " " +
                    std::to_string(s.Y + 1) + "\n";
  for (int y = 0; y < Console::Rows; ++y) {
    out += '|';
    for (int x = 0; x < Console::Columns; ++x) out += utf8[s.At(x, y).Char];
    out += "|\n";
  }
  for (int y = 0; y < Console::Rows; ++y) {
    out += '#';
    for (int x = 0; x < Console::Columns; ++x) {
      // High nibble first: attribute 112 (0x70) gives "70".
      out += Hex[s.At(x, y).Attr >> 4];
      out += Hex[s.At(x, y).Attr & 15];
    }
    out += '\n';
  }
  return out;
}

void LogScreen(const ScreenModel::Screen& s) {
  if (!File) return;
  Append(ScreenEntry(s, ++Entries));
}

void LogGraphics() {
  if (!File) return;
  Append("@graphics " + std::to_string(++Entries) + "\n");
}

}  // namespace Console::ScreenLog
