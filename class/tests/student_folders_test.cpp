// A student's own folder, filled from the variants once, and a new record folder for every
// attempt, both safe when two sessions ask at once.
#include "class/student_folders.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "class/class_folder.h"
#include "class/code.h"
#include "runtime/cp866.h"
#include "testsupport/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::ScratchDir;

// Makes an empty class in "c" under the scratch folder and returns its path. The check is an
// EXPECT because a fatal ASSERT can stand only in a function that returns void.
std::string MakeClass(const ScratchDir& dir) {
  const std::string c = (dir / "c").string();
  std::string error;
  EXPECT_TRUE(Class::MakeClassFolder(c, Class::HashCode(Class::NewCode()), error))
      << Cp866::ToUtf8(error);
  return c;
}

// Noon of 30 December 2026 in the local time zone.
std::chrono::system_clock::time_point Noon(int day = 30) {
  // tm counts years from 1900 and months from 0, so 11 is December. With tm_isdst at -1 mktime
  // finds out itself whether summer time applies, and at noon an hour's shift could not change the
  // date.
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 11;
  t.tm_mday = day;
  t.tm_hour = 12;
  t.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&t));
}

TEST(StudentFolder, IsFilledFromTheVariantsOnceAndThenKeptAsTheStudentLeftIt) {
  ScratchDir dir;
  const std::string c = MakeClass(dir);
  dir.Write("c/variants/1", "1 2\r\n");
  dir.Write("c/variants/Rout", "out/\r\n");
  dir.Write("outside", "secret");
  // If the copy followed this link, the text of a file outside the class would land in the
  // student's folder.
  fs::create_symlink(dir / "outside", dir / "c/variants/link");
  fs::create_directory(dir / "c/variants/sub");
  std::string error;
  // Nobody was added to the class, so a well-formed identifier is enough here to get a folder.
  const auto folder = Class::StudentFolder(c, "ivanov", error);
  ASSERT_TRUE(folder.has_value()) << Cp866::ToUtf8(error);
  EXPECT_EQ(*folder, c + "/students/ivanov");
  // A set, because a directory is listed in no particular order.
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(*folder)) names.insert(e.path().filename());
  EXPECT_EQ(names, (std::set<std::string>{"1", "Rout"})) << "regular files only, no link followed";
  EXPECT_EQ(dir.Read("c/students/ivanov/1"), "1 2\r\n");

  // Four changes that a second filling would spoil or reveal: an edited file, a result of the
  // student's own, a deleted variant and a variant added to the class later.
  dir.Write("c/students/ivanov/1", "edited");
  dir.Write("c/students/ivanov/1Deviat", "result");
  fs::remove(dir / "c/students/ivanov/Rout");
  dir.Write("c/variants/2", "new variant");
  // Once the folder exists nothing is copied into it, so a deleted variant does not come back and
  // a new one does not reach a student who already has a folder.
  ASSERT_TRUE(Class::StudentFolder(c, "ivanov", error).has_value());
  EXPECT_EQ(dir.Read("c/students/ivanov/1"), "edited");
  EXPECT_TRUE(dir.Exists("c/students/ivanov/1Deviat"));
  EXPECT_FALSE(dir.Exists("c/students/ivanov/Rout"));
  EXPECT_FALSE(dir.Exists("c/students/ivanov/2"));
}

TEST(StudentFolder, OneFolderWhenSessionsAskAtOnce) {
  ScratchDir dir;
  const std::string c = MakeClass(dir);
  for (int v = 1; v <= 10; ++v) dir.Write("c/variants/" + std::to_string(v), std::string(500, 'x'));
  std::vector<std::thread> sessions;
  // Sized before the threads start and never resized, so each thread writes its own element
  // without a lock. The elements are read only after the joins.
  std::vector<std::string> folders(8);
  for (std::size_t i = 0; i < folders.size(); ++i)
    sessions.emplace_back([&, i] {
      std::string error;
      // A failure becomes a text that cannot equal the expected path, so the comparison after the
      // joins reports it with its reason.
      folders[i] = Class::StudentFolder(c, "ivanov", error).value_or("failed: " + error);
    });
  for (auto& s : sessions) s.join();
  for (const std::string& f : folders) EXPECT_EQ(f, c + "/students/ivanov");
  std::vector<std::string> entries;
  for (const auto& e : fs::directory_iterator(dir / "c/students"))
    entries.push_back(e.path().filename());
  // The iterator lists dot files too, so a temporary folder left behind under a hidden name would
  // also show up here.
  EXPECT_EQ(entries, std::vector<std::string>{"ivanov"}) << "no half-made folder left";
  EXPECT_EQ(
      std::distance(fs::directory_iterator(dir / "c/students/ivanov"), fs::directory_iterator()),
      10);
}

TEST(AttemptFolder, NumbersTheAttemptsOfAWorkAndDay) {
  ScratchDir dir;
  const std::string c = MakeClass(dir);
  std::string error;
  // Numbers run separately for each work and each day: lab3 gets 1 and 2, while lab7 on the same
  // day and lab3 on the next day start at 1 again.
  const auto first = Class::NewAttemptFolder(c, "ivanov", "lab3", Noon(), error);
  ASSERT_TRUE(first.has_value()) << Cp866::ToUtf8(error);
  EXPECT_EQ(*first, c + "/records/ivanov/lab3-2026-12-30-1");
  EXPECT_TRUE(fs::is_empty(*first));
  EXPECT_EQ(Class::NewAttemptFolder(c, "ivanov", "lab3", Noon(), error).value_or(""),
            c + "/records/ivanov/lab3-2026-12-30-2");
  EXPECT_EQ(Class::NewAttemptFolder(c, "ivanov", "lab7", Noon(), error).value_or(""),
            c + "/records/ivanov/lab7-2026-12-30-1");
  EXPECT_EQ(Class::NewAttemptFolder(c, "ivanov", "lab3", Noon(31), error).value_or(""),
            c + "/records/ivanov/lab3-2026-12-31-1");
  // A removed attempt's number is not given again: the next is after the last one there.
  fs::create_directory(dir / "c/records/ivanov/lab3-2026-12-30-9");
  // Now 2 and 9 are left. The next number is the highest plus one, 10: counting the folders would
  // give 3, and filling the first gap would give 1 again.
  fs::remove(dir / "c/records/ivanov/lab3-2026-12-30-1");
  EXPECT_EQ(Class::NewAttemptFolder(c, "ivanov", "lab3", Noon(), error).value_or(""),
            c + "/records/ivanov/lab3-2026-12-30-10");
  // Ordered by date, then work, then number taken as a number: 10 comes after 9, though as text it
  // would come before 2, and lab3 of the 31st comes after lab7 of the 30th.
  EXPECT_EQ(
      Class::AttemptFolders(c, "ivanov"),
      (std::vector<std::string>{"lab3-2026-12-30-2", "lab3-2026-12-30-9", "lab3-2026-12-30-10",
                                "lab7-2026-12-30-1", "lab3-2026-12-31-1"}));
  // A student without any attempts has an empty list, not an error.
  EXPECT_TRUE(Class::AttemptFolders(c, "petrova").empty());
}

TEST(AttemptFolder, EveryAttemptGetsItsOwnWhenTheyBeginAtOnce) {
  ScratchDir dir;
  const std::string c = MakeClass(dir);
  std::vector<std::thread> sessions;
  std::vector<std::string> folders(16);
  for (std::size_t i = 0; i < folders.size(); ++i)
    sessions.emplace_back([&, i] {
      std::string error;
      // All the threads want the same work and day, so they compete for the same next number. Two
      // that see the same highest one must still end up with different folders.
      folders[i] = Class::NewAttemptFolder(c, "ivanov", "lab1", Noon(), error).value_or("failed");
    });
  for (auto& s : sessions) s.join();
  const std::set<std::string> distinct(folders.begin(), folders.end());
  EXPECT_EQ(distinct.size(), folders.size());
  // A single "failed" would pass as one more distinct name in the check above, so it is looked for
  // separately.
  EXPECT_EQ(distinct.count("failed"), 0u);
  EXPECT_EQ(Class::AttemptFolders(c, "ivanov").size(), folders.size());
}

TEST(StudentFolders, RefuseWhatIsNotAStudentOrAWork) {
  ScratchDir dir;
  const std::string c = MakeClass(dir);
  struct Case {
    const char* Id;
    const char* Work;
    // Only a part of the message: it is searched for, not compared whole.
    const char* Says;
  };
  const Case cases[] = {
      {"../x", "lab3", "недопустимый идентификатор студента \"../x\""},
      {"a/b", "lab3", "недопустимый идентификатор студента"},
      {"teacher", "lab3", "недопустимый идентификатор студента"},
      {"", "lab3", "недопустимый идентификатор студента"},
      {"ivanov", "../lab3", "нет работы \"../lab3\""},
      {"ivanov", "sh", "нет работы \"sh\""},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.Id) + " " + k.Work);
    std::string error;
    EXPECT_FALSE(Class::NewAttemptFolder(c, k.Id, k.Work, Noon(), error).has_value());
    EXPECT_NE(Cp866::ToUtf8(error).find(k.Says), std::string::npos) << Cp866::ToUtf8(error);
    // StudentFolder takes no work, so only the cases with a bad identifier apply. For the other
    // two it would make a folder for ivanov, and the students folder would not be empty at the
    // end.
    if (std::string(k.Work) == "lab3") {
      EXPECT_FALSE(Class::StudentFolder(c, k.Id, error).has_value());
      EXPECT_NE(Cp866::ToUtf8(error).find(k.Says), std::string::npos);
    }
  }
  EXPECT_FALSE(fs::exists(dir / "x"));
  // Two of the cases have a valid student and a bad work, so the work must be checked before the
  // student's record folder is made.
  EXPECT_TRUE(fs::is_empty(dir / "c/records"));
  EXPECT_TRUE(fs::is_empty(dir / "c/students"));
}

}  // namespace
