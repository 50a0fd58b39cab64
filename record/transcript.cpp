#include "record/transcript.h"

#include "runtime/cp866.h"

namespace Record {

void Transcript::Write(std::string_view cp866) {
  for (char ch : cp866) {
    switch (ch) {
      case '\a':
      case '\r':
        break;
      case '\b':
        if (!Line.empty()) Line.pop_back();
        break;
      case '\n':
        Finished += Cp866::ToUtf8(Line);
        Finished += '\n';
        Line.clear();
        break;
      default:
        Line += ch;
    }
  }
}

void Transcript::AddLine(std::string_view utf8) {
  if (!Line.empty()) Write("\n");
  Finished += utf8;
  Finished += '\n';
}

std::string Transcript::TakeFinished() {
  std::string out;
  out.swap(Finished);
  return out;
}

std::string Transcript::OpenLine() const {
  return Cp866::ToUtf8(Line);
}

std::string PictureLine(int number, std::string_view fileName) {
  return "[Рисунок " + std::to_string(number) + ": " + std::string(fileName) + "]";
}

}  // namespace Record
