// A file written as the work goes: after every flush it holds what has grown and the last tail,
// nothing of an older, longer tail; an existing file is never taken over.
#include "record/growing_file.h"

#include <gtest/gtest.h>

#include "testsupport/scratch_dir.h"

namespace {

using ProgramRun::ReadAll;

TEST(GrowingFile, HoldsWhatHasGrownAndTheLastTail) {
  const ProgramRun::ScratchDir dir;
  const auto path = dir / "report.html";
  {
    Record::GrowingFile f;
    ASSERT_TRUE(f.Create(path.string()));
    const struct {
      const char* Grown;
      const char* Tail;
      const char* File;
    } steps[] = {
        {"<pre>\n", "Введите n</pre>", "<pre>\nВведите n</pre>"},
        {"Введите n\n", "5</pre>", "<pre>\nВведите n\n5</pre>"},  // the tail is shorter now
        {"", "", "<pre>\nВведите n\n"},
        {"50\n", "</pre>\n<p>Работа завершена.</p>",
         "<pre>\nВведите n\n50\n</pre>\n<p>Работа завершена.</p>"},
    };
    for (const auto& s : steps) {
      EXPECT_TRUE(f.Flush(s.Grown, s.Tail));
      EXPECT_EQ(ReadAll(path), s.File);
    }
    Record::GrowingFile again;
    EXPECT_FALSE(again.Create(path.string()));
  }
  EXPECT_EQ(ReadAll(path), "<pre>\nВведите n\n50\n</pre>\n<p>Работа завершена.</p>");
}

}  // namespace
