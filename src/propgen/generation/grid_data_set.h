// Turning the flashed grid into the tables of a data set, whichever source supplies the properties of the phases.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"

namespace plate {

/// One phase of a mixture at one state.
struct GeneratedPhase {
  PhaseProperties properties;
  double enthalpy = 0.0;          ///< J/kg.
  double molecular_weight = 0.0;  ///< kg/kmol.
};

/// Supplies the phases of the stream whose grid is being turned into a data set. Temperatures in K, pressures in Pa.
class PhaseSource {
 public:
  /// The liquid at a point of the grid.
  virtual GeneratedPhase LiquidAtGridPoint(Int point) = 0;
  /// The vapour at a point of the grid.
  virtual GeneratedPhase VapourAtGridPoint(Int point) = 0;
  /// The whole feed as a liquid at its bubble point.
  virtual GeneratedPhase BoilingFeed(double temperature, double pressure) = 0;
  /// The first drop at the grid's dew point.
  virtual GeneratedPhase FirstDrop() = 0;
  /// A saturated vapour of mole fractions `composition`.
  virtual GeneratedPhase SaturatedVapour(double temperature, double pressure, const ComponentRow& composition) = 0;

 protected:
  ~PhaseSource() = default;
};

/// How a data set's curve differs from the grid.
struct GridLayout {
  bool adds_bubble_point = false;
  bool adds_dew_point = false;
  bool narrow = false;  ///< Bubble and dew point lie within 0.1 K, so that each table holds only one of them.
};

/// Sets the phase indicator, the point counts and the curve's landmarks of data set `set` from the grid. A bubble
/// point that the grid lacks is added when it lies above `lowest_bubble_temperature`, K.
GridLayout LayOutDataSetOnGrid(PropertyPackageTables& tables, Int set, double lowest_bubble_temperature);

/// Fills the property tables, the curve, the phase points and the saturation slopes of a data set so laid out.
void FillDataSetOnGrid(PropertyPackageTables& tables, Int set, const GridLayout& layout, PhaseSource& source);

}  // namespace plate
