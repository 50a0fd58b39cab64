// The class file is replaced whole: a reader never sees half of it, and commands at once never
// lose each other's students.
#include "class/class_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "class/code.h"
#include "class_run.h"
#include "runtime/cp866.h"
#include "testsupport/scratch_dir.h"

namespace {

using ProgramRun::ScratchDir;

TEST(ClassFile, AReaderSeesTheOldRosterOrTheNewOneNeverPartOfOne) {
  ScratchDir dir;
  const std::string c = (dir / "c").string();
  const std::string hash = Class::HashCode(Class::NewCode());
  std::string error;
  ASSERT_TRUE(Class::MakeClassFolder(c, hash, error)) << Cp866::ToUtf8(error);
  // Two rosters of very different lengths, written in turn.
  Class::Roster small, large;
  small.TeacherHash = large.TeacherHash = hash;
  small.Students.push_back({"s0", "Один", hash});
  for (int i = 0; i < 300; ++i)
    large.Students.push_back({"s" + std::to_string(i), "Студент", hash});
  std::atomic<bool> done = false;
  std::thread writer([&] {
    std::string e;
    for (int i = 0; i < 300; ++i) EXPECT_TRUE(Class::SaveRoster(c, i % 2 ? small : large, e));
    done = true;
  });
  int reads = 0;
  while (!done) {
    std::string e;
    const auto roster = Class::LoadRoster(c, e);
    ++reads;
    const std::size_t n = roster ? roster->Students.size() : 999;
    // Nobody yet (the roster of init), then the small or the large one.
    if (n == 0 || n == 1 || n == 300) continue;
    ADD_FAILURE() << "read " << reads << ": " << n << " students " << Cp866::ToUtf8(e);
    break;
  }
  writer.join();
  EXPECT_GT(reads, 0);
  // No new file is left beside it.
  EXPECT_FALSE(dir.Exists("c/class.new"));
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir / "c")) ++entries;
  EXPECT_EQ(entries, 5);  // class, class.lock, variants, students, records
}

TEST(ClassFile, StudentsAddedAtOnceAreAllKept) {
  ScratchDir dir;
  ASSERT_EQ(ClassRun::Problab(dir, {"init", "c"}).ExitCode, 0);
  std::vector<std::thread> teachers;
  std::vector<int> codes(8, -1);
  for (std::size_t i = 0; i < codes.size(); ++i)
    teachers.emplace_back([&, i] {
      codes[i] = ClassRun::Problab(dir, {"add", "c", "s" + std::to_string(i), "Студент"}).ExitCode;
    });
  for (auto& t : teachers) t.join();
  for (const int code : codes) EXPECT_EQ(code, 0);
  std::string error;
  const auto roster = Class::LoadRoster((dir / "c").string(), error);
  ASSERT_TRUE(roster.has_value());
  EXPECT_EQ(roster->Students.size(), codes.size());
}

}  // namespace
