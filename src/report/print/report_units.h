#pragma once

#include <string_view>

#include "base/numeric.h"
#include "data/quantity.h"
#include "data/unit_table.h"

namespace plate {

/// A fouling resistance up to this, m2 K/W, would show as zero and is left out.
inline constexpr double kLeastPrintedResistance = 1e-7;

/// The reports differ in the temperatures that they print for the absolute British system.
enum class AbsoluteBritishScale { kKelvin, kFahrenheit };

/// Turns internal SI values into the output units of a case.
class ReportUnits {
 public:
  /// A code outside 1 to 6 prints as SI.
  ReportUnits(UnitSystemCode output_units, AbsoluteBritishScale scale);

  /// A value in the printed unit of its quantity.
  double Convert(Quantity quantity, double value) const;

  /// The same for a quantity without an offset, formed as the value times the reciprocal of the unit's factor. It can
  /// differ from Convert in the last bit, and so in the last printed digit of a value that lies halfway between two.
  double ConvertByReciprocal(Quantity quantity, double value) const;

  double Temperature(double value) const { return Convert(Quantity::kTemperature, value); }
  double TemperatureDifference(double value) const { return Convert(Quantity::kTemperatureDifference, value); }
  double Pressure(double value) const { return Convert(Quantity::kPressure, value); }
  double HeatLoad(double value) const { return Convert(Quantity::kHeatLoad, value); }
  double MassFlow(double value) const { return Convert(Quantity::kMassFlow, value); }
  double Length(double value) const { return Convert(Quantity::kSmallLength, value); }
  double Area(double value) const { return Convert(Quantity::kArea, value); }
  double Angle(double value) const { return Convert(Quantity::kAngle, value); }
  double Velocity(double value) const { return Convert(Quantity::kVelocity, value); }
  double Coefficient(double value) const { return Convert(Quantity::kHeatTransferCoefficient, value); }
  double Mass(double value) const { return Convert(Quantity::kMass, value); }

  /// A thermal resistance, m2 K/W, in the reciprocal of the printed coefficient unit.
  double Resistance(double value) const;

  /// A shear stress: psi in British units, otherwise N/m2.
  double Stress(double value) const { return IsBritish() ? Pressure(value) : value; }

  /// The name of a quantity's unit, right-aligned in at most 10 columns.
  std::string_view Label(Quantity quantity, Int columns = kLabelColumns) const;

  /// C, F or K.
  char TemperatureLetter() const { return Label(Quantity::kTemperature).back(); }

  bool IsBritish() const { return system_ == UnitSystemCode::kBritish; }

  /// The alternative that belongs to the printed system.
  template <typename T>
  T Choose(T si, T british, T metric) const {
    if (IsBritish()) return british;
    return system_ == UnitSystemCode::kMetric ? metric : si;
  }

 private:
  static constexpr Int kLabelColumns = 10;

  UnitSystemCode SystemOf(Quantity quantity) const;

  UnitSystemCode system_;              ///< SI, British or Metric.
  UnitSystemCode temperature_system_;  ///< The system whose scale and label the temperatures take.
};

}  // namespace plate
