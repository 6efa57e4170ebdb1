#include "run/stages/input_stage.h"

#include <algorithm>
#include <optional>

#include "base/array.h"
#include "input/case/geometry_input.h"
#include "input/case/performance_input.h"
#include "input/case/process_input.h"
#include "input/case/run_options.h"
#include "input/case/shared_checks.h"

namespace plate {
namespace {

constexpr Int kNoPort = 0;
constexpr Int kInletOfHotterStream = 1;
constexpr Int kInletOfColderStream = 4;

/// The port at the other end of a stream's path, by the port at one end.
using PortPairs = Array<Int, 4>;

constexpr struct {
  PortPairs one_pass = {4, 3, 2, 1};
  PortPairs odd_passes = {3, 4, 1, 2};
  PortPairs even_passes = {2, 1, 4, 3};
} PortPairTable;

const PortPairs& PortPairsFor(Int passes) {
  if (passes <= 1) return PortPairTable.one_pass;
  return passes % 2 == 0 ? PortPairTable.even_passes : PortPairTable.odd_passes;
}

Int HotterStream(const InputValues& input) {
  const auto inlet_temperature = [&](Int s) { return input.At({.line = 204, .item = 1, .stream = s}).value; };
  return inlet_temperature(1) < inlet_temperature(2) ? 2 : 1;
}

/// Streams with the same number of passes, above one, are set against each other to flow counter-currently.
Int DefaultInletPoint(const InputValues& input, const CaseControl& control, Int s) {
  const Int other = OtherStream(s);
  const Int passes = control.NumberOfPasses(s);
  if (passes > 1 && passes == control.NumberOfPasses(other)) {
    if (control.OutletPortPoint(other) != kNoPort) return control.OutletPortPoint(other);
    if (control.InletPortPoint(other) != kNoPort) return PortPairsFor(passes)(control.InletPortPoint(other));
  }
  return s == HotterStream(input) ? kInletOfHotterStream : kInletOfColderStream;
}

/// A single pass may leave at either end of the pack.
bool PassesConnect(Int passes, Int inlet, Int outlet) {
  return outlet == PortPairsFor(passes)(inlet) || (passes <= 1 && outlet == PortPairTable.odd_passes(inlet));
}

/// Which of the four items that specify a stream are known or can be derived.
struct KnownItems {
  bool inlet = false;
  bool outlet = false;
  bool flow = false;
  bool load = false;
};

/// The process area whose stream number is `s`. A stream's application code and its omission warnings are taken from
/// this area, the one that describes the stream, rather than from the area that merely has the stream's position: the
/// two are the same in every run that checks the specifications, which always numbers its areas 1 and 2, and where
/// they could differ only the describing area says anything about the stream.
std::optional<Int> AreaOfStream(const InputValues& input, Int s) {
  for (Int area = 1; area <= kStreamCount; ++area) {
    if (RoundToInt(input.At({.line = 202, .item = 1, .stream = area}).value) == s) return area;
  }
  return std::nullopt;
}

KnownItems GivenItems(const InputContext& context, Int s, Int area) {
  const auto given = [](CheckResult result) { return result != CheckResult::kMissing; };
  // A quiet fetch: it records and writes back nothing, but leaves its result in the counts like every fetch.
  Int application = 0;
  context.reader.Fetch(ValueKind::kQuiet, ApplicationCheck(area), application);
  const bool quality_fixes_state = !IsPhaseChangeApplication(application);

  const StreamSpecification& spec = context.stream_specs(s);
  KnownItems known;
  known.inlet = given(spec.inlet_temperature) || (quality_fixes_state && given(spec.inlet_quality));
  known.outlet = given(spec.outlet_temperature) || (quality_fixes_state && given(spec.outlet_quality));
  known.flow = given(spec.mass_flow);
  known.load = given(spec.heat_load) || (known.inlet && known.outlet && known.flow);
  return known;
}

/// With its load, any two of a stream's other three items give the third.
void AddLoad(KnownItems& known) {
  known.load = true;
  if (known.inlet + known.outlet + known.flow == 2) known.inlet = known.outlet = known.flow = true;
}

void WarnOfMissingItems(const InputContext& context, Int s, Int area, const KnownItems& known) {
  const auto warn = [&](Int line, Int item, Quantity quantity) {
    double unused = kNotGiven;
    context.reader.Fetch(ValueKind::kWarnIfMissing,
                         Measured({.line = line, .item = item, .stream = area}, quantity, {}), unused);
  };
  const bool duty_is_a_result = context.control.CalcMode == CalculationMode::kSimulation &&
                                context.streams.HeatBalanceMethod(s) == BalanceRevision::kOutletState;
  if (!known.inlet) warn(204, 1, Quantity::kTemperature);
  if (!known.outlet && !duty_is_a_result) warn(204, 2, Quantity::kTemperature);
  if (!known.flow) warn(202, 2, Quantity::kMassFlow);
  if (!known.load && !duty_is_a_result) warn(205, 1, Quantity::kHeatLoad);
}

}  // namespace

void ProcessInputData(const InputContext& context, PrintControl& print, OutputFlags& flags, Int plate_data_unit) {
  CaseControl& control = context.control;
  if (control.CalcMode == CalculationMode::kUnset) control.CalcMode = CalculationMode::kDesign;
  ReadRunOptions(context, flags);
  ReadPerformanceCurves(context);
  ReadPlateGeometry(context, print, plate_data_unit);
  ReadStreamProcessData(context);
  if (!IsDesignMode(control.CalcMode)) CompletePortPoints(context.input, control, context.log);
}

void CompletePortPoints(const InputValues& input, CaseControl& control, const MessageLog& log) {
  for (Int s = 1; s <= kStreamCount; ++s) {
    const Int passes = control.NumberOfPasses(s);
    Int& inlet = control.InletPortPoint(s);
    Int& outlet = control.OutletPortPoint(s);
    if (inlet == kNoPort) {
      inlet = outlet == kNoPort ? DefaultInletPoint(input, control, s) : PortPairsFor(passes)(outlet);
    }
    if (outlet == kNoPort) outlet = PortPairsFor(passes)(inlet);
    if (!PassesConnect(passes, inlet, outlet)) {
      log.Error(message::kPortPointsInconsistent, {.integers = {inlet, outlet, s}});
    }
  }
}

void CheckStreamSpecifications(const InputContext& context) {
  Array<std::optional<Int>, kStreamCount> area;
  Array<KnownItems, kStreamCount> known;
  for (Int s = 1; s <= kStreamCount; ++s) {
    area(s) = AreaOfStream(context.input, s);
    if (area(s)) known(s) = GivenItems(context, s, *area(s));
  }
  const bool duty_known = known(1).load || known(2).load;
  for (Int s = 1; s <= kStreamCount; ++s) {
    if (duty_known) AddLoad(known(s));
    // A stream that no area describes already has the error on its stream number.
    if (area(s)) WarnOfMissingItems(context, s, *area(s), known(s));
  }
}

}  // namespace plate
