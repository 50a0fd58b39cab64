/*
 * Splits CSV text into rows in one pass, once the separator is known from the first line. The
 * position and the line counter advance together through quoted and plain fields, so that an error
 * can name its line. The first error ends the parse and gives up the rows read so far.
 */
#include "class/csv.h"

#include "runtime/cp866.h"

namespace Class {

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t at = i;
    // A correctly encoded U+FFFD (EF BF BD) decodes to the same value, so the bytes themselves are
    // compared to let it through.
    if (Cp866::DecodeUtf8(text, i) == 0xFFFD && text.compare(at, 3, "\xEF\xBF\xBD") != 0)
      return false;
  }
  return true;
}

// The separator is the one of the first line: a semicolon when it has one outside quotes and
// no comma.
char SeparatorOf(std::string_view text) {
  bool quoted = false, comma = false, semicolon = false;
  for (const char c : text) {
    // A doubled quote flips the flag twice and changes nothing. In "a,b";c the comma is inside
    // quotes, so the semicolon is chosen.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n') break;
    comma |= c == ',';
    semicolon |= c == ';';
  }
  return semicolon && !comma ? ';' : ',';
}

std::string Failure(std::size_t line, std::string_view why) {
  return std::string("строка "_cp866) + std::to_string(line) + ": " + std::string(why);
}

}  // namespace

std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  const char separator = SeparatorOf(text);
  std::vector<CsvRow> rows;
  std::size_t line = 1;
  std::size_t i = 0;
  while (i < text.size()) {
    CsvRow row{line, {}};
    bool rowEnded = false;
    while (!rowEnded) {
      std::string field;
      if (i < text.size() && text[i] == '"') {
        // Line ends inside quotes advance line, so the opening line is kept for the message about
        // an unclosed quote.
        const std::size_t opened = line;
        ++i;
        for (;;) {
          if (i >= text.size()) {
            error = Failure(opened, "кавычка не закрыта"_cp866);
            return std::nullopt;
          }
          // Tested before the single quote, which would end the field: "a""b" gives a"b.
          if (text[i] == '"' && i + 1 < text.size() && text[i + 1] == '"') {
            field += '"';
            i += 2;
          } else if (text[i] == '"') {
            ++i;
            break;
          } else {
            if (text[i] == '\n') ++line;
            field += text[i++];
          }
        }
        if (i < text.size() && text[i] == '\r') ++i;
        if (i < text.size() && text[i] != separator && text[i] != '\n') {
          error = Failure(line, "текст после закрывающей кавычки"_cp866);
          return std::nullopt;
        }
      } else {
        while (i < text.size() && text[i] != separator && text[i] != '\n') field += text[i++];
        if (!field.empty() && field.back() == '\r') field.pop_back();
      }
      if (!IsUtf8(field)) {
        error = Failure(line, "текст не в кодировке UTF-8"_cp866);
        return std::nullopt;
      }
      row.Fields.push_back(std::move(field));
      // A separator at the very end goes round once more and adds an empty field: "a," gives "a"
      // and "".
      if (i >= text.size() || text[i] == '\n') rowEnded = true;
      ++i;  // past the separator or the line end
    }
    ++line;
    // A blank line parses as one empty field and is dropped, though it still counts in line.
    const bool empty = row.Fields.size() == 1 && row.Fields[0].empty();
    if (!empty) rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace Class
