// A result file on a full disk, in both editions: the failure is reported and the pass asks
// again; a file that the student declines to overwrite keeps its contents, and what was
// written before the failure stays as it was.
#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/fittext_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace FittextFixture;

struct FullDiskCase {
  const char* Program;
  const char* Prefix;  // the first line of "Rout", or none
  const char* Link;    // the name, under the prefix, that leads to the full disk
  const char* End;     // the keys after stage 2 (the graphics edition shows a picture first)
};

void PrintTo(const FullDiskCase& c, std::ostream* os) {
  *os << c.Program << ", " << c.Link;
}

class ResultOnAFullDisk : public ::testing::TestWithParam<FullDiskCase> {};

TEST_P(ResultOnAFullDisk, IsReportedAndAskedAgainAndNoOtherFileIsTouched) {
  const FullDiskCase& c = GetParam();
  setenv("PROBLAB_GRAPHICS", "none", 1);
  ProgramRun::ScratchDir dir;
  dir.Write("7", Smooth);
  if (*c.Prefix != 0) {
    dir.Write("Rout", std::string(c.Prefix) + "\r\n");
    fs::create_directory(dir / c.Prefix);
  }
  fs::create_symlink("/dev/full", dir / (std::string(c.Prefix) + c.Link));
  const std::string kept = "an earlier report\r\n";
  dir.Write(std::string(c.Prefix) + "keep", kept);
  // The full disk with the overwrite confirmed; then the earlier file declined, a new name.
  const auto run = ProgramRun::Run(
      c.Program, dir, "2\n7\n1\n" + std::string(c.Link) + "\ny2\n1\nkeep\nnother\n2\nn" + c.End);
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string& out = run.Output;
  EXPECT_NE(out.find("(<= 8)? 2\n\nDisk write error.\n\n\n"
                     "Введите номер выбранного типа аппроксимирующей функции (1-6):"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("(Запомните его.): keep\n\nФайл с таким именем уже существует."
                     "Переписать в него (Y/N)?\nN\n\nВведите произвольное имя выходного файла.\n"
                     "(Запомните его.): other\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(Count(out, "Еше будете проводить аппроксимацию (Y/N) ?"), 1u);
  EXPECT_EQ(dir.Read(std::string(c.Prefix) + "keep"), kept);
  EXPECT_NE(ResultText(dir.Read(std::string(c.Prefix) + "other")).find("Sigma ="),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(BothEditions, ResultOnAFullDisk,
                         ::testing::Values(FullDiskCase{"fittext", "", "full", "0\ny"},
                                           FullDiskCase{"fitgraph", "out/", "full", "x0\ny"}));

}  // namespace
