#include "lab7/typed_input.h"

#include <optional>
#include <string>
#include <utility>

#include "console/console.h"

namespace TypedInput {

namespace {

NumberRead::LineSource Source;
// The present typed line and how much of it the reads have used; no line at start.
std::optional<std::string> Line;
std::size_t Used = 0;

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// The next token, reading new lines while the present one holds only blanks. End of input
// ends the program inside the console's line read, so there always is a token.
std::string NextToken() {
  for (;;) {
    if (Line) {
      while (Used < Line->size() && IsBlank((*Line)[Used])) ++Used;
      if (Used < Line->size()) break;
    }
    Line = Source ? Source() : std::optional<std::string>(Console::ReadLn());
    Used = 0;
    if (!Line) return {};
  }
  const std::size_t start = Used;
  while (Used < Line->size() && !IsBlank((*Line)[Used])) ++Used;
  return Line->substr(start, Used - start);
}

template <typename T>
int ReadNumber(T& value, Rest rest) {
  const std::string token = NextToken();
  if (rest == Rest::Discard) DiscardLine();
  const int code = token.empty() ? 1 : NumberRead::Val(token, value);
  if (code == 0) return 0;
  value = 0;
  return NumberRead::InvalidNumericFormat;
}

}  // namespace

int ReadInteger(int16_t& value, Rest rest) {
  return ReadNumber(value, rest);
}

int ReadReal(Real& value, Rest rest) {
  return ReadNumber(value, rest);
}

void SetLineSource(NumberRead::LineSource source) {
  Source = std::move(source);
  DiscardLine();
}

void DiscardLine() {
  Line.reset();
  Used = 0;
}

}  // namespace TypedInput
