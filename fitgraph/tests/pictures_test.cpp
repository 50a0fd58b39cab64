// The stage-file forms as written and read back, and the two pictures drawn from files, checked
// on the framebuffer: bars by their heights and names, plot elements by their symbols.
#include "fitgraph/pictures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <functional>
#include <vector>

#include "graphkit/kit_state.h"
#include "graphkit/picture.h"
#include "runtime/cp866.h"
#include "testsupport/program_run.h"

namespace {

using namespace Pictures;
using GraphKit::Screen;
using ProgramRun::ScratchDir;

std::string CrLf(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// The plot reads the data file by its bare name, so each test works inside its directory.
class InScratchDir : public ::testing::Test {
 protected:
  InScratchDir() : Saved(std::filesystem::current_path()) {
    std::filesystem::current_path(Dir.Path);
  }
  ~InScratchDir() override { std::filesystem::current_path(Saved); }
  ScratchDir Dir;
  std::filesystem::path Saved;
};

TEST(StageFileForms, TableAndPointLines) {
  EXPECT_EQ(TableFileLine("Chebyshev", 3, 0.41265061321, true), " Chebyshev 3  4.1265061321E-01");
  EXPECT_EQ(TableFileLine("  Polynom", 12, 1234.5, true), "   Polynom 12  1.2345000000E+03");
  EXPECT_EQ(TableFileLine("    Power", 2, 0.7, false), "     Power 2       нет решения"_cp866);
  EXPECT_EQ(PointFileLine(0.001, 3.8156171716), "  0.0010 3.8156171716E+00");
  // A negative fitted value would join the x before it into one malformed number.
  EXPECT_EQ(PointFileLine(19, -0.25), " 19.0000 -2.5000000000E-01");
  EXPECT_EQ(PointFileLine(-12345.5, 1), "-12345.5000 1.0000000000E+00");
}

class StageFilesRead : public InScratchDir {};

TEST_F(StageFilesRead, AsWrittenUpToTheLists) {
  std::vector<std::string> table;
  for (int i = 1; i <= 17; ++i)
    table.push_back(TableFileLine(i == 2 ? "  Fourier" : "Chebyshev", static_cast<int16_t>(i),
                                  0.125 * i, i != 2));
  Dir.Write("table", CrLf(table) + "\r\n   \r\n");
  BarList bars;
  ReadBarFile("table", bars);
  ASSERT_EQ(bars.Count, BarRows);
  EXPECT_EQ(bars.Rows[1].Name, " Chebyshev");
  EXPECT_EQ(bars.Rows[2].Name, "   Fourier");
  EXPECT_FALSE(bars.Rows[2].HasDeviation);
  for (int i = 1; i <= BarRows; ++i) {
    EXPECT_EQ(bars.Rows[i].NumTerms, i);
    if (i != 2) {
      EXPECT_DOUBLE_EQ(bars.Rows[i].StandDev, 0.125 * i);
    }
  }
  // LF line ends and a short table: only its rows.
  Dir.Write("short", " Chebyshev 2  1.5E-01\n       Log 2 2.5\n\n");
  ReadBarFile("short", bars);
  ASSERT_EQ(bars.Count, 2);
  EXPECT_DOUBLE_EQ(bars.Rows[2].StandDev, 2.5);

  std::vector<std::string> points;
  for (int i = 1; i <= 105; ++i) points.push_back(PointFileLine(i, -0.5 * i));
  Dir.Write("points", CrLf(points) + "\r\n");
  PointList list;
  ReadPointFile("points", list);
  ASSERT_EQ(list.Count, GraphKit::MaxPlotPoints);
  for (int i : {1, 50, 100}) {
    EXPECT_DOUBLE_EQ(list.Points[i].X, i);
    EXPECT_DOUBLE_EQ(list.Points[i].Y, -0.5 * i);
  }
  Dir.Write("two", " 1.0E+00  2.124E+00\r\n 2.0E+00  3.0E+00  ignored\r\n  \r\n");
  ReadPointFile("two", list);
  EXPECT_EQ(list.Count, 2);
  EXPECT_DOUBLE_EQ(list.Points[2].Y, 3.0);
}

struct UnreadableCase {
  const char* What;
  int Code;
  std::function<void(const ScratchDir&)> Call;
};

class PictureFiles : public InScratchDir {};

// The run time's error stop, as on DOS: the report and its number as the exit code.
TEST_F(PictureFiles, UnreadableFileIsTheRuntimeErrorStop) {
  GTEST_FLAG_SET(death_test_style, "fast");
  Dir.Write("bad-table", CrLf({" Chebyshev 2  1.0E-01", "   Fourier x  2.0E-01"}));
  Dir.Write("bad-deviation", CrLf({" Chebyshev 2  0.1.2"}));
  Dir.Write("bad-points", CrLf({"  1.0000 2.0000000000E+00", "  2.0000-3.0000000000E+00"}));
  std::filesystem::create_directory(Dir / "adir");
  Array<int16_t, 1, 3> fits;
  fits[1] = 3;
  const UnreadableCase cases[] = {
      {"no table file", 2, [](const ScratchDir&) { ShowDeviationChart(9, ""); }},
      {"no data file for the plot", 2,
       [&](const ScratchDir&) { ShowApproximationPlot("9", 9, fits, ""); }},
      {"malformed count", 106,
       [](const ScratchDir&) {
         BarList b;
         ReadBarFile("bad-table", b);
       }},
      {"malformed deviation", 106,
       [](const ScratchDir&) {
         BarList b;
         ReadBarFile("bad-deviation", b);
       }},
      {"two numbers run together", 106,
       [](const ScratchDir&) {
         PointList p;
         ReadPointFile("bad-points", p);
       }},
      {"a directory", 5,
       [](const ScratchDir&) {
         PointList p;
         ReadPointFile("adir", p);
       }},
  };
  for (const UnreadableCase& c : cases) {
    SCOPED_TRACE(c.What);
    EXPECT_EXIT(c.Call(Dir), ::testing::ExitedWithCode(c.Code),
                "Runtime error " + std::to_string(c.Code));
  }
}

// The first row from the top of the axis box that is lit in column x below its frame line;
// the box's bottom row when there is none.
int TopOfBar(const GraphKit::Raster::Rect& box, int x) {
  for (int y = box.Y1 + 1; y < box.Y2; ++y)
    if (Screen().Pixels.Get(x, y)) return y;
  return box.Y2;
}

class DeviationChart : public InScratchDir {};

// The names come from the file: two of them are swapped here.
TEST_F(DeviationChart, SixBarsInTheFileOrderWithTheNamesUnderThem) {
  struct Row {
    const char* Name;
    Real Deviation;  // < 0: the fit had no solution
  };
  const Row rows[] = {{"Chebyshev", 0.3},  {"  Fourier", 0.6}, {"     Expo", 0.15},
                      {"    Power", 0.45}, {"      Log", -1},  {"  Polynom", 0.5}};
  std::vector<std::string> lines;
  for (const Row& r : rows)
    lines.push_back(TableFileLine(r.Name, 2, r.Deviation, r.Deviation >= 0));
  std::filesystem::create_directory(Dir / "out");
  Dir.Write("out/7Deviat", CrLf(lines));
  GraphKit::Kit::Reset();
  ShowDeviationChart(7, "out/");

  const GraphKit::Raster::Rect box = GraphKit::Kit::Kit().AxisBox;
  const double slot = (box.X2 - box.X1) / 6.0;
  int heights[6];
  for (int i = 0; i < 6; ++i)
    heights[i] = box.Y2 - TopOfBar(box, static_cast<int>(std::lround(box.X1 + (i + 0.5) * slot)));
  EXPECT_EQ(heights[4], 0) << "the fit without a solution has no bar";
  for (int i = 0; i < 6; ++i) {
    if (i == 4) continue;
    EXPECT_GT(heights[i], 10) << "bar " << i + 1;
    // Heights in proportion to the deviations, taken against the tallest bar.
    EXPECT_NEAR(heights[i], heights[1] * rows[i].Deviation / 0.6, 2) << "bar " << i + 1;
  }

  std::vector<const GraphKit::TextRun*> names;
  for (const GraphKit::TextRun& run : Screen().Runs)
    for (const Row& r : rows)
      if (run.Text == " " + std::string(r.Name)) names.push_back(&run);
  ASSERT_EQ(names.size(), 6u);
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(names[i]->Text, " " + std::string(rows[i].Name));
    EXPECT_GE(names[i]->X, box.X1 + i * slot - 1) << names[i]->Text;
    EXPECT_LT(names[i]->X, box.X1 + (i + 1) * slot) << names[i]->Text;
    EXPECT_GT(names[i]->Y, box.Y2) << "under the bars";
  }
}

TEST_F(DeviationChart, AShortTableDrawsOnlyItsRows) {
  Dir.Write("7Deviat", CrLf({TableFileLine("Chebyshev", 2, 0.4, true),
                             TableFileLine("  Fourier", 2, 0.2, true)}));
  GraphKit::Kit::Reset();
  ShowDeviationChart(7, "");
  const GraphKit::Raster::Rect box = GraphKit::Kit::Kit().AxisBox;
  const double slot = (box.X2 - box.X1) / 6.0;
  for (int i = 0; i < 6; ++i) {
    const int height =
        box.Y2 - TopOfBar(box, static_cast<int>(std::lround(box.X1 + (i + 0.5) * slot)));
    if (i < 2)
      EXPECT_GT(height, 10) << "bar " << i + 1;
    else
      EXPECT_EQ(height, 0) << "bar " << i + 1;
  }
  int names = 0;
  for (const GraphKit::TextRun& run : Screen().Runs)
    names += run.Text == " Chebyshev" || run.Text == "   Fourier";
  EXPECT_EQ(names, 2);
}

// Pixel offsets that the symbol of each plot element lights around its point.
using Signature = std::vector<std::pair<int, int>>;
const Signature Star2 = {{-4, 0}, {4, 0}, {0, -2}, {0, 2}, {-4, -2}, {4, 2}, {-4, 2}, {4, -2}};
const Signature Diamond3 = {{-6, 0}, {6, 0}, {0, -3}, {0, 3}, {-3, -1}, {3, 2}};
const Signature Cross4 = {{-8, -4}, {8, 4}, {-8, 4}, {8, -4}, {-4, -2}, {4, 2}};

// Whether the symbol stands at a world point of the plot's world.
bool SymbolAt(const Signature& s, Real x, Real y) {
  using namespace GraphKit::Kit;
  GraphKit::SelectWorld(2);
  const GraphKit::Raster::Rect box = Kit().AxisBox;
  const int px = ToPixel(MapX(x, box)), py = ToPixel(MapY(y, box));
  for (auto [dx, dy] : s)
    if (!Screen().Pixels.Get(px + dx, py + dy)) return false;
  return true;
}

class ApproximationPlot : public InScratchDir {
 protected:
  // Twenty measurements over -9.5..9.5 whose world holds (0, 0) away from every line of them,
  // and two fit files under out/: 703 with 20 pairs, 706 with 10.
  void SetUp() override {
    std::vector<std::string> data, fit3, fit6;
    for (int i = 1; i <= 20; ++i) {
      const Real x = i - 10.5;
      Data.push_back({x, i == 1 ? -1.0 : 1 + 0.1 * std::abs(x)});
      data.push_back(PointFileLine(Data.back().X, Data.back().Y));
      Fit3.push_back({x, -0.6 + 0.02 * i});
      fit3.push_back(PointFileLine(Fit3.back().X, Fit3.back().Y));
      if (i <= 10) {
        Fit6.push_back({static_cast<Real>(i), 0.5});
        fit6.push_back(PointFileLine(i, 0.5));
      }
    }
    Dir.Write("7", CrLf(data));
    std::filesystem::create_directory(Dir / "out");
    Dir.Write("out/703", CrLf(fit3));
    Dir.Write("out/706", CrLf(fit6));
  }
  std::vector<GraphKit::PlotPoint> Data, Fit3, Fit6;
};

TEST_F(ApproximationPlot, DataSymbolsAndTheCurvesOfTheFirstTwoPasses) {
  Array<int16_t, 1, 3> fits;
  fits[1] = 3;
  fits[2] = 6;
  fits[3] = 1;  // a third pass is not in the plot (its file does not even exist)
  GraphKit::Kit::Reset();
  ShowApproximationPlot("7", 7, fits, "out/");
  for (const auto& p : Data) EXPECT_TRUE(SymbolAt(Star2, p.X, p.Y)) << "data at " << p.X;
  // Each curve from its second pair on.
  for (std::size_t i = 1; i < Fit3.size(); ++i)
    EXPECT_TRUE(SymbolAt(Diamond3, Fit3[i].X, Fit3[i].Y)) << "curve 1 at " << Fit3[i].X;
  EXPECT_FALSE(SymbolAt(Diamond3, Fit3[0].X, Fit3[0].Y));
  for (std::size_t i = 1; i < Fit6.size(); ++i)
    EXPECT_TRUE(SymbolAt(Cross4, Fit6[i].X, Fit6[i].Y)) << "curve 2 at " << Fit6[i].X;
  // No pair that the file did not give: the empty entries of the list would stand at (0, 0).
  EXPECT_FALSE(SymbolAt(Cross4, 0, 0));
  EXPECT_FALSE(SymbolAt(Cross4, Fit3[5].X, Fit3[5].Y)) << "curves swapped";
}

// One pass only: the second curve is the measurements again, also under a prefix (where the
// file "prefix + variant" does not exist).
TEST_F(ApproximationPlot, OnePassDrawsTheMeasurementsAsTheSecondCurve) {
  Array<int16_t, 1, 3> fits;
  fits[1] = 3;
  GraphKit::Kit::Reset();
  ShowApproximationPlot("7", 7, fits, "out/");
  for (std::size_t i = 1; i < Data.size(); ++i)
    EXPECT_TRUE(SymbolAt(Cross4, Data[i].X, Data[i].Y)) << "curve 2 at " << Data[i].X;
}

// A variant file whose y values do not spread, or with one pair, gives a world all the same
// (the kit refuses to fit one to them); the constant data are drawn.
TEST_F(ApproximationPlot, DataWithoutSpreadStillDraws) {
  GTEST_FLAG_SET(death_test_style, "fast");
  struct Case {
    std::string Data;
    bool Drawn;
  };
  for (const Case& c :
       {Case{CrLf({" 1.0 2.0", " 2.0 2.0", " 3.0 2.0"}), true}, Case{CrLf({" 1.0 2.0"}), false}}) {
    Dir.Write("8", c.Data);
    Array<int16_t, 1, 3> fits;
    EXPECT_EXIT(
        {
          GraphKit::Kit::Reset();
          ShowApproximationPlot("8", 8, fits, "");
          std::exit(!c.Drawn || SymbolAt(Star2, 1.0, 2.0) ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

}  // namespace
