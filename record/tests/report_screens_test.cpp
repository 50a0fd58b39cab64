// The page of a work that places its text (lab5's menus): the screens it showed at its keys, in
// order, as the screen had them (figures in their columns, the help line's arrows as arrows),
// the pictures between them and a rule where the screen was cleared; and nowhere in the record
// a control byte. The page is the one the golden record's replay makes.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "record/html_report.h"
#include "record/tests/golden_records.h"
#include "testsupport/program_run.h"

namespace {

namespace fs = std::filesystem;
using ProgramRun::ReadAll;
using ProgramRun::ScratchDir;

const fs::path Source = PROBLAB_SOURCE_DIR;

TEST(ReportScreens, Lab5ShowsItsScreensInOrderWithPicturesAndRules) {
  ScratchDir copies;
  const fs::path rec = GoldenRecords::Copy("lab5-both-tasks", copies / "rec");
  const std::string page = ReadAll(rec / "report.html");

  std::string sequence;
  std::vector<std::string> screens;
  const std::regex block(R"(<hr class="cleared">|<figure>|<pre class="screen">([^<]*)</pre>)");
  for (auto it = std::sregex_iterator(page.begin(), page.end(), block);
       it != std::sregex_iterator(); ++it) {
    const std::string what = (*it)[0];
    if (what[1] == 'h') sequence += "rule ";
    if (what[1] == 'f') sequence += "picture ";
    if (what[1] == 'p') {
      sequence += "screen ";
      screens.push_back((*it)[1]);
    }
  }
  EXPECT_EQ(sequence,
            "rule screen rule screen screen screen picture picture rule screen screen screen "
            "screen screen screen screen rule screen ");
  ASSERT_GE(screens.size(), 9u);
  // The results screen: every figure in its column, the words beside them apart.
  EXPECT_EQ(screens[8],
            Record::EscapeHtml(ReadAll(Source / "record/tests/data/lab5_results_screen.txt")));
  EXPECT_EQ(page.find("критическаяточка"), std::string::npos);
  EXPECT_NE(screens[1].find("стрелки ↑-↓ для передвижения"), std::string::npos);
}

TEST(ReportScreens, NoFileOfARecordHoldsAControlByte) {
  ScratchDir copies;
  for (const std::string& record : GoldenRecords::Names())
    for (const char* name : {"transcript.txt", "screens.txt", "report.html"}) {
      const fs::path copy = copies / record;
      if (!fs::exists(copy)) GoldenRecords::Copy(record, copy);
      if (!fs::exists(copy / name)) continue;
      const std::string text = ReadAll(copy / name);
      const auto bad = std::find_if(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7f;
      });
      EXPECT_EQ(bad, text.end()) << record << "/" << name << " at "
                                 << (bad - text.begin());
    }
}

}  // namespace
