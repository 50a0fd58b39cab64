// Line output of work 1: the program writes whole lines one below the other and never positions
// the cursor. A number after a text follows it after one blank in its shortest form; a
// "formatted line" puts a real in a fixed field directly after its text.
#pragma once

#include <cstdint>
#include <string_view>

namespace Lines {

void Text(std::string_view cp866);
void Empty(int count = 1);
void TextInt(std::string_view cp866, int32_t value);
// text, value, then the closing text on the same line ("пpоведено 100   испытаний").
void TextIntText(std::string_view cp866, int32_t value, std::string_view after);
void TextReal(std::string_view cp866, float value, int width, int decimals);

// 2 empty lines, 5 lines of 69 shade characters, 3 empty lines.
void Banner();
// An empty line, two lines of 35 stars separated by blanks, 2 empty lines.
void StarLines();

}  // namespace Lines
