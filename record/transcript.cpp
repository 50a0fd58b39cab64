#include "record/transcript.h"

#include "runtime/cp866.h"

namespace Record {

namespace {

std::string Shown(std::string_view cp866) {
  const std::size_t end = cp866.find_last_not_of(' ');
  return Cp866::ScreenToUtf8(cp866.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

}  // namespace

void Transcript::EndLine() {
  Finished += Shown(Line);
  Finished += '\n';
  Line.clear();
  Column = 0;
}

void Transcript::Write(std::string_view cp866) {
  for (char ch : cp866) {
    switch (ch) {
      case '\a':
        break;
      case '\r':
        Column = 0;
        break;
      case '\b':
        if (Column > 0) --Column;
        break;
      case '\n':
        EndLine();
        break;
      default:
        // The screen goes on at the start of the next row, and so does the transcript: a
        // series of figures keeps the columns the student saw.
        if (Column == ScreenWidth) EndLine();
        if (Column < Line.size())
          Line[Column] = ch;
        else
          Line += ch;
        ++Column;
    }
  }
}

void Transcript::Break() {
  if (!Shown(Line).empty()) EndLine();
  Line.clear();
  Column = 0;
}

void Transcript::AddLine(std::string_view utf8) {
  Break();
  Finished += utf8;
  Finished += '\n';
}

std::string Transcript::TakeFinished() {
  std::string out;
  out.swap(Finished);
  return out;
}

std::string Transcript::OpenLine() const {
  return Shown(Line);
}

std::string PictureLine(int number, std::string_view fileName) {
  return "[Рисунок " + std::to_string(number) + ": " + std::string(fileName) + "]";
}

}  // namespace Record
