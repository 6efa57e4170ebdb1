/*
 * Reads the plate's dimensions from the input items into the geometry block and checks them
 * against each other. ReadPlateGeometry runs the sequence: wall conductivity, the plate's source,
 * the plate itself either checked or as given, then passes, side pitches and nozzles where the
 * calculation mode and the case ask for them. The order of reading matters because one dimension
 * sets the limits of the next: the horizontal port distance bounds the port diameter, both bound
 * the width, and the thickness bounds the pitch. RequireUsablePlate looks at the stored geometry,
 * so it belongs after that sequence.
 */
#include "input/case/geometry_input.h"

#include <algorithm>
#include <string_view>

#include "data/message_numbers.h"
#include "input/case/named_plate.h"
#include "input/case/nozzle_input.h"
#include "input/case/pass_input.h"
#include "input/case/shared_checks.h"

namespace plate {
namespace {

constexpr InputPlace kHorizontalDistance{.line = 102, .item = 1, .stream = 1};
constexpr InputPlace kVerticalDistance{.line = 102, .item = 2, .stream = 1};
constexpr InputPlace kThickness{.line = 102, .item = 3, .stream = 1};
constexpr InputPlace kPitch{.line = 102, .item = 4, .stream = 1};
constexpr InputPlace kPortDiameter{.line = 102, .item = 5, .stream = 1};
constexpr InputPlace kWidth{.line = 102, .item = 6, .stream = 1};
constexpr InputPlace kArea{.line = 103, .item = 1, .stream = 1};
constexpr InputPlace kPlatesOfArea{.line = 103, .item = 2, .stream = 1};
constexpr InputPlace kFirstAngle{.line = 103, .item = 3, .stream = 1};
constexpr InputPlace kSecondAngle{.line = 103, .item = 4, .stream = 1};
constexpr InputPlace kSideOnePitch{.line = 103, .item = 5, .stream = 1};
constexpr InputPlace kSideTwoPitch{.line = 103, .item = 6, .stream = 1};
constexpr InputPlace kConductivity{.line = 105, .item = 1, .stream = 1};

// Limits are in SI units. The warning limits lie within the error limits and mark values that are
// possible but unusual: a horizontal distance of 0.03 m lies between 0.02 and 0.05.
constexpr Bands kHorizontalBands{.error_low = 0.02, .warn_low = 0.05, .warn_high = 2.0, .error_high = 5.0};
constexpr Bands kAnyVerticalDistance = Between(0.02, 50.0);
constexpr Bands kThicknessBands{.error_low = 0.0001, .warn_low = 0.0004, .warn_high = 0.002, .error_high = 0.01};
constexpr Bands kPitchBands{.error_low = 0.0005, .warn_low = 0.002, .warn_high = 0.05, .error_high = 0.2};
constexpr Bands kAreaBands{.error_low = 0.001, .warn_low = 0.01, .warn_high = 2500.0, .error_high = 5000.0};
// Both lower limits are 1, so a low plate count has no range that is merely unusual.
constexpr Bands kPlateCountBands{.error_low = 1.0, .warn_low = 1.0, .warn_high = 500.0, .error_high = 5000.0};
constexpr Bands kConductivityBands{.error_low = 0.01, .warn_low = 10.0, .warn_high = 500.0, .error_high = 10000.0};

constexpr double kSmallestPort = 0.01;         // m
constexpr double kLargestPort = 2.5;           // m
constexpr double kLargestWidth = 12.5;         // m
constexpr double kDefaultConductivity = 10.0;  // W/m K

/// Where the plate comes from.
enum class PlateBankSource : Int { kInput = 1, kPlateDataFile = 2, kOtherBank = 3 };

/// What a look at the width and the area found before the distances are checked.
struct LookAhead {
  // The defaults stand for nothing known. One plate as the count lets the area be divided even
  // when the item was left out.
  double width = kNotGiven;
  double area = kNotGiven;
  double plates = 1.0;
};

/// The limits that the horizontal port distance sets on other dimensions.
struct PortLimits {
  Bands diameter;
  double least_usual_length = 0.0;  ///< Of the vertical port distance, m.
};

constexpr InputCheck Length(const InputPlace& place, const Bands& bands) {
  return Measured(place, Quantity::kSmallLength, bands);
}

constexpr double Radians(double degrees) { return degrees * kRadiansPerDegree; }

// Limits are written in degrees and handed over in radians, the unit in which angles are stored.
// The lower error limit can be raised for the second angle of a mixed pair.
InputCheck AngleCheck(const InputPlace& place, double least_degrees = 0.0) {
  return Measured(place, Quantity::kAngle, {Radians(least_degrees), Radians(24.0), Radians(70.0), Radians(90.0)});
}

/// A pitch that is not above the plate thickness leaves no channel.
InputCheck PitchCheck(const InputPlace& place, const ExchangerGeometry& geometry) {
  InputCheck check = Length(place, kPitchBands);
  // The thickness must already be in the geometry. With 0.0006 m, a pitch of 0.0006 m lies within
  // the bands and still fails, because it has to be greater.
  check.must_exceed = geometry.PlateThickness;
  return check;
}

/// An unusual distance is not trusted to limit anything else.
PortLimits PortLimitsFor(CheckResult horizontal_check, double horizontal) {
  if (horizontal_check != CheckResult::kAccepted) return {{kSmallestPort, 0.02, 0.5, kLargestPort}, 0.1};
  // Ports wider than their centre distance would overlap, so that distance is the upper error
  // limit. For 0.3 m the diameter limits are 0.01, 0.02, 0.24 and 0.3 m, and a vertical distance
  // below 0.3 m counts as unusual.
  return {{kSmallestPort, std::min(0.02, 0.5 * horizontal), 0.8 * horizontal, horizontal}, horizontal};
}

/// The plate must be wide enough to hold its ports.
Bands WidthBands(const ExchangerGeometry& geometry) {
  const double port = geometry.PortDiameter;
  if (!IsValueGiven(geometry.HorizontalPortCentreDistance)) return {2.0 * port, 2.1 * port, 5.0 * port, kLargestWidth};
  // The centre distance plus half a port at either end. A port of 0.1 m and a distance of 0.3 m
  // need 0.4 m, with warnings below 0.402 m and above 0.9 m. Without the distance only the port
  // counts, and the least width is 0.2 m. The port diameter therefore has to be read before the
  // width.
  const double across_ports = port + geometry.HorizontalPortCentreDistance;
  return {across_ports, across_ports + 0.002, across_ports + 0.5, kLargestWidth};
}

/// Only a given area is divided: the marker divided by ten plates or more would leave the marker's band and read as
/// given.
void ShareAreaAmong(double plates, ExchangerGeometry& geometry) {
  if (IsValueGiven(geometry.AreaOfPlate)) geometry.AreaOfPlate /= plates;
}

/// Curves of both friction and heat transfer for both streams replace the built-in correlation.
bool NeedsChevronAngle(const PerformanceCurves& performance) {
  // True as soon as one stream lacks its own pair of curves.
  return performance.PerfMethod(1) != PerformanceMethod::kFrictionAndColburn ||
         performance.PerfMethod(2) != PerformanceMethod::kFrictionAndColburn;
}

void ReadWallConductivity(const InputContext& context) {
  ExchangerGeometry& geometry = context.geometry;
  // Cleared first, so a value from an earlier case does not survive when a metal is named.
  geometry.UserWallConductivity = kNotGiven;
  if (geometry.PlateMaterial != PlateMetal::kUnspecified) return;
  geometry.UserWallConductivity = context.reader.WithDefault(
      Measured(kConductivity, Quantity::kThermalConductivity, kConductivityBands), kDefaultConductivity);
  // The remark is recorded whether the conductivity was entered or is the default.
  context.log.Record(MessageKind::kInputRemark, message::kUserWallConductivity);
}

/// The file supplies only what the user has left out.
void MergeNamedPlate(const InputContext& context, PrintControl& print, Int plate_data_unit) {
  // A full copy, taken before the plate file's lines are written into the same rows. A reference
  // would see the file's numbers and the user's would be lost.
  const auto entered = context.input.geom;
  FindNamedPlateLines(context, print, plate_data_unit);
  for (Int row = 1; row <= entered.size(); ++row) {
    for (Int item = 1; item <= kItemsPerRow; ++item) {
      const double value = entered(row)(item).value;
      // Puts the user's number back over the file's. With 0.0025 entered and 0.003 in the file,
      // 0.0025 stays; an item left out keeps what the file supplied.
      if (IsValueGiven(value)) context.input.geom(row)(item).value = value;
    }
  }
}

PlateBankSource TakePlateFromItsSource(const InputContext& context, PrintControl& print, Int plate_data_unit) {
  // The host ends every text it sends with a NUL: counted along, a one-letter name would pass for a plate name.
  const std::string_view name = TrimRight(UpToNul(context.texts.PlateName));
  const std::string_view manufacturer = TrimRight(UpToNul(context.texts.PlateManufacturer));
  // A name of fewer than two characters counts as no name, and the dimensions then come from the
  // input alone.
  if (name.size() < 2 || manufacturer == "User Defined") return PlateBankSource::kInput;

  context.log.Note(message::kNamedPlate);
  // A manufacturer that is left out leads to the plate data file, just as the old databank does.
  if (manufacturer.size() < 2 || manufacturer == "Old Databank") {
    MergeNamedPlate(context, print, plate_data_unit);
    return PlateBankSource::kPlateDataFile;
  }
  if (manufacturer == "Alfa Laval") context.log.Note(message::kManufacturersPlate);
  // No lines are merged for this source. ReadPlateChecked then skips its look ahead and demands
  // both port distances.
  return PlateBankSource::kOtherBank;
}

// Demands no item, in contrast to ReadPlateChecked. A missing thickness, pitch or angle that the
// calculation cannot do without is caught by RequireUsablePlate.
void ReadPlateAsGiven(const InputContext& context) {
  const InputReader& reader = context.reader;
  ExchangerGeometry& geometry = context.geometry;

  const CheckResult horizontal =
      reader.Quiet(Length(kHorizontalDistance, kHorizontalBands), geometry.HorizontalPortCentreDistance);
  const PortLimits limits = PortLimitsFor(horizontal, geometry.HorizontalPortCentreDistance);
  reader.Quiet(Length(kVerticalDistance, kAnyVerticalDistance), geometry.VerticalPortCentreDistance);
  reader.Quiet(Length(kThickness, kThicknessBands), geometry.PlateThickness);
  reader.Quiet(PlateSymmetryCheck(), geometry.SymmetryCode);
  if (geometry.SymmetryCode == PlateSymmetry::kSymmetric) {
    reader.Quiet(Length(kPitch, kPitchBands), geometry.CompressedPlatePitch);
  }
  // Both sides start with the common pitch, so later code can use the side values for a symmetric
  // plate too.
  geometry.PitchOnSide.fill(geometry.CompressedPlatePitch);
  reader.Quiet(Length(kPortDiameter, limits.diameter), geometry.PortDiameter);
  reader.Quiet(Length(kWidth, WidthBands(geometry)), geometry.PlateWidth);

  double plates = 1.0;
  reader.Quiet(Measured(kArea, Quantity::kArea, kAreaBands), geometry.AreaOfPlate);
  reader.Quiet(Plain(kPlatesOfArea, kPlateCountBands), plates);
  ShareAreaAmong(plates, geometry);

  if (!NeedsChevronAngle(context.performance)) return;
  double first = kNotGiven;
  reader.Quiet(AngleCheck(kFirstAngle), first);
  // The first angle is the starting value of the second, so a second one that is left out does not
  // change the mean.
  double second = first;
  reader.Quiet(AngleCheck(kSecondAngle), second);
  AverageGivenValues(first, second, geometry.ChevronAngle);
}

/// Also leaves the two port distances in the geometry.
LookAhead LookAtPlateSize(const InputReader& reader, ExchangerGeometry& geometry) {
  // Wider at the top than kAreaBands, with the warning limit raised to the error limit. The area
  // is still that of all the plates counted in the next item.
  constexpr Bands kAnyArea{.error_low = 0.001, .warn_low = 0.01, .warn_high = 5000.0, .error_high = 5000.0};
  LookAhead ahead;
  reader.Quiet(Length(kVerticalDistance, kAnyVerticalDistance), geometry.VerticalPortCentreDistance);
  reader.Quiet(Length(kWidth, Between(0.0, kLargestWidth)), ahead.width);
  reader.Quiet(Measured(kArea, Quantity::kArea, kAnyArea), ahead.area);
  reader.Quiet(Plain(kPlatesOfArea, kPlateCountBands), ahead.plates);
  reader.Quiet(Length(kHorizontalDistance, kHorizontalBands), geometry.HorizontalPortCentreDistance);
  return ahead;
}

/// The vertical distance must agree, within about a port diameter, with the length that area and width imply.
Bands VerticalBands(const InputReader& reader, const LookAhead& ahead, const PortLimits& limits,
                    ExchangerGeometry& geometry) {
  // Without all three values no length can be worked out, and fixed limits apply, apart from the
  // lower warning limit, which comes from the horizontal distance.
  if (!IsValueGiven(geometry.VerticalPortCentreDistance) || !IsValueGiven(ahead.area) || !IsValueGiven(ahead.width)) {
    return {.error_low = 0.02, .warn_low = limits.least_usual_length, .warn_high = 5.0, .error_high = 50.0};
  }
  // Read ahead of its turn because the limits below need it. ReadPlateChecked fetches it again
  // with the limits that the horizontal distance sets.
  reader.Quiet(Length(kPortDiameter, Between(kSmallestPort, kLargestPort)), geometry.PortDiameter);
  const double port = geometry.PortDiameter;
  // An area of 24 m2 in 40 plates of 0.5 m width gives a length of 1.2 m. With a port of 0.1 m the
  // error limits are about 0.943 and 1.512 m, and the warning limits 1.1 and 1.3 m, the lower one
  // rising if the horizontal distance is greater.
  const double length = ahead.area / ahead.plates / ahead.width;
  return {.error_low = length / 1.15 - port,
          .warn_low = std::max(limits.least_usual_length, length - port),
          .warn_high = length + port,
          .error_high = length / 0.85 + port};
}

/// Either distance may be left out when the other dimensions fix it.
PortLimits ReadPortDistances(const InputReader& reader, const LookAhead& ahead, ExchangerGeometry& geometry) {
  double& horizontal = geometry.HorizontalPortCentreDistance;
  const bool has_area = IsValueGiven(ahead.area);
  const bool has_width = IsValueGiven(ahead.width);

  // Area and width together excuse a missing horizontal distance. Its check result decides whether
  // the distance may limit the port and the vertical distance.
  const CheckResult result =
      reader.RequiredUnless(has_area && has_width, Length(kHorizontalDistance, kHorizontalBands), horizontal);
  const PortLimits limits = PortLimitsFor(result, horizontal);
  const Bands vertical_bands = VerticalBands(reader, ahead, limits, geometry);
  // The horizontal distance can stand in for the width here, so it has to be fetched first. The
  // area is needed in either case.
  reader.RequiredUnless(has_area && (has_width || IsValueGiven(horizontal)), Length(kVerticalDistance, vertical_bands),
                        geometry.VerticalPortCentreDistance);
  return limits;
}

void ReadChevronAngle(const InputReader& reader, ExchangerGeometry& geometry) {
  constexpr double kLeastMixedAngle = 10.0;  // Degrees: of two plates at most one may be flatter than this.
  double first = kNotGiven;
  reader.Required(AngleCheck(kFirstAngle), first);

  // A flat angle is not stored as the other's default: the next run would take it as given and reject it.
  const bool flat = IsValueGiven(first) && first < Radians(kLeastMixedAngle);
  // An ordinary first angle becomes the default of the second: 30 degrees alone gives a mean of
  // 30. After a flat one, say 5 degrees, the second may be left out, but if given it must be at
  // least 10.
  ValueKind kind = flat || !IsValueGiven(first) ? ValueKind::kOptional : ValueKind::kRealDefault;
  // A first angle of exactly 0 overrides the choice above, and the second angle must then be
  // given.
  if (first == 0.0) kind = ValueKind::kRequired;
  double second = first;
  reader.Fetch(kind, AngleCheck(kSecondAngle, flat ? kLeastMixedAngle : 0.0), second);
  AverageGivenValues(first, second, geometry.ChevronAngle);
}

void ReadPlateChecked(const InputContext& context, PlateBankSource source) {
  const InputReader& reader = context.reader;
  ExchangerGeometry& geometry = context.geometry;

  // The look ahead comes before any demand, because which distances may be missing depends on the
  // area and width.
  const LookAhead ahead = source == PlateBankSource::kOtherBank ? LookAhead{} : LookAtPlateSize(reader, geometry);
  const PortLimits limits = ReadPortDistances(reader, ahead, geometry);
  // Noted after both distances are read, since they decide below whether width and area may be
  // left out.
  const bool has_horizontal = IsValueGiven(geometry.HorizontalPortCentreDistance);
  const bool has_vertical = IsValueGiven(geometry.VerticalPortCentreDistance);

  reader.Required(Length(kThickness, kThicknessBands), geometry.PlateThickness);
  geometry.SymmetryCode = reader.WithDefault(PlateSymmetryCheck(), PlateSymmetry::kSymmetric);
  if (geometry.SymmetryCode == PlateSymmetry::kSymmetric) {
    // Follows the thickness, which the pitch has to exceed. For an asymmetric plate the pitches
    // are read per side in ReadSidePitches.
    reader.Required(PitchCheck(kPitch, geometry), geometry.CompressedPlatePitch);
  }
  geometry.PitchOnSide.fill(geometry.CompressedPlatePitch);
  reader.Required(Length(kPortDiameter, limits.diameter), geometry.PortDiameter);
  reader.RequiredUnless(has_horizontal, Length(kWidth, WidthBands(geometry)), geometry.PlateWidth);

  double plates = 1.0;
  // Either distance missing makes the area a required item; the width is required only when the
  // horizontal one is missing.
  reader.RequiredUnless(has_horizontal && has_vertical, Measured(kArea, Quantity::kArea, kAreaBands),
                        geometry.AreaOfPlate);
  reader.Fetch(ValueKind::kIntegerDefault, Plain(kPlatesOfArea, kPlateCountBands), plates);
  // From here on the geometry holds the area of one plate: 24 m2 entered for 40 plates becomes 0.6
  // m2.
  ShareAreaAmong(plates, geometry);

  if (NeedsChevronAngle(context.performance)) ReadChevronAngle(reader, geometry);
}

void ReadSidePitches(const InputContext& context) {
  ExchangerGeometry& geometry = context.geometry;
  // Pitches are entered by side but stored by stream, with the hot stream as 1. If side one is
  // cold, its pitch goes to element 2.
  const Int on_side_one = context.control.SideOneIsHot == YesNo::kYes ? 1 : 2;
  context.reader.Required(PitchCheck(kSideOnePitch, geometry), geometry.PitchOnSide(on_side_one));
  context.reader.Required(PitchCheck(kSideTwoPitch, geometry), geometry.PitchOnSide(OtherStream(on_side_one)));
  // Replaces the common pitch by the mean, so 0.003 and 0.004 m give 0.0035 m.
  geometry.CompressedPlatePitch = 0.5 * (geometry.PitchOnSide(1) + geometry.PitchOnSide(2));
}

}  // namespace

void ReadPlateGeometry(const InputContext& context, PrintControl& print, Int plate_data_unit) {
  const CaseControl& control = context.control;
  // Set before the early return, so a design run without a plate of its own also has a defined
  // code.
  context.geometry.SymmetryCode = PlateSymmetry::kSymmetric;
  ReadWallConductivity(context);
  if (control.CalcMode == CalculationMode::kDesign) return;

  const PlateBankSource source = TakePlateFromItsSource(context, print, plate_data_unit);
  // Checking is the default; a case has to ask for the plate to be taken as given.
  const bool checked =
      context.reader.WithDefault(PlateGeometryCheck(), PlateGeometryCode::kChecked) == PlateGeometryCode::kChecked;
  if (checked) {
    ReadPlateChecked(context, source);
  } else {
    ReadPlateAsGiven(context);
  }
  // A design with a given plate needs the plate's dimensions but no passes, side pitches or
  // nozzles from this reader.
  if (control.CalcMode == CalculationMode::kDesignWithGivenPlate) return;

  ReadPassArrangement(context);
  if (checked && context.geometry.SymmetryCode == PlateSymmetry::kAsymmetric) ReadSidePitches(context);
  if (control.IncludeNozzDPCalc == YesNo::kYes) ReadNozzles(context);
}

void RequireUsablePlate(const InputContext& context) {
  if (context.control.CalcMode == CalculationMode::kDesign) return;
  const InputReader& reader = context.reader;
  const ExchangerGeometry& geometry = context.geometry;
  const bool symmetric = geometry.SymmetryCode == PlateSymmetry::kSymmetric;
  // With a symmetric plate the curves of stream 1 are enough to do without an angle. An asymmetric
  // one needs curves for both streams.
  const bool curves_suffice = symmetric ? context.performance.PerfMethod(1) == PerformanceMethod::kFrictionAndColburn
                                        : !NeedsChevronAngle(context.performance);

  // Each of these fetches fails, and so names the item to the user.
  const auto reject = [&](const InputCheck& check) {
    double unused = kNotGiven;
    reader.Required(check, unused);
  };
  if (!IsValueGiven(geometry.PlateThickness)) reject(Length(kThickness, kThicknessBands));
  // Also catches a plate whose dimensions were taken without checks. A pitch equal to the
  // thickness is refused, since no gap would be left between the plates.
  if (geometry.CompressedPlatePitch <= geometry.PlateThickness) {
    // Side pitches are read only for the rating of a checked plate; elsewhere the plate has to be symmetric.
    reject(symmetric ? PitchCheck(kPitch, geometry)
                     : OneOf(PlateSymmetryCheck().place, {Code(PlateSymmetry::kSymmetric)}));
  }
  if (!curves_suffice && !IsValueGiven(geometry.ChevronAngle)) reject(AngleCheck(kFirstAngle));
}

// Angles of 30 and 60 degrees give 45, and a single given value is used as it is. When neither is
// given the result is not touched, so the caller's earlier value stays.
void AverageGivenValues(double first, double second, double& result) {
  if (IsValueGiven(first)) {
    result = IsValueGiven(second) ? 0.5 * (first + second) : first;
  } else if (IsValueGiven(second)) {
    result = second;
  }
}

}  // namespace plate
