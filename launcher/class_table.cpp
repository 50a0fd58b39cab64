/*
 * Renders the same rows as aligned text, CSV or HTML. The text and CSV forms share Cells, which
 * makes control characters visible, while the HTML form escapes the fields itself and adds links
 * and row colours. VerdictCell joins the verdict and its notes for all three.
 */
#include "launcher/class_table.h"

#include <algorithm>
#include <string_view>

#include "record/html_report.h"
#include "record/visible_text.h"
#include "runtime/cp866.h"

namespace Launcher {

namespace {

// Every cell may hold what a record's author wrote (its folder's name, its session's lines):
// spelled out, no terminal command reaches whoever reads the table.
std::vector<std::string> Cells(const TableRow& row) {
  // The cells follow the column order of TableHead, and there must not be more of them than
  // headings, because TextTable sizes its widths by the headings.
  return {Record::Visible(row.Record), Record::Visible(row.Work), Record::Visible(row.Date),
          Record::Visible(row.FirstClock), Record::Visible(VerdictCell(row))};
}

// A cell that a spreadsheet would take for a formula (a folder named "=HYPERLINK(...)") is kept
// as text by a leading apostrophe.
std::string CsvField(const std::string& text) {
  std::string out = "\"";
  // The text =a"b comes out as "'=a""b": quoted, marked as text, and with the inner quote doubled.
  // Just the first character is tested, since that is what makes a formula.
  if (!text.empty() && std::string_view("=+-@").find(text.front()) != std::string_view::npos)
    out += '\'';
  for (char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

std::string VerdictCell(const TableRow& row) {
  std::string cell = row.Verdict;
  // A verdict with two notes reads "verdict; note; note".
  for (const std::string& note : row.Notes) cell += "; " + note;
  return cell;
}

std::string TextTable(const std::vector<TableRow>& rows, const std::string& summary) {
  std::vector<std::vector<std::string>> lines{TableHead};
  for (const TableRow& row : rows) lines.push_back(Cells(row));
  // The widths need a full pass before any output, because the longest cell of a column may be in
  // the last row. The heading line is measured with the rest.
  std::vector<std::size_t> widths(TableHead.size(), 0);
  for (const auto& line : lines)
    for (std::size_t i = 0; i < line.size(); ++i)
      widths[i] = std::max(widths[i], Cp866::Utf8Length(line[i]));
  std::string out;
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) {
      out += line[i];
      // Padding counts characters and not bytes, as a Cyrillic letter takes two bytes in UTF-8. In
      // a column 10 wide, a cell of 7 characters gets 10 - 7 + 2 = 5 blanks. The last cell gets
      // none, so lines do not end in blanks.
      if (i + 1 < line.size()) out += std::string(widths[i] - Cp866::Utf8Length(line[i]) + 2, ' ');
    }
    out += "\n";
  }
  return out + summary + "\n";
}

std::string CsvTable(const std::vector<TableRow>& rows) {
  std::string out;
  std::vector<std::vector<std::string>> lines{TableHead};
  for (const TableRow& row : rows) lines.push_back(Cells(row));
  for (const auto& line : lines) {
    for (std::size_t i = 0; i < line.size(); ++i) out += (i ? "," : "") + CsvField(line[i]);
    // CSV lines end in CR LF, the usual form for spreadsheets.
    out += "\r\n";
  }
  return out;
}

std::string HtmlTable(const std::vector<TableRow>& rows, const std::string& summary) {
  using Record::EscapeHtml;
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<title>Проверка записей</title>\n<style>\n"
      "body { font-family: sans-serif; margin: 1.5em; }\n"
      "table { border-collapse: collapse; }\n"
      "th, td { border: 1px solid #bbb; padding: 0.2em 0.6em; text-align: left; }\n"
      "td { white-space: nowrap; }\n"
      "td:last-child { white-space: normal; }\n"
      "td.mono { font-family: monospace; }\n"
      "tr.fault td { background: #fbdada; }\n"
      "tr.note td { background: #fdf6d8; }\n"
      "</style>\n</head>\n<body>\n<h1>Проверка записей</h1>\n<table>\n<tr>";
  for (const std::string& h : TableHead) out += "<th>" + EscapeHtml(h) + "</th>";
  out += "</tr>\n";
  // The row colour depends on an exact match with the text VerdictOf returns for a confirmed
  // record, so the two strings have to change together.
  for (const TableRow& row : rows) {
    // Red: not confirmed; yellow: confirmed, with something to look at.
    out += row.Verdict != "подтверждена" ? "<tr class=\"fault\">"
           : !row.Notes.empty()          ? "<tr class=\"note\">"
                                         : "<tr>";
    // The folder name is escaped once here and used both with and without a link.
    const std::string name = EscapeHtml(row.Record);
    out += "<td>" +
           (row.Report.empty() ? name
                               : "<a href=\"" + EscapeHtml(row.Report) + "\">" + name + "</a>") +
           "</td>";
    out += "<td class=\"mono\">" + EscapeHtml(row.Work) + "</td><td class=\"mono\">" +
           EscapeHtml(row.Date) + "</td><td class=\"mono\">" + EscapeHtml(row.FirstClock) +
           "</td><td>" + EscapeHtml(VerdictCell(row)) + "</td></tr>\n";
  }
  // The summary stands below the table as a paragraph, escaped like the cells.
  return out + "</table>\n<p>" + EscapeHtml(summary) + "</p>\n</body>\n</html>\n";
}

}  // namespace Launcher
