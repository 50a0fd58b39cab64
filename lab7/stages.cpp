#include "lab7/stages.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string_view>

#include "console/console.h"
#include "lab7/plot.h"
#include "lab7/poly_regression.h"
#include "lab7/screens.h"
#include "lab7/texts.h"
#include "lab7/typed_input.h"
#include "lab7/variant_table.h"
#include "lab7/work_state.h"
#include "labkit/labkit.h"
#include "runtime/number_format.h"

namespace Stages {

namespace {

using Screens::BlankLines;
using TypedInput::Rest;
using Work::State;

// The prompt lines, then an integer (the rest of the line stays for the next read). Text that
// is no number, or a number accept refuses, has the prompt lines again: a slip of the finger
// must not end the work.
int16_t AskInteger(std::initializer_list<std::string_view> prompt,
                   const std::function<bool(int16_t)>& accept) {
  for (;;) {
    for (const std::string_view line : prompt) Console::WriteLn(line);
    int16_t value = 0;
    if (TypedInput::ReadInteger(value, Rest::Keep) == 0 && accept(value)) return value;
  }
}

// A variant without a row in the table is asked for again, prompt and all.
int16_t AskVariant() {
  return AskInteger({Lab7Texts::VariantPrompt, ""}, [](int16_t variant) {
    return variant >= 1 && variant <= VariantTable::NumVariants;
  });
}

Real AskSig() {
  Console::WriteLn(Lab7Texts::SigPrompt1);
  Console::WriteLn(Lab7Texts::SigPrompt2);
  Real sig = 0;
  while (TypedInput::ReadReal(sig, Rest::Discard) != 0) {
  }
  return sig;
}

void WriteMeasurements(const State& s) {
  for (int i = 1; i <= PolyRegression::NumPoints; ++i) {
    Console::Write(FormatFixed(s.Y[i], 8, 3));
    if (i % 10 == 0) Console::WriteLn();
  }
}

// The common ending of stages 1 and 3: the fitted values and the plot.
void PlotEnding(State& s, int stage) {
  Screens::NotebookReminder();
  if (stage == 1) {
    // A new simulation discards the student's order (A1[0] stays as it was).
    s.P1 = 0;
    for (int k = 1; k <= PolyRegression::MaxOrder; ++k) s.A1[k] = 0;
  }
  PolyRegression::SimulateMeasurements(s.A1, s.P1, 0, s.YF);
  s.T = PolyRegression::MeasurementPoints();
  Plot::ShowMeasurements(s.T, s.Y, s.YF, stage == 3);
}

void WriteOrder(std::string_view text, int order) {
  Console::Write(text);
  Console::WriteLn(FormatInt(order, 3));
}

void WriteVector(const PolyRegression::Vector& v, int last) {
  for (int k = 0; k <= last; ++k) Console::WriteLn(FormatFixed(v[k], 8, 3));
}

// Both vectors from the highest power down, A1 up to its own last coefficient.
void WriteBothVectors(const State& s, std::string_view trueTitle, int lastEstimate) {
  Console::WriteLn(trueTitle);
  WriteVector(s.A, s.P);
  Console::WriteLn(Lab7Texts::YourVector);
  Console::WriteLn(Lab7Texts::FromHighestPower);
  WriteVector(s.A1, lastEstimate);
}

int16_t AskYesNo(Rest rest) {
  int16_t answer = 0;
  while (TypedInput::ReadInteger(answer, rest) != 0) {
  }
  return answer;
}

// After the verdict: a new simulation with another sig, or the end of the work.
bool ClosingQuestion(State& s) {
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::ChangeSigQuestion);
  Console::WriteLn(Lab7Texts::YesNoHint);
  if (AskYesNo(Rest::Discard) == 1) {
    Simulation(s);
    return true;
  }
  Screens::ClosingScreen();
  return false;
}

}  // namespace

void Simulation(State& s) {
  Console::ClrScr();
  VariantTable::LoadVariantTable();
  Console::WriteLn(Lab7Texts::Stage1Title);
  BlankLines(2);
  s.A.Fill(0);
  s.Variant = AskVariant();
  s.P = VariantTable::Order(s.Variant);
  BlankLines(1);
  s.Sig = AskSig();
  PolyRegression::ClampOrder(s.P);
  if (s.Sig < 0) s.Sig = 2.0;
  VariantTable::VariantCoefficients(s.Variant, s.A);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Simulating);
  PolyRegression::SimulateMeasurements(s.A, s.P, s.Sig, s.Y);
  LabKit::ShadeLines(1);
  Console::WriteLn(Lab7Texts::SimulatedTitle);
  Console::WriteLn();
  WriteMeasurements(s);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Note1);
  Console::WriteLn(Lab7Texts::Note2);
  Console::WriteLn(Lab7Texts::Note3);
  Console::WriteLn(Lab7Texts::Note4);
  Console::Write(Lab7Texts::Note5);
  Console::WriteLn(FormatFixed(s.Sig, 8, 3));
  LabKit::ShadeLines(1);
  PlotEnding(s, 1);
}

void NormalEquations(State& s) {
  Console::ClrScr();
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Stage2Title);
  BlankLines(2);
  // Any order is taken: the normal equations clamp it to 0..10.
  s.P1 = AskInteger({Lab7Texts::OrderPrompt}, [](int16_t) { return true; });
  PolyRegression::BuildNormalEquations(s.Y, s.P1, s.M, s.R);
  Console::WriteLn();
  Screens::NotebookReminder();
}

void Solution(State& s) {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage3Title);
  const bool solved = PolyRegression::SolveNormalEquations(s.M, s.R, s.P1, s.A1);
  Console::WriteLn();
  if (!solved) {
    // No fit to draw: the student is sent to stage 2 first.
    Screens::NotebookReminder();
    return;
  }
  PlotEnding(s, 3);
}

void OrderCheck(State& s) {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage4Title);
  PolyRegression::OrderStatistic(s.Y, s.A1, s.P1, s.Sig);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::DrawConclusion);
  Screens::NotebookReminder();
}

bool Verdict(State& s) {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage5Title);
  if (s.P1 < s.P) {
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::Failure);
    Console::WriteLn();
    WriteOrder(Lab7Texts::YourModelOrder, s.P1);
    Console::WriteLn(Lab7Texts::LessThanTrue);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::MustContinue);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::PressEnterToContinue);
    LabKit::WaitForEnter();
    return true;
  }
  if (s.P1 == s.P) {
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::Success);
    Console::WriteLn();
    WriteOrder(Lab7Texts::TrueOrder, s.P);
    WriteBothVectors(s, Lab7Texts::TrueVectorOfPolynomial, s.P);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::PressEnterToFinish);
    LabKit::WaitForEnter();
    return ClosingQuestion(s);
  }
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Overshoot);
  WriteOrder(Lab7Texts::TrueOrder, s.P);
  WriteOrder(Lab7Texts::YourEstimateOrder, s.P1);
  WriteBothVectors(s, Lab7Texts::TrueVectorOfRegression, s.P1);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::ContinueQuestion);
  Console::WriteLn(Lab7Texts::YesNoHint);
  if (AskYesNo(Rest::Keep) == 1) return true;
  return ClosingQuestion(s);
}

}  // namespace Stages
