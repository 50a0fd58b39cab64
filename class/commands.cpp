/*
 * Checks how many arguments a verb has and passes them to the function that does its work. Adding
 * a student and resetting a code share one order: begin a roster change, alter its roster in
 * memory, save it, and print the code last, so no code is shown whose hash was not saved. Misuse
 * ends the process through Refuse, while a failure of the work comes back as an exit status from
 * Failed.
 */
#include "class/commands.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "class/class_folder.h"
#include "class/code.h"
#include "class/command_output.h"
#include "class/folder_io.h"
#include "class/import.h"
#include "class/join.h"
#include "class/student_folders.h"
#include "class/student_id.h"
#include "runtime/cp866.h"
#include "suite/command_line.h"

namespace Class {

namespace {

void Help() {
  Suite::WriteText(
      stdout,
      "problab class - класс на сервере: студенты, их коды и папки.\n\n"
      "Использование:\n"
      "  problab class init КАТАЛОГ\n"
      "      создать каталог класса (variants/, students/, records/ и файл class)\n"
      "      и показать код преподавателя\n"
      "  problab class add КАТАЛОГ ИДЕНТИФИКАТОР \"Имя\"\n"
      "      добавить студента и показать его код\n"
      "  problab class import КАТАЛОГ ФАЙЛ\n"
      "      добавить студентов из CSV (идентификатор, имя; UTF-8) и показать\n"
      "      таблицу кодов для раздачи\n"
      "  problab class list КАТАЛОГ\n"
      "      список студентов\n"
      "  problab class reset КАТАЛОГ ИДЕНТИФИКАТОР\n"
      "      новый код студента (или преподавателя: ИДЕНТИФИКАТОР teacher)\n"
      "  problab class --help\n"
      "      эта справка\n\n"
      "Код показывается один раз: в классе хранится только его хеш. Идентификатор -\n"
      "латинские буквы, цифры, \".\", \"_\" и \"-\" (до 32, первый - буква или цифра).\n"
      "Вход на сервер: идентификатор и код; преподаватель входит как teacher.\n"
      "Код выхода: 0 - сделано; 1 - не сделано; 2 - неверная команда.\n"_cp866);
}

// Leaves through std::exit, so callers need no return after it, but the destructors of their local
// objects do not run. Add and Reset call it only before BeginRosterChange, when no change is open
// yet.
[[noreturn]] void Refuse(std::string_view cp866) {
  Complain(Join({cp866, " (справка: problab class --help)"_cp866}));
  std::exit(UsageError);
}

int Failed(const std::string& error) {
  Complain(error);
  return CommandFailed;
}

// The counts include the command's own name and the verb, so "add" with its three arguments wants
// 5.
void CheckCount(int argc, int wanted, std::string_view verb, std::string_view arguments) {
  if (argc == wanted) return;
  Refuse(Join(
      {verb,
       argc < wanted ? ": не хватает аргументов, нужно "_cp866 : ": лишние аргументы, нужно "_cp866,
       arguments}));
}

void PrintCode(const std::string& code) {
  std::printf("\n    %s\n\n", code.c_str());
}

int Init(const std::string& dir) {
  // The code is made before the folder, so a libcrypt failure ends the command before
  // MakeClassFolder has touched the disk.
  const auto code = IssueCode();
  if (!code) return Failed(std::string(CannotHashCode));
  std::string error;
  if (!MakeClassFolder(dir, code->Hash, error)) return Failed(error);
  Suite::WriteText(stdout, "Класс создан: "_cp866);
  // The path is already in the locale's codeset, as it was typed, so it is written as it is, apart
  // from the CP866 literals around it.
  std::fputs(dir.c_str(), stdout);
  Suite::WriteText(stdout,
                   "\nФайлы вариантов для студентов положите в variants/.\n"
                   "Код преподавателя (вход под идентификатором teacher):"_cp866);
  PrintCode(code->Code);
  Suite::WriteText(stdout,
                   "Код показан один раз. Новый код: problab class reset КАТАЛОГ teacher.\n"_cp866);
  return 0;
}

int Add(const std::string& dir, const std::string& id, const std::string& typedName) {
  // TeacherId is refused for a student because VerifyCode compares a login with it first: a
  // student of that name would be checked against the teacher's hash.
  if (!IsValidId(id) || id == TeacherId)
    Refuse(Join({"недопустимый идентификатор "_cp866, Quoted(id)}));
  // The roster holds names in UTF-8, so the argument is converted before it is trimmed and
  // checked. The message below quotes the typed form instead, since Quoted expects the locale's
  // codeset.
  const std::string name = TrimmedName(LocaleToUtf8(typedName));
  if (!IsValidName(name))
    Refuse(Join({"недопустимое имя "_cp866, Quoted(typedName),
                 ": нужна одна строка, до 100 знаков"_cp866}));
  std::string error;
  auto change = BeginRosterChange(dir, error);
  if (!change) return Failed(error);
  // Points into change, which must therefore outlive each use of roster, the save included.
  Roster* roster = &change->Roster;
  if (roster->Find(id) != nullptr)
    return Failed(Join({"студент "_cp866, Quoted(id), " уже есть в классе"_cp866}));
  const auto code = IssueCode();
  if (!code) return Failed(std::string(CannotHashCode));
  // Only the hash enters the roster; the code itself stays in the local variable until it is
  // printed.
  roster->Students.push_back({id, name, code->Hash});
  if (!SaveRoster(dir, *roster, error)) return Failed(error);
  Suite::WriteText(stdout, "Студент добавлен: "_cp866);
  std::printf("%s (%s)", id.c_str(), Utf8ToLocale(name).c_str());
  Suite::WriteText(stdout, ". Его код:"_cp866);
  PrintCode(code->Code);
  Suite::WriteText(stdout, "Код показан один раз.\n"_cp866);
  return 0;
}

int List(const std::string& dir) {
  std::string error;
  const auto roster = LoadRoster(dir, error);
  if (!roster) return Failed(error);
  Table table({Cp866::ToUtf8("Идентификатор"_cp866), Cp866::ToUtf8("Имя"_cp866),
               Cp866::ToUtf8("Попыток"_cp866)});
  for (const Student& s : roster->Students)
    table.Add({s.Id, s.Name, std::to_string(AttemptFolders(dir, s.Id).size())});
  // With no students the headings are left out and just the count, 0, is printed. The table is
  // UTF-8 inside and converted once as a whole.
  if (!roster->Students.empty()) std::fputs(Utf8ToLocale(table.Utf8()).c_str(), stdout);
  Suite::WriteText(stdout, "Студентов: "_cp866);
  std::printf("%zu\n", roster->Students.size());
  return 0;
}

int Reset(const std::string& dir, const std::string& id) {
  if (!IsValidId(id)) Refuse(Join({"недопустимый идентификатор "_cp866, Quoted(id)}));
  std::string error;
  auto change = BeginRosterChange(dir, error);
  if (!change) return Failed(error);
  Roster* roster = &change->Roster;
  const auto code = IssueCode();
  if (!code) return Failed(std::string(CannotHashCode));
  // The teacher is not among Students but has a hash of its own, so this test comes before the
  // search.
  if (id == TeacherId) {
    roster->TeacherHash = code->Hash;
  } else if (Student* s = roster->Find(id)) {
    s->Hash = code->Hash;
  } else {
    // Returns before SaveRoster: the code just made is dropped and the stored hashes stay as they
    // were.
    return Failed(Join(
        {"нет студента "_cp866, Quoted(id), " (список: problab class list КАТАЛОГ)"_cp866}));
  }
  if (!SaveRoster(dir, *roster, error)) return Failed(error);
  Suite::WriteText(
      stdout, id == TeacherId ? "Новый код преподавателя:"_cp866 : "Новый код студента "_cp866);
  if (id != TeacherId) std::printf("%s:", id.c_str());
  PrintCode(code->Code);
  Suite::WriteText(stdout, "Старый код больше не действует. Новый показан один раз.\n"_cp866);
  return 0;
}

}  // namespace

int RunCommand(int argc, char** argv) {
  // A missing verb becomes an empty string, which matches none of the verbs and reaches its own
  // message near the end.
  const std::string verb = argc > 1 ? argv[1] : "";
  if (verb == "--help") {
    if (argc > 2) Refuse(Join({"лишний аргумент "_cp866, Quoted(argv[2])}));
    Help();
    return 0;
  }
  // Reads argv without checking the index, so each branch calls CheckCount first.
  const auto arg = [&](int i) { return std::string(argv[i]); };
  if (verb == "init") {
    CheckCount(argc, 3, verb, "КАТАЛОГ"_cp866);
    return Init(arg(2));
  }
  if (verb == "add") {
    CheckCount(argc, 5, verb, "КАТАЛОГ ИДЕНТИФИКАТОР \"Имя\""_cp866);
    return Add(arg(2), arg(3), arg(4));
  }
  if (verb == "list") {
    CheckCount(argc, 3, verb, "КАТАЛОГ"_cp866);
    return List(arg(2));
  }
  if (verb == "reset") {
    CheckCount(argc, 4, verb, "КАТАЛОГ ИДЕНТИФИКАТОР"_cp866);
    return Reset(arg(2), arg(3));
  }
  if (verb == "import") {
    CheckCount(argc, 4, verb, "КАТАЛОГ ФАЙЛ"_cp866);
    return Import(arg(2), arg(3));
  }
  if (verb.empty()) Refuse("нужна команда: init, add, import, list или reset"_cp866);
  // Refuse does not return, so no value is needed after it.
  Refuse(Join({"неизвестная команда "_cp866, Quoted(verb)}));
}

}  // namespace Class
