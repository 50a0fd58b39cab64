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

using namespace WorkState;
using Screens::BlankLines;
using TypedInput::Rest;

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

void WriteMeasurements() {
  for (int i = 1; i <= PolyRegression::NumPoints; ++i) {
    Console::Write(FormatFixed(Y[i], 8, 3));
    if (i % 10 == 0) Console::WriteLn();
  }
}

// The common ending of stages 1 and 3: the fitted values and the plot.
void PlotEnding(int stage) {
  Screens::NotebookReminder();
  if (stage == 1) {
    // A new simulation discards the student's order (A1[0] stays as it was).
    P1 = 0;
    for (int k = 1; k <= PolyRegression::MaxOrder; ++k) A1[k] = 0;
  }
  PolyRegression::SimulateMeasurements(A1, P1, 0, YF);
  T = PolyRegression::MeasurementPoints();
  Plot::ShowMeasurements(T, Y, YF, stage == 3);
}

void WriteOrder(std::string_view text, int order) {
  Console::Write(text);
  Console::WriteLn(FormatInt(order, 3));
}

void WriteVector(const PolyRegression::Vector& v, int last) {
  for (int k = 0; k <= last; ++k) Console::WriteLn(FormatFixed(v[k], 8, 3));
}

// Both vectors from the highest power down, A1 up to its own last coefficient.
void WriteBothVectors(std::string_view trueTitle, int lastEstimate) {
  Console::WriteLn(trueTitle);
  WriteVector(A, P);
  Console::WriteLn(Lab7Texts::YourVector);
  Console::WriteLn(Lab7Texts::FromHighestPower);
  WriteVector(A1, lastEstimate);
}

int16_t AskYesNo(Rest rest) {
  int16_t answer = 0;
  while (TypedInput::ReadInteger(answer, rest) != 0) {
  }
  return answer;
}

// After the verdict: a new simulation with another sig, or the end of the work.
bool ClosingQuestion() {
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::ChangeSigQuestion);
  Console::WriteLn(Lab7Texts::YesNoHint);
  if (AskYesNo(Rest::Discard) == 1) {
    Simulation();
    return true;
  }
  Screens::ClosingScreen();
  return false;
}

}  // namespace

void Simulation() {
  Console::ClrScr();
  VariantTable::LoadVariantTable();
  Console::WriteLn(Lab7Texts::Stage1Title);
  BlankLines(2);
  A.Fill(0);
  Variant = AskVariant();
  P = VariantTable::Order(Variant);
  BlankLines(1);
  Sig = AskSig();
  PolyRegression::ClampOrder(P);
  if (Sig < 0) Sig = 2.0;
  VariantTable::VariantCoefficients(Variant, A);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Simulating);
  PolyRegression::SimulateMeasurements(A, P, Sig, Y);
  LabKit::ShadeLines(1);
  Console::WriteLn(Lab7Texts::SimulatedTitle);
  Console::WriteLn();
  WriteMeasurements();
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Note1);
  Console::WriteLn(Lab7Texts::Note2);
  Console::WriteLn(Lab7Texts::Note3);
  Console::WriteLn(Lab7Texts::Note4);
  Console::Write(Lab7Texts::Note5);
  Console::WriteLn(FormatFixed(Sig, 8, 3));
  LabKit::ShadeLines(1);
  PlotEnding(1);
}

void NormalEquations() {
  Console::ClrScr();
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Stage2Title);
  BlankLines(2);
  // Any order is taken: the normal equations clamp it to 0..10.
  P1 = AskInteger({Lab7Texts::OrderPrompt}, [](int16_t) { return true; });
  PolyRegression::BuildNormalEquations(Y, P1, M, R);
  Console::WriteLn();
  Screens::NotebookReminder();
}

void Solution() {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage3Title);
  const bool solved = PolyRegression::SolveNormalEquations(M, R, P1, A1);
  Console::WriteLn();
  if (!solved) {
    // No fit to draw: the student is sent to stage 2 first.
    Screens::NotebookReminder();
    return;
  }
  PlotEnding(3);
}

void OrderCheck() {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage4Title);
  PolyRegression::OrderStatistic(Y, A1, P1, Sig);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::DrawConclusion);
  Screens::NotebookReminder();
}

bool Verdict() {
  Console::ClrScr();
  BlankLines(3);
  Console::WriteLn(Lab7Texts::Stage5Title);
  if (P1 < P) {
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::Failure);
    Console::WriteLn();
    WriteOrder(Lab7Texts::YourModelOrder, P1);
    Console::WriteLn(Lab7Texts::LessThanTrue);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::MustContinue);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::PressEnterToContinue);
    LabKit::WaitForEnter();
    return true;
  }
  if (P1 == P) {
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::Success);
    Console::WriteLn();
    WriteOrder(Lab7Texts::TrueOrder, P);
    WriteBothVectors(Lab7Texts::TrueVectorOfPolynomial, P);
    Console::WriteLn();
    Console::WriteLn(Lab7Texts::PressEnterToFinish);
    LabKit::WaitForEnter();
    return ClosingQuestion();
  }
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::Overshoot);
  WriteOrder(Lab7Texts::TrueOrder, P);
  WriteOrder(Lab7Texts::YourEstimateOrder, P1);
  WriteBothVectors(Lab7Texts::TrueVectorOfRegression, P1);
  Console::WriteLn();
  Console::WriteLn(Lab7Texts::ContinueQuestion);
  Console::WriteLn(Lab7Texts::YesNoHint);
  if (AskYesNo(Rest::Keep) == 1) return true;
  return ClosingQuestion();
}

}  // namespace Stages
