/*
 * Empties the data-set store and refills it from the input. The headers are checked first; then
 * each stream whose component count is below 1 has its sets taken in order, their points merged
 * and their rows checked by DataSetCheck. That class works directly on the stored stream and set,
 * and its later steps read what earlier ones stored: heat loads become enthalpies before the order
 * of the curve is judged, and specific heats are integrated after the phase rows are in. The print
 * control is handed along by reference so that its unit system follows the set being checked.
 */
#include "proppkg/checks/stream_data_sets.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/input/property_lines.h"
#include "proppkg/checks/item_rows.h"
#include "proppkg/checks/stream_headers.h"
#include "proppkg/points/curve_corrections.h"
#include "proppkg/points/temperature_points.h"
#include "proppkg/store/host_sets.h"
#include "services/curve_integration.h"
#include "services/property_messages.h"
#include "streamprops/power_law.h"

namespace plate {
namespace {

using namespace property_line;

constexpr double kToleratedTemperatureFall = 0.001;  // K from one point of a curve to the next.
constexpr double kLeastEnthalpyRise = 1.0;           // J/kg, likewise.

/// The checks of the rows of one data set whose points have been ordered.
class DataSetCheck {
 public:
  // The stream, the set and the curve are references into the store, so results land there at
  // once. Since curve_ is bound through set_, set_ has to stay declared before it.
  DataSetCheck(const PackageContext& package, PackagePrintControl& control, const StreamLevel& place)
      : package_(package),
        control_(control),
        place_(place),
        stream_(package.store.stream(place.stream)),
        set_(package.store.set(place.set)),
        curve_(set_.SetThxRows) {}

  // CheckCurve comes first because the later steps use its qualities and enthalpies. The molecular
  // weight of the stream is looked for after the phase checks, which store the phase weights and
  // the second liquid fraction that it is taken from.
  void Run() {
    CheckCurve();
    CheckEnthalpyOrder();
    if (set_.Has(PhaseGroup::kLiquid)) CheckLiquid();
    if (set_.Has(PhaseGroup::kVapour)) CheckVapour();
    if (set_.Has(PhaseGroup::kSecondLiquid)) CheckSecondLiquid();
    for (const PhaseGroup group : kPhaseGroups) TakeMolecularWeightFrom(group);
    CheckPhaseCompositions();

    if (set_.SetPhaseState == PhaseState::kTwoPhase) {
      CheckThxSlopeNearDewPoint(set_, place_.stream, package_.log);
      if (set_.SetHasSecondLiquid) CheckTableTemperaturesAgree(set_);
    } else if (set_.SetEnthalpyPointCount == 0) {
      IntegrateSpecificHeat();
    }
  }

 private:
  void CheckRow(Int line, Row<double> destination, const RangeCheck& check) {
    CheckPropertyItemValues(package_, control_, place_, line, check, destination);
  }
  void CheckRow(Int line, Row<double> destination) { CheckRow(line, destination, ItemRowCheck(line)); }

  bool has_any_liquid() const { return set_.Has(PhaseGroup::kLiquid) || set_.Has(PhaseGroup::kSecondLiquid); }

  void CheckCurve() {
    const bool heat_loads = stream_.StreamHeatLoadMode != HeatLoadMode::kEnthalpies;
    CheckRow(kTemperature, curve_.temperature);
    // A two-phase set goes through the enthalpy check even when it has no enthalpy points, because
    // Run integrates specific heat for single-phase sets alone.
    if (!heat_loads && (set_.SetEnthalpyPointCount > 0 || set_.SetPhaseState == PhaseState::kTwoPhase)) {
      CheckRow(kEnthalpy, curve_.enthalpy);
    }
    const bool has_vapour = set_.Has(PhaseGroup::kVapour);
    // The phases present set the limits: vapour alone gives 1 to 1, liquid alone 0 to 0, both
    // together 0 to 1. In the last case the quality cannot be inferred, so it is required.
    CheckRow(kQuality, curve_.quality,
             {has_vapour && has_any_liquid() ? RangeCheckKind::kRequired : RangeCheckKind::kOptional, Quantity::kNone,
              Between(has_any_liquid() ? 0.0 : 1.0, has_vapour ? 1.0 : 0.0)});
    if (heat_loads) ConvertHeatLoads();
  }

  void ConvertHeatLoads() {
    const double flow = stream_.StreamHeatLoadFlow;
    // The limits are those of a specific enthalpy multiplied by the flow. With a flow of 2 kg/s,
    // loads beyond 2e7 W are unexpected and loads beyond 2e9 W are not permitted. The mode tells
    // which input line holds the loads.
    CheckRow(stream_.StreamHeatLoadMode == HeatLoadMode::kHeatLoadsOnLine310 ? kHeatLoad : kEnthalpy,
             set_.SetHeatLoadRow,
             {RangeCheckKind::kRequired, Quantity::kHeatLoad, {-1e9 * flow, -1e7 * flow, 1e7 * flow, 1e9 * flow}});
    const TableRow& load = set_.SetHeatLoadRow;
    for (Int entry = 1; entry <= load.size(); ++entry) curve_.enthalpy(entry) = load(entry) / flow;
    const Int last = set_.SetPointCount;
    // Every point now has an enthalpy; the count makes CheckEnthalpyOrder look at them and keeps
    // Run from integrating specific heat.
    set_.SetEnthalpyPointCount = last;
    const double rise = curve_.enthalpy(last) - curve_.enthalpy(1);
    const double warming = curve_.temperature(last) - curve_.temperature(1);
    // Loads may be counted as heat given off. If the ends of the curve show enthalpy and
    // temperature moving in opposite directions, the signs are turned: 0 to -1e5 J/kg over a
    // warming from 300 to 350 K becomes 0 to 1e5. With no change in either, the signs stay.
    if ((rise > 0.0 && warming < 0.0) || (rise < 0.0 && warming > 0.0)) {
      for (Int point = 1; point <= last; ++point) curve_.enthalpy(point) = -curve_.enthalpy(point);
    }
    package_.log.Note(message::kHeatLoadConverted, {{place_.set, place_.stream}});
  }

  void CheckEnthalpyOrder() {
    // Holds the quality of the last offending point, so a set gives one message however many
    // points offend. With fewer than two enthalpy points the loop does not run.
    std::optional<double> bad_quality;
    for (Int point = 2; point <= set_.SetEnthalpyPointCount; ++point) {
      if (curve_.temperature(point) - curve_.temperature(point - 1) < -kToleratedTemperatureFall ||
          curve_.enthalpy(point) - curve_.enthalpy(point - 1) < kLeastEnthalpyRise) {
        bad_quality = curve_.quality(point);
      }
    }
    if (!bad_quality) return;
    // The set is reported by its place within the stream: set 5 of a stream that starts at set 4
    // is number 2.
    ReportPropertyMessage(
        package_.Printer(control_), PropertyError::kEnthalpiesNotRising,
        {.ref = place_.stream, .value = *bad_quality, .ints = {place_.set - stream_.StreamFirstSet + 1}});
  }

  /// The enthalpy and the molecular weight of a phase, where the stream gives any.
  void CheckPhaseValues(PhaseGroup group, Int enthalpy_line, Int weight_line) {
    if (stream_.StreamHasPhaseEnthalpies) CheckRow(enthalpy_line, set_.SetPhaseEnthalpies(group));
    // If the stream gives liquid weights, the weight line of the phase at hand is checked; if it
    // gives others but no liquid ones, the check is made for the vapour alone.
    if (stream_.StreamHasPhaseMolWeights == PhaseMolWeightInput::kWithLiquid ||
        (stream_.StreamHasPhaseMolWeights == PhaseMolWeightInput::kWithoutLiquid && group == PhaseGroup::kVapour)) {
      CheckRow(weight_line, set_.SetPhaseMolWeights(group));
    }
  }

  void CheckLiquid() {
    // The line number advances in step with kLiquidRowOrder, so the order of the rows there must
    // match the order of the input lines. CheckVapour relies on the same pairing.
    Int line = kLiquidTemperature;
    for (const auto row : kLiquidRowOrder) {
      RangeCheck check = ItemRowCheck(line);
      // A power-law stream can do without viscosities, since FillApparentViscosity derives them
      // from consistency and flow index.
      if (line == kLiquidViscosity && stream_.StreamPowerLaw) check.kind = RangeCheckKind::kOptional;
      CheckRow(line++, set_.SetLiquidRows.*row, check);
    }
    CheckPhaseValues(PhaseGroup::kLiquid, kLiquidEnthalpy, kLiquidMolecularWeight);
    if (!stream_.StreamPowerLaw) return;
    CheckRow(kConsistency, set_.SetPowerLawRows.consistency);
    CheckRow(kFlowIndex, set_.SetPowerLawRows.flow_index);
    // The first entry decides for the whole set. The call has to follow the two power-law checks,
    // whose stored rows it reads.
    if (!IsValueGiven(set_.SetLiquidRows.viscosity(1))) FillApparentViscosity();
  }

  void FillApparentViscosity() {
    LiquidRows& liquid = set_.SetLiquidRows;
    for (Int point = set_.PhaseGroupFirst.liquid; point <= set_.PhaseGroupLast.liquid; ++point) {
      const PowerLawParameters law = {set_.SetPowerLawRows.consistency(point), set_.SetPowerLawRows.flow_index(point)};
      liquid.viscosity(point) = NominalViscosity(law, liquid, point);
    }
  }

  void CheckVapour() {
    Int line = kVapourTemperature;
    for (const auto row : kVapourRowOrder) CheckRow(line++, set_.SetVapourRows.*row);
    CheckPhaseValues(PhaseGroup::kVapour, kVapourEnthalpy, kVapourMolecularWeight);
  }

  void CheckSecondLiquid() {
    LiquidRows& rows = set_.SetSecondLiquidRows;
    // The second liquid has no temperature line of its own among these checks; its points lie at
    // the temperatures of the curve.
    std::copy_n(curve_.temperature.begin(), rows.temperature.size(), rows.temperature.begin());
    CheckRow(kSecondLiquidFraction, set_.SetSecondLiquidFraction);
    CheckRow(kSecondLiquidDensity, rows.density);
    CheckRow(kSecondLiquidSpecificHeat, rows.specific_heat);
    CheckRow(kSecondLiquidViscosity, rows.viscosity);
    CheckRow(kSecondLiquidConductivity, rows.conductivity);
    CheckRow(kSecondLiquidSurfaceTension, rows.surface_tension);
    CheckPhaseValues(PhaseGroup::kSecondLiquid, kSecondLiquidEnthalpy, kSecondLiquidMolecularWeight);
  }

  /// Where one phase makes up the whole stream, its molecular weight is the stream's.
  void TakeMolecularWeightFrom(PhaseGroup group) {
    if (!set_.Has(group)) return;
    for (Int point = set_.PhaseGroupFirst(group); point <= set_.PhaseGroupLast(group); ++point) {
      // The first weight found stays: one from the header, an earlier set or an earlier phase ends
      // the search.
      if (IsValueGiven(stream_.StreamMolecularWeight)) return;
      PerPhase<double> share;
      // A quality that is not given means pure vapour, but only in a set without a liquid. With
      // quality 0 and no second liquid, the liquid share is 1 and the liquid weight is taken.
      share.vapour = IsValueGiven(curve_.quality(point)) || has_any_liquid() ? curve_.quality(point) : 1.0;
      share.second_liquid = set_.SetSecondLiquidFraction(point);
      share.liquid = 1.0 - share.vapour - share.second_liquid;
      if (std::abs(share(group) - 1.0) < 1e-5) stream_.StreamMolecularWeight = set_.SetPhaseMolWeights(group)(point);
    }
  }

  void CheckPhaseCompositions() {
    // With one component the liquid and the vapour are pure whatever the input says, so nothing is
    // checked.
    if (stream_.CompositionComponentCount == 1) {
      set_.SetPhaseCompositions.liquid(1, 1) = set_.SetPhaseCompositions.vapour(1, 1) = 1.0;
      set_.SetPhaseCompositions.second_liquid(1, 1) = 0.0;
      return;
    }
    if (stream_.StreamPhaseCompositionFlag == PhaseCompositionStatus::kNone) return;

    // The checks return no verdict here, so the message counts before and after show whether one
    // of them complained.
    const ErrorWarningCounts before = package_.log.counts;
    for (Int component = 1; component <= stream_.CompositionComponentCount; ++component) {
      if (stream_.ComponentPresence(component) != Presence::kPresent) continue;
      for (const PhaseGroup group : kPhaseGroups) {
        CheckRow(PhaseFractionLine(group, component), set_.SetPhaseCompositions(group)(component));
      }
    }
    if (package_.log.counts.errors != before.errors || package_.log.counts.warnings != before.warnings) {
      stream_.StreamPhaseCompositionFlag = PhaseCompositionStatus::kGivenWithMessages;
    }
  }

  void IntegrateSpecificHeat() {
    const bool vapour = set_.SetPhaseState == PhaseState::kVapour;
    TableRow specific_heat = vapour ? set_.SetVapourRows.specific_heat : set_.SetLiquidRows.specific_heat;
    // Both liquids share the heat, so their specific heats are weighted by the second liquid
    // fraction: 4000 and 2000 J/(kg K) with a fraction of 0.25 give 3500. The condition on the
    // second liquid keeps the loop from running without one.
    for (Int point = 1; point <= set_.SetPointCount && set_.SetHasSecondLiquid; ++point) {
      const double second = set_.SetSecondLiquidFraction(point);
      specific_heat(point) =
          (1.0 - second) * specific_heat(point) + second * set_.SetSecondLiquidRows.specific_heat(point);
    }
    set_.SetEnthalpyPointCount =
        RefineAndIntegrateCurve(Row(curve_.temperature).First(set_.SetPointCount), specific_heat, vapour ? 1.0 : 0.0,
                                Refinement::kKeepPoints, curve_);
  }

  const PackageContext& package_;
  PackagePrintControl& control_;
  StreamLevel place_;
  StoredStream& stream_;
  StoredDataSet& set_;
  ThxRows& curve_;
};

void CheckTabulatedStream(const PackageContext& package, PackagePrintControl& control, Int stream) {
  const StoredStream& stored = package.store.stream(stream);
  Int level = 0;
  for (Int set = std::max<Int>(stored.StreamFirstSet, 1); set <= stored.StreamLastSet; ++set) {
    if (package.store.set(set).SetSlot == 0) continue;
    // The level counts used sets, not set numbers: if set 4 of sets 3 to 5 is empty, set 5 is
    // level 2. For a stream without sets the loop does not run.
    const StreamLevel place = {stream, ++level, set};
    control.ReportUnitSystem = package.input.stream_sets(set).DataSetUnitSystem;
    // Must come before the point count is tested and before DataSetCheck, which expects the points
    // in order.
    MergeDataSetTemperaturePoints(package, place);
    if (package.store.set(set).SetPointCount == 0) {
      ReportNoPropertyData(package, stream);
    } else {
      DataSetCheck(package, control, place).Run();
    }
  }
}

}  // namespace

void CheckStreamDataSets(const PackageContext& package, PackagePrintControl control, Row<const CallerStream> streams) {
  ClearDataSetStore(package.store);
  ClearHostPropertySets(package.host_sets);
  // Packing precedes the header checks because they take their inventory of sets from the host
  // sets. Those checks also set the stream count that bounds the loop below.
  PackOrUnpackHostSets(HostSetTransfer::kPack, package.input, package.host_sets);
  CheckStreamPropertyInput(package, control, streams);
  for (Int stream = 1; stream <= package.store.StreamCount; ++stream) {
    if (package.store.stream(stream).StreamComponentCount < 1) CheckTabulatedStream(package, control, stream);
  }
}

}  // namespace plate
