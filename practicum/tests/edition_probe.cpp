// A second edition of the practicum for the tests: other texts and widths, and hooks that mark
// where they run, so that the points where an edition differs are seen to take effect.
#include <string>

#include "console/console.h"
#include "ioerrors/io_errors.h"
#include "practicum/practicum.h"
#include "runtime/cp866.h"
#include "runtime/number_format.h"

namespace {

using namespace Practicum;

constexpr std::string_view AdviceTail[] = {"(probe advice 1)", "(probe advice 2)"};
constexpr std::string_view Closing[] = {"(probe closing)"};

void Mark(const std::string& text) {
  Console::WriteLn("[" + text + "]");
}

}  // namespace

int main() {
  static const Edition probe{
      .TitleText = "               P R O B E   E D I T I O N        ",
      .IOCheck = IOErrors::IOCheck,
      .SigmaLabel = "Sigma = ",
      .DeviationWidth = 11,
      .TableRowEnd = "    !",
      .Stage1AdviceTail = AdviceTail,
      .Stage2Closing = Closing,
      .AfterFamilyChosen = [](State& s) { Mark("family " + FormatInt(s.NumFit)); },
      .FittedPoint = [](State&, Real x, Real) { Mark("point " + FormatFixed(x, 0, 1)); },
      .TableRow = [](State&, const DeviatRec& row) { Mark("row " + row.FitNameRec); },
      .AfterPass = [](State&) { Mark("pass"); },
      .AfterStage = [](State&, int stage) { Mark("stage " + FormatInt(stage)); },
  };
  Run(probe);
}
