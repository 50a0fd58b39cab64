// Work 3: identification of the distribution law of a random variable. A sample of the law
// that the variant fixes is simulated and shown with its variational series, characteristics
// and estimates; the histogram half then tests the student's hypotheses on the law.
#include <cstdint>
#include <string>

#include "console/console.h"
#include "lab3/dialogue.h"
#include "lab3/histogram_pass.h"
#include "lab3/sample.h"
#include "lab3/work_state.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/number_format.h"
#include "runtime/run_error.h"
#include "suite/command_line.h"

namespace {

using Work::State;

const int16_t UniformCount = 12;

// Two values at least, so that [xmin, xmax] can be divided, and no more than the sample holds.
constexpr int MinSampleSize = 2;

void VariantAndTopic(State& s) {
  Console::ClrScr();
  Console::WriteLn("Введите номер Вашего варианта"_cp866);
  // A negative variant has no law: asked again, as text that is not a number is.
  do {
    s.Variant = Dialogue::ReadInteger();
  } while (s.Variant < 0);
  Console::WriteLn("              Т Е М А   Р А Б О Т Ы "_cp866);
  Console::WriteLn();
  Console::WriteLn("     Определение закона распределения случайной"_cp866);
  Console::WriteLn("     величины по результатам эксперимента"_cp866);
  Console::WriteLn();
}

void SampleAndSeries(State& s) {
  Console::Write("Введите требуемое число реализаций"_cp866);
  Console::WriteLn("  n  (20< n <200) "_cp866);
  // The prompt's bounds are advice; a size the sample cannot hold or divide is asked again.
  do {
    s.SampleSize = Dialogue::ReadInteger();
  } while (s.SampleSize < MinSampleSize || s.SampleSize > Simulation::Capacity);
  s.Law = Simulation::LawOfVariant(s.Variant);
  Simulation::SimulateSample(s.Law.LawCode, s.SampleSize, UniformCount, s.Law.Mu, s.Law.Sigma,
                             s.Sample);
  Console::WriteLn();
  Console::Write("Смоделирована выборка, состоящая из элементов:"_cp866);
  Dialogue::WriteValues(s.Sample, s.SampleSize);
  Console::WriteLn();
  Console::Write("Для построения вариационного ряда нажмите <ввод>"_cp866);
  LabKit::WaitForEnter();
  Console::WriteLn();
  Console::WriteLn("Вариационный ряд выборки:"_cp866);
  Console::WriteLn();
  Simulation::SortAscending(s.Sample, s.SampleSize);
  Dialogue::WriteValues(s.Sample, s.SampleSize);
  Console::WriteLn();
  Console::WriteLn("Для продолжения работы нажмите <ввод>"_cp866);
  LabKit::WaitForEnter();
  Console::ClrScr();
}

void Characteristics(const State& s) {
  Console::WriteLn();
  Console::WriteLn("     ╔═════════════════════════════════════════════╗"_cp866);
  Console::WriteLn("     ║     Общие характеристики набора реализаций: ║ "_cp866);
  Console::WriteLn();
  Console::WriteLn(std::string("        число реализаций n="_cp866) + FormatInt(s.SampleSize) +
                   std::string(21, ' '));
  Console::WriteLn(std::string("        минимальное значение xmin="_cp866) +
                   FormatFixed(s.Sample[1], 8, 4) + std::string(7, ' '));
  Console::WriteLn(std::string("        максимальное значение xmax="_cp866) +
                   FormatFixed(s.Sample[s.SampleSize], 8, 4));
  Console::WriteLn();
  Console::WriteLn("     ║                                             ║ "_cp866);
  Console::WriteLn("     ╚═════════════════════════════════════════════╝ "_cp866);
  Console::WriteLn();
  Console::WriteLn();
  Dialogue::NotebookReminder();
  Console::WriteLn();
  Console::WriteLn("     ЗАДАНИЕ: найти закон распределения исследуемой"_cp866);
  // The last letter of "известнo" is a Latin "o", as on DOS.
  Console::WriteLn("     случайной величины, если известнo, что он может быть"_cp866);
  Console::WriteLn();
  Console::WriteLn("     - нормальным (гауссовским);"_cp866);
  Console::WriteLn("     - равномерным на некотором интервале;"_cp866);
  Console::WriteLn("     - экспоненциальным."_cp866);
  Console::WriteLn();
  Console::WriteLn("Для вычисления оценок математического ожидания и"_cp866);
  Console::WriteLn("дисперсии нажмите клавишу <ввод>"_cp866);
  LabKit::WaitForEnter();
  Console::ClrScr();
}

void Estimates(State& s) {
  Simulation::EstimateParameters(s.Sample, s.Law.LawCode, s.SampleSize, s.MeanEstimate,
                                 s.SdEstimate);
  const Real varianceEstimate = s.SdEstimate * s.SdEstimate;
  Console::WriteLn();
  Console::WriteLn(std::string("Оценка математического ожидания :"_cp866) +
                   FormatFixed(s.MeanEstimate, 8, 3));
  Console::WriteLn(std::string("Оценка дисперсии:"_cp866) + FormatFixed(varianceEstimate, 8, 3));
  Console::WriteLn(std::string("Оценка среднего квадратического отклонения:"_cp866) +
                   FormatFixed(s.SdEstimate, 8, 3));
  Console::WriteLn();
  Dialogue::NotebookReminder();
  Console::WriteLn();
  Console::WriteLn("Для построения гистограммы нажмите клавишу <ввод>"_cp866);
  LabKit::WaitForEnter();
}

// One pass over a sample size; true when the student wants another sample size.
bool Pass(State& s) {
  SampleAndSeries(s);
  Characteristics(s);
  Estimates(s);
  HistogramPass::HistogramAndTest(s);
  Console::WriteLn("Сделайте окончательный вывод относитедьно закона"_cp866);
  Console::WriteLn("распределения случайной величины!"_cp866);
  Console::WriteLn();
  Console::WriteLn("Желаете ли изменить объем выборки "_cp866);
  Console::WriteLn("(да - введите 1; нет - введите 0) ?"_cp866);
  return Dialogue::ReadReal() == 1.0;
}

void ClosingScreen() {
  Console::ClrScr();
  LabKit::ClosingScreen(11,
                        {"", "    В Ы П О Л Н Е Н И Е    Р А Б О Т Ы    З А К О Н Ч Е Н О"_cp866,
                         "", "              Ж Е Л А Е М      У С П Е Х А !"_cp866, ""},
                        10);
}

}  // namespace

int main(int argc, char** argv) {
  const Suite::Work& work = Suite::TakeArguments(argc, argv, "lab3");
  Console::SetLeastSize(work.LeastColumns, work.LeastRows);
  // Seeded twice, as on DOS; the second seeding is the one in force.
  Generator::Randomize();
  Console::ClrScr();
  Generator::Randomize();
  LabKit::TitleScreen(3);
  State s;
  VariantAndTopic(s);
  s.AnotherHypothesis = 0;
  while (Pass(s)) s.AnotherHypothesis = 0;
  ClosingScreen();
  RunTime::Halt(0);
}
