/*
 * Repeats series of simulated trials until the student accepts the accuracy, then writes the final
 * estimates. Control and data meet in shared state: the dialogues store the next series size in
 * Work::TrialCount, and the estimates are read back from Series. The caller must therefore set up
 * Work before calling TrialDialogue.
 */
#include "lab1/accuracy.h"

#include "lab1/answers.h"
#include "lab1/lines.h"
#include "lab1/reliability.h"
#include "lab1/trial_series.h"
#include "lab1/work_state.h"
#include "runtime/cp866.h"

namespace Accuracy {

namespace {

int32_t Answer = 0;
int32_t SureAnswer = 0;

// A yes/no question answered by a number: asked again, with its own lines, until the student
// confirms the answer with anything but 0.
int32_t Question(Answers::Prompt prompt) {
  // The answer itself is not range-checked, so callers decide what other numbers mean. Typing 1,
  // 0, 0, 5 returns 0: the first answer is withdrawn by the 0 after it, the second is confirmed by
  // the 5.
  do {
    for (std::string_view line : prompt) Lines::Text(line);
    Answer = Answers::ReadInteger();
    ConfirmAnswer();
    SureAnswer = Answers::ReadInteger();
  } while (SureAnswer == 0);
  return Answer;
}

bool Positive(int32_t n) {
  return n >= 1;
}

void FinalResults() {
  // The wording follows Work::StageNumber, not the argument of TrialDialogue.
  const std::string_view of = Work::StageNumber == 1 ? "элемента равна"_cp866 : "схемы равна"_cp866;
  Lines::Empty(4);
  Lines::Text("Окончательная оценка вероятности отказа"_cp866);
  Lines::TextReal(of, Series::FailureFreq, 7, 4);
  Lines::Text("Окончательная оценка надежности"_cp866);
  Lines::TextReal(of, Series::ReliabilityEst, 7, 4);
  Lines::TextReal("Статистическая погрешность каждой из оценок равна"_cp866, Series::StatError, 7,
                  3);
}

void ElementDialogue(int32_t stage) {
  for (;;) {
    Series::TrialSeries(stage);
    // Only 1 ends this dialogue; a confirmed 2 counts as no. The scheme questions compare with 0
    // instead, so there a 2 counts as yes.
    if (Question({"Удовлетворяет ли Вас достигнутая точность оценки "_cp866,
                  "(да - введите 1, нет - введите 0) ?"_cp866}) == 1)
      return;
    Work::TrialCount = Answers::AskInteger(
        {"Введите новое число испытаний,"_cp866, "увеличив предыдущее число на 150"_cp866},
        Positive, Answers::PointlessTrials());
  }
}

// The range of N that reaches a required error; a series runs as soon as N is in it.
void AskTrialsForError() {
  const float eps = Answers::AskReal({"Введите требуемую величину погрешности"_cp866},
                                     Reliability::ErrorUsable, Answers::WrongData());
  // The lower bound uses the failure frequency of the latest series, so a series must have run
  // before this is called.
  const int32_t minTrials = Reliability::MinTrials(Series::FailureFreq, eps);
  const int32_t maxTrials = Reliability::MaxTrials(eps);
  Lines::TextInt(" Число испытаний должно быть не меньше, чем"_cp866, minTrials);
  Lines::TextInt(" и не больше, чем"_cp866, maxTrials);
  Lines::Empty(2);
  // Both bounds are inclusive. Positive still refuses 0 when the computed minimum is 0 or less.
  Work::TrialCount = Answers::AskInteger(
      {"Введите необходимое Вам новое число испытаний"_cp866},
      [=](int32_t n) { return n >= minTrials && n <= maxTrials && Positive(n); },
      Answers::WrongData());
}

void SchemeDialogue() {
  for (;;) {
    Series::TrialSeries(2);
    Lines::Empty();
    // SchemeStage clears this flag, so the first series of a stage skips the accuracy question and
    // goes straight to the offer to refine. Later series are asked about first.
    if (Work::PreliminaryDone == 0) {
      Lines::Text("Проведена предварительная оценка надежности"_cp866);
      Work::PreliminaryDone = 1;
    } else if (Question({"Достигнута ли требуемая точность оценки ?"_cp866,
                         "( да - введите 1, нет - введите 0 ) ?"_cp866}) == 0) {
      Work::TrialCount = Answers::AskInteger({"Увеличьте число испытаний на 100"_cp866}, Positive,
                                             Answers::PointlessTrials());
      // Runs the larger series at once, without the offer to refine below.
      continue;
    }
    if (Question({"Желаете ли уточнить оценку надежности"_cp866,
                  "( да - введите 1, нет - введите 0) ?"_cp866}) == 0)
      return;
    AskTrialsForError();
  }
}

}  // namespace

void ConfirmAnswer() {
  Lines::Empty();
  Lines::Text("УВЕРЕНЫ ЛИ ВЫ В ПРАВИЛЬНОСТИ ВАШЕГО РЕШЕНИЯ ?"_cp866);
  Lines::Text("(да - введите 1, нет - введите 0 )"_cp866);
}

void TrialDialogue(int32_t stage) {
  if (stage == 2)
    SchemeDialogue();
  else
    ElementDialogue(stage);
  // Both dialogues return straight after a question, with no new series in between, so these are
  // the figures the student has just judged.
  FinalResults();
}

}  // namespace Accuracy
