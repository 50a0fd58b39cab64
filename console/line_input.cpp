// The run time's reads of typed lines and numbers, on the console's keys and echo.
#include <optional>
#include <string>

#include "console/console.h"
#include "runtime/number_read.h"

namespace Console {

namespace {

constexpr std::size_t MaxLine = 127;

std::optional<std::string> NextLine() {
  return ReadLn();
}

}  // namespace

std::string ReadLn() {
  std::string line;
  for (;;) {
    const char key = ReadKey();
    const auto c = static_cast<uint8_t>(key);
    if (c == 13) {
      WriteLn();
      return line;
    }
    if (c == 0) {
      ReadKey();  // an extended key edits nothing
    } else if (c == 8) {
      if (!line.empty()) {
        line.pop_back();
        Write("\b \b");
      }
    } else if (c >= 32 && line.size() < MaxLine) {
      line += key;
      Write(std::string_view(&key, 1));
    }
  }
}

int ReadInteger(int16_t& value) {
  return NumberRead::ReadIntegerToken(NextLine, value);
}
int ReadLongInt(int32_t& value) {
  return NumberRead::ReadLongIntToken(NextLine, value);
}
int ReadReal(Real& value) {
  return NumberRead::ReadRealToken(NextLine, value);
}

}  // namespace Console
