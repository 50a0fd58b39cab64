/*
 * Turns a roster into the text of the class file and back. FormatRoster writes the heading, the
 * teacher line and one line per student; ParseRoster checks the heading, then splits each later
 * line at its tabs and tests the fields before they enter the roster. Parsing stops at the first
 * bad line, so a caller gets a whole roster or none.
 */
#include "class/roster.h"

#include "class/code.h"
#include "class/student_id.h"
#include "runtime/cp866.h"

namespace Class {

namespace {

constexpr std::string_view Heading = "problab class 1";

// One tab more gives one field more, and a line without tabs, even an empty one, gives one field,
// so fields[0] exists for every line. The views point into the line and live no longer than its
// text.
std::vector<std::string_view> Fields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t tab = line.find('\t', start);
    fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
    if (tab == std::string_view::npos) return fields;
    start = tab + 1;
  }
}

}  // namespace

const Student* Roster::Find(std::string_view id) const {
  for (const Student& s : Students)
    if (s.Id == id) return &s;
  return nullptr;
}

Student* Roster::Find(std::string_view id) {
  return const_cast<Student*>(static_cast<const Roster&>(*this).Find(id));
}

std::string FormatRoster(const Roster& roster) {
  std::string text = std::string(Heading) + "\n";
  text += "teacher\t" + roster.TeacherHash + "\n";
  for (const Student& s : roster.Students)
    text += "student\t" + s.Id + "\t" + s.Hash + "\t" + s.Name + "\n";
  return text;
}

std::optional<Roster> ParseRoster(std::string_view text, std::string& error) {
  Roster roster;
  bool teacher = false;
  std::size_t lineNumber = 0;
  // The line end is compared too, so a first line that only begins with the heading is refused.
  if (text.substr(0, Heading.size() + 1) != std::string(Heading) + "\n") {
    error = "строка 1: нет заголовка \"problab class 1\""_cp866;
    return std::nullopt;
  }
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // A line end that closes the text leaves start at text.size(), so no empty line follows it.
    start = end + 1;
    ++lineNumber;
    const auto fail = [&](std::string_view why) {
      error = std::string("строка "_cp866) + std::to_string(lineNumber) + ": " + std::string(why);
      return std::nullopt;
    };
    if (lineNumber == 1) continue;
    const auto fields = Fields(line);
    // A second teacher line falls through to the last branch and is refused.
    if (fields[0] == "teacher" && fields.size() == 2 && LooksLikeHash(fields[1]) && !teacher) {
      roster.TeacherHash = fields[1];
      teacher = true;
    } else if (fields[0] == "student" && fields.size() == 4) {
      if (!IsValidId(fields[1]) || fields[1] == TeacherId)
        return fail("недопустимый идентификатор"_cp866);
      if (roster.Find(fields[1]) != nullptr) return fail("идентификатор повторяется"_cp866);
      if (!LooksLikeHash(fields[2])) return fail("испорчен хеш кода"_cp866);
      if (!IsValidName(fields[3])) return fail("недопустимое имя"_cp866);
      roster.Students.push_back(
          {std::string(fields[1]), TrimmedName(fields[3]), std::string(fields[2])});
    } else {
      return fail("непонятная строка"_cp866);
    }
  }
  if (!teacher) {
    error = "нет кода преподавателя"_cp866;
    return std::nullopt;
  }
  return roster;
}

}  // namespace Class
