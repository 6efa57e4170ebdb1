/*
 * Reads the process data of the two PROC areas into the stream, wall and multiplier data of the
 * context. A quiet first pass over both areas finds which flows and temperatures the heat balance
 * can supply, so that the second pass knows which may be missing. There an area first names its
 * stream, and later steps rely on what earlier ones stored: qualities come before temperatures,
 * the inlet pressure before the drops. The summary of overrides and the property ranges come last
 * because they draw on both streams. The calculation mode and the performance methods must be set
 * beforehand.
 */
#include "input/case/process_input.h"

#include <algorithm>
#include <limits>

#include "input/case/property_range.h"
#include "input/case/shared_checks.h"

namespace plate {
namespace {

constexpr Bands kFlowBands{.error_low = 1e-5, .warn_low = 0.01, .warn_high = 500.0, .error_high = 1e5};
// In K, and the pressures below in Pa, the units in which the property ranges later take the
// stored values.
constexpr Bands kTemperatureBands{.error_low = 0.5, .warn_low = 250.0, .warn_high = 520.0, .error_high = 2000.0};
constexpr Bands kPressureBands{.error_low = 0.01, .warn_low = 1e4, .warn_high = 2.5e6, .error_high = 1e8};
constexpr Bands kHeatLoadBands{.error_low = 0.01, .warn_low = 5e5, .warn_high = 2e7, .error_high = 1e8};
constexpr Bands kCoefficientBands{.error_low = 0.0, .warn_low = 100.0, .warn_high = 1e4, .error_high = 1e5};
constexpr Bands kMultiplierBands{.error_low = 0.0, .warn_low = 0.1, .warn_high = 10.0, .error_high = 1000.0};
constexpr Bands kHeatFluxBands{.error_low = 0.1, .warn_low = 50.0, .warn_high = 1e5, .error_high = 1e8};
constexpr Bands kPortPercentBands{.error_low = 1.0, .warn_low = 5.0, .warn_high = 50.0, .error_high = 100.0};
constexpr Bands kMinVelocityBands{.error_low = 0.01, .warn_low = 0.1, .warn_high = 10.0, .error_high = 500.0};
constexpr Bands kMaxVelocityBands{.error_low = 0.01, .warn_low = 0.2, .warn_high = 20.0, .error_high = 500.0};

constexpr double kDefaultPortPercent = 40.0;

/// One PROC area, with the checks of the items that are fetched more than once.
struct ProcessArea {
  // The position of the area in the input, not the number of the stream it describes: area 1 may
  // hold stream 2. Input places take the area, while the data arrays take the stream number.
  Int area;

  InputPlace Place(Int line, Int item) const { return {.line = line, .item = item, .stream = area}; }

  InputCheck StreamNumber() const { return OneOf(Place(202, 1), {1, 2}); }
  InputCheck MassFlow() const { return Measured(Place(202, 2), Quantity::kMassFlow, kFlowBands); }
  InputCheck InletQuality() const { return Plain(Place(202, 3), Between(0.0, 1.0)); }
  InputCheck OutletQuality() const { return Plain(Place(202, 4), Between(0.0, 1.0)); }
  InputCheck InletTemperature() const { return Measured(Place(204, 1), Quantity::kTemperature, kTemperatureBands); }
  InputCheck OutletTemperature() const { return Measured(Place(204, 2), Quantity::kTemperature, kTemperatureBands); }
  // The caller supplies the bands because the allowable drop is fetched twice, first with fixed
  // limits and then with limits that depend on the inlet pressure.
  InputCheck AllowedDrop(const Bands& bands) const { return Measured(Place(204, 4), Quantity::kPressure, bands); }
  InputCheck HeatLoad() const { return Measured(Place(205, 1), Quantity::kHeatLoad, kHeatLoadBands); }
};

/// Which of the values that fix a stream's duty are given and usable.
struct GivenDuty {
  bool flow = false;
  bool inlet_temperature = false;
  bool outlet_temperature = false;
  bool outlet_quality = false;
  bool heat_load = false;

  // A load can be given directly or follow from the flow and both end states. An outlet quality
  // can stand in for the outlet temperature, so a flow, an inlet temperature and an outlet quality
  // of 0.5 are enough.
  bool FixesHeatLoad() const {
    return heat_load || (flow && inlet_temperature && (outlet_temperature || outlet_quality));
  }
};

/// The values of a stream that the heat balance can supply, because some stream fixes the heat load.
struct Derivable {
  // A flag tells that the stream's other two values are given, not that this one is missing. With
  // all three given and a load fixed, all three flags are true.
  bool flow = false;
  bool inlet_temperature = false;
  bool outlet_temperature = false;
};

Array<Derivable, kStreamCount> FindDerivableValues(const InputReader& reader) {
  const auto look_at = [&](const InputCheck& check, bool& given) {
    double value = kNotGiven;
    reader.Quiet(check, value);
    // Keeps an earlier find when both areas name the same stream; a plain assignment would let a
    // gap in area 2 erase what area 1 gave.
    given = given || IsValueGiven(value);
  };
  Array<GivenDuty, kStreamCount> duties;
  for (const ProcessArea area : {ProcessArea{1}, ProcessArea{2}}) {
    Int n = 0;
    reader.Quiet(area.StreamNumber(), n);
    if (n == 0) continue;
    look_at(area.MassFlow(), duties(n).flow);
    look_at(area.InletTemperature(), duties(n).inlet_temperature);
    look_at(area.OutletTemperature(), duties(n).outlet_temperature);
    look_at(area.OutletQuality(), duties(n).outlet_quality);
    look_at(area.HeatLoad(), duties(n).heat_load);
  }

  Array<Derivable, kStreamCount> derivable;
  const bool HeatLoadFixed = std::ranges::any_of(duties, &GivenDuty::FixesHeatLoad);
  // With no load fixed by either stream all flags stay false, so none of these values is waived on
  // account of the heat balance.
  if (!HeatLoadFixed) return derivable;
  for (Int n = 1; n <= kStreamCount; ++n) {
    const GivenDuty& given = duties(n);
    // One load serves both streams. If stream 1 gives its flow and both temperatures, the load is
    // fixed, and stream 2 may then give its two temperatures and leave out its flow.
    derivable(n) = {.flow = given.inlet_temperature && given.outlet_temperature,
                    .inlet_temperature = given.outlet_temperature && given.flow,
                    .outlet_temperature = given.inlet_temperature && given.flow};
  }
  return derivable;
}

/// The quality of a two-phase end fixes its temperature.
bool IsTwoPhase(double quality) { return quality >= 1e-5 && quality <= 1.0 - 1e-5; }

// Scales the shares to a sum of 1, so the user may enter percentages or plain amounts: 2 and 6
// become 0.25 and 0.75.
void ReadComposition(const InputContext& context, ProcessArea area, Int n) {
  const bool by_mass = context.reader.WithDefault(OneOf(area.Place(202, 5), {1, 2}), 1) == 1;
  context.streams.arCompositionBasis(n) = by_mass ? FractionBasis::kMass : FractionBasis::kMole;

  auto& fractions = context.streams.arComposition(n);
  double sum = 0.0;
  for (Int component = 1; component <= kMaxProcessComponents; ++component) {
    // The tolerance of so wide a band would let negative shares through.
    const InputCheck check{.place = area.Place(203, component),
                           .bands = Between(0.0, 1e15),
                           .label_item = 1,
                           .must_exceed = -std::numeric_limits<double>::min()};
    fractions(component) = context.reader.WithDefault(check, 0.0);
    sum += fractions(component);
  }
  // Avoids a division by zero when no share is given; the fractions then all stay 0.
  if (sum > 1e-15) {
    for (double& fraction : fractions) fraction /= sum;
  }
}

void ReadFlowAndEndStates(const InputContext& context, ProcessArea area, Int n, const Derivable& derivable) {
  const InputReader& reader = context.reader;
  StreamData& streams = context.streams;
  StreamSpecification& specified = context.stream_specs(n);

  specified.mass_flow = reader.RequiredUnless(derivable.flow, area.MassFlow(), streams.arMassFlowRate(n));
  specified.inlet_quality = reader.Optional(area.InletQuality(), streams.arQualityIn(n));
  specified.outlet_quality = reader.Optional(area.OutletQuality(), streams.arQualityOut(n));
  ReadComposition(context, area, n);

  // Needs the qualities stored above. An outlet quality of 0.3 waives the outlet temperature, but
  // a quality of exactly 0 or 1 does not.
  const bool inlet_follows = derivable.inlet_temperature || IsTwoPhase(streams.arQualityIn(n));
  const bool outlet_follows = derivable.outlet_temperature || IsTwoPhase(streams.arQualityOut(n)) ||
                              context.control.CalcMode == CalculationMode::kSimulation;
  specified.inlet_temperature =
      reader.RequiredUnless(inlet_follows, area.InletTemperature(), streams.arInletTemperature(n));
  specified.outlet_temperature =
      reader.RequiredUnless(outlet_follows, area.OutletTemperature(), streams.arOutletTemperature(n));
}

/// The allowable and the estimated pressure drop default to each other, and both to a tenth of the inlet pressure.
void ReadPressures(const InputReader& reader, ProcessArea area, Int n, StreamData& streams) {
  // References into the stream data: each fetch below changes the stored value, and the next step
  // builds on it.
  double& inlet = streams.arInletPressure(n);
  double& allowed = streams.arMaxDP(n);
  double& estimated = streams.arEstimatedDP(n);

  reader.Required(Measured(area.Place(204, 3), Quantity::kPressure, kPressureBands), inlet);
  const bool has_inlet = IsValueGiven(inlet);
  // This early look only finds a starting value for the estimate; the final fetch at the end of
  // the function applies the proper bands.
  const bool has_allowed = reader.Quiet(area.AllowedDrop(Between(1.0, 1e8)), allowed) == CheckResult::kAccepted;
  if (has_allowed) {
    estimated = allowed;
  } else if (has_inlet) {
    estimated = 0.1 * inlet;
  }

  const ValueKind kind = has_inlet || has_allowed ? ValueKind::kRealDefault : ValueKind::kOptional;
  // For an inlet of 500000 Pa the upper limits are 200000 Pa for the warning and 495000 Pa for the
  // error, which keeps the drop below the inlet pressure.
  const Bands bands{.error_low = 1.0,
                    .warn_low = 1000.0,
                    .warn_high = has_inlet ? 0.4 * inlet : 100000.0,
                    .error_high = has_inlet ? 0.99 * inlet : 247500.0};
  reader.Fetch(kind, Measured(area.Place(207, 6), Quantity::kPressure, bands), estimated);
  // Must follow the fetch of the estimate, which may replace the default. With an inlet of 500000
  // Pa and no drops given, the outlet is 450000 Pa.
  if (has_inlet) streams.arOutletPressure(n) = inlet - estimated;
  allowed = estimated;
  reader.Fetch(kind, area.AllowedDrop(bands), allowed);
}

/// The input numbers the choices differently from the heat balance.
BalanceRevision RevisionOf(Int input_code) {
  // Codes 0 and 3 to 5 all end as kHeatLoad, which includes the default of 5.
  if (input_code == 1) return BalanceRevision::kMassFlow;
  return input_code == 2 ? BalanceRevision::kOutletState : BalanceRevision::kHeatLoad;
}

void ReadHeatLoad(const InputContext& context, ProcessArea area, Int n) {
  StreamData& streams = context.streams;
  StreamSpecStatus& specs = context.stream_specs;
  specs(n).heat_load = context.reader.Optional(area.HeatLoad(), streams.arStreamHeatLoad(n));
  // Area 1 has been read by now, so a load that it gave for stream 1 can serve stream 2 as well. A
  // load that was entered for stream 2 but rejected is not replaced, since its status is not
  // kMissing.
  if (area.area == 2 && n == 2 && specs(1).heat_load == CheckResult::kAccepted &&
      specs(2).heat_load == CheckResult::kMissing) {
    streams.arStreamHeatLoad(2) = streams.arStreamHeatLoad(1);
    specs(2).heat_load = CheckResult::kError;  // Not counted as one: anything but kMissing marks the load as known.
  }
  streams.HeatBalanceMethod(n) = RevisionOf(context.reader.WithDefault(CodeInRange(area.Place(205, 2), 0, 5), 5));
}

void ReadUserCoefficients(const InputContext& context, ProcessArea area, Int n) {
  const InputReader& reader = context.reader;
  const auto coefficient = [&](Int regime) {
    return Measured(area.Place(206, regime), Quantity::kHeatTransferCoefficient, kCoefficientBands);
  };
  reader.Optional(coefficient(kLiquidRegime), context.walls.arUserLiquidHTC(n));
  reader.Optional(coefficient(kTwoPhaseRegime), context.walls.arUserTwoPhaseHTC(n));
  reader.Optional(coefficient(kVapourRegime), context.walls.arUserVaporHTC(n));
  for (const Int regime : {kLiquidRegime, kTwoPhaseRegime, kVapourRegime}) {
    context.multipliers.arHTCMultiplier(n, regime) =
        reader.WithDefault(Plain(area.Place(206, 3 + regime), kMultiplierBands), 1.0);
  }
}

void ReadDesignLimits(const InputReader& reader, ProcessArea area, Int n, StreamData& streams) {
  reader.Optional(Measured(area.Place(207, 1), Quantity::kHeatFlux, kHeatFluxBands), streams.arMaxHeatFlux(n));
  // Entered as a percentage but stored as a fraction: the default of 40 becomes 0.4.
  streams.arPortDPFraction(n) =
      reader.WithDefault(Plain(area.Place(207, 2), kPortPercentBands), kDefaultPortPercent) * 0.01;
  reader.Optional(Measured(area.Place(207, 3), Quantity::kVelocity, kMinVelocityBands), streams.arMinPlateVel(n));
  reader.Optional(Measured(area.Place(207, 4), Quantity::kVelocity, kMaxVelocityBands), streams.arMaxPlateVel(n));
}

SideMultipliers SummariseOverrides(const InputContext& context) {
  const auto yes_if = [](bool condition) { return condition ? YesNo::kYes : YesNo::kNo; };
  const auto coefficient_scaled = [&](Int n) {
    // The exact comparison works because a multiplier that is not given is stored as exactly 1.0.
    return yes_if(std::ranges::any_of(context.multipliers.arHTCMultiplier(n), [](double f) { return f != 1.0; }));
  };
  const auto coefficient_given = [&](Int n) {
    const StreamWallData& walls = context.walls;
    return yes_if(IsValueGiven(walls.arUserLiquidHTC(n)) || IsValueGiven(walls.arUserTwoPhaseHTC(n)) ||
                  IsValueGiven(walls.arUserVaporHTC(n)));
  };
  return {.HTCMultiplierHS = coefficient_scaled(1),
          .HTCSpecifiedHS = coefficient_given(1),
          .PDMultiplierHS = yes_if(context.multipliers.arDPMultiplier(1) != 1.0),
          .PlatePerfMethodHS = context.performance.PerfMethod(1),
          .HTCMultiplierCS = coefficient_scaled(2),
          .HTCSpecifiedCS = coefficient_given(2),
          .PDMultiplierCS = yes_if(context.multipliers.arDPMultiplier(2) != 1.0),
          .PlatePerfMethodCS = context.performance.PerfMethod(2)};
}

}  // namespace

void ReadStreamProcessData(const InputContext& context) {
  const InputReader& reader = context.reader;
  // Must look at both areas before either is read, since a load fixed in area 2 can waive a value
  // in area 1.
  const Array<Derivable, kStreamCount> derivable = FindDerivableValues(reader);
  for (const ProcessArea area : {ProcessArea{1}, ProcessArea{2}}) {
    Int n = 0;
    reader.Required(area.StreamNumber(), n);
    // Without a stream number there is no array element to store into, so the rest of the area is
    // skipped.
    if (n == 0) continue;
    ReadFlowAndEndStates(context, area, n, derivable(n));
    ReadPressures(reader, area, n, context.streams);
    context.walls.arFoulResistance(n) = reader.WithDefault(FoulingResistanceCheck(area.area), 0.0);
    ReadHeatLoad(context, area, n);
    ReadUserCoefficients(context, area, n);
    ReadDesignLimits(reader, area, n, context.streams);
    context.multipliers.arDPMultiplier(n) = reader.WithDefault(Plain(area.Place(207, 5), kMultiplierBands), 1.0);
  }
  context.side_multipliers = SummariseOverrides(context);
  // Takes the end temperatures and pressures stored by the loop, including the outlet pressure
  // worked out from the estimated drop.
  SetPropertyGenerationRange(context);
}

}  // namespace plate
