// The approximation practicum: its state and its steps, shared by both editions. Run prints the
// title box and loops over the stages the student chooses; the program leaves through the
// confirmed stage 0 or Abort. Text goes to the console in plain sequential output.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ioerrors/answer.h"
#include "leastsqr/leastsqr.h"
#include "practicum/edition.h"
#include "runtime/pascal_array.h"
#include "runtime/text_file.h"

namespace Practicum {

using namespace LeastSqr;

// One row of the accuracy table. ErrorRec is the fit's result code: a failed fit has no
// deviation of its own and its row says so.
struct DeviatRec {
  std::string FitNameRec;
  int16_t NumTerms = 0;
  Float StandDevRec = 0;
  uint8_t ErrorRec = 0;
};
inline constexpr int DeviatRows = 15;
using DeviatTabl = Array<DeviatRec, 1, DeviatRows>;

// Program state.
extern const Edition* Ed;
extern TNColumnVector XData, YData;
extern int16_t NumPoints, NumTerms;
extern TNRowVector Solution;
extern TNColumnVector YFit, Residual;
extern Float StandardDeviation, Variance;
extern uint8_t Error;
extern FitType Fit;
extern int16_t NumFit, Switch, NumRow, NumVar;
extern DeviatTabl Deviat;
extern bool FlagStep, IOErr;
extern char EndSwitch2, EndSwitch3;
extern TextFile InFile, OutFile;
extern bool OutToScreen;       // the result file is the console (an empty name)
extern std::string OutPrefix;  // the prefix of result-file names, from the file "Rout"
// Set by an edition's hook at the variant step when the stage cannot go on (a stage file that
// cannot be created): GetData returns at once, the stage ends and the stage menu comes back.
extern bool StageAbandoned;

[[noreturn]] void Run(const Edition& edition);

// Main module (main_module.cpp).
void Initialize();
void NumChapter();
void FitData();  // LeastSquares on the program state

// Dialogue (dialogue.cpp).
void IOCheck();
bool ReportIoResult();  // the text edition's check: the message table without the bell
using Answer::Abort;
void ReadNumber(int16_t& value);
char ReadAnswer();

// Variant input and fit settings (variant_input.cpp).
void GetData();
void GetTwoVectorsFromFile();
void NumVariant();
void GetTypeFit();
FitType FitOfMenu(int16_t numFit);

// Result file and report (fit_report.cpp).
std::string ReadPrefix();
void GetOutputFile();
void Results();
void DisplayError();
void CloseOutFile();

// Accuracy table (accuracy_table.cpp).
std::string_view FitName(FitType fit);
std::string DeviationText(const DeviatRec& row, int width);
void TablDeviat();
void WriteTablDev();

}  // namespace Practicum
