#include "fitgraph/graph_edition.h"

#include <cctype>
#include <string>

#include "console/console.h"
#include "fitgraph/pictures.h"
#include "graphkit/graphkit.h"
#include "ioerrors/io_errors.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/io_result.h"
#include "runtime/number_format.h"

namespace FitGraph {

using namespace Practicum;

namespace {

constexpr std::string_view Stage1AdviceTail[] = {
    "( Ваша диаграмма, по-видимому, будет аналогична той,"_cp866,
    "которую Вы увидите сейчас, если нажмете любую клавишу )."_cp866, ""};

constexpr std::string_view Stage2Closing[] = {
    "    Запишите имена Ваших выходных файлов! Вызвав их,"_cp866,
    "  Вы получите данные для построения графиков:"_cp866,
    "  а) исходных результатов измерений;"_cp866,
    "  б) аппроксимирующей наилучшей (среди рассмотренных)"_cp866,
    "     зависимости; "_cp866,
    "  в) аппроксимирующей наихудшей зависимости."_cp866,
    ""_cp866,
    "    Если неясностей не осталось, нажмите любую клавишу"_cp866,
    "  и посмотрите качественную картину результатов Вашего"_cp866,
    "  выбора."_cp866,
    ""_cp866,
    "    Для дальнейшего продолжения работы Вам останется"_cp866,
    "  опять нажать любую клавишу ( Press any key to continue )."_cp866};

void ResetPasses(State& s) {
  s.StageFits.Fill(0);
  s.StagePass = 0;
}

// The stage file of this variant step, empty when the stage has none to open now.
std::string StageFileName(const State& s) {
  if (s.Switch == 1 && s.NumFit == 1) return FormatInt(s.NumVar) + "Deviat";
  if (s.Switch == 2) return FormatInt(100LL * s.NumVar + s.NumFit);
  if (s.Switch == 3 && s.NumRow == 0) return FormatInt(s.NumVar) + "Att";
  return {};
}

void AfterFamilyChosen(State& s) {
  s.OutPrefix = ReadPrefix();
  const std::string part = StageFileName(s);
  if (part.empty()) return;
  const std::string name = s.OutPrefix + part;
  // A creation that keeps failing (a prefix naming a missing directory) would ask for ever:
  // after a few attempts the stage is given up and the stage menu comes back.
  for (int attempt = 1;; ++attempt) {
    s.StageFile.Rewrite(name);
    if (!IOErrors::IOCheck()) break;
    if (attempt == StageFileAttempts) {
      Console::Write("Файл "_cp866);
      Console::Write(name);
      Console::WriteLn(" не удается открыть на запись: этап прерван."_cp866);
      ResetPasses(s);
      s.StageAbandoned = true;
      return;
    }
  }
  Console::Write("Файл "_cp866);
  Console::Write(name);
  Console::WriteLn(" открыт на запись"_cp866);
}

void FittedPoint(State& s, Real x, Real yFit) {
  s.StageFile.WriteLn(Pictures::PointFileLine(x, yFit));
}

void TableRow(State& s, const DeviatRec& row) {
  s.StageFile.WriteLn(
      Pictures::TableFileLine(row.FitNameRec, row.NumTerms, row.StandDevRec, row.ErrorRec == 0));
}

// The stage file is written through; a failure on the way is reported when it is closed.
void CloseStageFile(State& s) {
  s.StageFile.Close();
  IOErrors::IOCheck();
}

void AfterPass(State& s) {
  CloseStageFile(s);
  ++s.StagePass;
  // Room for three passes; later ones are made as usual and are not in the plot.
  if (s.StagePass <= 3) s.StageFits[s.StagePass] = s.NumFit;
}

// The key that opens a picture; an extended key is taken whole, so that its second half does
// not close the picture at once.
void ReadPictureKey(State& s) {
  char key = Console::ReadKey();
  if (key == 0) Console::ReadKey();
  s.Key = static_cast<char>(std::toupper(static_cast<unsigned char>(key)));
}

// The picture stays until a key is available; that key is not read: it is the first one the
// next prompt gets.
void ShowUntilKey(State& s, void (*draw)(const State& s)) {
  ReadPictureKey(s);
  GraphKit::InitGraphic();
  draw(s);
  Console::WaitKey();
  GraphKit::LeaveGraphic();
}

void AfterStage(State& s, int stage) {
  if (stage == 1) {
    CloseStageFile(s);
    ShowUntilKey(s, [](const State& s) { Pictures::ShowDeviationChart(s.NumVar, s.OutPrefix); });
  } else if (stage == 2) {
    ShowUntilKey(s, [](const State& s) {
      Pictures::ShowApproximationPlot(s.NumVar, s.StageFits, s.OutPrefix);
    });
    ResetPasses(s);
  } else if (stage == 3) {
    CloseStageFile(s);
  }
}

}  // namespace

const Edition& GraphEdition() {
  static const Edition graphics{
      .TitleText = "               П Р А К Т И К У М                "_cp866,
      .IOCheck = IOErrors::IOCheck,
      .SigmaLabel = "Среднеквадратическое отклонение Sigma = "_cp866,
      .DeviationWidth = 11,
      .TableRowEnd = "    !",
      .Stage1AdviceTail = Stage1AdviceTail,
      .Stage2Closing = Stage2Closing,
      .AfterFamilyChosen = AfterFamilyChosen,
      .FittedPoint = FittedPoint,
      .TableRow = TableRow,
      .AfterPass = AfterPass,
      .AfterStage = AfterStage,
  };
  return graphics;
}

}  // namespace FitGraph
