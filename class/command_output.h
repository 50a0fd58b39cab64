// What the class commands print: CP866 messages and UTF-8 names, both converted to the
// codeset of the user's locale, and tables whose columns line up by characters.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/cp866.h"

namespace Class {

// A UTF-8 text (a name) in the codeset of the locale.
std::string Utf8ToLocale(std::string_view utf8);
// An argument typed in the locale's codeset, as UTF-8.
std::string LocaleToUtf8(std::string_view text);

// Columns of UTF-8 text, each as wide as its widest cell, two spaces apart, indented by two.
class Table {
 public:
  explicit Table(std::vector<std::string> headings) { Rows.push_back(std::move(headings)); }
  void Add(std::vector<std::string> row) { Rows.push_back(std::move(row)); }
  std::string Utf8() const;

 private:
  std::vector<std::vector<std::string>> Rows;
};

inline constexpr std::string_view CannotHashCode =
    "библиотека libcrypt не смогла вычислить хеш кода"_cp866;

// "problab class: " and a CP866 message on standard error.
void Complain(std::string_view cp866);

}  // namespace Class
