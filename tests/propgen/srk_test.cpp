/*
 * Checks the cubic solver against polynomials built from known roots, then the SRK equation of
 * state that rests on such a cubic. The equation is reached by several routes: K-values for a
 * stream, the mixture with its two volumes, fugacity coefficients at a chosen volume, and volume
 * with residual enthalpy. Expected values come from known properties of propane, from
 * thermodynamic identities and from the formulas written out again. Components have to be added
 * before an evaluation, and K-values come back through a fixture member that the next evaluation
 * can overwrite.
 */
#include "propgen/equilibrium/srk.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "component_fixture.h"
#include "propgen/equilibrium/cubic.h"
#include "propgen/equilibrium/k_values.h"

namespace plate {
namespace {

using namespace testing_support;

// Expands (x - a)(x - b)(x - c) with the constant term first, the order SolveCubic takes. Roots 1,
// 2, 3 give {-6, 11, -6, 1}.
CubicEquation WithRoots(double a, double b, double c) { return {-a * b * c, a * b + b * c + a * c, -(a + b + c), 1.0}; }

// Roots are compared index by index, so each case must be written in ascending order. The cases
// cover a root at zero, roots of very different size, a close pair and a triple root, which still
// has to count as three.
TEST(Cubic, FindsThreeRealRootsInOrder) {
  const Array<double, 3> cases[] = {{1, 2, 3}, {-3, -2, -1}, {-5, 0, 7}, {1e-3, 0.02, 25}, {-40, 0.1, 0.2}, {2, 2, 2}};
  for (const Array<double, 3>& roots : cases) {
    const CubicRoots found = SolveCubic(WithRoots(roots(1), roots(2), roots(3)));
    ASSERT_EQ(found.count, 3);
    // The tolerance is absolute near zero and relative for large roots: a root of 25 may be off by
    // 2.6e-9.
    for (Int i = 1; i <= 3; ++i) EXPECT_NEAR(found.roots(i), roots(i), 1e-10 * (1.0 + std::abs(roots(i))));
  }
}

// Each case lists the real root, then the real part and the positive imaginary part of the pair.
// The solver reports a count of 1 but still fills all three places in that order.
TEST(Cubic, FindsOneRealRootAndTheComplexPair) {
  const Array<double, 3> cases[] = {{1, -0.5, 0.75}, {-4, 1, 2},      {0.01, 5, 1},
                                    {30, 0.1, 0.05}, {-0.2, -6, 0.3}, {1, 1, 4}};
  for (const Array<double, 3>& roots : cases) {
    // Holds the squared modulus of the complex pair: -0.5 and 0.75 give 0.25 + 0.5625 = 0.8125.
    const double modulus = Square(roots(2)) + Square(roots(3));
    const CubicRoots found =
        SolveCubic({-roots(1) * modulus, modulus + 2 * roots(1) * roots(2), -roots(1) - 2 * roots(2), 1.0});
    ASSERT_EQ(found.count, 1);
    for (Int i = 1; i <= 3; ++i) EXPECT_NEAR(found.roots(i), roots(i), 1e-9);
  }
}

// Rounding may turn the double root into two real roots or into a complex pair. Indexing by the
// count finds 7.3 in both cases: it is the largest of three, or the single real root.
TEST(Cubic, KeepsTheSimpleRootBesideADoubleOne) {
  for (int i = 1; i <= 2000; ++i) {
    const double twice = 0.1 + 1e-4 * i;
    const CubicRoots found = SolveCubic(WithRoots(twice, twice, 7.3));
    ASSERT_NEAR(found.roots(found.count), 7.3, 1e-9) << twice;
  }
}

// The coefficients run from the constant upwards, so {-4, 2, 0, 0} is 2x - 4 with the root 2, and
// {6, -5, 1, 0} is a quadratic with the roots 2 and 3. Places without a root hold the marker.
TEST(Cubic, MarksTheRootsThatALowerDegreeLacks) {
  EXPECT_EQ(SolveCubic({-4, 2, 0, 0}).roots, (Array<double, 3>{2.0, kMissingRoot, kMissingRoot}));
  EXPECT_EQ(SolveCubic({6, -5, 1, 0}).roots, (Array<double, 3>{2.0, 3.0, kMissingRoot}));
}

class Srk : public ComponentFixture {
 protected:
  // Passes the stream's mole fractions twice and receives the K-values in the member k, so k must
  // be read before the next call.
  KValueOutcome Evaluate(double temperature, double pressure, VleMethod method = VleMethod::kSrk) {
    return ComputeKValues(Mixture(method), temperature, pressure,
                          {stream.ComponentMoleFractions, stream.ComponentMoleFractions, k});
  }

  // A pure component is saturated where its K-value is 1. The comma operator runs the evaluation
  // first, so k(1) belongs to the pressure being tried. The two bounds are meant to lie on either
  // side of the answer.
  double VapourPressure(double temperature, double low, double high) {
    return RootOf([&](double pressure) { return Evaluate(temperature, pressure), 1.0 - k(1); }, low, high);
  }

  ComponentRow k;
};

TEST_F(Srk, GivesTheVapourPressureAndTheAcentricFactorOfPropane) {
  Add(kPropane, 1.0);
  EXPECT_NEAR(VapourPressure(300.0, 5e5, 15e5), 10.1e5, 0.05e5);
  // This is the definition of the acentric factor, taken at 0.7 of the critical temperature,
  // 258.86 K. A value of 0.152 corresponds to a vapour pressure of about 3.0e5 Pa.
  EXPECT_NEAR(-std::log10(VapourPressure(0.7 * 369.8, 1e5, 6e5) / 4.25e6) - 1.0, 0.152, 0.002);
}

// Uses the Gibbs-Helmholtz relation: at constant pressure and composition the residual enthalpy is
// -R T^2 times the temperature slope of the mole-weighted sum of ln phi.
TEST_F(Srk, ResidualEnthalpyAgreesWithTheSlopeOfTheFugacityCoefficients) {
  Add(kPropane, 0.3);
  Add(kButane, 0.7);
  tables.InteractionMatrix(1, 2) = tables.InteractionMatrix(2, 1) = 0.05;
  const ComponentRow& x = stream.ComponentMoleFractions;
  for (const SrkRoot root : {SrkRoot::kLiquid, SrkRoot::kVapour}) {
    const auto ln_phi = [&](double temperature) {
      const SrkMixture mixture = SolveSrkMixtureRoots(tables, {1, 2}, temperature, 5e5, x);
      const ComponentRow each = ComputeSrkFugacityCoefficients(
          mixture, root == SrkRoot::kLiquid ? mixture.liquid_volume : mixture.vapour_volume);
      return x(1) * each(1) + x(2) * each(2);
    };
    // A central difference over 0.02 K. The same root must be followed at both temperatures, which
    // is why the lambda picks the volume by phase.
    const double expected = -8314.3 * Square(310.0) * (ln_phi(310.01) - ln_phi(309.99)) / 0.02;
    EXPECT_NEAR(ComputeSrkVolumeAndDeparture(tables, {1, 2}, root, 310.0, 5e5, x).residual_enthalpy, expected,
                1e-4 * std::abs(expected));
  }
}

// The mixture parameters, the fugacity coefficients and the residual enthalpy, each as its formula is written, at
// both roots of several states.
TEST_F(Srk, TheMixtureFollowsItsFormulasToTheLastDigit) {
  Add(kPropane, 0.3);
  Add(kButane, 0.7);
  tables.InteractionMatrix(1, 2) = tables.InteractionMatrix(2, 1) = 0.05;
  const ComponentRow& x = stream.ComponentMoleFractions;
  // The comparisons below are exact, so this constant and the grouping of each expression matter.
  // An algebraically equal rewrite can round differently and fail.
  const double r = 8314.3;
  for (const auto& [t, p] : {std::pair{310.0, 5e5}, {265.0, 2e5}, {355.0, 1.5e6}, {290.0, 8e4}}) {
    Array<double, 2> a_ii, b_ii, m, q, b_h;
    for (Int i = 1; i <= 2; ++i) {
      const PureComponentConstants& c = tables.component(i).ComponentConstants;
      m(i) = 0.48 + c.acentric_factor * (1.574 - 0.176 * c.acentric_factor);
      const double root_of_alpha = 1.0 + m(i) * (1.0 - std::sqrt(t / c.critical_temperature));
      a_ii(i) = 0.42748 * (r * r) * (c.critical_temperature * c.critical_temperature) / c.critical_pressure *
                (root_of_alpha * root_of_alpha);
      b_ii(i) = 0.08664 * r * c.critical_temperature / c.critical_pressure;
      // The enthalpy uses the longer constant 0.0866404, while b above uses 0.08664. Merging the
      // two would break the exact comparisons.
      b_h(i) = 0.0866404 * r * c.critical_temperature / c.critical_pressure;
      const double s_i = std::sqrt(t / c.critical_temperature);
      q(i) = (1.0 + m(i) * (1.0 - s_i)) / s_i;
    }
    Array<double, 2, 2> a_ij, b_ij;
    for (Int i = 1; i <= 2; ++i) {
      for (Int j = 1; j <= 2; ++j) {
        // The diagonal takes the pure value directly, without a square root that could round it.
        // Only the mixed pair carries the interaction factor 0.95.
        a_ij(i, j) = i == j ? a_ii(i) : std::sqrt(a_ii(i) * a_ii(j)) * (1.0 - 0.05);
        b_ij(i, j) = (b_ii(i) + b_ii(j)) / 2.0;
      }
    }
    double a = 0.0;
    double b = 0.0;
    for (Int i = 1; i <= 2; ++i) {
      for (Int j = 1; j <= 2; ++j) {
        a += x(i) * x(j) * a_ij(i, j);
        b += x(i) * x(j) * b_ij(i, j);
      }
    }
    const SrkMixture mixture = SolveSrkMixtureRoots(tables, {1, 2}, t, p, x);
    EXPECT_EQ(mixture.a, a) << t;
    EXPECT_EQ(mixture.b, b) << t;

    for (const double v : {mixture.liquid_volume, mixture.vapour_volume}) {
      const ComponentRow ln_phi = ComputeSrkFugacityCoefficients(mixture, v);
      for (Int i = 1; i <= 2; ++i) {
        const double sa = x(1) * a_ij(i, 1) + x(2) * a_ij(i, 2);
        const double sb = x(1) * b_ij(i, 1) + x(2) * b_ij(i, 2);
        EXPECT_EQ(ln_phi(i), (p * v / (r * t) - 1.0) * (2.0 * sb / b - 1.0) - std::log((v - b) * p / (r * t)) -
                                 (a / (r * t * b)) * (2.0 * sa / a + 1.0 - 2.0 * sb / b) * std::log(1.0 + b / v))
            << i << " at " << t;
      }

      double s1 = 0.0;
      double s2 = 0.0;
      for (Int i = 1; i <= 2; ++i) {
        for (Int j = 1; j <= 2; ++j) {
          const double f = x(i) * x(j) * (1.0 - (i == j ? 0.0 : 0.05)) * std::sqrt(b_h(i) * b_h(j)) * q(i) * q(j) *
                           0.42748 / 0.0866404;
          s1 += f;
          s2 += f * (m(i) / q(i) + m(j) / q(j)) / 2.0;
        }
      }
      // The sign is turned after the summation, so s1 - s2 below adds the two sums.
      s2 = -s2;
      const double covolume = x(1) * b_h(1) + x(2) * b_h(2);
      EXPECT_EQ(ComputeSrkResidualEnthalpy(tables, {1, 2}, t, p, v, x),
                r * t * (p * v / (r * t) - 1.0 - ((s1 - s2) / covolume) * std::log((v + covolume) / v)))
          << t;
    }
  }
}

TEST_F(Srk, AGasFarAboveItsCriticalPointHasOneRootAndATrivialSplit) {
  Add(kNitrogen, 1.0);
  const SrkMixture hot = SolveSrkMixtureRoots(tables, {1, 1}, 800.0, 1e5, stream.ComponentMoleFractions);
  EXPECT_EQ(hot.root_code, SrkRootCode::kVapourLike);
  // With a single root the liquid volume holds it as well. It lies close to the ideal gas volume
  // of 66.51 m3/kmol, and equal phases lead to K = 1.
  EXPECT_NEAR(hot.liquid_volume, 8314.3 * 800.0 / 1e5, 0.05);

  const KValueOutcome outcome = Evaluate(800.0, 1e5);
  EXPECT_EQ(outcome.status, vle_status::kTrivial);
  EXPECT_TRUE(outcome.liquid_is_vapour_like);
  EXPECT_DOUBLE_EQ(k(1), 1.0);
}

TEST_F(Srk, AComponentWithoutCriticalConstantsFails) {
  Add(kPropane, 1.0);
  // Zero, the marker for a value not given, and NaN all count as a missing critical pressure.
  for (const double missing : {0.0, kNotGiven, std::nan("")}) {
    tables.component(1).ComponentConstants.critical_pressure = missing;
    EXPECT_EQ(Evaluate(300.0, 1e6).status, vle_status::kNoKValues);
  }
}

TEST_F(Srk, ANonCondensableStaysInTheVapourUnderEveryMethod) {
  Add(kPropane, 0.9);
  Add(kNitrogen, 0.1, PhaseState::kVapour);
  for (const VleMethod method : {VleMethod::kSrk, VleMethod::kIdeal, VleMethod::kUnchanged}) {
    // Cleared before each method, so the value found below was set by this call and not by the one
    // before.
    k(2) = 0.0;
    Evaluate(260.0, 2e5, method);
    EXPECT_EQ(k(2), kNonCondensableK);
  }
  // The order of the methods matters here: kUnchanged runs last and leaves the ideal K-value,
  // vapour pressure over pressure, in place.
  EXPECT_NEAR(k(1), kPropane.VapourPressure(260.0) / 2e5, 1e-9) << "left as the ideal method set it";
}

TEST_F(Srk, AVapourBelow100PaIsIdeal) {
  Add(kPropane, 1.0);
  // At 50 Pa the vapour volume is RT/p, 49885.8 m3/kmol, with no residual enthalpy. The liquid
  // root at the same state still gives a dense volume.
  const SrkDeparture gas = ComputeSrkVolumeAndDeparture(tables, {1, 1}, SrkRoot::kVapour, 300.0, 50.0, BySlot({1.0}));
  EXPECT_DOUBLE_EQ(gas.volume, 8314.3 * 300.0 / 50.0);
  EXPECT_EQ(gas.residual_enthalpy, 0.0);
  EXPECT_LT(ComputeSrkVolumeAndDeparture(tables, {1, 1}, SrkRoot::kLiquid, 300.0, 50.0, BySlot({1.0})).volume, 0.12);
}

}  // namespace
}  // namespace plate
