// vargen: the teacher's tool that writes the data file of a variant (named by its number) and
// its noise-free companion (the number followed by "Ideal") into the current directory.
#include <string>

#include "console/console.h"
#include "ioerrors/answer.h"
#include "ioerrors/io_errors.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"
#include "runtime/run_error.h"
#include "runtime/text_file.h"
#include "suite/command_line.h"
#include "vargen/variants.h"

namespace {

// Creating the pair of files is tried this many times before the variant is given up.
constexpr int CreateAttempts = 3;

// The pair of files of the variant being written: all that the generator keeps from one step to
// the next. main owns it.
struct VariantFiles {
  TextFile DataFile, IdealFile;
};

int16_t AskVariant() {
  Console::WriteLn("Введите номер варианта"_cp866);
  int16_t n = 0;
  Console::ReadInteger(n);  // a line that is not a number is read as 0, without a message
  IOResult();
  return n;
}

// The data file is created only once its ideal companion exists, so a pair that cannot be made
// never leaves an empty data file behind (nor empties an old one); the ideal file it tried to
// create stays empty then.
bool CreateFiles(VariantFiles& files, const std::string& name) {
  for (int attempt = 1; attempt <= CreateAttempts; ++attempt) {
    Console::WriteLn();
    files.IdealFile.Rewrite(name + "Ideal");
    if (IOErrors::IOCheck()) continue;
    files.DataFile.Rewrite(name);
    if (!IOErrors::IOCheck()) return true;
    files.IdealFile.Close();
    IOResult();
  }
  return false;
}

void WriteVariant(VariantFiles& files, int n) {
  Variants::Table X, Y;
  Generator::Randomize();
  Variants::Tabulate(n, X, Y);
  for (int i = 1; i <= Variants::NumPoints; ++i) {
    files.IdealFile.WriteLn(Variants::IdealLine(X[i], Y[i]));
    Y[i] += Generator::Random();  // the noise only raises the values
    const std::string line = Variants::DataLine(X[i], Y[i]);
    files.DataFile.WriteLn(line);
    Console::WriteLn(line);
  }
  files.DataFile.Close();
  files.IdealFile.Close();
  IOErrors::IOCheck();  // a write or close failure is reported, never lost
}

char AskAgain() {
  char key;
  do {
    Console::WriteLn("Еще будете формировать исходный файл (Y/N) ?"_cp866);
    key = Answer::ReadAnswer();
  } while (key != 'N' && key != 'Y');
  return key;
}

}  // namespace

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "vargen");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Generator::CheckClockSetting();
  Console::Start();
  Console::WriteLn();
  VariantFiles files;
  char again = 'Y';
  while (again != 'N') {
    const int16_t n = AskVariant();
    if (n < 1 || n > Variants::MaxVariant) {
      Console::WriteLn(std::string("Исходные данные для варианта "_cp866) + FormatInt(n) +
                       std::string(" отсутствуют"_cp866));
      Answer::Abort();
    }
    const std::string name = FormatInt(n);
    if (!CreateFiles(files, name)) {
      Console::WriteLn(std::string("Файлы варианта "_cp866) + name +
                       std::string(" не созданы."_cp866));
      continue;
    }
    WriteVariant(files, n);
    again = AskAgain();
  }
  RunTime::Halt(0);
}
