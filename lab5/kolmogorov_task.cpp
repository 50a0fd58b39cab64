// Task 1 of work 5: the student sets the sample size, simulates a sample of a law chosen by a
// bare digit, looks at its pictures and reads the Kolmogorov statistic of four hypotheses.
#include <string>

#include "console/console.h"
#include "graphsession/graphsession.h"
#include "lab5/kolmogorov.h"
#include "lab5/plots.h"
#include "lab5/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/number_format.h"
#include "textmenu/read_key_code.h"
#include "textmenu/text_menu.h"

namespace {

// Esc is turned into this item as well, so the task's loop has one end condition.
constexpr int ExitItem = 7;

// Program-wide: a sample exists once the first simulation is done.
bool Simulated = false;
// The size the sample was simulated with: the tests use it, whatever size is set afterwards.
int SimulatedSize = 0;

// This and the next two start afresh at each entry to the task; the sample, its bins and Simulated
// outlive it, so an earlier sample can still be tested.
int16_t SampleSize = 200;
int16_t GenCode = 1;
int Selection = 1;
LabKit::Sample X;
Kolmogorov::Bounds B;
Kolmogorov::Counts BinCounts;
Real H = 0;

std::string Text(std::string_view s) {
  return std::string(s);
}

// Also cuts a longer text. CP866 has one byte per character, so the width is in screen columns.
std::string Padded(std::string_view s, int width) {
  std::string out(s);
  out.resize(static_cast<std::size_t>(width), ' ');
  return out;
}

std::string Repeated(std::string_view s, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += s;
  return out;
}

void FrameLine(std::string_view inner) {
  Console::WriteLn(Text(" ║"_cp866) + Padded(inner, 75) + Text("║"_cp866));
}

// Redraws everything from a cleared screen, which also wipes the statistics printed for the
// previous sample.
void TaskOneScreen() {
  Console::ClrScr();
  Console::WriteLn(Text(" ╔"_cp866) + Repeated("═"_cp866, 75) + Text("╗"_cp866));
  FrameLine("          Задание 1: проверка гипотез о законе распределения выборки       "_cp866);
  FrameLine("                            ( критерий Колмогорова )                       "_cp866);
  FrameLine("");
  FrameLine("   Пункт меню - стрелками и <Enter> или его цифрой;  <Esc> - конец задания"_cp866);
  Console::WriteLn(Text(" ╚"_cp866) + Repeated("═"_cp866, 75) + Text("╝"_cp866));
  const std::string separator = Text("├"_cp866) + Repeated("─"_cp866, 78) + Text("┤ "_cp866);
  Console::GotoXY(1, 13);
  Console::Write(separator);
  Console::GotoXY(1, 22);
  Console::Write(separator);
  Console::GotoXY(7, 14);
  Console::Write("Проверка гипотезы о "_cp866);
  Console::GotoXY(47, 14);
  Console::Write("Вычисленное"_cp866);
  Console::GotoXY(47, 15);
  Console::Write("значение"_cp866);
  Console::GotoXY(47, 16);
  Console::Write("статистики"_cp866);
  Console::GotoXY(47, 17);
  Console::Write("Колмогорова"_cp866);
  Console::GotoXY(50, 11);
  Console::Write(FormatInt(SampleSize, 3));
  Console::GotoXY(50, 12);
  Console::Write(FormatInt(GenCode));
}

TextMenu::MenuLayout Menu() {
  TextMenu::MenuLayout m;
  m.FrameX = 2;
  m.FrameY = 9;
  m.ItemDX = 5;
  m.ItemDY = 2;
  m.Width = 78;
  m.Height = 15;
  m.BarWidth = 35;
  m.TitleAttr = 15;
  m.FrameAttr = 7;
  m.BarAttr = 112;
  m.TextAttr = 7;
  m.HotAttr = 15;
  m.HelpHotAttr = 7;
  m.Items =
      "1. Размер выборки(от 50 до 200)!2. Моделирование!3.  экспоненциальном распределении!"
      "4.  распределении Коши!5.  равномерном распределении!6.  нормальном распределении!"
      "7.  Выход из работы"_cp866;
  m.Title = "Ваши возможности"_cp866;
  m.FrameStyle = 3;
  // With FrameY 9 and ItemDY 2 these offsets match the rows printed on elsewhere: 9 + 2 + 0 = 11
  // for the size, 12 for the law, 18 to 21 for the four statistics. Moving an item means moving
  // those outputs too.
  const int rows[] = {0, 1, 7, 8, 9, 10, 12};
  for (int i = 1; i <= 7; ++i) {
    m.ItemX[i] = 0;
    m.ItemY[i] = rows[i - 1];
    m.HotPos[i] = 1;
  }
  m.HotKeys = "1234567";
  // The arrows are the characters 24 and 25 of the screen.
  m.HelpText = Text("Используйте стрелки "_cp866) + Text("\x18-\x19") +
               Text(" для передвижения и клавишу <Ehter> для выбора"_cp866);
  m.SaveUnder = false;
  m.WithFrame = true;
  m.WithHelp = true;
  m.ClearWindow = false;
  return m;
}

// The padding overwrites what the bottom row held before. ClearStatus blanks 65 columns, enough
// for the message, which ends at column 17 with the larger lead (5 + 12).
void StatusLine(int lead, int length) {
  Console::GotoXY(1, 25);
  Console::Write(Padded(
      std::string(static_cast<std::size_t>(lead), ' ') + Text("Минуточку..."_cp866), length));
}

void ClearStatus() {
  Console::GotoXY(1, 25);
  Console::Write(std::string(65, ' '));
}

// Changes only the size of the next simulation; the sample in X stays as it is. The field reopens
// until the number is in 50..200, both limits included.
void EditSampleSize() {
  do {
    Console::GotoXY(50, 11);
    TextMenu::EditInteger(3, SampleSize);
  } while (SampleSize > 200 || SampleSize < 50);
}

// Needs X sorted and H, B and BinCounts filled. The second wait holds the histogram on screen
// until Enter, before graphics mode is left.
void ShowPlots(int n) {
  GraphKit::InitGraphic();
  Plots::DistributionFunction(X, n, H);
  LabKit::WaitForEnter();
  Plots::Histogram(X, n, B, H, BinCounts, Kolmogorov::BinCount);
  LabKit::WaitForEnter();
  GraphKit::LeaveGraphic();
}

void Simulate() {
  Console::GotoXY(6, 12);
  Console::Write(" Введите цифру из [1,2,3,4]    "_cp866);
  do {
    Console::GotoXY(50, 12);
    TextMenu::EditInteger(1, GenCode);
  } while (GenCode < 1 || GenCode > 4);
  StatusLine(3, 74);
  const int n = SampleSize;
  for (int i = 1; i <= n; ++i) X[i] = Kolmogorov::Draw(GenCode);
  // MakeBounds takes X[1] and X[n] as the extremes and Lambda takes i / n as the share of values
  // up to X[i], so both depend on this order.
  LabKit::SortSample(X, n);
  H = Kolmogorov::MakeBounds(X, n, Kolmogorov::BinCount, B);
  Kolmogorov::CountBins(X, B, n, Kolmogorov::BinCount, BinCounts);
  ShowPlots(n);
  ClearStatus();
  // The pictures have replaced the text screen, so it is built again, now with the new law's code.
  TaskOneScreen();
  Simulated = true;
  SimulatedSize = n;
}

// Reached only before the first simulation, so the box cannot cover a statistic already printed on
// rows 18 to 21.
void NoSampleWarning() {
  TextMenu::Beep();
  const std::string_view box[] = {
      "╔════════════════════════════════════════════════════════╗ "_cp866,
      "║    Сначала необходимо провести моделирование для       ║ "_cp866,
      "║    получения выборки ! Вернитесь к п.2. Нажмите ESC    ║ "_cp866,
      "╚════════════════════════════════════════════════════════╝ "_cp866};
  for (int i = 0; i < 4; ++i) TextMenu::WriteColored(box[i], 57, 15, 5, 18 + i);
  // Other keys are read and dropped, so the box stays until Esc.
  while (KeyCodes::ReadKeyCode() != KeyCodes::Esc) {
  }
  // The task's loop copies this into menu.Selected on its next turn, so the menu reopens on the
  // simulation item.
  Selection = 2;
  // 59 blanks match a box line: 56 inside, two borders and a trailing space.
  for (int row = 18; row <= 21; ++row) TextMenu::WriteColored(std::string(59, ' '), 16, 15, 5, row);
}

void TestHypothesis(int type) {
  if (!Simulated) {
    NoSampleWarning();
    return;
  }
  StatusLine(5, 77);
  const Real lambda = Kolmogorov::Lambda(X, SimulatedSize, type);
  // Types 1..4 land on rows 18..21, each beside its own menu item, so results of several
  // hypotheses stay visible together.
  Console::GotoXY(47, type + 17);
  Console::Write(FormatFixed(lambda, 6, 3));
  // A statistic above 1.36 speaks against the hypothesis at the 5 % level; one below it does not
  // contradict the sample.
  const std::string_view critical[] = {"95 % критическая"_cp866, "точка статистики"_cp866,
                                       "   Колмогорова  "_cp866, "   равна 1.36   "_cp866};
  for (int i = 0; i < 4; ++i) TextMenu::WriteColored(critical[i], 16, 15, 60, 18 + i);
  ClearStatus();
}

}  // namespace

void KolmogorovTask() {
  Generator::Randomize();
  SampleSize = 200;
  GenCode = 1;
  Selection = 1;
  TaskOneScreen();
  // Built once; only the selected item changes between turns.
  TextMenu::MenuLayout menu = Menu();
  while (Selection != ExitItem) {
    menu.Selected = Selection;
    const int chosen = TextMenu::PopupMenu(menu);
    // 0 means that no item was chosen, and it ends the task like item 7.
    Selection = chosen == 0 ? ExitItem : chosen;
    // Items 3..6 become hypothesis types 1..4 by subtracting 2: item 5 tests type 3, the uniform
    // law. Item 7 matches no branch and the loop ends.
    if (Selection == 1)
      EditSampleSize();
    else if (Selection == 2)
      Simulate();
    else if (Selection >= 3 && Selection <= 6)
      TestHypothesis(Selection - 2);
  }
  Console::ClrScr();
}
