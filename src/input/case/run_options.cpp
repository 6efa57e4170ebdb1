#include "input/case/run_options.h"

#include "input/case/shared_checks.h"

namespace plate {
namespace {

/// The absolute-temperature systems 4 to 6 draw a warning.
constexpr Bands kOutputUnitBands{.error_low = 1.0, .warn_low = 1.0, .warn_high = 3.0, .error_high = 6.0};
// A margin of 50 passes without a message, 60 draws a warning but is used, and 1200 or -1 is
// rejected, which leaves the default of 0.
constexpr Bands kFoulingMarginBands{.error_low = 0.0, .warn_low = 0.0, .warn_high = 50.1, .error_high = 1000.0};

/// A fouling resistance below this is none, m2 K/W.
constexpr double kNoFouling = 1e-6;

PropertyDestination ReadPropertyDestination(const InputReader& reader) {
  const auto destination =
      reader.WithDefault(OneOf({.line = 10, .item = 2}, {0, 1, 2, 3}), PropertyDestination::kPropertyFile);
  // Code 0 is in the list, so a typed 0 is accepted and does not bring in the default.
  return destination == PropertyDestination::kUnset ? PropertyDestination::kNone : destination;
}

void ReadCalculationMode(const InputReader& reader, CaseControl& control) {
  control.CalcMode = reader.WithDefault(OneOf({.line = 10, .item = 6}, {1, 2, 3, 4}), CalculationMode::kDesign);
  control.DesignCalcMethod = DesignMethod::kFivePointEstimate;
  if (IsDesignMode(control.CalcMode)) {
    control.DesignCalcMethod = reader.WithDefault(OneOf({.line = 21, .item = 1}, {1, 2}), control.DesignCalcMethod);
  }
}

void ReadReportChoices(const InputReader& reader, OutputFlags& flags) {
  const auto choice = [](Int item) { return OneOf({.line = 11, .item = item}, {0, 1, 2}); };
  // An accepted code other than kYes yields false and does not bring back the preset.
  const auto wanted = [&](Int item, YesNo preset) { return reader.WithDefault(choice(item), preset) == YesNo::kYes; };
  flags.input_echo = wanted(1, YesNo::kYes);
  flags.heat_balance = wanted(2, YesNo::kYes);
  flags.pass_details = wanted(3, YesNo::kNo);
  flags.design_note = wanted(4, YesNo::kYes);
  flags.brief_output = reader.WithDefault(choice(5), BriefDestination::kFile);
  flags.performance_echo = wanted(6, YesNo::kYes);
}

/// The margin stands in for a fouling resistance, so it counts only in a design in which a stream has none.
double ReadFoulingMargin(const InputReader& reader, CalculationMode mode) {
  bool clean_stream = false;
  for (Int area = 1; area <= kStreamCount; ++area) {
    // Quiet leaves this 0 alone when the value is missing or rejected, so such a stream counts as
    // clean. In a design, resistances of 0.0002 and 0 m2 K/W let the margin be read; 0.0002 on
    // both gives 0 with the item unread.
    double resistance = 0.0;
    reader.Quiet(FoulingResistanceCheck(area), resistance);
    clean_stream = clean_stream || resistance < kNoFouling;
  }
  if (!IsDesignMode(mode) || !clean_stream) return 0.0;
  return reader.WithDefault(Plain({.line = 20, .item = 1}, kFoulingMarginBands), 0.0);
}

void ReadFlowDistribution(const InputReader& reader, CaseControl& control) {
  const bool designing = IsDesignMode(control.CalcMode);
  // A design by another method leaves FlowDistributionCalcs as it was, and item 3 unchecked.
  if (designing && control.DesignCalcMethod != DesignMethod::kFullRating) return;
  control.FlowDistributionCalcs = reader.WithDefault(OneOf({.line = 20, .item = 3}, {-1, 0, 1}),
                                                     designing ? FlowDistribution::kOff : FlowDistribution::kAutomatic);
}

/// Which stream takes which side matters only on a plate whose sides differ.
YesNo ReadSideOneIsHot(const InputReader& reader) {
  // These start values decide for missing items: without a symmetry code the answer is kYes and
  // item 6 stays unread, while a missing geometry code passes as kChecked.
  auto symmetry = PlateSymmetry::kNotSet;
  auto geometry = PlateGeometryCode::kChecked;
  reader.Quiet(PlateSymmetryCheck(), symmetry);
  reader.Quiet(PlateGeometryCheck(), geometry);
  if (symmetry != PlateSymmetry::kAsymmetric || geometry != PlateGeometryCode::kChecked) return YesNo::kYes;
  return reader.WithDefault(OneOf({.line = 20, .item = 6}, {1, 2}), YesNo::kYes);
}

}  // namespace

void ReadRunOptions(const InputContext& context, OutputFlags& flags) {
  const InputReader& reader = context.reader;
  CaseControl& control = context.control;

  // The default is the unit system of the PROC block, so units.proc must be set before this call.
  control.OutputUnits = reader.WithDefault(Plain({.line = 10, .item = 1}, kOutputUnitBands), context.input.units.proc);
  context.run.unit_systems.output = control.OutputUnits;
  flags.property_output = ReadPropertyDestination(reader);
  ReadCalculationMode(reader, control);
  control.IncludeNozzDPCalc = reader.WithDefault(OneOf({.line = 10, .item = 3}, {1, 2}), YesNo::kNo);
  ReadReportChoices(reader, flags);
  context.streams.FoulingMargin = ReadFoulingMargin(reader, control.CalcMode);
  context.geometry.PlateMaterial =
      reader.WithDefault(CodeInRange({.line = 20, .item = 2}, 1, 7), PlateMetal::kStainless304);
  ReadFlowDistribution(reader, control);
  control.CorrelationVersionNumber =
      reader.WithDefault(OneOf({.line = 20, .item = 5}, {-1, 0}), CorrelationVersion::kGeneralisedChevron);
  control.SideOneIsHot = ReadSideOneIsHot(reader);
}

}  // namespace plate
