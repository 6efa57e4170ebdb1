/*
 * Fills one data set by letting the grid routines ask a NEL40-backed phase source for the liquid
 * and vapour properties they need. The source turns each request into one package call for the
 * stream's own components and converts the answer to a generated phase. Two corrections follow the
 * fill, because they work on its results: an enthalpy shift for pure liquid water and a substitute
 * for a doubtful bubble-point enthalpy slope.
 */
#include "propgen/nel40/nel40_data_set.h"

#include <cmath>

#include "propgen/equilibrium/vle_mixture.h"
#include "propgen/generation/grid_data_set.h"
#include "propgen/nel40/nel40_diagnostics.h"

namespace plate {
namespace {

// A grid point answered with this status is used without a report.
constexpr Int kAcceptedWarning = 103;
constexpr Int kWaterCode = 1;
constexpr double kLiquidWaterEnthalpyShift = 2.547e6;  // J/kg: from the ideal-gas reference to about the steam tables'.
constexpr double kLowestBubbleRatio = 0.9;             // Of the first grid temperature.

GeneratedPhase PhaseFrom(const Nel40Answer& answer, Nel40Query query) {
  // Any query other than kLiquid reads the vapour half of the answer.
  const Nel40Phase& phase = query == Nel40Query::kLiquid ? answer.liquid : answer.vapour;
  return {{phase.density, phase.specific_heat, phase.viscosity, phase.conductivity, phase.surface_tension},
          phase.enthalpy,
          answer.constants.molecular_weight};
}

// Keeps references to the package, the grid and the stream, so it must not outlive the tables it
// was built from. Failures are reported for grid points only; the saturation requests go through
// Ask and their status is not looked at.
class Nel40Source final : public PhaseSource {
 public:
  Nel40Source(const PackagePrinter& printer, const Nel40Package& nel40, const PropertyPackageTables& tables, Int set)
      : nel40_(nel40),
        grid_(tables.grid),
        stream_(tables.stream(tables.set(set).DataSetStream)),
        slots_(ComponentSlotsOf(stream_)),
        failures_(printer, PropertyError::kSourcePropertyErrors, PropertyWarning::kNel40PropertyWarning,
                  tables.set(set).DataSetStream, set) {
    // Filled by slot number, and only for the slots of this stream; the other elements are not to
    // be read.
    for (Int i = slots_.first; i <= slots_.last; ++i) codes_(i) = tables.component(i).ComponentBankCode;
  }

  GeneratedPhase LiquidAtGridPoint(Int point) override {
    return AtGridPoint(Nel40Query::kLiquid, Nel40Subject::kLiquid, point, grid_.GridLiquidComposition(point));
  }

  GeneratedPhase VapourAtGridPoint(Int point) override {
    return AtGridPoint(Nel40Query::kVapour, Nel40Subject::kVapour, point, grid_.GridVapourComposition(point));
  }

  GeneratedPhase BoilingFeed(double temperature, double pressure) override {
    const Nel40Answer answer = Ask(Nel40Query::kLiquid, temperature, pressure, stream_.ComponentMoleFractions);
    // Remembered because the generated phase has no place for the flag. Each boiling feed
    // overwrites it, so it speaks for the latest one, and it stays false if none was asked for.
    bubble_enthalpy_doubtful_ = answer.liquid.diagnostics(3) >= 1;
    return PhaseFrom(answer, Nel40Query::kLiquid);
  }

  GeneratedPhase FirstDrop() override {
    // The first drop forms at the dew temperature with the incipient liquid's composition, not the
    // feed's.
    return PhaseFrom(Ask(Nel40Query::kLiquid, grid_.DewTemperature, grid_.GridPressure, grid_.IncipientLiquid),
                     Nel40Query::kLiquid);
  }

  GeneratedPhase SaturatedVapour(double temperature, double pressure, const ComponentRow& composition) override {
    return PhaseFrom(Ask(Nel40Query::kVapour, temperature, pressure, composition), Nel40Query::kVapour);
  }

  /// Whether the package flagged the enthalpy of the last boiling feed.
  bool bubble_enthalpy_doubtful() const { return bubble_enthalpy_doubtful_; }

  bool IsPureWater() const { return slots_.first == slots_.last && codes_(slots_.first) == kWaterCode; }

 private:
  Nel40Answer Ask(Nel40Query query, double temperature, double pressure, const ComponentRow& composition) const {
    // Codes and mole fractions are cut to the same slots, so the package sees them in matching
    // order. A stream in slots 3 to 5 passes three of each.
    return nel40_({query, temperature, pressure, Row(codes_).Slice(slots_.first, slots_.last),
                   Row(composition).Slice(slots_.first, slots_.last)});
  }

  GeneratedPhase AtGridPoint(Nel40Query query, Nel40Subject subject, Int point, const ComponentRow& composition) {
    const double temperature = grid_.GridTemperature(point);
    const Nel40Answer answer = Ask(query, temperature, grid_.GridPressure, composition);
    if (answer.status > 0 && answer.status != kAcceptedWarning) failures_.Report(subject, temperature, answer);
    return PhaseFrom(answer, query);
  }

  const Nel40Package& nel40_;
  const EquilibriumGrid& grid_;
  const StreamTables& stream_;
  IndexRange slots_;
  Array<Int, kMaxComponents> codes_;
  Nel40FailureLog failures_;
  bool bubble_enthalpy_doubtful_ = false;
};

}  // namespace

void FillDataSetFromNel40(const PackagePrinter& printer, const Nel40Package& nel40, PropertyPackageTables& tables,
                          Int set) {
  // With a first grid temperature of 300 K the bound passed here is 270 K.
  const GridLayout layout = LayOutDataSetOnGrid(tables, set, kLowestBubbleRatio * tables.grid.GridTemperature(1));
  Nel40Source source(printer, nel40, tables, set);
  FillDataSetOnGrid(tables, set, layout, source);

  DataSetTables& data_set = tables.set(set);
  // The same constant is added to each shifted value, so the differences between them, and with
  // them the heat balances, stay as they were.
  if (data_set.PhaseIndicator == PhaseState::kLiquid && source.IsPureWater()) {
    for (double& enthalpy : Row(data_set.ThxTable.enthalpy).First(data_set.TwoPhaseRange.count)) {
      enthalpy += kLiquidWaterEnthalpyShift;
    }
  }
  BubbleAndDew& slopes = data_set.SaturationPressureSlopes.enthalpy;
  // Both conditions must hold: a flagged enthalpy with a slope of 40 is kept, while a flagged one
  // with a slope of 0.2 takes over the dew-point slope.
  if (source.bubble_enthalpy_doubtful() && std::abs(slopes.bubble) < 1.0) slopes.bubble = slopes.dew;
}

}  // namespace plate
