// The approximation practicum: its steps, shared by both editions. Run prints the title box and
// loops over the stages the student chooses; the program leaves through the confirmed stage 0
// or Abort. Text goes to the console in plain sequential output. Every step works on the
// State that Run owns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ioerrors/answer.h"
#include "practicum/edition.h"
#include "practicum/state.h"

namespace Practicum {

[[noreturn]] void Run(const Edition& edition);

// Main module (main_module.cpp).
void Initialize(State& s);
void NumChapter(State& s);
void FitData(State& s);  // LeastSquares on the state's data

// Dialogue (dialogue.cpp).
void IOCheck(State& s);
bool ReportIOResult();  // the text edition's check: the message table without the bell
using Answer::Abort;
void ReadNumber(int16_t& value);
char ReadAnswer();

// Variant input and fit settings (variant_input.cpp).
void GetData(State& s);
void GetTwoVectorsFromFile(State& s);
void NumVariant(State& s);
void GetTypeFit(State& s);
FitType FitOfMenu(int16_t numFit);

// Result file and report (fit_report.cpp).
std::string ReadPrefix();
void GetOutputFile(State& s);
void Results(State& s);
void DisplayError(State& s);
void CloseOutFile(State& s);

// Accuracy table (accuracy_table.cpp).
std::string_view FitName(FitType fit);
std::string DeviationText(const DeviatRec& row, int width);
void TablDeviat(State& s);
void WriteTablDev(State& s);

}  // namespace Practicum
