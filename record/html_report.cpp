#include "record/html_report.h"

#include "runtime/cp866.h"

namespace Record {

namespace {

// The pictures are 640 x 200 pixels of a 4:3 screen: shown at 4:3, sharp on the screen, and
// across the width of the page on paper, where they print dark on white.
constexpr std::string_view Style = R"(
body { font-family: sans-serif; margin: 1.5em auto; max-width: 52em; color: #000; background: #fff; }
h1 { font-size: 1.3em; margin: 0 0 0.4em; }
table.head { border-collapse: collapse; margin-bottom: 1em; }
table.head th { text-align: left; font-weight: normal; color: #444; padding: 0.1em 1em 0.1em 0; }
table.head td { font-family: monospace; padding: 0.1em 0; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 10pt;
      line-height: 1.25; white-space: pre-wrap; margin: 0; }
figure { margin: 0.8em 0; }
figure img { display: block; width: 640px; max-width: 100%; height: auto; aspect-ratio: 4 / 3;
             image-rendering: pixelated; border: 1px solid #888; }
figcaption { font-size: 0.85em; color: #444; margin-top: 0.2em; }
p.ending { margin-top: 1em; font-style: italic; }
@page { size: A4; margin: 15mm 15mm 15mm 18mm; }
@media print {
  body { margin: 0; max-width: none; }
  pre { font-size: 8.5pt; }
  figure { break-inside: avoid; page-break-inside: avoid; }
  figure img { width: 100%; border: none; filter: invert(1); }  /* dark lines on white paper */
}
)";

void Row(std::string& out, std::string_view label, std::string_view value) {
  out += "<tr><th>";
  out += label;
  out += "</th><td>";
  out += EscapeHtml(value);
  out += "</td></tr>\n";
}

}  // namespace

std::string EscapeHtml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char ch : utf8) {
    const auto c = static_cast<unsigned char>(ch);
    switch (ch) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        if ((c < 32 && ch != '\n' && ch != '\t') || c == 127) {
          Cp866::AppendUtf8(out, 0x2400 + (c == 127 ? 0x21 : c));  // ␀..␟, ␡
        } else {
          out += ch;
        }
    }
  }
  return out;
}

std::string Base64(std::string_view bytes) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += Digits[v >> 18];
    out += Digits[(v >> 12) & 63];
    out += Digits[(v >> 6) & 63];
    out += Digits[v & 63];
  }
  if (i < bytes.size()) {
    const bool two = i + 1 < bytes.size();
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       (two ? static_cast<unsigned char>(bytes[i + 1]) << 8 : 0);
    out += Digits[v >> 18];
    out += Digits[(v >> 12) & 63];
    out += two ? Digits[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::string ReportStart(const ReportHead& head) {
  std::string out =
      "<!DOCTYPE html>\n<html lang=\"ru\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  out += EscapeHtml(head.Title + " — " + head.Date);
  out += "</title>\n<style>";
  out += Style;
  out += "</style>\n</head>\n<body>\n<h1>";
  out += EscapeHtml(head.Title);
  out += "</h1>\n<table class=\"head\">\n";
  Row(out, "Программа", head.Program + " (problab " + head.Version + ")");
  Row(out, "Дата", head.Date);
  Row(out, "Засев генератора", "PROBLAB_CLOCK=" + head.Clock);
  out += "</table>\n<pre>\n";  // a line end just after <pre> is not shown
  return out;
}

std::string ReportText(std::string_view utf8) {
  return EscapeHtml(utf8);
}

std::string ReportPicture(int number, std::string_view fileName, std::string_view png) {
  const std::string caption =
      "Рисунок " + std::to_string(number) + " (" + EscapeHtml(fileName) + ")";
  return "</pre>\n<figure><img width=\"640\" height=\"480\" alt=\"" + caption +
         "\" src=\"data:image/png;base64," + Base64(png) + "\">\n<figcaption>" + caption +
         "</figcaption></figure>\n<pre>\n";
}

std::string ReportEnd(std::string_view ending) {
  return "</pre>\n<p class=\"ending\">" + EscapeHtml(ending) + "</p>\n</body>\n</html>\n";
}

}  // namespace Record
