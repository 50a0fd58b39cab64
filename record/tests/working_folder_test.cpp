// The names a record keeps and a replay opens: only those that stay inside the working folder.
#include "record/working_folder.h"

#include <gtest/gtest.h>

namespace {

TEST(WorkingFolder, ANameLeadingOutOfItIsNotInside) {
  const struct {
    const char* Name;
    bool Inside;
    const char* Folder;
  } cases[] = {
      {"7", true, ""},         {"./7", true, ""},
      {"out/r1", true, "out"}, {"./out//r1", true, "out"},
      {"a/b/c", true, "a/b"},  {"..7", true, ""},  // a name that only begins with dots
      {"", false, ""},         {"/tmp/7", false, ""},
      {"../7", false, ""},     {"out/../../7", false, ""},
      {"out/..", false, ""},   {"two\nlines", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Record::InsideWorkingFolder(c.Name), c.Inside) << c.Name;
    if (c.Inside) {
      EXPECT_EQ(Record::FolderOf(c.Name), c.Folder) << c.Name;
    }
  }
}

}  // namespace
