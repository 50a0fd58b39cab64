/*
 * Keeps the descriptions of the suite's works in one constant table and hands them out whole or by
 * name. Works gives a reference to the table and FindWork a pointer into it, so neither copies and
 * both results stay valid for the life of the program.
 */
#include "suite/works.h"

#include "runtime/cp866.h"

namespace Suite {

namespace {

constexpr std::string_view NoFiles = "  Файлов не читает и не пишет.\n"_cp866;

// After the three texts come SeedsFromClock, ShowsPictures and, for fitgraph alone,
// StopsOnDamagedFile; a flag or size left out keeps its default from Work.
constexpr std::array<Work, 8> Table = {{
    {"fittext", "аппроксимация методом наименьших квадратов, текстовый вариант"_cp866,
     "  Читает N (файл варианта N, записанный vargen) и Rout (необязательный: его\n"
     "  первая строка ставится перед именем каждого файла результатов).\n"
     "  Пишет файлы результатов этапа 2 под именами, которые вводит студент.\n"_cp866,
     false, false},
    {"fitgraph", "аппроксимация методом наименьших квадратов, с рисунками"_cp866,
     "  Читает N (файл варианта N) и Rout (префикс пути файлов результатов).\n"
     "  Пишет файлы результатов этапа 2 под именами, которые вводит студент, и по\n"
     "  файлу на этап с префиксом из Rout, для варианта 7: 7Deviat (этап 1),\n"
     "  701..706 (этап 2) и 7Att (этап 3); рисунки этапов 1 и 2 читают свои файлы\n"
     "  обратно.\n"_cp866,
     false, true, true},
    {"vargen", "генератор файлов вариантов практикума (для преподавателя)"_cp866,
     "  Пишет N (20 строк \"x y\" варианта N, 1..10) и NIdeal (те же точки без шума).\n"_cp866,
     true, false},
    {"lab1", "работа 1: надежность элемента и схемы"_cp866, NoFiles, false, false},
    {"lab3", "работа 3: идентификация закона распределения, критерий Пирсона"_cp866, NoFiles, true,
     true},
    {"lab5", "работа 5: критерий Колмогорова и критерий омега-квадрат"_cp866, NoFiles, true, true},
    {"lab6", "работа 6: проверка независимости двух выборок"_cp866, NoFiles, true, true},
    {"lab7", "работа 7: выбор порядка регрессии"_cp866, NoFiles, true, true},
}};

}  // namespace

const std::array<Work, 8>& Works() {
  return Table;
}

// The match is exact, case included: "lab1" is found, "Lab1" gives nullptr.
const Work* FindWork(std::string_view name) {
  for (const Work& w : Table)
    if (w.Name == name) return &w;
  return nullptr;
}

}  // namespace Suite
