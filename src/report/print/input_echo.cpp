/*
 * Prints the input blocks back in the units they were given in. EchoInputData builds one InputEcho
 * for each destination and calls its block writers, which return at once for a block whose unit
 * system is kInternal. TaggedItems turns a row into text with a status tag behind each value, and
 * WriteStreamLine adds the stream number to the process data. The line counts passed to Announce
 * and Count follow the layouts, so a change to one may need a change to the other.
 */
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "report/print/print_sections.h"
#include "report/print/printer.h"

namespace plate {
namespace {

constexpr std::string_view kNoUnit = "          ";

/// The first of the column headings that stand above each input line.
enum class Heading : Int {
  // The numbers index EchoHeading. WriteHeading also prints the entry after the one named, so a
  // two-line heading takes two numbers (kLine010 is 2 and 3), while kTitle, kLine020, kLine101 and
  // kLine205 take one.
  kTitle = 1,
  kLine010 = 2,
  kLine011 = 4,
  kLine020 = 6,
  kLine102 = 7,
  kLine103 = 9,
  kLine111 = 11,
  kLine112 = 13,
  kLine101 = 15,
  kLine104 = 16,
  kLine105 = 18,
  kLine710 = 22,
  kLine202 = 24,
  kLine203 = 26,
  kLine204 = 28,
  kLine205 = 30,
  kLine206 = 31,
  kLine207 = 33,
};

/// The default shown for each item of a row that is not given; 0 for none.
using Defaults = std::array<Int, kItemsPerRow>;

/// The first `items` values of a row, each followed by its status tag, as the layout directs.
std::string TaggedItems(std::string_view layout, const InputRow& row, Int items, const Defaults& defaults = {}) {
  const auto tags = BuildValueStatusTags(row, defaults);
  std::string line;
  RecordWriter writer(line, layout);
  // Value and tag are put in turn, so a layout must pair each number field with an A4: 2(F8.0,A4)
  // takes items 1 and 2, each with its tag.
  for (Int item = 1; item <= items; ++item) {
    writer.Put(row(item).value);
    writer.Put(tags(item));
  }
  writer.Finish();
  return line;
}

// The unit table has no name for degrees Rankine, and its Metric label is that of the kelvin.
std::string_view TemperatureLabel(UnitSystemCode system) {
  // This test must come before the general case, which would give an absolute system the kelvin
  // label.
  if (system == UnitSystemCode::kBritishAbsolute) return "     deg R";
  if (system == UnitSystemCode::kBritish) return UnitLabel(system, Quantity::kTemperature);
  return UnitLabel(IsAbsolute(system) ? UnitSystemCode::kMetric : UnitSystemCode::kSi, Quantity::kTemperature);
}

/// One copy of the input echo. A block that the host supplied has no unit system and is left out.
class InputEcho {
 public:
  InputEcho(const ReportContext& report, const Printer& out, bool with_titles)
      : report_(report), input_(report.input), out_(out), with_titles_(with_titles) {}

  void WriteOptions() const {
    if (input_.units.opts == UnitSystemCode::kInternal) return;
    WriteTitle("O P T S");
    WriteHeadingLines(EchoHeading(Code(Heading::kTitle)), kNoUnit);
    out_.Write("' 002 ',A,2X,A", report_.texts.item_number, report_.texts.title);
    for (Int card = 1; card <= report_.texts.text_lines.size(); ++card) {
      // Card 1 prints as 003, following the 002 of the title. I1 holds one digit, which is enough
      // up to card 7.
      out_.Write("' 00',I1,1X,A", card + 2, report_.texts.text_lines(card));
    }
    WriteHeading(Heading::kLine010);
    out_.Line(TaggedItems("' 010 ',2(F8.0,A4)", RowOf(10), 2, {0, 2}));
    WriteHeading(Heading::kLine011);
    out_.Line(TaggedItems("' 011 ',3(F8.0,A4),F5.0,A4,2(F8.0,A4)", RowOf(11), 6, {1, 1, 0, 1, 1, 1}));
    WriteSplitHeading(Heading::kLine020);
    out_.Line(TaggedItems("' 020 ',3(F8.0,A4)", RowOf(20), 3, {0, 1}));
  }

  void WriteGeometry() const {
    const bool has_conductivity = report_.geometry.PlateMaterial == PlateMetal::kUnspecified;
    // With neither a given plate nor a conductivity line the block would be a bare title, so
    // nothing is announced or written.
    if (input_.units.geom == UnitSystemCode::kInternal || !(HasGivenPlate() || has_conductivity)) return;
    out_.Announce(12);
    WriteTitle("G E O M");
    if (HasGivenPlate()) WritePlate();
    if (has_conductivity) {
      WriteHeading(Heading::kLine105);
      WriteUnits({UnitLabel(input_.units.geom, Quantity::kThermalConductivity)});
      out_.Line(TaggedItems("' 105 ',F8.1,A4", RowOf(105), 1));
    }
    if (IsRatingMode(report_.control.CalcMode)) WritePasses();
  }

  void WritePerformanceCurves() const {
    if (!HasGivenPlate() || input_.units.perf == UnitSystemCode::kInternal) return;
    // The symmetry code doubles as the number of curve sets. The first set without a method ends
    // the list, later sets included.
    for (Int set = 1; set <= Code(report_.geometry.SymmetryCode); ++set) {
      if (report_.performance.PerfMethod(set) == PerformanceMethod::kNone) return;
      out_.Announce(8);
      WriteTitle("P E R F");
      WriteHeading(Heading::kLine710);
      // Two points share a line. With 3 points the second line pairs point 3 with point 4, which
      // is printed from its row whatever that holds.
      for (Int point = 1; point <= report_.performance.PerfPointCount(set); point += 2) {
        out_.Write("' 710 ',A,A", PerformancePoint(set, point), PerformancePoint(set, point + 1));
      }
    }
  }

  void WriteProcessData() const {
    if (input_.units.proc == UnitSystemCode::kInternal) return;
    // Covers the title (2 lines) and WriteFlows (heading 3, units 1, streams 2). The writers after
    // it announce their own room.
    out_.Announce(8);
    WriteTitle("P R O C");
    WriteFlows();
    WriteCompositions();
    WriteConditions();
    WriteHeatLoads();
    WriteCoefficients();
    if (IsDesignMode(report_.control.CalcMode)) WriteDesignLimits();
  }

 private:
  bool HasGivenPlate() const { return report_.control.CalcMode != CalculationMode::kDesign; }
  const InputRow& RowOf(Int line, Int stream = 0) const { return input_.RowOf({.line = line, .stream = stream}); }
  std::string_view ProcessUnit(Quantity quantity) const { return UnitLabel(input_.units.proc, quantity); }

  void WriteTitle(std::string_view block) const {
    if (with_titles_) out_.Write("/,15(' -'),' ',A,'   D A T A',15(' -')", block);
  }

  void WriteHeadingLines(std::string_view upper, std::string_view lower) const {
    out_.Write("/,1X,A,/,1X,A", upper, lower);
  }

  void WriteHeading(Heading heading) const {
    WriteHeadingLines(EchoHeading(Code(heading)), EchoHeading(Code(heading) + 1));
  }

  /// A narrow heading, whose two lines are the halves of one text.
  void WriteSplitHeading(Heading heading) const {
    const FixedText<72> text = EchoHeading(Code(heading));
    WriteHeadingLines(Columns(text, 1, 36), Columns(text, 37, 72));
  }

  // A ten-character label after 1X,2X ends in column 13, as does the first F8 value behind a
  // 5-character line number. Each further label takes 12 columns, the same as a value with its
  // tag.
  void WriteUnits(std::initializer_list<std::string_view> labels) const { out_.Write("1X,6(2X,A)", labels); }

  void WritePlate() const {
    const InputTexts& texts = report_.texts;
    out_.Write("/,4X,A", EchoHeading(Code(Heading::kLine101)));
    out_.Write("' 101 ',2X,A,7X,A", texts.PlateName.view(), texts.PlateManufacturer.view());
    WriteHeading(Heading::kLine102);
    const std::string_view length = UnitLabel(input_.units.geom, Quantity::kSmallLength);
    WriteUnits({length, length, length, length, length, length});
    out_.Line(TaggedItems("' 102 ',2(F8.2,A4),F8.3,A4,3(F8.2,A4)", RowOf(102), 6));
    WriteHeading(Heading::kLine103);
    WriteUnits({UnitLabel(input_.units.geom, Quantity::kArea)});
    out_.Line(TaggedItems("' 103 ',F8.4,A4,F8.0,A4,2(F8.1,A4)", RowOf(103), 4, {0, 1}));
    WriteHeading(Heading::kLine104);
    out_.Line(TaggedItems("' 104 ',2(F8.0,A4)", RowOf(104), 2));
  }

  void WritePasses() const {
    const CaseControl& control = report_.control;
    out_.Announce(5);
    WriteHeading(Heading::kLine111);
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // The last two defaults are not constants: a port left out is shown as the point that the
      // run control holds for that stream.
      out_.Line(TaggedItems("' 111 ',F8.0,A4,2(F8.1,A4),2(F8.0,A4)", RowOf(111, stream), 5,
                            {0, 0, 1, control.InletPortPoint(stream), control.OutletPortPoint(stream)}));
    }
    out_.Announce(5);
    WriteHeading(Heading::kLine112);
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      out_.Line(TaggedItems("' 112 ',6(F8.0,A4)", RowOf(112, stream), 6));
    }
  }

  std::string PerformancePoint(Int set, Int point) const {
    const InputRow& row = input_.RowOf({.line = 710, .item = PerformancePointItem(point, 1), .stream = set});
    return TaggedItems("F8.0,A4,2(F8.4,A4)", row, 3);
  }

  /// Writes a line of process data, with the number of its stream in the last columns.
  void WriteStreamLine(Int stream, std::string_view items) const {
    out_.Write("A,'STR',I2", FixedText<74>(items), RoundToInt(RowOf(202, stream)(1).value));
  }

  void WriteBothStreams(Int line, std::string_view layout, Int items) const {
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      WriteStreamLine(stream, TaggedItems(layout, RowOf(line, stream), items));
    }
  }

  /// Makes room for an optional line of which either stream gives one of the first items, or says that none does.
  bool BeginOptionalLine(Int line, Int items) const {
    const auto gives_any = [&](Int stream) {
      return std::ranges::any_of(Row(RowOf(line, stream)).First(items), IsValueGiven, &InputItem::value);
    };
    const bool given = gives_any(1) || gives_any(2);
    // The room is 6 lines for heading, units and two streams (3 + 1 + 2), or 2 for a blank line
    // and the note. A caller must stop on false, because the note then stands in place of its
    // table.
    out_.Announce(given ? 6 : 2);
    if (!given) out_.Write("/,'   OPTIONAL LINE ',I3,' NOT INPUT'", line);
    return given;
  }

  void WriteFlows() const {
    WriteHeading(Heading::kLine202);
    WriteUnits({kNoUnit, ProcessUnit(Quantity::kMassFlow)});
    WriteBothStreams(202, "' 202 ',2(F8.0,A4),2(F8.3,A4),F8.0,A4", 5);
  }

  void WriteCompositions() const {
    constexpr Int kCompositionRows = 4;
    constexpr double kLargestFraction = 1.001;
    // Assumes that all four rows of both streams are printed: 3 + 2 x 4 = 11.
    out_.Announce(11);
    WriteHeading(Heading::kLine203);
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      // The first item of the first row decides the format for all rows of the stream: 0.25 prints
      // as 0.250, while 25 prints without decimals.
      const bool fractions = RowOf(203, stream)(1).value <= kLargestFraction;
      const RuntimeLayout layout{fractions ? "' 203 ',F8.3,5(4X,F8.3)" : "' 203 ',F8.0,5(4X,F8.0)"};
      for (Int index = 0; index < kCompositionRows; ++index) {
        const InputRow& row = input_.RowOf({.line = 203, .item = index * kItemsPerRow + 1, .stream = stream});
        // The first row is printed even when its first item is not given, so each stream has a
        // line. A later row counts as given by its first item alone.
        if (index == 0 || IsValueGiven(row(1).value)) {
          WriteStreamLine(stream, FormatRecord(layout, row(1).value, row(2).value, row(3).value, row(4).value,
                                               row(5).value, row(6).value));
        } else {
          // Gives back the line announced for this row, so that the page count matches what is
          // printed.
          out_.Count(-1);
        }
      }
    }
  }

  void WriteConditions() const {
    const std::string_view temperature = TemperatureLabel(input_.units.proc);
    const std::string_view pressure = ProcessUnit(Quantity::kPressure);
    out_.Announce(6);
    WriteHeading(Heading::kLine204);
    WriteUnits({temperature, temperature, pressure, pressure, ProcessUnit(Quantity::kFoulingResistance)});
    WriteBothStreams(204, "' 204 ',3(F8.2,A4),F8.3,A4,F8.5,A4", 5);
  }

  void WriteHeatLoads() const {
    constexpr double kLargestPlainLoad = 9e6;
    if (!BeginOptionalLine(205, 2)) return;
    WriteSplitHeading(Heading::kLine205);
    WriteUnits({ProcessUnit(Quantity::kHeatLoad)});
    for (Int stream = 1; stream <= kStreamCount; ++stream) {
      const InputRow& row = RowOf(205, stream);
      const double load = row(1).value;
      // F6.2 and the literal E6 take the same 8 columns as F8.0, so 12500000 prints as 12.50E6 and
      // the tags stay aligned. A NaN passes neither test and gets no line.
      if (load < kLargestPlainLoad) {
        WriteStreamLine(stream, TaggedItems("' 205 ',2(F8.0,A4)", row, 2));
      } else if (load >= kLargestPlainLoad) {
        const auto tags = BuildValueStatusTags(row);
        WriteStreamLine(stream,
                        FormatRecord("' 205 ',F6.2,'E6',A4,F8.0,A4", load / 1e6, tags(1), row(2).value, tags(2)));
      }
    }
  }

  void WriteCoefficients() const {
    if (!BeginOptionalLine(206, 3)) return;
    const std::string_view coefficient = ProcessUnit(Quantity::kHeatTransferCoefficient);
    WriteHeading(Heading::kLine206);
    WriteUnits({coefficient, coefficient, coefficient});
    WriteBothStreams(206, "' 206 ',3(F8.1,A4)", 3);
  }

  void WriteDesignLimits() const {
    if (!BeginOptionalLine(207, 4)) return;
    const std::string_view velocity = ProcessUnit(Quantity::kVelocity);
    WriteHeading(Heading::kLine207);
    WriteUnits({ProcessUnit(Quantity::kHeatFlux), kNoUnit, velocity, velocity});
    WriteBothStreams(207, "' 207 ',F8.0,A4,F8.1,A4,2(F8.2,A4)", 4);
  }

  const ReportContext& report_;
  const InputValues& input_;
  // A copy, but one that shares the caller's PrintControl, so its counts reach the same page.
  Printer out_;
  bool with_titles_;
};

}  // namespace

void EchoInputData(const ReportContext& report, PrintControl& print, EchoSection section, bool with_performance_data) {
  constexpr Int kOptionsLines = 21;
  const bool whole = section == EchoSection::kAll;
  PrintCopies(report, print, [&](const Printer& copy) {
    // Without a page Announce and Count do nothing, so the new page and the counted lines below
    // take effect for kAll on the line printer alone.
    const Printer out = whole ? copy : copy.Unpaged();
    out.Announce(kNewPage);
    out.Count(kOptionsLines);
    const InputEcho echo(report, out, whole);
    if (section != EchoSection::kExchangerData) echo.WriteOptions();
    if (section == EchoSection::kOptions) return;
    echo.WriteGeometry();
    if (with_performance_data) echo.WritePerformanceCurves();
    echo.WriteProcessData();
  });
}

}  // namespace plate
