/*
 * Each text line is composed in full as CP866 bytes and handed to the console in one WriteLn; the
 * banner and the star lines are built from Text and Empty.
 */
#include "lab1/lines.h"

#include <string>

#include "console/console.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace Lines {

void Text(std::string_view cp866) {
  Console::WriteLn(cp866);
}

void Empty(int count) {
  for (int i = 0; i < count; ++i) Console::WriteLn();
}

void TextInt(std::string_view cp866, int32_t value) {
  TextIntText(cp866, value, {});
}

void TextIntText(std::string_view cp866, int32_t value, std::string_view after) {
  Console::WriteLn(std::string(cp866) + " " + FormatInt(value) + std::string(after));
}

void TextReal(std::string_view cp866, float value, int width, int decimals) {
  Console::WriteLn(std::string(cp866) + FormatFixed(value, width, decimals));
}

void Banner() {
  // The shade is a single byte in CP866, so repeating byte 0 gives 69 characters.
  const std::string shades(69, "░"_cp866[0]);
  Empty(2);
  for (int i = 0; i < 5; ++i) Text(shades);
  Empty(3);
}

void StarLines() {
  std::string stars = "*";
  for (int i = 0; i < 34; ++i) stars += " *";
  Empty();
  Text(stars);
  Text(stars);
  Empty(2);
}

}  // namespace Lines
