// Work 1: the experimental determination of reliability. Stage 1 estimates the reliability of
// one element, stage 2 that of a scheme of four elements, each by series of simulated trials.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "lab1/accuracy.h"
#include "lab1/answers.h"
#include "lab1/lines.h"
#include "lab1/reliability.h"
#include "lab1/schemes.h"
#include "lab1/trial_generator.h"
#include "lab1/work_state.h"
#include "runtime/cp866.h"
#include "runtime/run_error.h"
#include "suite/command_line.h"

namespace {

int32_t GroupNumber = 0;
int32_t VariantNumber = 0;
int32_t SchemeNumber = 0;
Reliability::ElementTable ElementFailureTable;
Reliability::Elements ElementReliability;
Reliability::SchemeTable SchemeFailureTable;

void StudentData() {
  Lines::Banner();
  Lines::Text("            ЛАБОРАТОРНАЯ  РАБОТА НОМЕР  1"_cp866);
  Lines::Banner();
  // A negative group, or one so large that the generator state leaves the 32-bit range, would
  // make every trial fail.
  GroupNumber = Answers::AskInteger(
      {"Введите номеp Вашей гpуппы (без номеpа факультета)"_cp866},
      [](int32_t g) { return g >= 0 && g <= TrialGenerator::MaxGroupNumber; },
      Answers::WrongData());
  VariantNumber = Answers::AskInteger(
      {"Введите номер Вашего варианта работы"_cp866},
      [](int32_t v) { return v >= 1 && v <= Reliability::VariantCount; }, Answers::WrongData());
}

void StageTitle() {
  Lines::Empty(4);
  Lines::TextInt("            ЭТАП РАБОТЫ НОМЕР"_cp866, Work::StageNumber);
  Lines::Empty(2);
  Lines::Text("            ЭКСПЕРИМЕНТАЛЬНОЕ ОПРЕДЕЛЕНИЕ НАДЕЖНОСТИ"_cp866);
  Lines::Text(Work::StageNumber == 1 ? "                             ЭЛЕМЕНТА"_cp866
                                     : "                             СХЕМЫ"_cp866);
  Lines::Empty(4);
}

void ElementStage() {
  ElementFailureTable = Reliability::ElementFailureTable();
  Work::FailureProb = ElementFailureTable[VariantNumber];
  Work::TrialCount = Answers::AskInteger(
      {"Введите начальное число испытаний"_cp866}, [](int32_t n) { return n >= 1; },
      Answers::PointlessTrials());
  Accuracy::TrialDialogue(Work::StageNumber);
}

void SchemeStage() {
  Work::TrialCount = 100;
  Work::PreliminaryDone = 0;
  SchemeNumber = Answers::AskInteger(
      {"Введите номер варианта схемы"_cp866},
      [](int32_t s) { return s >= 1 && s <= Reliability::SchemeCount; }, Answers::WrongData());
  Schemes::DrawScheme(SchemeNumber);
  Lines::Empty(2);
  Answers::AskReals(
      {"Введите надежности элементов схемы"_cp866, "в порядке их нумерации"_cp866},
      ElementReliability.Items, [](float p) { return p >= 0.0f && p <= 1.0f; },
      Answers::WrongData());
  SchemeFailureTable = Reliability::SchemeFailureTable(ElementReliability);
  Work::FailureProb = SchemeFailureTable[SchemeNumber];
  Accuracy::TrialDialogue(2);
}

// The closing pause takes a blank line; anything else is not run as a command on Linux: the
// pause line is written again and the pause goes on.
void Pause() {
  for (;;) {
    Lines::Text("Pause - Please enter a blank line (to continue) or a DOS command.");
    if (Console::ReadLn().find_first_not_of(' ') == std::string::npos) return;
  }
}

void WorkEnd() {
  Pause();
  Lines::Banner();
  Lines::Text("            ВЫПОЛНЕНИЕ РАБОТЫ ЗАКОНЧЕНО"_cp866);
  Lines::Banner();
  Lines::Text("Stop - Program terminated.");
  RunTime::Halt(0);
}

}  // namespace

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "lab1");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  Console::Start();
  StudentData();
  for (;;) {
    Lines::Text("Введите номер выполняемого этапа работы"_cp866);
    Work::StageNumber = Answers::ReadInteger();
    StageTitle();
    TrialGenerator::Start(GroupNumber);
    if (Work::StageNumber == 2) {
      SchemeStage();
      WorkEnd();
    }
    ElementStage();
    if (Work::StageNumber != 1) WorkEnd();
    Lines::Empty(4);
    Lines::Text("           ВЫПОЛНЕНИЕ ЭТАПА 1 ЗАКОНЧЕНО"_cp866);
    Lines::Empty(4);
  }
}
