/*
 * Builds the report page as strings, with no input or output and no state of its own: each
 * fragment is returned for the caller to append. ReportStart ends inside an open pre block, and
 * the other fragments count on that. ReportPicture and ReportScreen close the block, add their own
 * and open a fresh one, and ReportEnd closes the last. Transcript text can therefore be added
 * anywhere between start and end. Text from callers passes through EscapeHtml and picture bytes
 * through Base64.
 */
#include "record/html_report.h"

#include "runtime/cp866.h"

namespace Record {

namespace {

// The pictures are drawn at 1280 x 960, 4:3 as the screen showed them, and shown across the
// width of the page: smoothed on the screen, where they are smaller than drawn and a stroke of a
// label must not be dropped; unsmoothed on paper (about 180 pixels an inch on A4), dark on white.
constexpr std::string_view Style = R"(
body { font-family: sans-serif; margin: 1.5em auto; max-width: 52em; color: #000; background: #fff; }
h1 { font-size: 1.3em; margin: 0 0 0.4em; }
table.head { border-collapse: collapse; margin-bottom: 1em; }
table.head th { text-align: left; font-weight: normal; color: #444; padding: 0.1em 1em 0.1em 0; }
table.head td { font-family: monospace; padding: 0.1em 0; }
pre { font-family: "DejaVu Sans Mono", "Liberation Mono", monospace; font-size: 10pt;
      line-height: 1.25; white-space: pre; overflow-x: auto; margin: 0; }
pre.screen { display: inline-block; border: 1px solid #bbb; background: #f6f6f6;
             padding: 0.2em 0.4em; margin: 0.4em 0; }
hr.cleared { border: 0; border-top: 1px solid #999; margin: 0.6em 0; }
h2 { font-size: 1.05em; margin: 1.2em 0 0.3em; }
table.clocks td { font-family: monospace; padding: 0 1em 0 0; }
figure { margin: 0.8em 0; }
figure img { display: block; width: 100%; height: auto; aspect-ratio: 4 / 3;
             border: 1px solid #888; }
figcaption { font-size: 0.85em; color: #444; margin-top: 0.2em; }
p.ending { margin-top: 1em; font-style: italic; }
@page { size: A4; margin: 15mm 15mm 15mm 18mm; }
@media print {
  body { margin: 0; max-width: none; }
  pre { font-size: 8.5pt; }
  pre.screen { break-inside: avoid; page-break-inside: avoid; }
  figure { break-inside: avoid; page-break-inside: avoid; }
  figure img { width: 100%; border: none; image-rendering: pixelated;
               filter: invert(1); }  /* dark lines on white paper */
}
)";

// The label goes in as it stands and must already be valid HTML; the value is escaped here, so
// callers pass it raw. Escaped beforehand, an ampersand would come out as a visible entity.
void Row(std::string& out, std::string_view label, std::string_view value) {
  out += "<tr><th>";
  out += label;
  out += "</th><td>";
  out += EscapeHtml(value);
  out += "</td></tr>\n";
}

}  // namespace

// Works byte by byte, which is enough for UTF-8: the bytes of a multi-byte character are all 128
// or above, so they match no case here and pass unchanged.
std::string EscapeHtml(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (char ch : utf8) {
    // Where char is signed, the bytes of Cyrillic letters are negative and would pass for control
    // characters below 32; the unsigned copy prevents that.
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
          // Escape, 27, becomes U+241B and a carriage return U+240D. Delete, 127, lies outside
          // that run, so its offset is given separately: U+2421.
          Cp866::AppendUtf8(out, 0x2400 + (c == 127 ? 0x21 : c));  // ␀..␟, ␡
        } else {
          out += ch;
        }
    }
  }
  return out;
}

// Each three bytes become four digits of six bits; a shorter rest is padded with '='. Empty input
// gives an empty string.
std::string Base64(std::string_view bytes) {
  static constexpr char Digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  // The exact length, with the groups rounded up: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Without the casts a byte above 127 could be sign-extended over the higher bits, and v >> 18
    // would then index outside Digits.
    const unsigned v = static_cast<unsigned char>(bytes[i]) << 16 |
                       static_cast<unsigned char>(bytes[i + 1]) << 8 |
                       static_cast<unsigned char>(bytes[i + 2]);
    out += Digits[v >> 18];
    out += Digits[(v >> 12) & 63];
    out += Digits[(v >> 6) & 63];
    out += Digits[v & 63];
  }
  // One or two bytes are left, taken as the high bits of a group filled up with zeros. "M" (77)
  // gives digits 19 and 16, so "TQ=="; "Ma" gives "TWE=".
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
  Row(out, "Дата", head.Date + ", первый засев " + head.Clock);
  Row(out, "Часы",
      head.FixedClock ? "заданы PROBLAB_CLOCK, а не прочитаны у системы" : "прочитаны у системы");
  Row(out, "Засев генератора", "PROBLAB_CLOCK=" + head.Clock);
  out += "</table>\n<pre>\n";  // a line end just after <pre> is not shown
  return out;
}

// Escaping is enough: the text lands in the open pre block, which keeps its spaces and line ends.
std::string ReportText(std::string_view utf8) {
  return EscapeHtml(utf8);
}

// The caption is escaped once and serves both as the alt attribute and as the visible text, which
// works because EscapeHtml also replaces double quotes. The width and height are fixed, so png
// must be drawn at that size.
std::string ReportPicture(int number, std::string_view fileName, std::string_view png) {
  const std::string caption =
      "Рисунок " + std::to_string(number) + " (" + EscapeHtml(fileName) + ")";
  return "</pre>\n<figure><img width=\"1280\" height=\"960\" alt=\"" + caption +
         "\" src=\"data:image/png;base64," + Base64(png) + "\">\n<figcaption>" + caption +
         "</figcaption></figure>\n<pre>\n";
}

std::string ReportScreen(std::string_view rowsUtf8, bool cleared) {
  return std::string("</pre>\n") + (cleared ? "<hr class=\"cleared\">\n" : "") +
         "<pre class=\"screen\">" + EscapeHtml(rowsUtf8) + "</pre>\n<pre>\n";
}

// One PROBLAB_CLOCK value can repeat the seedings only if all of them read the same time, so the
// first time that differs from the front one decides for the advice to replay the record.
std::string ReproducingLine(const std::vector<ClockRead>& clocks) {
  for (const ClockRead& c : clocks)
    if (c.Time != clocks.front().Time)
      return "Засевы после клавиш прочитали часы заново, и одной установкой PROBLAB_CLOCK их "
             "не повторить; все засевы повторяет повтор записи: problab replay КАТАЛОГ.";
  // An empty list passes the loop untouched and must leave here, before front() is read.
  if (clocks.empty()) return {};
  return "Все засевы повторяет установка PROBLAB_CLOCK=" + clocks.front().Time + ".";
}

// Without clocks the heading, the table and the reproducing line are left out, and only the ending
// note precedes the closing tags.
std::string ReportEnd(std::string_view ending, const std::vector<ClockRead>& clocks) {
  std::string out = "</pre>\n<p class=\"ending\">" + EscapeHtml(ending) + "</p>\n";
  if (!clocks.empty()) {
    out += "<h2>Засевы генератора</h2>\n<table class=\"clocks\">\n";
    for (const ClockRead& c : clocks)
      out += "<tr><td>" + EscapeHtml(c.Time) + "</td><td>" +
             (c.KeysBefore == 0 ? std::string("в начале работы")
                                : "после клавиши " + std::to_string(c.KeysBefore)) +
             "</td></tr>\n";
    out += "</table>\n<p>" + EscapeHtml(ReproducingLine(clocks)) + "</p>\n";
  }
  return out + "</body>\n</html>\n";
}

}  // namespace Record
