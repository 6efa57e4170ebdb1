#include "report/summary/cost_estimate.h"

namespace plate {
namespace {

constexpr double kCostIndexRatio = 573.0 / 541.0;
constexpr double kSquareFeetPerSquareMetre = 3.28 * 3.28;
constexpr double kCostPerPlate = 13.0;
constexpr double kFrameCostPerSquareFoot = 58.31;  // Of one plate's area.
constexpr double kCostPerExchanger = 650.0;
constexpr double kCostDivisor = 1.12;

double MetalCostPerSquareFoot(PlateMetal metal) {
  switch (metal) {
    case PlateMetal::kStainless304L:
      return 10.0;
    case PlateMetal::kStainless316:
      return 12.6;
    case PlateMetal::kStainless316L:
      return 16.6;
    case PlateMetal::kHastelloy:
      return 28.0;
    case PlateMetal::kTitanium:
      return 100.0;
    default:
      return 7.6;
  }
}

}  // namespace

void EstimateCost(const ExchangerGeometry& geometry, const OverallResults& overall, DesignResults& designs) {
  // The checks of the input and the design search give every case that gets this far one exchanger or more; should one
  // come without, the costs keep their reset value rather than ending the run in a division by zero.
  if (overall.ExchangerNumber < 1) return;
  const double plates = Real(overall.PlatesTotal / overall.ExchangerNumber);
  const double plate_area = overall.EffSurfTotal / Real(overall.PlatesTotal) * kSquareFeetPerSquareMetre;
  const double pack = plates * (MetalCostPerSquareFoot(geometry.PlateMaterial) * plate_area + kCostPerPlate);
  designs.UnitCost = (pack + kFrameCostPerSquareFoot * plate_area + kCostPerExchanger) * kCostIndexRatio / kCostDivisor;
  designs.EquipCost = designs.UnitCost * Real(overall.ExchangerNumber);
}

}  // namespace plate
