#include "fitgraph/graph_edition.h"

#include <cctype>
#include <string>

#include "console/console.h"
#include "fitgraph/pictures.h"
#include "graphsession/graphsession.h"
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

// "Файл ", the name and what became of the file, on one line.
void FileLine(const std::string& name, std::string_view text) {
  Console::Write("Файл "_cp866);
  Console::Write(name);
  Console::WriteLn(text);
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
      FileLine(name, " не удается открыть на запись: этап прерван."_cp866);
      ResetPasses(s);
      s.StageAbandoned = true;
      return;
    }
  }
  s.StageName = name;
  FileLine(name, " открыт на запись"_cp866);
}

// A failure to write the stage file is the stage file's own: it is kept for the close, and the
// pending code that the check of the result file takes next stays as it was.
void StageLine(State& s, std::string_view line) {
  const int pending = IOResult();
  s.StageFile.WriteLn(line);
  const int code = IOResult();
  if (s.StageWriteCode == 0) s.StageWriteCode = code;
  if (pending != 0) SetIOResult(pending);
}

// A stage-2 file that fails ends the stage after this pass: the report of the fit is still
// complete in the result file, but no further pass is asked for.
void FittedPoint(State& s, Real x, Real yFit) {
  StageLine(s, Pictures::PointFileLine(x, yFit));
  if (s.StageWriteCode != 0) s.StageAbandoned = true;
}

void TableRow(State& s, const DeviatRec& row) {
  StageLine(
      s, Pictures::TableFileLine(row.FitNameRec, row.NumTerms, row.StandDevRec, row.ErrorRec == 0));
}

// Closes the stage file; false, after the report, when it is not complete on the disk (a write
// on the way or the close failed): the stage is over and nothing is drawn from that file.
bool CloseStageFile(State& s) {
  s.StageFile.Close();
  const int closed = IOResult();
  const int code = s.StageWriteCode != 0 ? s.StageWriteCode : closed;
  s.StageWriteCode = 0;
  if (code == 0) return true;
  SetIOResult(code);
  IOErrors::IOCheck();
  FileLine(s.StageName, " не удается записать: этап прерван."_cp866);
  return false;
}

void AfterPass(State& s) {
  if (!CloseStageFile(s)) {
    ResetPasses(s);
    s.StageAbandoned = true;
    return;
  }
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
    if (!CloseStageFile(s)) return;
    ShowUntilKey(
        s, [](const State& state) { Pictures::ShowDeviationChart(state.NumVar, state.OutPrefix); });
  } else if (stage == 2) {
    ShowUntilKey(s, [](const State& state) {
      Pictures::ShowApproximationPlot(state.DataFileName, state.NumVar, state.StageFits,
                                      state.OutPrefix);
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
