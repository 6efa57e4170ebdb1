/*
 * Tests unit conversion from three sides: fixed points of temperature and pressure, factors
 * compared with the definitions of the units, and values that must come back untouched. A factor
 * is the size of one unit of a system in internal units, so the table of definitions can be worked
 * out from a few constants such as the pound, the foot and the Btu. The last test maps input items
 * to their quantities.
 */
#include "services/units.h"

#include <gtest/gtest.h>

namespace plate {
namespace {

using enum UnitSystemCode;

TEST(Units, TemperaturesAndPressuresMeetTheirFixedPoints) {
  EXPECT_NEAR(ConvertUnits(Quantity::kTemperature, kBritish, kSi, 212.0), 100.0, 1e-4);
  EXPECT_NEAR(ConvertUnits(Quantity::kTemperature, kBritish, kInternal, 212.0), 373.15, 1e-4);
  EXPECT_NEAR(ConvertUnits(Quantity::kTemperature, kInternal, kBritishAbsolute, 373.15), 671.67, 1e-4);
  EXPECT_DOUBLE_EQ(ConvertUnits(Quantity::kTemperature, kMetric, kInternal, 100.0), 373.15);
  // A difference is scaled without an offset: 9 F becomes 9 x 5 / 9 = 5 K.
  EXPECT_NEAR(ConvertUnits(Quantity::kTemperatureDifference, kBritish, kInternal, 9.0), 5.0, 1e-6);
  EXPECT_NEAR(ConvertUnits(Quantity::kPressure, kBritish, kInternal, 14.6959), 101325.0, 0.5);
}

TEST(Units, FactorsAgreeWithTheDefinitionsOfTheUnits) {
  constexpr double lb = 0.45359237, ft = 0.3048, in = 0.0254, btu = 1055.05585262, kcal = 4186.8;
  constexpr double hour = 3600.0, deg_f = 5.0 / 9.0, g = 9.80665, degree = 3.14159265358979 / 180.0;
  // For example, one Btu per pound and degree Fahrenheit is 1055.056 / 0.45359237 / (5 / 9) =
  // 4186.8 J/(kg K), the same as the metric kcal.
  const struct {
    Quantity quantity;
    double si, british, metric;
  } definitions[] = {
      {Quantity::kDensity, 1, lb / (ft * ft * ft), 1},
      {Quantity::kSpecificHeat, 1e3, btu / lb / deg_f, kcal},
      {Quantity::kViscosity, 1e-3, 1e-3, 1e-3},
      {Quantity::kThermalConductivity, 1, btu / hour / ft / deg_f, kcal / hour},
      {Quantity::kSurfaceTension, 1e-3, 1e-3, 1e-3},
      {Quantity::kPressure, 1e5, lb * g / (in * in), g * 1e4},
      {Quantity::kSpecificEnthalpy, 1e3, btu / lb, kcal},
      {Quantity::kHeatLoad, 1e3, btu / hour, kcal / hour},
      {Quantity::kMassFlow, 1 / hour, lb / hour, 1 / hour},
      {Quantity::kSmallLength, 1e-3, in, 1e-3},
      {Quantity::kArea, 1, ft * ft, 1},
      {Quantity::kVolume, 1, ft * ft * ft, 1},
      {Quantity::kFinsPerLength, 1, 1 / in, 1},
      {Quantity::kAngle, degree, degree, degree},
      {Quantity::kVelocity, 1, ft, 1},
      {Quantity::kHeatTransferCoefficient, 1, btu / hour / (ft * ft) / deg_f, kcal / hour},
      {Quantity::kFoulingResistance, 1, ft * ft * deg_f * hour / btu, hour / kcal},
      {Quantity::kHeatFlux, 1, btu / hour / (ft * ft), kcal / hour},
      {Quantity::kMegaPressure, 1e6, 1e6 * lb * g / (in * in), g * 1e10},
      {Quantity::kMass, 1, lb, 1},
      {Quantity::kBasePressure, 1, lb / ft, 1},
      {Quantity::kDiffusivity, 1, ft * ft / hour, 1},
      {Quantity::kLargeLength, 1, ft, 1},
  };
  constexpr double kFourDigits = 6e-5;
  for (const auto& unit : definitions) {
    SCOPED_TRACE(Code(unit.quantity));
    // Dividing by the definition makes the tolerance relative, so that 1 / 3600 and 1e10 are held
    // to the same precision.
    EXPECT_NEAR(UnitFactor(kSi, unit.quantity) / unit.si, 1.0, kFourDigits);
    EXPECT_NEAR(UnitFactor(kBritish, unit.quantity) / unit.british, 1.0, kFourDigits);
    EXPECT_NEAR(UnitFactor(kMetricAbsolute, unit.quantity) / unit.metric, 1.0, kFourDigits);
    for (const UnitSystemCode system : {kSi, kBritish, kMetric})
      EXPECT_EQ(UnitLabel(system, unit.quantity).size(), 10U);
  }
}

TEST(Units, SomeValuesPassUnchanged) {
  // A value that is not given must not be scaled, or it could no longer be recognised; the huge
  // 2e15 is passed on as well.
  EXPECT_EQ(ConvertUnits(Quantity::kTemperature, kSi, kInternal, kNotGiven), kNotGiven);
  EXPECT_EQ(ConvertUnits(Quantity::kPressure, kSi, kInternal, 2e15), 2e15);
  EXPECT_EQ(ConvertUnits(Quantity::kTemperature, kSi, kSiAbsolute, 20.0), 20.0);
  // These codes lead to no factor, so 7.0 comes back as it went in.
  for (const Int code : {-2, 0, 30}) EXPECT_EQ(ConvertUnits(static_cast<Quantity>(code), kBritish, kSi, 7.0), 7.0);
}

TEST(Units, InputItemsKnowTheirQuantity) {
  EXPECT_EQ(GetInputItemQuantityCode(204, 3), Quantity::kPressure);
  EXPECT_EQ(GetInputItemQuantityCode(103, 4), Quantity::kAngle);
  // The answer is -9 where no quantity is found: item 204 has one at position 3 but none at 7.
  EXPECT_EQ(Code(GetInputItemQuantityCode(11, 1)), -9);
  EXPECT_EQ(Code(GetInputItemQuantityCode(204, 7)), -9);
}

}  // namespace
}  // namespace plate
