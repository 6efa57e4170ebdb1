/*
 * Moves exchanger input between the host's named values and the engine's input store, where a
 * number is addressed by line, item and stream. Two constant tables pair host names with places,
 * and one loop over each table does the transfer, so the same rows serve both directions. The
 * direction is handed on to the transfer helpers; nothing here branches on it. PresetHostInput
 * fills places that no table row covers, so the transfers here do not overwrite what it sets.
 */
#include "facade/input_transfer.h"

#include "data/case/case_control.h"
#include "data/case/performance_curves.h"

namespace plate {
namespace {

// Pairs the name under which the host knows a value with the one place that holds it. The place
// leaves the stream at its default unless a row sets it.
struct ScalarKey {
  const char* name;
  InputPlace place;
};

// A new single number needs only a row here, since TransferInputScalars walks the whole table. Two
// rows with the same place would share one value, and towards the engine the later row could
// overwrite the earlier.
constexpr ScalarKey kScalarKeys[] = {
    {"IncludeNozzDPCalc", {.line = 10, .item = 3}},
    {"OptItemNum", {.line = 10, .item = 4}},
    {"OptPathCaseNum", {.line = 10, .item = 5}},
    {"PlateProgMode", {.line = 10, .item = 6}},
    {"PercentFoulingMargin", {.line = 20, .item = 1}},
    {"PlateMaterial", {.line = 20, .item = 2}},
    {"FlowDistributionCalcs", {.line = 20, .item = 3}},
    {"StreamWasSwapped", {.line = 20, .item = 4}},
    {"CorrelationVersionNumber", {.line = 20, .item = 5}},
    {"SideOneIsHot", {.line = 20, .item = 6}},
    {"DesignCalcMethod", {.line = 21, .item = 1}},
    {"HorizontalPortCentreDistance", {.line = 102, .item = 1}},
    {"VerticalPortCentreDistance", {.line = 102, .item = 2}},
    {"PlateThickness", {.line = 102, .item = 3}},
    {"CompressedPlatePitch", {.line = 102, .item = 4}},
    {"PortDiameter", {.line = 102, .item = 5}},
    {"PlateWidth", {.line = 102, .item = 6}},
    {"AreaOfPlateS", {.line = 103, .item = 1}},
    {"NumberOfPlatesForArea", {.line = 103, .item = 2}},
    {"ChevronAngleToHorizontal", {.line = 103, .item = 3}},
    {"ChevronAngleMixed", {.line = 103, .item = 4}},
    {"CompressedPlatePitchOnSideOne", {.line = 103, .item = 5}},
    {"CompressedPlatePitchOnSideTwo", {.line = 103, .item = 6}},
    {"DoubleBankingOption", {.line = 104, .item = 1}},
    {"PlateGeometry", {.line = 104, .item = 2}},
    {"ExchangerNumber", {.line = 104, .item = 3}},
    {"PlateSymmetry", {.line = 104, .item = 4}},
    {"PlatePerfAnalMethod", {.line = 104, .item = 5}},
    {"PlatePerfAnalMethod2", {.line = 104, .item = 6}},
    {"PlateThermalCond", {.line = 105, .item = 1}},
};

/// What the elements of an array key stand for.
enum class Shape {
  kPerStream,  ///< Streams 1 and 2.
  kPerNozzle,  ///< The inlet and the outlet, which are on consecutive lines.
  kPerPoint,   ///< The points of a performance curve.
};

// The local buffers of TransferInputArrays have this length, so it must not be less than the size
// of any key, including the 2 elements of the stream and nozzle shapes.
constexpr Int kMostElements = kMaxPerformancePoints;

// Describes a host array by its name and the place of its first element; the shape decides which
// part of the place moves as the element number grows. Elements count from 1.
struct ArrayKey {
  const char* name;
  Shape shape;
  InputPlace first;

  // A curve key has the full number of points, however many the host fills in. The other shapes
  // have exactly two elements, a stream pair or an inlet and outlet.
  Int size() const { return shape == Shape::kPerPoint ? kMostElements : 2; }

  InputPlace PlaceOf(Int element) const {
    if (shape == Shape::kPerStream) return {first.line, first.item, element};
    if (shape == Shape::kPerNozzle) return {first.line + element - 1, first.item};
    // All points of a curve stay on one line and one stream, and only the item moves. This is the
    // one shape that uses the stream of the table row, which is why the curve rows have to name
    // it.
    return {first.line, PerformancePointItem(element, first.item), first.stream};
  }
};

// NumberOfCurves is also a key of TransferPropertyCurves, which writes the counts of its own data
// sets under that name when forced towards the host, so the order of the two transfers can matter.
constexpr ArrayKey kArrayKeys[] = {
    {"FlowRate", Shape::kPerStream, {.line = 202, .item = 2}},
    {"InletMassQuality", Shape::kPerStream, {.line = 202, .item = 3}},
    {"OutletMassQuality", Shape::kPerStream, {.line = 202, .item = 4}},
    {"InletTemperature", Shape::kPerStream, {.line = 204, .item = 1}},
    {"OutletTemperature", Shape::kPerStream, {.line = 204, .item = 2}},
    {"InletPressure", Shape::kPerStream, {.line = 204, .item = 3}},
    {"AllowablePressureDrop", Shape::kPerStream, {.line = 204, .item = 4}},
    {"FoulingResistance", Shape::kPerStream, {.line = 204, .item = 5}},
    {"HeatLoad", Shape::kPerStream, {.line = 205, .item = 1}},
    {"ReviseForHeatBalance", Shape::kPerStream, {.line = 205, .item = 2}},
    {"LiquidHeatTrCoeff", Shape::kPerStream, {.line = 206, .item = 1}},
    {"TwoPhaseHeatTrCoeff", Shape::kPerStream, {.line = 206, .item = 2}},
    {"VaporHeatTrCoeff", Shape::kPerStream, {.line = 206, .item = 3}},
    {"LiquidHTCMultiplier", Shape::kPerStream, {.line = 206, .item = 4}},
    {"TwoPhaseHTCMultiplier", Shape::kPerStream, {.line = 206, .item = 5}},
    {"VaporHTCMultiplier", Shape::kPerStream, {.line = 206, .item = 6}},
    {"MaximumHeatFlux", Shape::kPerStream, {.line = 207, .item = 1}},
    {"PressureDropInPorts", Shape::kPerStream, {.line = 207, .item = 2}},
    // Crossed: item 3 is read as the minimum and item 4 as the maximum. Hosts and stored cases rely on it.
    {"MaximumVelocity", Shape::kPerStream, {.line = 207, .item = 3}},
    {"MinimumVelocity", Shape::kPerStream, {.line = 207, .item = 4}},
    {"PressureDropMultiplier", Shape::kPerStream, {.line = 207, .item = 5}},
    {"EstimatedPressureDrop", Shape::kPerStream, {.line = 207, .item = 6}},
    {"TemperatureLow", Shape::kPerStream, {.line = 208, .item = 1}},
    {"TemperatureHigh", Shape::kPerStream, {.line = 208, .item = 2}},
    {"ApplicationType", Shape::kPerStream, {.line = 213, .item = 1}},
    {"NumberOfCurves", Shape::kPerStream, {.line = 218, .item = 2}},
    {"NumberOfPointsOnCurve", Shape::kPerStream, {.line = 218, .item = 3}},
    {"TotalNumberChannels", Shape::kPerStream, {.line = 111, .item = 2}},
    {"NumberOfPasses", Shape::kPerStream, {.line = 111, .item = 3}},
    {"InletPortPoint", Shape::kPerStream, {.line = 111, .item = 4}},
    {"OutletPortPoint", Shape::kPerStream, {.line = 111, .item = 5}},
    {"NumberOfChannelsInPass1", Shape::kPerStream, {.line = 112, .item = 2}},
    {"NumberOfChannelsInPass2", Shape::kPerStream, {.line = 112, .item = 3}},
    {"NumberOfChannelsInPass3", Shape::kPerStream, {.line = 112, .item = 4}},
    {"NumberOfChannelsInPass4", Shape::kPerStream, {.line = 112, .item = 5}},
    {"NumberOfChannelsInPass5", Shape::kPerStream, {.line = 112, .item = 6}},
    {"EnhancementRe", Shape::kPerPoint, {.line = 710, .item = 1, .stream = 1}},
    {"EnhancementFrictionFactor", Shape::kPerPoint, {.line = 710, .item = 2, .stream = 1}},
    {"EnhancementColburnJ", Shape::kPerPoint, {.line = 710, .item = 3, .stream = 1}},
    {"EnhancementRe2", Shape::kPerPoint, {.line = 710, .item = 1, .stream = 2}},
    {"EnhancementFrictionFactor2", Shape::kPerPoint, {.line = 710, .item = 2, .stream = 2}},
    {"EnhancementColburnJ2", Shape::kPerPoint, {.line = 710, .item = 3, .stream = 2}},
    {"NozNomSizeHS", Shape::kPerNozzle, {.line = 121, .item = 1}},
    {"NozNomSizeCS", Shape::kPerNozzle, {.line = 131, .item = 1}},
    {"NozNomDiaHS", Shape::kPerNozzle, {.line = 121, .item = 2}},
    {"NozNomDiaCS", Shape::kPerNozzle, {.line = 131, .item = 2}},
    {"NozActODHS", Shape::kPerNozzle, {.line = 121, .item = 3}},
    {"NozActODCS", Shape::kPerNozzle, {.line = 131, .item = 3}},
    {"NozActIDHS", Shape::kPerNozzle, {.line = 121, .item = 4}},
    {"NozActIDCS", Shape::kPerNozzle, {.line = 131, .item = 4}},
    {"NozWallThkHS", Shape::kPerNozzle, {.line = 121, .item = 5}},
    {"NozWallThkCS", Shape::kPerNozzle, {.line = 131, .item = 5}},
    {"NozLengthHS", Shape::kPerNozzle, {.line = 121, .item = 6}},
    {"NozLengthCS", Shape::kPerNozzle, {.line = 131, .item = 6}},
};

}  // namespace

void PresetHostInput(InputValues& input) {
  input.At({.line = 10, .item = 1}).value = Real(Code(UnitSystemCode::kSi));
  constexpr UnitSystemCode kUnconverted = UnitSystemCode::kInternal;
  input.units = {.opts = kUnconverted,
                 .geom = kUnconverted,
                 .proc = kUnconverted,
                 .perf = kUnconverted,
                 .perf_side_two = kUnconverted};
  for (Int stream = 1; stream <= kStreamCount; ++stream) {
    // Item 1 of these lines carries the stream's own number, so stream 2 gets 2.0 on each of them.
    // The array keys for these lines start at item 2 and leave the number alone.
    for (const Int line : {202, 111, 112}) input.At({.line = line, .item = 1, .stream = stream}).value = Real(stream);
  }
  input.At({.line = 702, .item = 1, .stream = 1}).value = 1.0;
}

void TransferInputScalars(ScalarMap& map, InputValues& input, InputTexts& texts, Transfer transfer) {
  for (const ScalarKey& key : kScalarKeys) {
    // This has to be a reference, so that a value from the host lands in the input store itself
    // and not in a copy.
    InputItem& item = input.At(key.place);
    TransferScalarReal(map, key.name, item.value, transfer);
    SendScalarStatus(map, key.name, item.status, transfer);
  }
  // The texts live in their own block and have no numbered place, so they stay outside the table
  // and no status goes with them.
  TransferScalarText(map, "PlateManufacturer", texts.PlateManufacturer, transfer);
  TransferScalarText(map, "PlateName", texts.PlateName, transfer);
}

void TransferInputArrays(ArrayMap& map, InputValues& input, Transfer transfer) {
  for (const ArrayKey& key : kArrayKeys) {
    // The elements of one key are spread over streams, lines or items, while the helpers take a
    // contiguous row. They are therefore gathered here, transferred, and put back through the same
    // PlaceOf.
    Array<double, kMostElements> values;
    Array<InputItemStatus, kMostElements> statuses;
    for (Int element = 1; element <= key.size(); ++element) {
      const InputItem& item = input.At(key.PlaceOf(element));
      // Loading the current values first means that an element which the transfer leaves untouched
      // goes back unchanged.
      values(element) = item.value;
      statuses(element) = item.status;
    }
    // Only the first size() elements take part. For a key of two elements the rest of the buffer
    // holds nothing that belongs to it and must not reach the host.
    TransferArrayReal(map, key.name, 1, Row(values).First(key.size()), transfer);
    SendArrayStatus(map, key.name, Row(statuses).First(key.size()), transfer);
    // The values are written back in either direction, but the statuses are not, so a transfer
    // here leaves the stored statuses as they were.
    for (Int element = 1; element <= key.size(); ++element) input.At(key.PlaceOf(element)).value = values(element);
  }
}

}  // namespace plate
