#include "services/property_messages.h"

#include <string>

#include "data/message_numbers.h"
#include "data/properties/property_limits.h"
#include "services/property_message_texts.h"

namespace plate {
namespace {

constexpr Int kMessageLines = 7;  // Two rules with their empty lines, and three lines of text.
constexpr Int kRuleLines = 2;
constexpr Int kClosingLines = 4;
constexpr Int kBannerLines = 8;
constexpr Int kFirstFailureLines = 8;  // With the rule and the header.
constexpr Int kFurtherFailureLines = 3;

/// The engine message that stands for a package message.
struct EngineMessage {
  Int code = 0;
  MessageParameters parameters{};
};

Int PhaseOfMissingData(const FixedText<5>& text) {
  if (text == "Liq. ") return Code(PhaseState::kLiquid);
  return Code(text == "Vap. " ? PhaseState::kVapour : PhaseState::kTwoPhase);
}

/// A message without an engine code of its own carries its P-number.
MessageParameters GeneralParameters(Int number, const PropertyMessageValues& v) {
  return {{number, v.ref, v.ints[0]}, {v.value, v.reals[0]}};
}

EngineMessage PropertyMessageCodeMap(PropertyError error, const PropertyMessageValues& v) {
  switch (error) {
    case PropertyError::kNoPropertyData:
      return {message::kNoPropertyData, {{v.ref, PhaseOfMissingData(v.text)}}};
    case PropertyError::kEnthalpiesNotRising:
      return {message::kEnthalpiesNotRising, {{v.ref, v.ints[0]}, {v.value}}};
    case PropertyError::kLevelsMixedUp:
      return {message::kLevelsMixedUp, {{v.ref, v.ints[0]}}};
    case PropertyError::kLevelOutOfOrder:
      return {message::kLevelOutOfOrder, {{v.ref}, {v.value}, {Quantity::kPressure}}};
    case PropertyError::kLevelsTooClose:
      return {message::kLevelsTooClose, {{v.ref}}};
    case PropertyError::kSaturationPointsTooClose:
      return {message::kSaturationPointsTooClose, {{v.ints[0], v.ints[1], v.ref}, {v.reals[0], v.reals[1]}}};
    default:
      return {message::kPackageError, GeneralParameters(Code(error), v)};
  }
}

EngineMessage PropertyMessageCodeMap(PropertyWarning warning, const PropertyMessageValues& v) {
  constexpr Quantity kPressure = Quantity::kPressure;
  constexpr Quantity kTemperature = Quantity::kTemperature;
  const auto [i1, i2, i3] = v.ints;
  const auto [r1, r2] = v.reals;
  const Int phase = v.text == " VAP." ? 2 : 1;
  const MessageParameters at_pressure = {{v.ref}, {v.value}, {kPressure}};
  switch (warning) {
    case PropertyWarning::kPhaseEnthalpiesMissing:
      return {message::kPhaseEnthalpiesMissing, {{v.ref, i1, i2}}};
    case PropertyWarning::kMolecularWeightsMissing:
      return {message::kMolecularWeightsMissing, {{v.ref, i3}}};
    case PropertyWarning::kPhaseCompositionSum:
      return {message::kPhaseCompositionSum, {{v.ref, phase}, {v.value, r1}, {kTemperature}}};
    case PropertyWarning::kMolecularWeightConflict:
      return {message::kMolecularWeightConflict, {{v.ref, phase}, {v.value, r1, r2}, {kTemperature}}};
    case PropertyWarning::kPhaseComponentCount:
      return {message::kPhaseComponentCount, {{v.ref, i1, i2, i3}}};
    case PropertyWarning::kUnlikelyCompressibility:
      return {message::kUnlikelyCompressibility, {{v.ref}, {v.value, r1, r2}, {kPressure}}};
    case PropertyWarning::kMolecularWeightsUnreliable:
      return {message::kMolecularWeightsUnreliable, at_pressure};
    case PropertyWarning::kPseudoComponentsUnreliable:
      return {message::kPseudoComponentsUnreliable, at_pressure};
    case PropertyWarning::kQualityFalls:
      return {message::kQualityFalls, at_pressure};
    case PropertyWarning::kInterpolationError:
      return {message::kInterpolationError, {{v.ref, i1}, {v.value}, {Quantity::kTemperatureDifference}}};
    case PropertyWarning::kPhaseTakenFromData:
      return {message::kPhaseTakenFromData, {{v.ref}}};
    case PropertyWarning::kDefaultSurfaceTension:
      return {message::kDefaultSurfaceTension, {{v.ref}, {v.value}, {Quantity::kSurfaceTension}}};
    case PropertyWarning::kPressureFarFromData:
      return {message::kPressureFarFromData, {{v.ref}, {r1, r2}, {kPressure, kPressure}}};
    case PropertyWarning::kMixedPhaseLevels:
      return {message::kMixedPhaseLevels, {{v.ref}}};
    case PropertyWarning::kSaturationPointsReversed:
      return {message::kSaturationPointsReversed, {{v.ref, i1, i2}, {r1, r2}, {kTemperature, kTemperature}}};
    default:
      return {message::kPackageWarning, GeneralParameters(Code(warning), v)};
  }
}

void Count(MessageKind kind, ErrorWarningCounts& counts) {
  const bool error = kind == MessageKind::kError;
  ++(error ? counts.errors : counts.warnings);
  counts.last_check = error ? CheckResult::kError : CheckResult::kWarning;
}

/// Counts an error or a warning, through the message table where it can. True when the table took it.
bool RecordOrCount(const PackagePrinter& printer, MessageKind kind, const EngineMessage& entry) {
  ErrorWarningCounts& counts = printer.log.counts;
  counts.last_check = CheckResult::kAccepted;
  if (printer.state.RecordsMessages()) printer.log.Record(kind, entry.code, entry.parameters);
  if (counts.last_check != CheckResult::kAccepted) return true;
  Count(kind, counts);
  return false;
}

void WriteRule(RecordFiles& files, Int unit) { files.Write(unit, "/,1X,78('*')"); }

/// Names the point after its quality; a quality of one half names neither and leaves the label as it was.
void UpdatePointLabel(PackageState& state, double quality) {
  if (quality < 0.5) state.point_label = "BUBBLE";
  if (quality > 0.5) state.point_label = "   DEW";
}

/// How a message departs from the usual frame on the print unit.
struct Frame {
  bool closed = true;   ///< An open frame is continued by the diagnostics of an outside package.
  Int extra_lines = 0;  ///< Beyond those that every message reserves.
};

void WriteFramed(const PackagePrinter& printer, const std::string& text, Frame frame) {
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.number <= 0) continue;
    if (unit.paged) PrintPackagePageHeader(printer, kMessageLines);
    WriteRule(printer.files, unit.number);
    if (!text.empty()) printer.files.WriteLine(unit.number, text);
    if (!unit.paged) continue;
    if (frame.closed) WriteRule(printer.files, unit.number);
    printer.control.line_counter += frame.extra_lines - (frame.closed ? 0 : kRuleLines);
  }
}

void WriteFailedPoint(RecordFiles& files, Int unit, const EquilibriumFailures& failures, Int point,
                      const MessageUnits& units) {
  const double temperature = units.Temperature(failures.temperature(point));
  if (point == failures.bubble_point) {
    files.Write(unit,
                "/,' ** WARNING P61 ** ',A,'BUBBLE POINT FAILURE.',"
                "/,18X,' TEMPERATURE',F7.1,A,' IS AN APPROXIMATION.'",
                failures.source, temperature, units.temperature_label());
  } else if (point == failures.dew_point) {
    files.Write(unit,
                "/,' ** WARNING P62 ** ',A,'DEW POINT FAILURE.',"
                "/,18X,' TEMPERATURE',F7.1,A,' IS AN APPROXIMATION.'",
                failures.source, temperature, units.temperature_label());
  } else {
    files.Write(unit,
                "/,' ** WARNING P63 ** ',A,'FLASH CALCULATION FAILURE.',"
                "/,18X,' COMPOSITIONS AT TEMPERATURE',F7.1,A,' ARE APPROXIMATIONS.'",
                failures.source, temperature, units.temperature_label());
  }
}

void WriteFailures(const PackagePrinter& printer, PackageUnit unit, const EquilibriumFailures& failures) {
  PackagePrintControl& control = printer.control;
  const MessageUnits units(control.ReportUnitSystem);
  bool any_failed = false;
  for (Int point = 1; point <= failures.status.size(); ++point) {
    if (failures.status(point) == 0) continue;
    Count(MessageKind::kWarning, printer.log.counts);
    if (unit.paged) PrintPackagePageHeader(printer, any_failed ? kFurtherFailureLines : kFirstFailureLines);
    if (!any_failed) {
      WriteRule(printer.files, unit.number);
      printer.files.Write(unit.number, "/,' *** MESSAGES FROM V.L.E. AND PHYSICAL PROPERTY CALCULATIONS,  AT',F8.2,A,/",
                          units.Pressure(failures.pressure), units.pressure_label());
    }
    any_failed = true;
    WriteFailedPoint(printer.files, unit.number, failures, point, units);
  }
  if (any_failed && unit.paged && control.line_counter + kRuleLines <= control.lines_per_page) {
    WriteRule(printer.files, unit.number);
    control.line_counter += kRuleLines;
  }
}

}  // namespace

void ReportPropertyMessage(const PackagePrinter& printer, PropertyError error, const PropertyMessageValues& values) {
  const EngineMessage entry = PropertyMessageCodeMap(error, values);
  const bool recorded = RecordOrCount(printer, MessageKind::kError, entry);
  std::string text;
  if (!recorded || entry.code == message::kPackageError || error == PropertyError::kNoPropertyData) {
    if (error == PropertyError::kSaturationPointsTooClose) UpdatePointLabel(printer.state, values.value);
    text =
        PropertyMessageText(error, values, MessageUnits(printer.control.ReportUnitSystem), printer.state.point_label);
  }
  WriteFramed(printer, text, {});
}

void ReportPropertyMessage(const PackagePrinter& printer, PropertyWarning warning,
                           const PropertyMessageValues& values) {
  const EngineMessage entry = PropertyMessageCodeMap(warning, values);
  const bool recorded = RecordOrCount(printer, MessageKind::kWarning, entry);
  Frame frame;
  frame.closed =
      warning != PropertyWarning::kExtrapolatedNel40Data && warning != PropertyWarning::kNel40PropertyWarning;
  std::string text;
  if (!recorded || entry.code == message::kPackageWarning) {
    if (warning == PropertyWarning::kSaturationPointsReversed) UpdatePointLabel(printer.state, values.value);
    if (warning == PropertyWarning::kPressureFarFromData) frame.extra_lines = 1;
    text =
        PropertyMessageText(warning, values, MessageUnits(printer.control.ReportUnitSystem), printer.state.point_label);
  }
  WriteFramed(printer, text, frame);
}

void ReportPropertyMessage(const PackagePrinter& printer, PackageNotice notice, const PropertyMessageValues& values) {
  printer.log.counts.last_check = CheckResult::kAccepted;
  if (printer.state.RecordsMessages() && notice == PackageNotice::kFatalEnd)
    printer.log.Note(message::kPackageEndedWithErrors);
  const bool recorded_only = printer.state.RecordsMessages() && notice == PackageNotice::kHeatLoadConverted;
  if (recorded_only) printer.log.Note(message::kHeatLoadConverted, {{values.ref, values.ints[0]}});

  const std::string text = recorded_only ? std::string() : PropertyMessageText(notice, values);
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.paged) PrintPackagePageHeader(printer, notice <= PackageNotice::kFatalEnd ? kClosingLines : kMessageLines);
    if (!text.empty()) printer.files.WriteLine(unit.number, text);
  }
}

void ReportPropertyMessage(const PackagePrinter& printer, const EquilibriumFailures& failures) {
  printer.log.counts.last_check = CheckResult::kAccepted;
  for (Int point = 1; point <= failures.status.size(); ++point) {
    if (failures.status(point) == 0 || !printer.state.RecordsMessages()) continue;
    printer.log.Note(message::kEquilibriumPointFailed, {{}, {failures.temperature(point)}, {Quantity::kTemperature}});
  }
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.number > 0) WriteFailures(printer, unit, failures);
  }
}

void ReportPropertyMessage(const PackagePrinter& printer, const PackageConfiguration& configuration) {
  constexpr PackageIdentity kIdentity = GetPropertyPackageIdent();
  const PackageControlOptions& banks = configuration.banks;
  printer.log.counts.last_check = CheckResult::kAccepted;
  for (const PackageUnit unit : PackageUnits(printer.control)) {
    if (unit.number <= 0) continue;
    if (unit.paged) {
      PrintPackagePageHeader(printer, kForceNewPage);
      printer.control.line_counter += kBannerLines;
    }
    printer.files.Write(unit.number,
                        "1X,78('='),"
                        "/,/,' *** ',A30,' ENTERED: - INTERFACE TO ',A5,"
                        "/,/,' ( MOD ',A6,':  ',A8,'  CONFIGURATION:-',"
                        "/,'   S=',I2,', C=',I2,', SP=',I2,': NS=',I2,', NC=',I2,"
                        "': NEL40=',I1,', PPDS=',I1,', DIPPR=',I1,':',"
                        "/,'   SBANK=',I2,',',I2,', CBANK=',I2,',',I2,' )',/",
                        kIdentity.long_name, configuration.caller, PackageVersionWithStatus(), kIdentity.release_date,
                        kMaxPropertyStreams, kMaxComponents, kMaxDataSets, kMaxTablePoints, kMaxComponentPoints,
                        configuration.nel40_linked, configuration.ppds_linked, configuration.dippr_linked,
                        banks.stream_bank_input, banks.stream_bank_output, banks.component_bank_input,
                        banks.component_bank_output);
  }
}

}  // namespace plate
