// The table of a batch check, as text for the terminal, as CSV and as an HTML page.
#pragma once

#include <string>
#include <vector>

namespace Launcher {

struct TableRow {
  std::string Record, Work, Date, FirstClock;
  std::string Verdict;  // "подтверждена", "отличается в строке 136", ...
  std::vector<std::string> Notes;  // "часы заданы PROBLAB_CLOCK", "та же работа, что ...", ...
  std::string Report;  // the replay's page, relative to the HTML page; may be empty
};

inline const std::vector<std::string> TableHead = {"Запись", "Работа", "Дата", "Первый засев",
                                                   "Вердикт"};

// The verdict and its notes, as the table's last column shows them.
std::string VerdictCell(const TableRow& row);

// UTF-8: columns padded to their widest cell, one row a line, then the summary.
std::string TextTable(const std::vector<TableRow>& rows, const std::string& summary);
std::string CsvTable(const std::vector<TableRow>& rows);
std::string HtmlTable(const std::vector<TableRow>& rows, const std::string& summary);

}  // namespace Launcher
