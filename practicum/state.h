// What the practicum remembers from one step to the next. Run owns the one instance for the
// whole work and hands it to every step and to the edition's hooks; a fresh State is the
// program as it starts.
#pragma once

#include <cstdint>
#include <string>

#include "leastsqr/leastsqr.h"
#include "practicum/edition.h"
#include "runtime/pascal_array.h"
#include "runtime/text_file.h"

namespace Practicum {

// The least-squares unit's types that the state and the steps' declarations are made of.
using LeastSqr::FitType;
using LeastSqr::Float;
using LeastSqr::TNColumnVector;
using LeastSqr::TNRowVector;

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

struct State {
  explicit State(const Edition& edition) : Ed(edition) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  const Edition& Ed;  // the edition that runs

  // The stage menu's answer, the variant and its measurements. FlagStep is true until the
  // first fit: later passes keep the variant and its data.
  int16_t Switch = 0, NumVar = 0;
  bool FlagStep = true;
  TextFile InFile;
  std::string DataFileName;  // the variant as typed, the name InFile was opened by
  TNColumnVector XData, YData;
  int16_t NumPoints = 0;

  // The fit: the family (its menu number and type), the number of terms and what
  // LeastSquares gives back.
  int16_t NumFit = 0;
  FitType Fit = LeastSqr::Expo;
  int16_t NumTerms = 0;
  TNRowVector Solution;
  TNColumnVector YFit, Residual;
  Float StandardDeviation = 0, Variance = 0;
  uint8_t Error = 0;

  // The accuracy table of stages 1 and 3 and the number of its rows so far.
  DeviatTabl Deviat;
  int16_t NumRow = 0;

  // The stage-2 result file: OutToScreen when its name is empty (the console), OutPrefix the
  // first line of the file "Rout" put before every name.
  TextFile OutFile;
  bool OutToScreen = false;
  std::string OutPrefix;

  // The last answers: a refused input (IOErr), another stage-2 pass, a satisfied stage 3.
  bool IOErr = false;
  char EndSwitch2 = 0, EndSwitch3 = 0;
  // Set by an edition's hook when the stage cannot go on: at the variant step (a stage file
  // that cannot be created) GetData returns at once; during a stage-2 pass (a stage file that
  // cannot be written) the report asks no more and the pass is the last. The stage ends, the
  // stage menu comes back.
  bool StageAbandoned = false;

  // The graphics edition's: the results file of the running stage (its name, and the code of
  // the first write into it that failed), the families of the stage-2 passes for the plot (0
  // where no pass was made) and the key that opened the last picture (upper case).
  TextFile StageFile;
  std::string StageName;
  int StageWriteCode = 0;
  Array<int16_t, 1, 3> StageFits;
  int16_t StagePass = 0;
  char Key = 0;
};

}  // namespace Practicum
