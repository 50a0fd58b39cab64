// problab: the one command of the installed suite. Alone it lists the works; with a name it
// starts that work in the current directory, and the work's exit code is the command's own,
// since the work replaces the launcher. Recording and replaying a session only set the
// environment that the programs read.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "launcher/batch_check.h"
#include "launcher/program_dir.h"
#include "launcher/session_file.h"
#include "record/plain_files.h"
#include "record/record_limits.h"
#include "record/visible_text.h"
#include "runtime/cp866.h"
#include "runtime/messages.h"
#include "suite/command_line.h"
#include "suite/works.h"

namespace {

constexpr int UsageError = 2;
constexpr int CannotStart = 127;  // as a shell says of a command it cannot run

// One line on standard error; the quoted part is the user's own text, written as it came.
[[noreturn]] void Refuse(std::string_view cp866Before, const std::string& quoted,
                         std::string_view cp866After) {
  Suite::WriteText(stderr, std::string("problab: ") + std::string(cp866Before));
  // A name from the command line or a record may hold terminal commands: shown, never sent;
  // a long one is cut.
  std::fputs(Record::Visible(Suite::Echoed(quoted)).c_str(), stderr);
  Suite::WriteText(stderr, std::string(cp866After) + "\n");
  std::exit(UsageError);
}

void List() {
  std::string text("Работы практикума по теории вероятностей и математической статистике:\n"_cp866);
  for (const Suite::Work& w : Suite::Works()) {
    std::string name(w.Name);
    name.resize(10, ' ');
    text += "  " + name + std::string(w.Summary) + "\n";
  }
  text += "Запуск в текущем каталоге: problab ПРОГРАММА; справка: problab --help.\n"_cp866;
  Suite::WriteText(stdout, text);
}

void Help() {
  Suite::WriteText(stdout,
                   "problab - практикум по теории вероятностей и математической статистике.\n\n"
                   "Использование:\n"
                   "  problab\n"
                   "      список работ\n"
                   "  problab ПРОГРАММА [АРГУМЕНТЫ]\n"
                   "      запустить работу в текущем каталоге\n"
                   "  problab --record КАТАЛОГ ПРОГРАММА [АРГУМЕНТЫ]\n"
                   "      запись сеанса: запустить работу и записать сеанс в КАТАЛОГ\n"
                   "      (PROBLAB_RECORD=КАТАЛОГ)\n"
                   "  problab replay КАТАЛОГ [--report ФАЙЛ] [--files КАТАЛОГ]\n"
                   "      повтор сеанса: снова выполнить сеанс, записанный в КАТАЛОГ, во\n"
                   "      временном каталоге с записанными файлами и сверить его с записью\n"
                   "      (PROBLAB_REPLAY=КАТАЛОГ, стандартный ввод из /dev/null);\n"
                   "      --report: свой отчёт повтора в ФАЙЛ; --files: файлы записи должны\n"
                   "      совпасть с файлами преподавателя в КАТАЛОГе\n"
                   "      код выхода: 0 подтверждена, 1 не подтверждена, 3 оборвана,\n"
                   "      4 повреждена, 5 сделана на других файлах, 2 отказ\n"
                   "  problab check [--html ФАЙЛ] [--csv ФАЙЛ] [--files КАТАЛОГ]\n"
                   "                [--lesson ОТ-ДО] [--jobs N] КАТАЛОГ...\n"
                   "      проверка записей класса: каждый КАТАЛОГ - запись или каталог\n"
                   "      записей; повторы идут параллельно, итог - таблица\n"
                   "  problab class КОМАНДА КАТАЛОГ ...\n"
                   "      класс: студенты, их коды и папки (справка: problab class --help)\n"
                   "  problab serve [ПАРАМЕТРЫ]\n"
                   "      работы во вкладке браузера (справка: problab serve --help)\n"
                   "  problab --help\n"
                   "      эта справка\n"
                   "  problab --version\n"
                   "      версия\n\n"
                   "Справка по работе: problab ПРОГРАММА --help; подробно: man problab.\n"
                   "Код выхода - код выхода работы; 2 - неверная команда; 127 - работу не удалось\n"
                   "запустить.\n"_cp866);
}

[[noreturn]] void CannotStartWith(const std::string& line) {
  std::fprintf(stderr, "%s\n", line.c_str());
  std::exit(CannotStart);
}

// The path of a program of the program folder, or a refusal when the launcher cannot tell where
// it is itself: argv[0] is whatever its caller chose, so it is never taken instead.
std::string ProgramPathOrRefuse(const std::string& program) {
  const std::string path = Launcher::ProgramPath(program);
  if (path.empty())
    CannotStartWith(
        Messages::Line(
            "не удается узнать, где установлены работы: не читается /proc/self/exe"_cp866, errno) +
        Cp866::ToLocale(" (нужна смонтированная файловая система /proc)"_cp866));
  return path;
}

// Replaces the launcher by a program of the program folder, so that its exit code, its signals
// and its terminal are the command's own. argv ends with nullptr.
[[noreturn]] void Exec(const std::string& path, char* const* argv) {
  execv(path.c_str(), argv);
  CannotStartWith(Messages::Line("не удается запустить "_cp866, path, "", errno));
}

[[noreturn]] void Start(const char* argv0, const std::string& name, char** args, int count) {
  if (Suite::FindWork(name) == nullptr) {
    if (!name.empty() && name[0] == '-')
      Refuse("неизвестный аргумент \""_cp866, name, "\" (справка: problab --help)"_cp866);
    Refuse("нет работы \""_cp866, name, "\" (список работ: problab)"_cp866);
  }
  const std::string path = ProgramPathOrRefuse(name);
  // The work's argv[0] is the command as typed ("problab lab3"), which its refusals name as the
  // way to its help.
  const std::string typed =
      std::string(argv0 != nullptr && *argv0 != '\0' ? argv0 : "problab") + " " + name;
  std::vector<char*> argv{const_cast<char*>(typed.c_str())};
  for (int i = 0; i < count; ++i) argv.push_back(args[i]);
  argv.push_back(nullptr);
  Exec(path, argv.data());
}

// The class verbs and the server live in programs of their own (problab-class, problab-serve),
// so that the launcher, which every work starts through, links nothing of them.
[[noreturn]] void ProgramVerb(char** argv, const std::string& program) {
  argv[1] = const_cast<char*>(program.c_str());
  Exec(ProgramPathOrRefuse(program), argv + 1);
}

[[noreturn]] void StartRecording(const char* argv0, int argc, char** argv) {
  if (argc < 4) Refuse("", "--record", " КАТАЛОГ ПРОГРАММА: не хватает аргументов"_cp866);
  setenv("PROBLAB_RECORD", argv[2], 1);
  Start(argv0, argv[3], argv + 4, argc - 4);
}

[[noreturn]] void Replay(const char* argv0, int argc, char** argv) {
  if (argc < 3 || argv[2][0] == '-')
    Refuse("", "replay", ": нужен один аргумент, КАТАЛОГ записи"_cp866);
  const std::string dir = argv[2];
  for (int i = 3; i < argc; i += 2) {
    const std::string option = argv[i];
    const char* variable = option == "--report"  ? "PROBLAB_REPLAY_REPORT"
                           : option == "--files" ? "PROBLAB_REPLAY_FILES"
                                                 : nullptr;
    if (variable == nullptr) Refuse("", "replay", ": нужен один аргумент, КАТАЛОГ записи"_cp866);
    if (i + 1 >= argc) Refuse("", option, ": не хватает значения"_cp866);
    setenv(variable, argv[i + 1], 1);
  }
  const std::string sessionFile = dir + "/session";
  // The record is anyone's folder: its session is read only as a regular file within a limit.
  std::string text, why;
  if (!Record::ReadRecordFile(dir, "session", Record::Limits::Session, text, why))
    Refuse("не удается прочитать \""_cp866, sessionFile,
           std::string("\" ("_cp866) + Cp866::FromUtf8(why) + ")");
  const auto program = Launcher::SessionProgram(text);
  if (!program || Suite::FindWork(*program) == nullptr)
    Refuse("в \""_cp866, sessionFile, "\" нет строки \"program ИМЯ\" с одной из работ"_cp866);
  setenv("PROBLAB_REPLAY", dir.c_str(), 1);
  // A replay takes its keys from the record, never from whoever sits at the terminal.
  const int devNull = open("/dev/null", O_RDONLY);
  if (devNull < 0 || dup2(devNull, STDIN_FILENO) < 0)
    Refuse("не удается открыть \""_cp866, "/dev/null", "\"");
  close(devNull);
  Start(argv0, *program, nullptr, 0);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string first = argc > 1 ? argv[1] : "";
  if (argc == 1) {
    List();
    return 0;
  }
  if (first == "--help" || first == "--version") {
    if (argc > 2) Refuse("лишний аргумент \""_cp866, argv[2], "\" (справка: problab --help)"_cp866);
    if (first == "--help")
      Help();
    else
      std::printf("%s\n", Suite::VersionLine("problab").c_str());
    return 0;
  }
  if (first == "--record") StartRecording(argv[0], argc, argv);
  if (first == "replay") Replay(argv[0], argc, argv);
  if (first == "check") return Launcher::BatchCheck(argc - 2, argv + 2);
  if (first == "class") ProgramVerb(argv, "problab-class");
  if (first == "serve") ProgramVerb(argv, "problab-serve");
  Start(argv[0], first, argv + 2, argc - 2);
}
