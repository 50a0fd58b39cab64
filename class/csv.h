// The list of a class as a spreadsheet exports it: CSV in UTF-8 (a byte order mark allowed),
// a comma or, as Russian spreadsheets write it, a semicolon between fields, fields in double
// quotes where they hold one ("" for a quote inside), LF or CR LF line ends, empty lines
// skipped.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Class {

struct CsvRow {
  std::size_t Line;  // where the row begins, from 1
  std::vector<std::string> Fields;
};

// The rows, or nothing with the reason (CP866, naming the line) in error: a quote left open,
// text after a closing quote, broken UTF-8.
std::optional<std::vector<CsvRow>> ParseCsv(std::string_view text, std::string& error);

}  // namespace Class
