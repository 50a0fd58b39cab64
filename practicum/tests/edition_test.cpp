// The seams of an edition: texts, widths and hooks of a second edition take effect where the
// graphics edition needs them.
#include <gtest/gtest.h>

#include "testsupport/fittext_fixture.h"

namespace {

using namespace FittextFixture;

TEST(Edition, TextsWidthsAndHooksOfASecondEdition) {
  ProgramRun::ScratchDir dir;
  dir.Write("7", Smooth);
  // After variant 7, six 2s answer the parameter question for stage 1's six families. The seventh
  // 2 picks stage 2, where family 1, file r and two parameters make one pass, and n ends it.
  const auto run = ProgramRun::Run("../tests/edition_probe", dir,
                                   "1\n7\n2\n2\n2\n2\n2\n2\n2\n1\nr\n2\nn3\n1\n2\ny0\ny");
  EXPECT_EQ(run.ExitCode, 0) << run.Errors;
  const std::string& out = run.Output;
  auto has = [&](const std::string& text) {
    EXPECT_NE(out.find(text), std::string::npos) << "missing: " << text << "\n" << out;
  };
  has("     !               P R O B E   E D I T I O N        !\n");
  // The family mark precedes the end-of-reading message because NumVariant calls the hook before
  // any point is read.
  has("    Чебышевская аппроксимация по МНК\n[family 1]\nСчитывание закончено\n");
  has("   Полиномиальная аппроксимация по МНК\n[family 6]\n");
  // Four blanks and the seven characters of 0.18017 fill DeviationWidth, 11, and TableRowEnd
  // follows.
  has("     ! Chebyshev(2 coef.)  !    0.18017    !\n[row Chebyshev]\n"
      "     !   Fourier(2 coef.)  !    4.99417    !\n[row   Fourier]\n");
  has("Для этих двух случаев выполните этап 2 работы.\n(probe advice 1)\n(probe advice 2)\n"
      "[stage 1]\n");
  // An exact count, so a point marked twice or skipped fails too.
  EXPECT_EQ(Count(out, "[point "), 8u);
  has("Еше будете проводить аппроксимацию (Y/N) ?\nN\n\n[pass]\n\n(probe closing)\n[stage 2]\n");
  EXPECT_NE(ResultText(dir.Read("r")).find("Sigma =   0.18017\n"), std::string::npos);
  has("      Chebyshev(2 coef.)  =    0.18017\n\n");
  has("функции. Сделайте соответствующий вывод.\n\n[stage 3]\n");
}

}  // namespace
