#include "console/screen_log.h"

#include <cstdio>
#include <cstdlib>

#include "console/glyphs.h"

namespace Console::ScreenLog {

namespace {

std::FILE* File = nullptr;
int Entries = 0;

void Append(const std::string& text) {
  if (!File) return;
  std::fwrite(text.data(), 1, text.size(), File);
  std::fflush(File);
}

}  // namespace

bool Open() {
  const char* name = std::getenv("PROBLAB_SCREEN_LOG");
  if (!name || !*name) return false;
  File = std::fopen(name, "a");
  if (!File) std::fprintf(stderr, "problab: cannot open the screen log %s\n", name);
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
