/*
 * Works out plate mass as count times metal volume times density. Rating modes take count and
 * dimensions from the case, design modes from one design table entry, and both feed the same
 * formula.
 */
#include "exchanger/geometry/plate_pack_weight.h"

#include "exchanger/geometry/pack_layout.h"

namespace plate {
namespace {

/// The dimensions that fix the weight of a plate, m.
struct PlateOutline {
  // Both callers fill these by position, so reordering the fields would still compile but swap
  // dimensions.
  double horizontal_port_distance;
  double vertical_port_distance;
  double port_diameter;
  double thickness;
};

/// kg/m3.
double MetalDensity(PlateMetal metal) {
  if (metal == PlateMetal::kTitanium) return 4540.0;
  // Every metal other than titanium and Hastelloy gets 7750.
  return metal == PlateMetal::kHastelloy ? 8857.6 : 7750.0;
}

double WeightOfPlates(Int plates, const PlateOutline& plate, PlateMetal metal) {
  constexpr double kMargin = 0.05;  // m
  const double width = plate.horizontal_port_distance + plate.port_diameter + kMargin;
  const double height = plate.vertical_port_distance + plate.port_diameter + kMargin;
  // Four holes of pi d²/4 each add up to pi d².
  const double port_holes = 3.1415927 * plate.port_diameter * plate.port_diameter;
  return Real(plates) * (plate.thickness * (width * height - port_holes)) * MetalDensity(metal);
}

}  // namespace

double PlatePackWeight(const CaseControl& control, const ExchangerGeometry& geometry, const DesignResults& designs,
                       Int design) {
  if (IsRatingMode(control.CalcMode)) {
    return WeightOfPlates(PlatesInPack(control),
                          {geometry.HorizontalPortCentreDistance, geometry.VerticalPortCentreDistance,
                           geometry.PortDiameter, geometry.PlateThickness},
                          geometry.PlateMaterial);
  }
  if (!IsDesignMode(control.CalcMode)) return 0.0;

  const Int type = designs.arPlateType(design);
  // Types count from 1, so this must come before the type indexes the tables below.
  if (type < 1) return kNotGiven;
  // End plates are added here, whereas PlatesInPack already includes them.
  return WeightOfPlates(ThermalPlatesOfDesign(designs, design) + kEndPlates,
                        {designs.TypeHorizDist(type), designs.TypeVertDist(type), designs.TypePortDiam(type),
                         designs.DesignPlateThickness},
                        geometry.PlateMaterial);
}

}  // namespace plate
