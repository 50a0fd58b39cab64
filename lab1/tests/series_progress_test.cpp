// A long series in parts: the same failures as in one call, and the share done shown only once
// the series has run for a second, then erased on its line.
#include "lab1/series_progress.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lab1/trial_generator.h"
#include "runtime/cp866.h"

namespace {

using namespace SeriesProgress;

struct FakeTerminal {
  Clock::duration PerLook{};  // how far the clock moves at each look
  Clock::time_point At{};
  std::string Line;  // what the line holds, CR taken as a return to its start
  std::vector<std::string> Shown;
  std::size_t Column = 0;
  Display Get() {
    return {[this] { return At += PerLook; },
            [this](std::string_view text) {
              for (const char c : text) {
                if (c == '\r') {
                  if (!Line.empty() && Line.find_first_not_of(' ') != std::string::npos)
                    Shown.push_back(Line);
                  Column = 0;
                  continue;
                }
                if (Column >= Line.size()) Line.resize(Column + 1, ' ');
                Line[Column++] = c;
              }
            }};
  }
};

TEST(SeriesProgress, PartsGiveTheFailuresOfOneCall) {
  const int32_t n = 3 * PartSize + 12345;
  TrialGenerator::Start(317);
  const int32_t whole = TrialGenerator::CountFailures(n, 0.3f);
  const int32_t stateAfter = TrialGenerator::GeneratorState;
  FakeTerminal t;
  t.PerLook = std::chrono::seconds(2);
  const Display d = t.Get();
  std::vector<int32_t> parts;
  TrialGenerator::Start(317);
  const int32_t inParts = CountInParts(
      n,
      [&](int32_t k) {
        parts.push_back(k);
        return TrialGenerator::CountFailures(k, 0.3f);
      },
      &d);
  EXPECT_EQ(inParts, whole);
  EXPECT_EQ(TrialGenerator::GeneratorState, stateAfter);
  EXPECT_EQ(parts, (std::vector<int32_t>{PartSize, PartSize, PartSize, 12345}));
}

TEST(SeriesProgress, TheShareIsShownAfterASecondAndErased) {
  struct Case {
    const char* Name;
    Clock::duration PerLook;
    int32_t N;
    bool WithDisplay;
    std::vector<std::string> Shown;
  };
  const std::string p("Проведено испытаний"_cp866), of(" из"_cp866);
  const Case cases[] = {
      {"quick series: nothing", std::chrono::milliseconds(100), 4 * PartSize, true, {}},
      {"slow series: each part after the first second",
       std::chrono::milliseconds(400),
       4 * PartSize,
       true,
       {p + "    3145728" + of + "    4194304  75 %"}},
      {"every part slow",
       std::chrono::seconds(1),
       3 * PartSize,
       true,
       {p + "    1048576" + of + "    3145728  33 %",
        p + "    2097152" + of + "    3145728  66 %"}},
      {"one part only: nothing to show", std::chrono::seconds(5), PartSize, true, {}},
      {"no terminal: nothing", std::chrono::seconds(5), 4 * PartSize, false, {}},
  };
  for (const Case& c : cases) {
    FakeTerminal t;
    t.PerLook = c.PerLook;
    const Display d = t.Get();
    int calls = 0;
    CountInParts(
        c.N,
        [&](int32_t) {
          ++calls;
          return 0;
        },
        c.WithDisplay ? &d : nullptr);
    EXPECT_EQ(t.Shown, c.Shown) << c.Name;
    // The line is blank again, the cursor at its start: the results go on the very line.
    EXPECT_EQ(t.Line.find_first_not_of(' '), std::string::npos) << c.Name << ": " << t.Line;
    EXPECT_EQ(t.Column, 0u) << c.Name;
    EXPECT_EQ(calls, c.WithDisplay ? (c.N + PartSize - 1) / PartSize : 1) << c.Name;
  }
}

}  // namespace
