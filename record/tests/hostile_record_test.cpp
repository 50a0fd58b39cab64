// Records made to hurt whoever checks them: each is refused or judged with one clear line, no
// terminal command in any output, nothing left in the temporary folder, and nothing hangs or
// exhausts memory (a FIFO, a link to a device or a secret, a sparse giant, a flood of keys).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "record/tests/golden_records.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::ReadAll;
using ProgramRun::ScratchDir;
using ProgramRun::WriteAll;


// The old file goes first because mkfifo fails on a name that exists. Nobody ever writes to the
// FIFO, so a plain blocking open for reading would wait forever.
void ReplaceByFifo(const fs::path& file) {
  fs::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
}

// The target need not be readable or even exist for the link to be made; /dev/zero, for one, never
// comes to an end of file.
void ReplaceByLink(const fs::path& file, const char* target) {
  fs::remove(file);
  fs::create_symlink(target, file);
}

// ftruncate extends the emptied file with a hole that reads as zeros, so gigabytes of apparent
// size take next to no disk space.
void Sparse(const fs::path& file, off_t size) {
  const int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, size), 0);
  close(fd);
}

struct Hostile {
  const char* Name;
  const char* Golden;  // the record it is made from
  // Runs on the finished copy, because Copy itself has to replay the record while it is still
  // good.
  std::function<void(const fs::path& rec)> Spoil;
  // 2 is a refusal, told on standard error with standard output empty; for the other codes the
  // text is sought on standard output.
  int ExitCode;
  const char* Told;  // in the verdict (exit code other than 2) or the refusal on standard error
};

// The sparse sizes also pass the 32-bit limits: 2 GB is 2147483648, one more than a signed 32-bit
// number holds, and the low 32 bits of 8 GB are all zero. off_t{2} makes the shift happen in
// off_t, since 2 << 30 does not fit a 32-bit int.
const Hostile Cases[] = {
    {"a session that is a FIFO", "vargen-variant",
     [](const fs::path& rec) { ReplaceByFifo(rec / "session"); }, 2, "это не обычный файл"},
    {"a session linked to a secret", "vargen-variant",
     [](const fs::path& rec) { ReplaceByLink(rec / "session", "/etc/shadow"); }, 2,
     "это ссылка, а не файл записи"},
    {"a transcript that is a FIFO", "vargen-variant",
     [](const fs::path& rec) { ReplaceByFifo(rec / "transcript.txt"); }, 2,
     "transcript.txt записи не читается (это не обычный файл)"},
    {"a transcript linked to /dev/zero", "vargen-variant",
     [](const fs::path& rec) { ReplaceByLink(rec / "transcript.txt", "/dev/zero"); }, 2,
     "transcript.txt записи не читается (это ссылка, а не файл записи)"},
    {"a picture that is a FIFO", "lab3-two-passes",
     [](const fs::path& rec) { ReplaceByFifo(rec / "picture-001.png"); }, 4,
     "Запись повреждена: picture-001.png: это не обычный файл"},
    {"a picture linked to /dev/zero", "lab3-two-passes",
     [](const fs::path& rec) { ReplaceByLink(rec / "picture-002.png", "/dev/zero"); }, 4,
     "Запись повреждена: picture-002.png: это ссылка"},
    {"a page that is a FIFO", "vargen-variant",
     [](const fs::path& rec) { ReplaceByFifo(rec / "report.html"); }, 1,
     "report.html в записи его нет или он не читается (это не обычный файл)"},
    {"a kept file of 2 GB, sparse", "fittext-stages",
     [](const fs::path& rec) { Sparse(rec / "files/2", off_t{2} << 30); }, 2,
     "файл записи files/2 отклонён: больше 4 МБ"},
    {"a kept file of 8 GB, sparse", "fittext-stages",
     [](const fs::path& rec) { Sparse(rec / "files/2", off_t{8} << 30); }, 2,
     "файл записи files/2 отклонён: больше 4 МБ"},
    {"a kept file linked to /etc/shadow", "fittext-stages",
     [](const fs::path& rec) { ReplaceByLink(rec / "files/2", "/etc/shadow"); }, 2,
     "файл записи files/2 отклонён: это ссылка"},
    {"a flood of keys", "vargen-variant",
     [](const fs::path& rec) {
       std::string session = ReadAll(rec / "session");
       // One line of 3145728 characters, over the 2 MB named in the refusal. It goes in before the
       // first "type " line, so the session keeps its form and only its size is out of bounds.
       session.insert(session.find("type "), "type " + std::string(3u << 20, 'x') + "\n");
       WriteAll(rec / "session", session);
     },
     2, "session\" (больше 2 МБ)"},
    {"a version line with terminal commands", "vargen-variant",
     [](const fs::path& rec) {
       std::string session = ReadAll(rec / "session");
       // 13 is the length of "version 1.0.0". If the golden record names another version, find
       // gives npos and replace throws. The page was made before this change, so it no longer
       // matches the replay's.
       session.replace(session.find("version 1.0.0"), 13, "version \x1b[2J\x1b]2;owned\x07");
       WriteAll(rec / "session", session);
     },
     1, "report.html не тот, что даёт повтор"},
};

class HostileRecord : public ::testing::TestWithParam<Hostile> {};

TEST_P(HostileRecord, IsRefusedOrJudgedInOneLineAndLeavesNothingBehind) {
  const Hostile& c = GetParam();
  ScratchDir work, tmp;
  const fs::path rec = work / "rec";
  GoldenRecords::Copy(c.Golden, rec);
  c.Spoil(rec);
  // Set only after Copy, whose own replay must not use this folder: what is found in tmp at the
  // end was left by the run under test.
  setenv("TMPDIR", tmp.Path.c_str(), 1);
  const auto r =
      ProgramRun::RunBinary(std::string(PROBLAB_BIN_DIR) + "/problab", {"replay", "rec"}, work, "");
  // Later tests share this process and must not inherit a path to a folder that goes with this
  // test.
  unsetenv("TMPDIR");
  EXPECT_EQ(r.ExitCode, c.ExitCode) << r.Output << r.Errors;
  const std::string& told = c.ExitCode == 2 ? r.Errors : r.Output;
  EXPECT_NE(told.find(c.Told), std::string::npos) << told;
  if (c.ExitCode == 2) {
    EXPECT_EQ(r.Output, "");
    EXPECT_EQ(ProgramRun::Lines(r.Errors).size(), 1u) << r.Errors;
  }
  // Looks for the raw ESC and BEL bytes in both streams, whichever of them carried the message.
  EXPECT_EQ((r.Output + r.Errors).find_first_of("\x1b\x07"), std::string::npos)
      << r.Output << r.Errors;
  EXPECT_TRUE(fs::is_empty(tmp.Path)) << "the scratch folder was left behind";
}

// A test name may hold only letters, digits and underscores, so "a kept file of 2 GB, sparse"
// becomes "a_kept_file_of_2_GB__sparse". Names must stay distinct after this, or gtest rejects the
// suite.
INSTANTIATE_TEST_SUITE_P(Kinds, HostileRecord, ::testing::ValuesIn(Cases), [](const auto& info) {
  std::string name;
  for (const char* p = info.param.Name; *p != '\0'; ++p)
    name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
  return name;
});

// The version line's commands are spelled out in the warning, not sent; a folder whose name
// holds commands is echoed the same way by the launcher.
TEST(HostileRecord, TerminalCommandsInNamesAreSpelledOut) {
  ScratchDir work;
  GoldenRecords::Copy("vargen-variant", work / "rec");
  std::string session = ReadAll(work / "rec/session");
  session.replace(session.find("version 1.0.0"), 13, "version \x1b[2J");
  WriteAll(work / "rec/session", session);
  const std::string bin = std::string(PROBLAB_BIN_DIR) + "/problab";
  auto r = ProgramRun::RunBinary(bin, {"replay", "rec"}, work, "");
  // The doubled backslash expects the four visible characters \x1b in place of the one ESC byte.
  EXPECT_NE(r.Errors.find("запись сделана problab \\x1b[2J"), std::string::npos) << r.Errors;
  // No such folder exists, so the refusal has to quote the name it was given, with "/session"
  // after it.
  r = ProgramRun::RunBinary(bin, {"replay", "no\x1b]2;owned\x07where"}, work, "");
  EXPECT_EQ(r.ExitCode, 2);
  EXPECT_NE(r.Errors.find("no\\x1b]2;owned\\x07where/session"), std::string::npos) << r.Errors;
  EXPECT_EQ(r.Errors.find_first_of("\x1b\x07"), std::string::npos);
}

}  // namespace
