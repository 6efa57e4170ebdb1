#include "proppkg/store/fractions.h"

#include <gmock/gmock.h>

#include <vector>

#include "base/numeric.h"

namespace plate {
namespace {

using ::testing::DoubleNear;
using ::testing::ElementsAre;

TEST(ConvertMoleMassFractions, NormalisesEitherBasisByTheMolecularWeights) {
  const struct {
    const char* name;
    CompositionBasis basis;
    std::vector<double> fractions, weights;
    double mass1, mole1;
    bool weights_valid;
  } cases[] = {
      // Mass 0.5 + 0.5 of weights 2 and 1 (0.5 raised to 1): moles 0.25 and 0.5.
      {"light weight", CompositionBasis::kMass, {0.5, 0.5}, {2.0, 0.5}, 0.5, 1.0 / 3.0, false},
      // Amounts 2 and 6 moles of weights 28 and 72: masses 56 and 432.
      {"mole amounts", CompositionBasis::kMole, {2.0, 6.0}, {28.0, 72.0}, 56.0 / 488.0, 0.25, true},
      // Any basis but mass is taken as moles.
      {"unset basis", CompositionBasis::kUnset, {2.0, 6.0}, {28.0, 72.0}, 56.0 / 488.0, 0.25, true},
      // Mass 1 of each of weights 10 and 30: moles 0.1 and 1/30.
      {"mass amounts", CompositionBasis::kMass, {1.0, 1.0}, {10.0, 30.0}, 0.5, 0.75, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> mass(2), mole(2);
    EXPECT_EQ(ConvertMoleMassFractions(c.basis, c.fractions, c.weights, mass, mole), c.weights_valid);
    EXPECT_THAT(mass, ElementsAre(DoubleNear(c.mass1, 1e-12), DoubleNear(1.0 - c.mass1, 1e-12)));
    EXPECT_THAT(mole, ElementsAre(DoubleNear(c.mole1, 1e-12), DoubleNear(1.0 - c.mole1, 1e-12)));
  }
}

TEST(ConvertMoleMassFractions, LeavesAbsentAndMissingFractionsWithoutAShare) {
  std::vector<double> mass(2), mole(2);
  const std::vector<double> absent = {1e-11, kNotGiven};
  EXPECT_TRUE(ConvertMoleMassFractions(CompositionBasis::kMole, absent, std::vector<double>{10.0, 20.0}, mass, mole));
  EXPECT_EQ(mass, absent);
  EXPECT_EQ(mole, absent);

  const std::vector<double> one_missing = {kNotGiven, 3.0};
  ConvertMoleMassFractions(CompositionBasis::kMole, one_missing, std::vector<double>{10.0, 20.0}, mass, mole);
  EXPECT_THAT(mole, ElementsAre(kNotGiven / 3.0, 1.0));
  EXPECT_THAT(mass, ElementsAre(kNotGiven / 60.0, 1.0));

  // A single component may have any weight.
  std::vector<double> single_mass(1), single_mole(1);
  EXPECT_TRUE(ConvertMoleMassFractions(CompositionBasis::kMass, std::vector<double>{4.0}, std::vector<double>{0.5},
                                       single_mass, single_mole));
  EXPECT_THAT(single_mole, ElementsAre(1.0));
}

// Shares of opposite sign can cancel in one kind and not in the other; the kind that does not cancel is normalised.
TEST(ConvertMoleMassFractions, NormalisesTheKindWhoseSharesDoNotCancel) {
  std::vector<double> mass(2), mole(2);
  // Moles 0.5 and -0.5 cancel; masses 5 and -10 sum to -5.
  ConvertMoleMassFractions(CompositionBasis::kMole, std::vector<double>{0.5, -0.5}, std::vector<double>{10.0, 20.0},
                           mass, mole);
  EXPECT_THAT(mole, ElementsAre(0.5, -0.5));
  EXPECT_THAT(mass, ElementsAre(DoubleNear(-1.0, 1e-15), DoubleNear(2.0, 1e-15)));

  // Masses 0.5 and -0.5 cancel; moles 0.05 and -0.025 sum to 0.025.
  ConvertMoleMassFractions(CompositionBasis::kMass, std::vector<double>{0.5, -0.5}, std::vector<double>{10.0, 20.0},
                           mass, mole);
  EXPECT_THAT(mass, ElementsAre(0.5, -0.5));
  EXPECT_THAT(mole, ElementsAre(DoubleNear(2.0, 1e-15), DoubleNear(-1.0, 1e-15)));
}

}  // namespace
}  // namespace plate
