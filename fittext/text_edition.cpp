/*
 * Supplies the one Practicum::Edition value of this program, holding its CP866 texts, table layout
 * settings and I/O check. TextEdition builds it on the first call and hands out the same object by
 * const reference from then on.
 */
#include "fittext/text_edition.h"

#include "practicum/practicum.h"
#include "runtime/cp866.h"

namespace FitText {

using Practicum::Edition;

namespace {

constexpr std::string_view Stage2Closing[] = {
    "    Запомните имена Ваших выходных файлов! Вызвав их,"_cp866,
    "  Вы получите данные для построения графиков:"_cp866,
    "  а) исходных результатов измерений;"_cp866,
    "  б) аппроксимирующей наилучшей (среди рассмотренных)"_cp866,
    "     зависимости и"_cp866,
    "  в) аппроксимирующей наихудшей зависимости."_cp866,
    ""};  // and one more line end

}  // namespace

const Edition& TextEdition() {
  // Being a function-local static, it is initialised once, even when first calls race, and the
  // returned reference stays valid after the call.
  static const Edition text{
      .TitleText = "             П р а к т и к у м                  "_cp866,
      .IOCheck = Practicum::ReportIOResult,
      .SigmaLabel = "Среднеквадратическое отклонение Sigma ="_cp866,
      .DeviationWidth = 14,
      .TableRowEnd = " !",
      .Stage1AdviceTail = {},
      .Stage2Closing = Stage2Closing,
  };
  return text;
}

}  // namespace FitText
