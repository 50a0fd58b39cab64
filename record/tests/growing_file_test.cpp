// A file written as the work goes: after every flush it holds what has grown and the last tail,
// nothing of an older, longer tail; an existing file is never taken over.
#include "record/growing_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Contents(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(GrowingFile, HoldsWhatHasGrownAndTheLastTail) {
  const auto path =
      std::filesystem::temp_directory_path() / ("growing-file-test-" + std::to_string(getpid()));
  std::filesystem::remove(path);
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
      EXPECT_EQ(Contents(path), s.File);
    }
    Record::GrowingFile again;
    EXPECT_FALSE(again.Create(path.string()));
  }
  EXPECT_EQ(Contents(path), "<pre>\nВведите n\n50\n</pre>\n<p>Работа завершена.</p>");
  std::filesystem::remove(path);
}

}  // namespace
