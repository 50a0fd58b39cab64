#include "record/messages.h"

#include <clocale>
#include <cstring>

#include "record/visible_text.h"
#include "runtime/cp866.h"
#include "runtime/messages.h"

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
    Cp866::AdoptLocaleCharacters();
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
  // While a work's screen is on the terminal the line waits until the terminal is given back,
  // as the console's own warnings do (the refusals come before the console starts).
  Messages::Warn(InUserCodeset("problab: " + Visible(utf8)));
}

}  // namespace Record
