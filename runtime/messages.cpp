#include "runtime/messages.h"

#include <clocale>
#include <cstdio>
#include <cstring>

#include "runtime/cp866.h"

namespace Messages {

namespace {

void (*Holder)(std::string_view) = nullptr;

}  // namespace

std::string SystemError(int error) {
  // The messages category is read only when a message is to be said, as the suite otherwise
  // takes nothing of the locale but its codeset (which the translation is converted to).
  [[maybe_unused]] static const bool set = [] {
    Cp866::AdoptLocaleCharacters();
    return std::setlocale(LC_MESSAGES, "") != nullptr;
  }();
  char buffer[256];
  return strerror_r(error, buffer, sizeof buffer);
}

std::string Line(std::string_view cp866, int error) {
  return Line(cp866, {}, {}, error);
}

std::string Line(std::string_view cp866Before, std::string_view localeName,
                 std::string_view cp866After, int error) {
  std::string line = "problab: " + Cp866::ToLocale(cp866Before);
  line += localeName;
  line += Cp866::ToLocale(cp866After);
  if (error != 0) line += ": " + SystemError(error);
  return line;
}

void Warn(std::string_view localeLine) {
  if (Holder != nullptr) return Holder(localeLine);
  std::string line(localeLine);
  line += '\n';
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void SetWarningHolder(void (*hold)(std::string_view localeLine)) {
  Holder = hold;
}

}  // namespace Messages
