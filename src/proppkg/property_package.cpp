/*
 * Runs one property stage: a PackageRun built for a single call clears the shared tables, takes
 * the caller's streams, checks and loads the input, completes the data sets, then reports on
 * components and closes. The input comes through the current checks and loaders or through a
 * callback, depending on the path, and both leave their result in the tables that the completion
 * works on. A failure in the log skips the completion, but component reports and the closing
 * notice still run. The steps share one print control, through which output is kept off the
 * message pad for a while and page counters return to the caller.
 */
#include "proppkg/property_package.h"

#include <algorithm>
#include <utility>

#include "propgen/completion/interpolation_error.h"
#include "propgen/completion/latent_heat.h"
#include "propgen/completion/phase_enthalpies.h"
#include "propgen/completion/phase_molecular_weights.h"
#include "propgen/completion/second_liquid.h"
#include "propgen/completion/thx_completion.h"
#include "propgen/equilibrium/level_state.h"
#include "proppkg/checks/component_lines.h"
#include "proppkg/checks/stream_data_sets.h"
#include "proppkg/component_levels.h"
#include "proppkg/loader.h"
#include "proppkg/reports/property_reports.h"
#include "proppkg/write_back.h"
#include "services/property_item_labels.h"
#include "services/property_messages.h"

namespace plate {
namespace {

constexpr double kHighestDefaultTemperature = 1473.15;  // K.
constexpr double kLowestPressure = 0.1;                 // Pa.
constexpr double kSubstitutePressure = 1e5;             // Pa.
constexpr double kToleratedInterpolationError = 2.0;    // K between cubic and linear interpolation.

// For a destination other than the two tested here, the print unit keeps its default. Line and
// page counters are taken over for the line printer alone, where the listing continues the
// caller's pages; Close hands them back.
PackagePrintControl MakePrintControl(const PropertyStageControl& control, const PropertyFileUnits& units) {
  PackagePrintControl print = {.second_unit = units.message_pad_unit,
                               .lines_per_page = control.lines_per_page,
                               .run_number = control.run_number,
                               .ReportUnitSystem = control.ReportUnitSystem};
  if (control.destination == PropertyDestination::kPropertyFile) print.print_unit = units.listing_unit;
  if (control.destination == PropertyDestination::kLinePrinter) {
    print.print_unit = control.listing_unit;
    print.line_counter = control.line_counter;
    print.page_counter = control.page_counter;
  }
  return print;
}

/// Keeps what is printed during its lifetime off the message pad.
class PadSuspension {
 public:
  // Sets the second unit to 0 in the shared control itself, so printers already built on it are
  // affected too. A nested suspension would save 0 and restore 0, leaving the outer one to bring
  // the unit back.
  explicit PadSuspension(PackagePrintControl& print) : print_(print), unit_(std::exchange(print.second_unit, 0)) {}
  PadSuspension(const PadSuspension&) = delete;
  PadSuspension& operator=(const PadSuspension&) = delete;
  ~PadSuspension() { print_.second_unit = unit_; }

 private:
  PackagePrintControl& print_;
  Int unit_;
};

/// What the streams that contain a component ask of it.
struct ComponentUse {
  // The highest level that a set of those streams asks for: sets asking for 1, 3 and 2 give 3.
  Int report_level = 0;
  TableLayout layout = TableLayout::kPerProperty;  ///< Of the last stream that contains it.
};

/// One property stage.
class PackageRun {
 public:
  // The caller may give the temperature limits in either order: 400 and 300 become the range 300
  // to 400. A stream count of 0 stands for the maximum number of streams, and a larger count is
  // cut to that maximum.
  PackageRun(const PackageContext& package, PropertyStageControl& control, const PackageRequest& request)
      : package_(package),
        tables_(package.tables),
        control_(control),
        request_(request),
        case_range_{std::min(request.temperatures.lower, request.temperatures.upper),
                    std::max(request.temperatures.lower, request.temperatures.upper)},
        stream_count_(control.stream_count == 0 ? kMaxPropertyStreams
                                                : std::min(control.stream_count, kMaxPropertyStreams)),
        print_(MakePrintControl(control, package.file_units)),
        printer_(package.Printer(print_)),
        report_{printer_, package.tables, package.input} {}

  void Run(PropertyInputPath path, const OldInputPath& old_input_path) {
    Reset(path);
    PrintBanner();
    TakeCallerStreams();
    if (path == PropertyInputPath::kCurrent) {
      CheckAndLoadInput();
    } else {
      CheckAndLoadOldInput(old_input_path);
    }
    if (!failed()) CompleteStreams();
    ReportComponents();
    Close();
  }

 private:
  bool failed() const { return package_.log.failed(); }

  // The tables are cleared before the viscosity method and the default ranges are put in, since
  // clearing them afterwards could wipe these settings.
  void Reset(PropertyInputPath path) {
    package_.log.counts = {};
    BuildPropertyItemLabels(package_.label_slots);
    package_.state.message_style = control_.message_style;
    package_.state.PropertyInputPathSelector = path;
    ClearPropertyTables(tables_);
    tables_.TwoLiquidViscosityMethod = control_.two_liquid_viscosity_method;
    for (DataSetTables& set : tables_.set) {
      // Only the upper limit is capped: a case range of 300 to 1600 K gives each set 300 to
      // 1473.15 K, while case_range_ keeps 1600 K.
      set.SetTemperatureRange = {case_range_.lower, std::min(kHighestDefaultTemperature, case_range_.upper)};
    }
  }

  void PrintBanner() {
    const PadSuspension listing_only(print_);
    const PropertyFileUnits& units = package_.file_units;
    ReportPropertyMessage(printer_, PackageConfiguration{request_.caller, units.nel40_link_flag, units.PpdsLinkFlag,
                                                         units.dippr_link_flag, units.banks});
  }

  // Reversal mirrors the positions in the caller's list: with three callers, stream 1 takes the
  // third and stream 3 the first. Streams beyond the list keep the default CallerStream but still
  // pass through the pressure test.
  void TakeCallerStreams() {
    const Int callers = request_.streams.size();
    for (Int stream = 1; stream <= stream_count_; ++stream) {
      CallerStream& taken = streams_(stream);
      if (stream <= callers) taken = request_.streams(control_.reverse_streams ? callers + 1 - stream : stream);
      // A pressure that is not a number fails this test as well, and is replaced like one that is too low.
      if (taken.pressure >= kLowestPressure) continue;
      taken.pressure = kSubstitutePressure;
      ReportPropertyMessage(printer_, PropertyError::kZeroSystemPressure,
                            {.ref = stream, .ints = {kMaxPropertyStreams}});
    }
  }

  void CheckAndLoadInput() {
    CheckStreamDataSets(package_, print_, request_.streams);
    // Both checks run before the log is consulted, so one pass reports the messages of both.
    // Nothing is loaded if the log has failed by then.
    CheckComponentDataLines(package_, print_, request_.temperatures);
    if (failed()) return;
    for (Int stream = 1; stream <= stream_count_; ++stream) {
      tables_.stream(stream).SurfaceTensionFlag = true;
      LoadStreamDataSets(package_, print_, stream, streams_(stream));
    }
  }

  /// The old path loads the tables directly, so the store must not be left holding an earlier case.
  void CheckAndLoadOldInput(const OldInputPath& old_input_path) {
    ClearDataSetStore(package_.store);
    // If the log has already failed, the callback is not called and the store stays cleared.
    if (!failed()) old_input_path(package_, print_, control_, Row(streams_).First(stream_count_));
  }

  void CompleteStreams() {
    for (Int stream = 1; stream <= stream_count_; ++stream) {
      FlashComponentStreamLevels(package_, print_, stream);
      const DataSetRanges sets = tables_.stream(stream).StreamDataSetRange;
      // A stream without sets has 0 as its first and last set; the loop then starts at 1, beyond
      // the last, and does nothing.
      for (Int set = std::max<Int>(sets.first, 1); set <= sets.last; ++set) {
        // Nothing fills a component set that is beyond the reach of the NEL40 package, and a set of any other kind
        // that came through the checks without curve points would be completed on empty tables, whose first and last
        // points do not exist. Rather than let the case run on them, the stream is reported as having no property
        // data.
        if (tables_.set(set).TwoPhaseRange.count < 1) {
          ReportNoPropertyData(package_, stream);
          continue;
        }
        CompleteSet(stream, set);
        ReportSet(stream, set);
      }
    }
    // The second call is given the store alone, so whatever it needs from the completed tables
    // must have been written back first.
    WriteBackGeneratedPoints(package_.store, tables_);
    CompleteStreamMolecularWeights(package_.store);
    ReconcilePressureLevels(package_.store, tables_);
  }

  void CompleteSet(Int stream, Int number) {
    DataSetTables& set = tables_.set(number);
    const bool generated = IsGenerated(set.DataSourceCode);
    // A generated set is judged over its own range, a given one over the case's. The copy is taken
    // here because the set's range may change below.
    const TemperatureRange range_in_use = generated ? set.SetTemperatureRange : case_range_;

    SaveOrRestoreLevelState(tables_, LevelTransfer::kRestore, number);
    // The range of a given set is that of its curve: points at 300, 320 and 350 K give 300 to 350
    // K. This reads the first and last points, so it relies on CompleteStreams having skipped sets
    // with a count below 1.
    if (!generated)
      set.SetTemperatureRange = {set.ThxTable.temperature(1), set.ThxTable.temperature(set.TwoPhaseRange.count)};
    ComputeLatentHeatAndSlopes(tables_, number, package_.log);
    if (set.SecondLiquidFlag) MergeSecondLiquidPhase(tables_, number);
    if (set.PhaseIndicator == PhaseState::kTwoPhase) {
      if (generated) {
        StoreGridInDataSet(tables_, stream, number);
      } else {
        PreparePhaseEnthalpies(tables_, number);
      }
      EstimatePhaseMolecularWeights(printer_, tables_, number);
    }
    CompleteCurve(number);
    CheckInterpolationError(stream, number, range_in_use);
  }

  /// A curve that given data override is reported before the change as well as after it.
  void CompleteCurve(Int number) {
    // A reference, not a copy: the phase tested after the completion is the one the completion
    // left behind. The override code, in contrast, is captured beforehand, so both notices show
    // the same one.
    const DataSetTables& set = tables_.set(number);
    const bool overridden = set.ThxCode > ThxOverride::kTemperatures;
    const PropertyMessageValues override_code = {.ref = number, .ints = {Code(set.ThxCode)}};
    if (overridden) {
      const PadSuspension listing_only(print_);
      ReportPropertyMessage(printer_, PackageNotice::kBeforeThxOverride, override_code);
      WritePropertyReport(report_, number);
    }
    CompleteDataSetThxCurve(printer_, tables_, number, control_.default_surface_tension);
    if (overridden) {
      // The override may have changed the curve from which the phase enthalpies were prepared, so
      // they are prepared again. Only the notice is printed here; the changed curve follows from
      // ReportSet.
      if (set.PhaseIndicator == PhaseState::kTwoPhase) PreparePhaseEnthalpies(tables_, number);
      const PadSuspension listing_only(print_);
      ReportPropertyMessage(printer_, PackageNotice::kAfterThxOverride, override_code);
    }
  }

  void CheckInterpolationError(Int stream, Int number, TemperatureRange range) {
    EstimateCurveInterpolationError(tables_, number, range);
    // The limit applies to the full difference, but the message gives half of it: 3 K warns and is
    // reported as 1.5, while exactly 2 K does not warn.
    const double difference = tables_.set(number).ThxInterpolationError.temperature(1);
    if (difference > kToleratedInterpolationError) {
      ReportPropertyMessage(printer_, PropertyWarning::kInterpolationError,
                            {.ref = stream, .value = difference / 2.0, .ints = {number}});
    }
  }

  void ReportSet(Int stream, Int number) {
    const PadSuspension listing_only(print_);
    const DataSetTables& set = tables_.set(number);
    WritePropertyReport(report_, number);
    if (IsGenerated(set.DataSourceCode))
      PrintStreamCompositionTable(report_, set.OutputCodeDigits.composition_table, stream);
    if (set.BankExportFlag) {
      WritePropertyReport(report_, number,
                          {ReportPart::kExport, package_.input.stream_sets(number).DataSetLayout,
                           package_.file_units.banks.stream_bank_output});
    }
  }

  // Goes through all stream tables rather than the first stream_count_, and passes over those
  // without sets or without this component in their slot range.
  ComponentUse UseOf(Int slot) const {
    ComponentUse use;
    for (const StreamTables& stream : tables_.stream) {
      const DataSetRanges& sets = stream.StreamDataSetRange;
      if (stream.ComponentNumberBySlot(slot) <= 0 || slot < stream.FirstComponentSlot ||
          slot > stream.LastComponentSlot || sets.first == 0) {
        continue;
      }
      use.layout = package_.input.stream_sets(sets.first).DataSetLayout;
      for (const DataSetTables& set : Row(tables_.set).Slice(sets.first, sets.last)) {
        use.report_level = std::max(use.report_level, set.OutputCodeDigits.component_data);
      }
    }
    const DataSource source = tables_.component(slot).DataSourceCode;
    if ((source == DataSource::kPpds || source == DataSource::kNel40Component) &&
        package_.file_units.PpdsLinkFlag == 0) {
      // Only the printed report is suppressed; the layout stays, because an export may still need
      // it.
      use.report_level = 0;
    }
    return use;
  }

  void ReportComponents() {
    const PadSuspension listing_only(print_);
    bool page_started = false;
    for (Int slot = 1; slot <= kMaxComponents; ++slot) {
      const ComponentUse use = UseOf(slot);
      if (use.report_level > 0) {
        // The exchange yields false only once, so the new page starts before the first component
        // that is actually reported, and not at all if none is.
        if (!std::exchange(page_started, true)) PrintPackagePageHeader(printer_, kForceNewPage);
        PrintComponentDataReport(report_, use.report_level, slot);
      }
      // Export does not depend on the report level: a component can be printed, exported, both or
      // neither.
      if (tables_.component(slot).ComponentExportFlag) {
        PrintComponentDataReport(report_, 0, slot,
                                 {ReportPart::kExport, use.layout, package_.file_units.banks.component_bank_output});
      }
    }
  }

  void Close() {
    {
      const PadSuspension listing_only(print_);
      ReportPropertyMessage(printer_, failed() ? PackageNotice::kFatalEnd : PackageNotice::kSuccessfulEnd);
    }
    if (!failed() && package_.log.counts.warnings == 0 && control_.destination != PropertyDestination::kNone) {
      // This line is meant for the message pad, so it must come after the block above has ended;
      // inside it the second unit would still be 0.
      package_.files.WriteLine(print_.second_unit, " *** NO PROPERTIES PACKAGE ERRORS OR WARNINGS");
    }
    if (control_.destination == PropertyDestination::kLinePrinter) {
      control_.line_counter = print_.line_counter;
      control_.page_counter = print_.page_counter;
    }
  }

  const PackageContext& package_;
  PropertyPackageTables& tables_;
  PropertyStageControl& control_;
  const PackageRequest& request_;
  TemperatureRange case_range_;
  Int stream_count_;
  Array<CallerStream, kMaxPropertyStreams> streams_;  ///< In the package's order.
  // Every printer of the package is handed this control, so the tables keep no copy of it; nor is the number of
  // messages taken at the start of the checks, which no later step reads.
  PackagePrintControl print_;
  // Must be declared after print_, and before report_, which refers to it: members are initialised
  // in the order of declaration.
  PackagePrinter printer_;
  PropertyReportContext report_;
};

}  // namespace

void RunPropertyPackage(const PackageContext& package, PropertyStageControl& control, const PackageRequest& request,
                        const OldInputPath& old_input_path) {
  RunPropertyPackageOnPath(PropertyInputPath::kCurrent, package, control, request, old_input_path);
}

void RunPropertyPackageOnPath(PropertyInputPath path, const PackageContext& package, PropertyStageControl& control,
                              const PackageRequest& request, const OldInputPath& old_input_path) {
  // The callback is used only when the path is not the current one.
  PackageRun(package, control, request).Run(path, old_input_path);
}

}  // namespace plate
