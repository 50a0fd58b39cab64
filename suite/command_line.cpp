/*
 * Answers the command line of a program before its work starts, and builds the help text from the
 * work's table entry. TakeArguments either returns that entry or ends the process after printing
 * help, a version line or a refusal. The fixed texts are held in CP866 and are converted to the
 * locale's codeset only on output, in WriteText. The user's own argument is in that codeset
 * already, so it skips the conversion and is only shortened by Echoed.
 */
#include "suite/command_line.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "runtime/cp866.h"
#include "suite/version.h"

namespace Suite {

namespace {

// The settings that every program reads, then those of the programs with pictures.
constexpr std::string_view CommonEnvironment =
    "  LANG, LC_CTYPE, LC_ALL     кодировка терминала (C и POSIX считаются UTF-8)\n"
    "  PROBLAB_SCREEN_LOG=ФАЙЛ    дописывать экран в ФАЙЛ перед каждым ожиданием\n"
    "                             клавиши\n"
    "  PROBLAB_RECORD=КАТАЛОГ     записать сеанс в КАТАЛОГ: протокол, рисунки,\n"
    "                             клавиши, прочитанные файлы, report.html\n"
    "  PROBLAB_REPLAY=КАТАЛОГ     повторить сеанс из КАТАЛОГА во временном каталоге\n"
    "                             с записанными файлами и сверить его с записью\n"_cp866;
constexpr std::string_view ClockEnvironment =
    "  PROBLAB_CLOCK=ЧЧ:ММ:СС.СС  время суток для датчика случайных чисел, чтобы\n"
    "                             прогон можно было повторить точно\n"_cp866;
constexpr std::string_view PictureEnvironment =
    "  PROBLAB_GRAPHICS=auto|sixel|kitty|text|none\n"
    "                             способ показа рисунков (auto - спросить терминал)\n"
    "  PROBLAB_PICTURES=КАТАЛОГ   сохранять каждый рисунок в КАТАЛОГ/picture-NNN.png\n"_cp866;

}  // namespace

std::string Echoed(std::string_view argument) {
  // Counted in characters, not bytes, and without the "..." that follows a cut.
  constexpr int Shown = 60;
  const bool utf8 = Cp866::LocaleIsUtf8();
  int characters = 0;
  for (std::size_t i = 0; i < argument.size(); ++i) {
    // In UTF-8 a byte of the form 10xxxxxx continues a character and is not counted; in other
    // locales each byte is one character.
    const bool starts = !utf8 || (static_cast<unsigned char>(argument[i]) & 0xC0) != 0x80;
    // The cut falls just before the first byte of character 61, so no character is split: 61
    // two-byte letters stop at i = 120 and leave 60 whole ones.
    if (starts && ++characters > Shown) return std::string(argument.substr(0, i)) + "...";
  }
  return std::string(argument);
}

void WriteText(std::FILE* stream, std::string_view cp866) {
  const std::string text = Cp866::ToLocale(cp866);
  std::fwrite(text.data(), 1, text.size(), stream);
}

std::string VersionLine(std::string_view name) {
  const std::string suite = "problab " + std::string(Version);
  return name == "problab" ? suite : std::string(name) + " (" + suite + ")";
}

std::string ProgramHelp(const Work& work) {
  const std::string name(work.Name);
  std::string help = name + " - " + std::string(work.Summary) + ".\n";
  help += "Лабораторный практикум по теории вероятностей и математической статистике.\n\n"_cp866;
  help += "Использование: "_cp866;
  help += name + " [--help | --version]\n";
  help +=
      "Без аргументов начинает работу в текущем каталоге (из установленного пакета\n"
      "ее запускает команда \"problab "_cp866;
  help += name + "\").\n";
  help +=
      "  --help     эта справка\n"
      "  --version  версия программы\n\n"
      "Файлы (в текущем каталоге):\n"_cp866;
  help += work.Files;
  help += "\nПеременные окружения:\n"_cp866;
  help += CommonEnvironment;
  // These settings are listed only for the works that read them; the command line test checks both
  // their presence and their absence.
  if (work.SeedsFromClock) help += ClockEnvironment;
  if (work.ShowsPictures) help += PictureEnvironment;
  help +=
      "\nКод выхода: 0 - работа закончена, 1 - кончился стандартный ввод, 2 - неверный\n"
      "аргумент"_cp866;
  // The list of exit codes is left open above, so both branches must finish its sentence: one adds
  // code 106, the other only the full stop.
  help += work.StopsOnDamagedFile
              ? ", 106 - неверное число в файле этапа, прочитанном для рисунка\n"
                "(\"Runtime error 106\").\n"_cp866
              : ".\n";
  return help;
}

const Work& TakeArguments(int argc, char** argv, std::string_view program) {
  const Work* work = FindWork(program);
  // An argc of 0 counts as no arguments too, so argv[1] is read only when it exists.
  if (argc <= 1) return *work;
  const std::string first = argv[1];
  if (argc == 2 && first == "--help" && work != nullptr) {
    WriteText(stdout, ProgramHelp(*work));
    std::exit(0);
  }
  if (argc == 2 && first == "--version") {
    std::printf("%s\n", VersionLine(program).c_str());
    std::exit(0);
  }
  // The argument comes from the user's locale already: it is written back as it came. The help
  // is named as the program was started (argv[0]: "problab lab3" through the launcher).
  const bool known = argc > 2 && (first == "--help" || first == "--version");
  // After a known option the surplus argument is the one to blame: "--help extra" names "extra",
  // while "--bogus extra" names "--bogus".
  const std::string refused = known ? argv[2] : first;
  const std::string typed = argv[0] != nullptr && *argv[0] != '\0' ? argv[0] : std::string(program);
  // The line is written in pieces because their codesets differ: the CP866 wording is converted,
  // the argument and the typed name are not.
  WriteText(stderr, std::string(program) + std::string(known ? ": лишний аргумент \""_cp866
                                                             : ": неизвестный аргумент \""_cp866));
  std::fputs(Echoed(refused).c_str(), stderr);
  WriteText(stderr, std::string("\" (справка: "_cp866));
  std::fputs((typed + " --help)\n").c_str(), stderr);
  std::exit(2);
}

}  // namespace Suite
