/*
 * Parses the file, checks its rows against the roster and against each other, and only if all of
 * them pass makes the codes and saves the roster once. Errors are gathered rather than ending the
 * check, so one run names each bad row. The table of codes is printed after the save, so each code
 * handed out has its hash stored.
 */
#include "class/import.h"

#include <cstdio>
#include <set>

#include "class/class_folder.h"
#include "class/code.h"
#include "class/command_output.h"
#include "class/commands.h"
#include "class/csv.h"
#include "class/folder_io.h"
#include "class/join.h"
#include "class/student_id.h"
#include "runtime/cp866.h"
#include "suite/command_line.h"

namespace Class {

namespace {

// Fields[0] exists because ParseCsv puts at least one field into each row it returns.
bool IsHeading(const CsvRow& row) {
  std::string first = TrimmedName(row.Fields[0]);
  for (char& c : first)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  // The cell was lowered to small letters above, so "ID" and "Login" count as headings too.
  return !IsValidId(first) || first == "id" || first == "login" || first == "student";
}

std::string RowError(const CsvRow& row, std::string_view why) {
  return Join({"строка "_cp866, std::to_string(row.Line), ": ", why});
}

}  // namespace

int Import(const std::string& dir, const std::string& file) {
  std::string error, text;
  if (!ReadWhole(file, text, error)) {
    Complain(error);
    return CommandFailed;
  }
  // Parsed before the roster change begins, so a malformed file never opens one.
  const auto rows = ParseCsv(text, error);
  if (!rows) {
    Complain(Join({Quoted(file), ", ", error}));
    return CommandFailed;
  }
  auto change = BeginRosterChange(dir, error);
  if (!change) {
    Complain(error);
    return CommandFailed;
  }
  Roster* roster = &change->Roster;
  std::vector<std::string> errors;
  std::vector<Student> added;
  std::set<std::string> seen;
  // The test for no rows comes first, as front() on an empty vector is undefined.
  const bool heading = !rows->empty() && IsHeading(rows->front());
  for (std::size_t r = heading ? 1 : 0; r < rows->size(); ++r) {
    const CsvRow& row = (*rows)[r];
    if (row.Fields.size() < 2) {
      errors.push_back(RowError(row, "нужны два поля: идентификатор и имя"_cp866));
      continue;
    }
    const std::string id = TrimmedName(row.Fields[0]);
    const std::string name = TrimmedName(row.Fields[1]);
    // The identifier comes from the file in UTF-8, so Quoted, which expects the locale's codeset,
    // does not fit here.
    const std::string quotedId = Join({"\"", Cp866::FromUtf8(id), "\""});
    // The chain gives a row at most one error, and seen receives only identifiers that passed the
    // earlier tests. With the rows anna, boris, anna the third insert fails and that row is
    // reported as a repeat.
    if (!IsValidId(id) || id == TeacherId)
      errors.push_back(RowError(row, Join({"недопустимый идентификатор "_cp866, quotedId})));
    else if (!IsValidName(name))
      errors.push_back(RowError(row, "недопустимое имя: нужна одна строка, до 100 знаков"_cp866));
    else if (roster->Find(id) != nullptr)
      errors.push_back(
          RowError(row, Join({"студент "_cp866, quotedId, " уже есть в классе"_cp866})));
    else if (!seen.insert(id).second)
      errors.push_back(
          RowError(row, Join({"идентификатор "_cp866, quotedId, " повторяется"_cp866})));
    else
      added.push_back({id, name, {}});
  }
  if (!errors.empty()) {
    for (const std::string& e : errors) Complain(Join({Quoted(file), ", ", e}));
    Complain("никто не добавлен: исправьте файл и повторите"_cp866);
    return CommandFailed;
  }
  // A file that is empty or holds only headings gets here without any errors.
  if (added.empty()) {
    Complain(Join({Quoted(file), ": нет ни одного студента"_cp866}));
    return CommandFailed;
  }
  Table table({Cp866::ToUtf8("Идентификатор"_cp866), Cp866::ToUtf8("Имя"_cp866),
               Cp866::ToUtf8("Код"_cp866)});
  // Taken by reference so that the hash is in s before s is copied into the roster. If IssueCode
  // fails midway, the function returns before SaveRoster, with the earlier students added in
  // memory only.
  for (Student& s : added) {
    const auto code = IssueCode();
    if (!code) {
      Complain(Join({CannotHashCode, "; никто не добавлен"_cp866}));
      return CommandFailed;
    }
    s.Hash = code->Hash;
    table.Add({s.Id, s.Name, code->Code});
    roster->Students.push_back(s);
  }
  if (!SaveRoster(dir, *roster, error)) {
    Complain(error);
    return CommandFailed;
  }
  // IsHeading takes any first cell that is not a valid identifier for a heading, so the skipped
  // cell is shown and the user can see which row was not imported.
  if (heading) {
    Suite::WriteText(stdout, "Первая строка файла - заголовки: "_cp866);
    std::printf("%s\n", Utf8ToLocale(rows->front().Fields[0]).c_str());
  }
  Suite::WriteText(stdout, "Добавлено студентов: "_cp866);
  std::printf("%zu\n\n%s\n", added.size(), Utf8ToLocale(table.Utf8()).c_str());
  Suite::WriteText(stdout,
                   "Коды показаны один раз. Потерянный код заменит новым\n"
                   "problab class reset КАТАЛОГ ИДЕНТИФИКАТОР.\n"_cp866);
  return 0;
}

}  // namespace Class
