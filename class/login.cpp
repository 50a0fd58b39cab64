#include "class/login.h"

#include "class/code.h"
#include "class/student_id.h"

namespace Class {

std::optional<Person> VerifyCode(const Roster& roster, std::string_view id, std::string_view code) {
  if (id == TeacherId) {
    if (!CodeMatches(code, roster.TeacherHash)) return std::nullopt;
    return Person{true, std::string(TeacherId), {}};
  }
  const Student* student = IsValidId(id) ? roster.Find(id) : nullptr;
  // Without a student the code is checked against no hash: CodeMatches still does the work.
  if (!CodeMatches(code, student != nullptr ? student->Hash : std::string()) || student == nullptr)
    return std::nullopt;
  return Person{false, student->Id, student->Name};
}

}  // namespace Class
