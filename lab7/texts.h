// The texts of work 7, as the DOS edition wrote them (CP866).
#pragma once

#include <array>
#include <string_view>

#include "runtime/cp866.h"

namespace Lab7Texts {

// CP866 has one byte per character, so the size of each view is also its width on the screen. The
// leading blanks are part of the text and set its indent; changing them moves the line.
inline constexpr std::string_view NotebookLine =
    "     ПОЛУЧЕННЫЕ ДАННЫЕ ЗАНЕСИТЕ В СВОЙ КОНСПЕКТ !!"_cp866;
inline constexpr std::string_view ContinueLine =
    "     Для продолжения работы нажмите клавишу <ВВОД>"_cp866;
inline constexpr std::string_view MethodTitle =
    "         М Е Т О Д  Н А И М Е Н Ь Ш И Х  К В А Д Р А Т О В"_cp866;
inline constexpr std::string_view MenuPrompt = "Введите номер необходимого Вам этапа работы:"_cp866;
// This wording fits input that is not a number, such as "abc", for which ReadInteger returns 106.
// MenuOutOfRange fits a number that reads well but names no stage, such as 7 in a menu of 1 to 5.
inline constexpr std::string_view MenuInputError =
    "     ОШИБКА  ВВОДА ДАННЫХ ! ПОВТОРИТЕ ПОПЫТКУ"_cp866;
inline constexpr std::string_view MenuOutOfRange = "     ВНИМАТЕЛЬНЕЕ ! Повторите ввод..."_cp866;
// The stage titles carry the same numbers as the lines of Menu, and NotBuilt2 and NoStatistic2
// send the user to stages 2 and 1 by number. Renumbering the stages means changing all of these
// together.
inline constexpr std::string_view Stage1Title = "        1. МОДЕЛИРОВАНИЕ ИСХОДНЫХ ДАННЫХ"_cp866;
inline constexpr std::string_view VariantPrompt = "            Введите номер своего варианта"_cp866;
inline constexpr std::string_view SigPrompt1 =
    "Введите среднее кваадратическое отклонение ошибок"_cp866;
// The range is only text: ReadReal accepts values outside it, 0 included, which is the case
// NoStatistic1 speaks of.
inline constexpr std::string_view SigPrompt2 = "измерений  sig  ( 0.5< sig < 2.0 ) "_cp866;
inline constexpr std::string_view Simulating =
    " Моделируется измерения некоторого полинома..... "_cp866;
// The count is written into the text and must agree with NumPoints, as must the step in Note1 and
// the start in Note2 with MeasurementPoints: the last of the 50 points is -2.0 + 49 * 0.08 = 1.92.
inline constexpr std::string_view SimulatedTitle =
    "        Смоделированы 50 следующих измерений:"_cp866;
inline constexpr std::string_view Note1 =
    "    Измерения производятся с шагом по аргументу 0.08"_cp866;
inline constexpr std::string_view Note2 = "    Первое измерение производится в точке t=-2.0"_cp866;
// Note3 to Note5 are one sentence cut at the line ends, with a word hyphenated between Note3 and
// Note4, so they make sense only in this order. Note5 stops at the word for deviation, leaving the
// value of sig to complete it.
inline constexpr std::string_view Note3 =
    "    Ошибки измерений - независимые, гауссовские, центриро-"_cp866;
inline constexpr std::string_view Note4 =
    "    ванные случайные величины с общим средним квадратическим"_cp866;
inline constexpr std::string_view Note5 = "    отклонением"_cp866;
inline constexpr std::string_view Stage2Title =
    "      2. СОСТАВЛЕНИЕ СИСТЕМЫ НОРМАЛЬНЫХ УРАВНЕНИЙ МНК"_cp866;
// The prompt does not mention a limit, but ClampOrder brings an order into 0 to 10, so 15 becomes
// 10 and -3 becomes 0.
inline constexpr std::string_view OrderPrompt =
    " Введите предполагаемый порядок регрессии P1"_cp866;
inline constexpr std::string_view Stage3Title = "      3.  РЕШЕНИЕ СИСТЕМЫ УРАВНЕНИЙ МНК"_cp866;
inline constexpr std::string_view Stage4Title =
    "      4. ПРОВЕРКА ПРАВИЛЬНОСТИ ВЫБОРА ПОРЯДКА МОДЕЛИ "_cp866;
inline constexpr std::string_view DrawConclusion =
    "    Сделайте вывод о правильности выбора порядка !"_cp866;
inline constexpr std::string_view Stage5Title =
    "      5. ОКОНЧАНИЕ РАБОТЫ И ПОДВЕДЕНИЕ ИТОГОВ..."_cp866;
// The verdict for P1 below P. Such a model lacks the leading term, so its residuals hold more than
// noise and F comes out large.
inline constexpr std::string_view Failure = " К СОЖАЛЕНИЮ, ВЫ ПОТЕРПЕЛИ НЕУДАЧУ !"_cp866;
inline constexpr std::string_view YourModelOrder = " Порядок Вашей модели P1= "_cp866;
// Blanks at both ends leave room for the two orders: after YourModelOrder and a 3, this text and a
// 4 complete the sentence "P1= 3 is less than the true order P 4".
inline constexpr std::string_view LessThanTrue = " меньше, чем порядок истинной модели P "_cp866;
inline constexpr std::string_view MustContinue = " Есть необходимость продолжить работу !"_cp866;
inline constexpr std::string_view PressEnterToContinue =
    " Для продолжения работы нажмите на  клавишу <ВВОД>"_cp866;
inline constexpr std::string_view Success = " РАБОТУ МОЖНО ПРИЗНАТЬ УСПЕШНОЙ  !"_cp866;
inline constexpr std::string_view TrueOrder = " Истинный порядок полинома P= "_cp866;
inline constexpr std::string_view TrueVectorOfPolynomial = " Вектор коэффициентов полинома А"_cp866;
inline constexpr std::string_view YourVector = " Вектор коэффициентов Вашей оценки А1"_cp866;
// The coefficient vectors are stored in this order as well, index 0 being the highest power, so
// they can be shown from index 0 up without reversing.
inline constexpr std::string_view FromHighestPower =
    " начиная с коэффициента при старшей степени"_cp866;
inline constexpr std::string_view PressEnterToFinish =
    " Для окончания работы нажмите на <ВВОД>"_cp866;
// The verdict for P1 above P. The surplus leading estimates are then close to 0: a noise-free
// polynomial of order 5 fitted with P1 = 7 gives two of them before its real coefficients.
inline constexpr std::string_view Overshoot =
    " ПЕРЕБОР! Вы получили завышенную оценку порядка"_cp866;
inline constexpr std::string_view YourEstimateOrder = " Порядок Вашей оценки P1= "_cp866;
inline constexpr std::string_view TrueVectorOfRegression = " Вектор коэффициентов регресии А"_cp866;
inline constexpr std::string_view ContinueQuestion =
    " Желаете ли продолжить Ваши исследования ?"_cp866;
// The answer is a number, so a typed word is malformed for ReadInteger, which then leaves 0, the
// same value as "no"; only the return code tells the two apart.
inline constexpr std::string_view YesNoHint = " (да - введите 1, нет - введите 0)"_cp866;
inline constexpr std::string_view ChangeSigQuestion =
    "Желаете ли изменить точность измерений  sig ?"_cp866;
inline constexpr std::string_view WorkDone = "            ВЫПОЛНЕНИЕ   РАБОТЫ   ЗАКОНЧЕНО"_cp866;
inline constexpr std::string_view WishSuccess = "            ЖЕЛАЕМ   ТВОРЧЕСКИХ   УСПЕХОВ !"_cp866;
inline constexpr std::string_view HitEnter = "Hit<Enter> to continue"_cp866;
inline constexpr std::string_view MatrixTitle = " Матрица  системы нормальных уравнений МНК"_cp866;
inline constexpr std::string_view RightSideTitle =
    "Правая часть системы нормальных уравнений МНК"_cp866;
inline constexpr std::string_view FittedOrder = " Порядок аппроксимирующего полинома Р1= "_cp866;
// EstimatesTitle1 breaks off in mid-sentence and EstimatesTitle2 finishes it, so the two belong on
// consecutive lines.
inline constexpr std::string_view EstimatesTitle1 =
    " Вектор оценок коэффициентов полинома, начиная"_cp866;
inline constexpr std::string_view EstimatesTitle2 = " с коэффициента при старшей степени"_cp866;
inline constexpr std::string_view StatisticTitle1 =
    " Значение статистики критерия проверки правильности "_cp866;
// Ends at "P=" with no blank, and StatisticTitle3 starts with two, so the chosen order fits
// between them: "P=4  равно:".
inline constexpr std::string_view StatisticTitle2 = " выбранного Вами порядка полинома P="_cp866;
inline constexpr std::string_view StatisticTitle3 = "  равно:"_cp866;
inline constexpr std::string_view StatisticValue = "                      F="_cp866;
inline constexpr std::string_view Reminder1 =
    " Напомним, что в случае, когда выбранный Вами порядок"_cp866;
inline constexpr std::string_view Reminder2 =
    " полинома совпадает с истинным порядком модели,"_cp866;
// A chi-square variable with one degree of freedom has mean 1, so F should lie around 1 at the
// right order. StatisticF gets there by squaring a standardized residual sum.
inline constexpr std::string_view Reminder3 =
    " статистика критерия F имеет распределение хи-квадрат"_cp866;
inline constexpr std::string_view Reminder4 = " с одной степенью свободы"_cp866;

// Texts of this edition where the DOS one divided by zero.
inline constexpr std::string_view NotBuilt1 = " Система нормальных уравнений не составлена !"_cp866;
// Without stage 2 the matrix is all zeros, and EliminateAndSolve refuses its zero pivot and
// returns false.
inline constexpr std::string_view NotBuilt2 = " Выполните сначала этап 2."_cp866;
// StatisticF measures the residuals in units of sig, so sig = 0 would mean dividing by zero.
// Simulating with sig = 0 is still possible and gives the exact values of the polynomial.
inline constexpr std::string_view NoStatistic1 =
    " При sig = 0 статистика критерия не определена !"_cp866;
inline constexpr std::string_view NoStatistic2 =
    " Повторите моделирование (этап 1) с sig > 0."_cp866;

// The task screen, one line each.
inline constexpr std::array<std::string_view, 10> Task = {
    "         ЗАДАНИЕ:"_cp866,
    "                 1. Провести моделирование измерений"_cp866,
    ""_cp866,
    "                 2. Методом наименьших квадратов построить"_cp866,
    "                    полиномиальную аппроксимацию измеряемой"_cp866,
    "                    зависимости"_cp866,
    ""_cp866,
    "                 3. С помощью критерия согласия проверить ги-"_cp866,
    "                    потезу об адекватности найденной аппрок-"_cp866,
    "                    симирующей модели"_cp866,
};
// The stage menu frame, 57 characters a line.
inline constexpr std::array<std::string_view, 12> Menu = {
    "╔══════════════════════════════════════════════════════╗ "_cp866,
    "║    1 - Моделирование исходных данных                 ║ "_cp866,
    "║                                                      ║ "_cp866,
    "║    2 - Составление системы нормальных уравнений МНК  ║ "_cp866,
    "║                                                      ║ "_cp866,
    "║    3 - Вычисление МНК-оценок параметров модели       ║ "_cp866,
    "║                                                      ║ "_cp866,
    "║    4 - Проверка правильности выбора порядка модели   ║ "_cp866,
    "║                                                      ║ "_cp866,
    "║    5 - Окончание работы                              ║ "_cp866,
    "║                                                      ║ "_cp866,
    "╚══════════════════════════════════════════════════════╝ "_cp866,
};

}  // namespace Lab7Texts
