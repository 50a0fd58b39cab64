#include "record/messages.h"

#include <clocale>
#include <cstdio>
#include <cstring>

#include "record/visible_text.h"
#include "runtime/cp866.h"

namespace Record {

namespace {

bool Utf8Locale() {
  const std::string cs = Cp866::LocaleCodeset();
  return cs == "UTF-8" || cs == "utf8";
}

}  // namespace

std::string SystemError(int err) {
  // Only the messages follow the locale: numbers stay in the C form everywhere else.
  // The codeset first: the system's texts come in it, else transliterated to ASCII.
  [[maybe_unused]] static const bool languageSet = [] {
    Cp866::LocaleCodeset();
    std::setlocale(LC_MESSAGES, "");
    return true;
  }();
  const std::string text = std::strerror(err);
  if (Utf8Locale()) return text;
  return Cp866::Convert(text, Cp866::LocaleCodeset().c_str(), "UTF-8");
}

std::string InUserCodeset(std::string_view utf8) {
  if (Utf8Locale()) return std::string(utf8);
  return Cp866::Convert(utf8, "UTF-8", Cp866::LocaleCodeset().c_str());
}

void Tell(std::string_view utf8) {
  const std::string line = InUserCodeset("problab: " + Visible(utf8) + "\n");
  std::fputs(line.c_str(), stderr);
}

}  // namespace Record
