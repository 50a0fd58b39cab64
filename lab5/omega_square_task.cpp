// Task 2 of work 5: the omega-square test of homogeneity of two normal samples, as a line
// dialogue: 2a two standard normal samples, 2b the second one shifted by A until the hypothesis
// is rejected, 2c one common size and a small shift, a wrong acceptance turned into a right
// rejection by a larger size.
#include <cstdint>
#include <string_view>

#include "console/console.h"
#include "lab5/omega_square.h"
#include "lab5/tasks.h"
#include "labkit/labkit.h"
#include "runtime/cp866.h"
#include "runtime/generator.h"
#include "runtime/number_format.h"
#include "textmenu/read_key_code.h"

namespace {

// Two values are needed for the statistic's variance, and the rank tables hold 400.
constexpr int MinSize = 2;
constexpr int MaxSize = OmegaSquare::MaxRankedSize;

LabKit::Sample X1, X2, Y, Z1, Z2;

void Lines(std::initializer_list<std::string_view> lines) {
  for (const std::string_view line : lines) Console::WriteLn(line);
}

// A size the statistic cannot take, like text that is no number, has the prompt again.
int ReadSize(std::string_view prompt) {
  return LabKit::AskWholeNumber(prompt, MinSize, MaxSize);
}

void Fill(LabKit::Sample& s, int n, Real mean) {
  for (int i = 1; i <= n; ++i) s[i] = LabKit::NormalRandom(mean, 1.0);
}

void Test(LabKit::Sample& a, int na, LabKit::Sample& b, int nb) {
  const Real z = OmegaSquare::Test(a, na, b, nb);
  Console::Write("Вычисленное значение статистики критерия омега-квадрат = "_cp866);
  Console::WriteLn(FormatFixed(z, 7, 3));
}

// Keys typed ahead are dropped first, so that a stray key cannot answer; "n" or "N" is no,
// every other key yes.
bool AnswerYes(std::string_view question) {
  while (Console::KeyPressed()) Console::ReadKey();
  Console::WriteLn(question);
  const uint8_t key = KeyCodes::ReadKeyCode();
  return key != 'n' && key != 'N';
}

}  // namespace

void OmegaSquareTask() {
  Lines({" Задание 2: проверка гипотезы  об однородности 2-х выборок"_cp866,
         "                ( критерий омега-квадрат)"_cp866});
  Generator::Randomize();

  Lines({"", "                ЗАДАНИЕ 2a"_cp866, "",
         "Моделируются две выборки нормальных случайных величин"_cp866,
         "          с параметрами (0.0,1.0)"_cp866, ""});
  const int n = ReadSize("Введите объем первой выборки от 50 до 200"_cp866);
  Fill(X1, n, 0.0);
  Console::WriteLn();
  const int m = ReadSize("Введите объем второй выборки от 50 до 200"_cp866);
  Fill(X2, m, 0.0);
  Console::WriteLn();
  Test(X1, n, X2, m);
  Lines({"", "95% критическая точка распределения омега-квадрат      = 0.46"_cp866,
         "            СДЕЛАЙТЕ ВЫВОД !!!"_cp866, ""});

  Lines({"            ЗАДАНИЕ 2б"_cp866, "", " Первая выборка осталась  прежней. "_cp866,
         " Измените математическое ожидание (параметр А) второй выборки "_cp866,
         " так, чтобы гипотеза  об однородности была отвергнута."_cp866, ""});
  do {
    const Real a = LabKit::AskReal("Введите параметр А для второй выборки"_cp866);
    Fill(Y, m, a);
    Console::WriteLn();
    Test(X1, n, Y, m);
    Console::WriteLn();
  } while (AnswerYes("           Будете ли изменять параметр А ? [Y/N]"_cp866));

  Lines({"               ЗАДАНИЕ 2в"_cp866, "",
         "Подберите А (такое,что 0.2<│А│<0.5) и числа N1 < N2 так, "_cp866,
         "чтобы гипотеза об однородности при уровне значимости 0.05 "_cp866,
         "и объеме выборок N1  была бы принята (ошибочно!),"_cp866,
         "а затем при объеме N2 была отвергнута (справедливо!)."_cp866});
  do {
    Console::WriteLn();
    const int size =
        ReadSize("Введите объем первой выбoрки (объем второй выборки такой же) от 50 до 200"_cp866);
    Fill(Z1, size, 0.0);
    Console::WriteLn();
    do {
      const Real a = LabKit::AskReal("Введите параметр А второй выборки"_cp866);
      Fill(Z2, size, a);
      Test(Z1, size, Z2, size);
    } while (AnswerYes("            Желаете ли изменить параметр А ? [Y/N]"_cp866));
    Console::WriteLn();
  } while (AnswerYes("            Желаете ли изменить объемы выборок? [Y/N]"_cp866));
}
