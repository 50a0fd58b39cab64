/*
 * Exercises LeastSquares on small tables whose answers can be worked out by hand. Table::Of
 * samples a function at given abscissas, FitTable runs one fit on outputs preset to
 * Fitted::Marker, and the assertions read the returned Fitted. One parameterised suite covers
 * failing inputs and their codes; the other fits recover known parameters, compare families or
 * check the divisor of the standard deviation. Points and coefficients count from 1, so
 * Solution[j] is compared with element j - 1 of a plain array.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "leastsqr/tests/fit_test_data.h"
#include "runtime/cp866.h"

namespace LeastSqr {
namespace {

constexpr Float Pi = 3.14159265358979323846;
const std::initializer_list<Float> OneToEight = {1, 2, 3, 4, 5, 6, 7, 8};

struct CodeCase {
  const char* What;
  Table Data;
  int16_t NumTerms;
  FitType Fit;
  uint8_t Error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// CodeCase; without it a failure would show the raw bytes of the struct.
void PrintTo(const CodeCase& c, std::ostream* os) {
  *os << c.What;
}

class ResultCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ResultCode, FailedFitZeroesSolutionAndLeavesOutputsAlone) {
  const CodeCase& c = GetParam();
  const Fitted r = FitTable(c.Data, c.NumTerms, c.Fit);
  EXPECT_EQ(r.Error, c.Error);
  // The loop runs to TNRowSize, not to NumTerms: a failed fit must clear the whole vector,
  // including terms that were never asked for.
  for (int j = 1; j <= TNRowSize; ++j) EXPECT_EQ(r.Solution[j], 0) << "term " << j;
  EXPECT_EQ(r.StandardDeviation, Fitted::Marker);
  EXPECT_EQ(r.Variance, Fitted::Marker);
  for (int i = 1; i <= c.Data.NumPoints; ++i) {
    EXPECT_EQ(r.YFit[i], Fitted::Marker);
    EXPECT_EQ(r.Residuals[i], Fitted::Marker);
  }
}

// These tables must stay above the INSTANTIATE call that copies them: namespace-scope objects of
// one source file are initialised in order of definition.
const Table Line = Table::Of({1, 2, 3, 4}, [](Float x) { return 2 * x + 1; });
const Table OnePoint = Table::Of({1}, [](Float) { return 5; });
const Table OneYNotPositive = Table::Of({1, 2, 3, 4}, [](Float x) { return x == 3 ? 0 : x; });
const Table MixedX = Table::Of({1, -2, 3}, [](Float x) { return x; });
const Table EqualX = Table::Of({2, 2, 2, 2}, [](Float) { return 1; });
// Pi is rounded, so the sines at its nonzero multiples come out tiny rather than exactly 0. The
// case therefore expects a nearly zero column to count as singular too.
const Table MultiplesOfPi = Table::Of({0, Pi, 2 * Pi, 3 * Pi, 4 * Pi}, [](Float x) { return x; });
// a*ln(b*x) equals a*ln(x) + a*ln(b). With every y at 0 the fit gives a = 0, and then no b can be
// recovered from the second part.
const Table ZeroY = Table::Of({1, 2, 3, 4}, [](Float) { return 0; });
const Table TwoPoints = Table::Of({1, 2}, [](Float x) { return x; });
// The y values are 1e200, 2e200, 5e200 and 4e200, so the third point lies off the line. Each value
// fits a double, but its square, 1e400 or more, does not.
const Table HugeY = Table::Of({1, 2, 3, 4}, [](Float x) { return x == 3 ? 5e200 : x * 1e200; });

// The first cases fix the precedence of the codes: a single point gives TooFewPoints with 1 term,
// but NoTerms with 0 and TooManyTerms with 2. TooManyTerms also stands for data whose signs the
// Power, Expo or Log family cannot take.
INSTANTIATE_TEST_SUITE_P(
    LeastSquares, ResultCode,
    ::testing::Values(
        CodeCase{"one point", OnePoint, 1, User, TooFewPoints},
        CodeCase{"no terms", Line, 0, Poly, NoTerms},
        CodeCase{"negative terms", Line, -1, Fourier, NoTerms},
        CodeCase{"no terms overwrites one point", OnePoint, 0, User, NoTerms},
        CodeCase{"too many terms overwrites one point", OnePoint, 2, User, TooManyTerms},
        CodeCase{"terms = points + 1", Line, 5, User, TooManyTerms},
        // The checks use the caller's count even where the family fixes it at 2.
        CodeCase{"power asked 3 of 2 points", TwoPoints, 3, Power, TooManyTerms},
        CodeCase{"power, one y <= 0", OneYNotPositive, 2, Power, TooManyTerms},
        CodeCase{"expo, one y <= 0", OneYNotPositive, 2, Expo, TooManyTerms},
        CodeCase{"power, x of mixed sign", MixedX, 2, Power, TooManyTerms},
        CodeCase{"log, x of mixed sign", MixedX, 2, Log, TooManyTerms},
        CodeCase{"sine column zero at multiples of pi", MultiplesOfPi, 3, Fourier, SingularSystem},
        CodeCase{"poly, all x equal", EqualX, 2, Poly, SingularSystem},
        CodeCase{"user, all x equal", EqualX, 3, User, SingularSystem},
        CodeCase{"log, first coefficient 0", ZeroY, 2, Log, SingularSystem},
        CodeCase{"squares beyond the reals", HugeY, 2, Poly, SingularSystem}),
    [](const auto& info) {
      // Test names may not hold spaces or punctuation, so only letters and digits are kept: "terms
      // = points + 1" becomes "termspoints1". Two cases that differ only in the dropped characters
      // would get the same name, which GoogleTest rejects.
      std::string name;
      for (const char* p = info.param.What; *p; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
      return name;
    });

TEST(LeastSquares, LogFitRecoversTwoLnThreeX) {
  // Solution[1] is the factor before the logarithm and Solution[2] the one inside it. Here y =
  // 2*ln(x) + 2.197, and exp(2.197 / 2) gives back 3.
  const Table t = Table::Of(OneToEight, [](Float x) { return 2 * std::log(3 * x); });
  const Fitted r = FitTable(t, 2, Log);
  ASSERT_EQ(r.Error, FitOk);
  EXPECT_NEAR(r.Solution[1], 2, 1e-9);
  EXPECT_NEAR(r.Solution[2], 3, 1e-9);
  EXPECT_NEAR(r.StandardDeviation, 0, 1e-9);
}

TEST(LeastSquares, LogFitOfNegativeAbscissasUsesTheirSign) {
  // The argument -4*x is positive at these points: x = -2 gives 0.5*ln(8). In terms of |x| the
  // inner factor is 4, and the negative abscissas turn it into -4.
  const Table t = Table::Of({-1, -2, -3, -4}, [](Float x) { return 0.5 * std::log(-4 * x); });
  const Fitted r = FitTable(t, 2, Log);
  ASSERT_EQ(r.Error, FitOk);
  EXPECT_NEAR(r.Solution[1], 0.5, 1e-9);
  EXPECT_NEAR(r.Solution[2], -4, 1e-9);
}

struct TwoParameterCase {
  FitType Fit;
  Float A, B;
  Float (*Model)(Float x, Float A, Float B);
};

class TwoParameterFamily : public ::testing::TestWithParam<TwoParameterCase> {};

// All-negative data are fitted through the sign of the first point (A < 0). The caller asks
// four terms: the family uses two, and the two others stay 0.
TEST_P(TwoParameterFamily, RecoversBothSignsOfA) {
  const TwoParameterCase& c = GetParam();
  for (Float sign : {1.0, -1.0}) {
    // The sign multiplies A only, so the abscissas stay positive while y changes sign as a whole.
    // Table::Of calls the lambda before it returns, so capturing by reference is enough.
    const Table t =
        Table::Of({0.5, 1, 2, 3, 5, 8}, [&](Float x) { return c.Model(x, sign * c.A, c.B); });
    const Fitted r = FitTable(t, 4, c.Fit);
    ASSERT_EQ(r.Error, FitOk) << "sign " << sign;
    EXPECT_NEAR(r.Solution[1], sign * c.A, 1e-9);
    EXPECT_NEAR(r.Solution[2], c.B, 1e-9);
    for (int j = 3; j <= TNRowSize; ++j) EXPECT_EQ(r.Solution[j], 0);
    // Point 4 is x = 3. The fitted value must be in the units of y, not of its logarithm: for
    // Power with A = 2 it is 2 * 3^1.5, about 10.39.
    EXPECT_NEAR(r.YFit[4], t.Y[4], 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(LeastSquares, TwoParameterFamily,
                         ::testing::Values(TwoParameterCase{Power, 2, 1.5,
                                                            [](Float x, Float A, Float B) {
                                                              return A * std::pow(x, B);
                                                            }},
                                           TwoParameterCase{Expo, 3, -0.5,
                                                            [](Float x, Float A, Float B) {
                                                              return A * std::exp(B * x);
                                                            }}));

// The divisor of the standard deviation is the family's own count, 2, not the caller's.
TEST(LeastSquares, TwoParameterFamilyDividesByTwoTerms) {
  // The bump of 0.2 at x = 4 keeps the exponential from fitting exactly. With a Variance of 0 any
  // divisor would pass the last check.
  const Table t =
      Table::Of(OneToEight, [](Float x) { return std::exp(0.3 * x) + (x == 4 ? 0.2 : 0); });
  const Fitted r = FitTable(t, 5, Expo);
  ASSERT_EQ(r.Error, FitOk);
  EXPECT_GT(r.Variance, 0);
  EXPECT_DOUBLE_EQ(r.StandardDeviation, std::sqrt(r.Variance / (8 - 2)));
}

// The constant fit is the mean; deviations are fitted minus measured, Variance their sum of
// squares, the standard deviation divides by NumPoints - 1.
TEST(LeastSquares, ConstantFitIsTheMean) {
  // The y values 1, 2, 3, 6 have the mean 3. Fitted minus measured gives 2, 1, 0, -3, whose
  // squares add up to 14.
  const Table t = Table::Of({1, 2, 3, 4}, [](Float x) { return x == 4 ? 6 : x; });
  for (FitType fit : {Poly, User, Fourier}) {
    const Fitted r = FitTable(t, 1, fit);
    ASSERT_EQ(r.Error, FitOk) << ModuleName(fit);
    EXPECT_DOUBLE_EQ(r.Solution[1], 3);
    EXPECT_DOUBLE_EQ(r.Residuals[1], 2);
    EXPECT_DOUBLE_EQ(r.Residuals[4], -3);
    EXPECT_DOUBLE_EQ(r.Variance, 14);
    EXPECT_DOUBLE_EQ(r.StandardDeviation, std::sqrt(14.0 / 3));
  }
}

// With all x equal only the constant exists: both polynomial families give the mean.
TEST(LeastSquares, ConstantFitOfEqualAbscissas) {
  const Table t = Table::Of({2, 2, 2}, [](Float) { return 4; });
  for (FitType fit : {Poly, User}) {
    const Fitted r = FitTable(t, 1, fit);
    ASSERT_EQ(r.Error, FitOk);
    EXPECT_DOUBLE_EQ(r.Solution[1], 4);
    // Dividing by the spread of x, which is 0 here, would give a NaN or an infinity; this check
    // catches either in the fitted values.
    EXPECT_TRUE(std::isfinite(r.YFit[1]));
  }
}

TEST(LeastSquares, AsManyTermsAsPointsGiveZeroDeviationExactly) {
  const Table t = Table::Of({0, 1, 2.5, 4, 7}, [](Float x) { return std::sin(x) + x; });
  for (FitType fit : {Poly, User}) {
    const Fitted r = FitTable(t, 5, fit);
    ASSERT_EQ(r.Error, FitOk);
    // Five points less five terms leave a divisor of 0. The deviation must be exactly 0, so it is
    // compared with EXPECT_EQ, while the residuals may carry rounding.
    EXPECT_EQ(r.StandardDeviation, 0);
    for (int i = 1; i <= 5; ++i) EXPECT_NEAR(r.Residuals[i], 0, 1e-9);
  }
}

// The Chebyshev fit reports the coefficients of the powers of x, equal to the direct fit's.
TEST(LeastSquares, ChebyshevAndPowerPolynomialAgree) {
  const Table exact = Table::Of({-1, 0, 1.5, 2, 3, 4.5, 6},
                                [](Float x) { return 1 - 2 * x + 0.5 * x * x - 0.1 * x * x * x; });
  const Fitted cheb = FitTable(exact, 4, Poly);
  ASSERT_EQ(cheb.Error, FitOk);
  const Float expected[] = {1, -2, 0.5, -0.1};
  for (int j = 1; j <= 4; ++j) EXPECT_NEAR(cheb.Solution[j], expected[j - 1], 1e-9);

  // This function is not a polynomial, so every n leaves real residuals and the two families have
  // to agree on the best approximation, not just on an exact one.
  const Table noisy = Table::Of(OneToEight, [](Float x) { return std::cos(x) + 0.3 * x; });
  for (int16_t n = 1; n <= TNRowSize; ++n) {
    const Fitted p = FitTable(noisy, n, Poly), u = FitTable(noisy, n, User);
    ASSERT_EQ(p.Error, FitOk);
    ASSERT_EQ(u.Error, FitOk);
    // The tolerance is about 1e-7 absolute for small coefficients and 1e-7 relative for large
    // ones.
    for (int j = 1; j <= n; ++j)
      EXPECT_NEAR(p.Solution[j], u.Solution[j], 1e-7 * (1 + std::fabs(u.Solution[j])))
          << n << " terms, a" << j - 1;
    EXPECT_NEAR(p.StandardDeviation, u.StandardDeviation, 1e-9);
  }
}

// Basis order: 1, cos x, sin x, cos 2x, sin 2x, cos 3x.
TEST(LeastSquares, FourierBasisOrder) {
  // The six values all differ, so two swapped basis columns would show up as wrong coefficients.
  const Float c[] = {1.5, -2, 0.75, 0.4, -1.1, 0.3};
  auto model = [&](int n) {
    // n is captured by value because the returned lambda outlives the call of model that owns it;
    // c belongs to the test and may be captured by reference.
    return [&, n](Float x) {
      const Float basis[] = {
          1, std::cos(x), std::sin(x), std::cos(2 * x), std::sin(2 * x), std::cos(3 * x)};
      Float s = 0;
      for (int j = 0; j < n; ++j) s += c[j] * basis[j];
      return s;
    };
  };
  // Three terms end on a complete cosine and sine pair, six end on cos 3x without its sine.
  for (int16_t n : {3, 6}) {
    const Table t = Table::Of({0.1, 0.7, 1.3, 2.0, 2.9, 3.7, 4.4, 5.5, 6.1}, model(n));
    const Fitted r = FitTable(t, n, Fourier);
    ASSERT_EQ(r.Error, FitOk);
    for (int j = 1; j <= n; ++j) EXPECT_NEAR(r.Solution[j], c[j - 1], 1e-9) << n << "/" << j;
    EXPECT_NEAR(r.StandardDeviation, 0, 1e-9);
  }
}

TEST(ModuleName, TitlesOfTheSixFamilies) {
  EXPECT_EQ(Cp866::ToUtf8(ModuleName(Poly)), "    Чебышевская аппроксимация по МНК");
  EXPECT_EQ(Cp866::ToUtf8(ModuleName(Log)), "   Логарифмическая аппроксимация по МНК");
  EXPECT_EQ(Cp866::ToUtf8(ModuleName(Expo)), "  Экспоненциальная аппроксимация по МНК");
  // The titles are in CP866, one byte a character, so size() is the printed width. The report in
  // Results frames them with rules of 40 dashes.
  for (FitType fit : {Expo, Fourier, Log, Poly, Power, User})
    EXPECT_LE(ModuleName(fit).size(), 40u);
}

}  // namespace
}  // namespace LeastSqr
