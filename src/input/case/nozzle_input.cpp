#include "input/case/nozzle_input.h"

#include "input/pipe_sizes.h"

namespace plate {
namespace {

constexpr Int kSizeCodeItem = 1;
constexpr Int kNominalItem = 2;
constexpr Int kOutsideItem = 3;
constexpr Int kInsideItem = 4;
constexpr Int kWallItem = 5;
constexpr Int kLengthItem = 6;

/// A size code is a row of the ANSI table, from 1/2 in on, or this offset plus a row of the DIN table.
constexpr Int kFirstAnsiCode = 4;
constexpr Int kDinCodeOffset = 40;

constexpr Bands kDimensionBands{.error_low = 0.001, .warn_low = 0.01, .warn_high = 10.0, .error_high = 10.0};
constexpr Bands kLengthBands{.error_low = 0.001, .warn_low = 0.01, .warn_high = 2.0, .error_high = 10.0};
constexpr double kThinnestWall = 0.0005;  // m
constexpr double kDefaultLength = 0.3;    // m

/// The input line of one nozzle.
struct NozzleLine {
  Int side;
  NozzleEnd end;

  InputPlace Place(Int item) const { return {.line = side == 1 ? 121 : 131, .item = item, .stream = Code(end)}; }

  InputCheck Dimension(Int item, const Bands& bands = kDimensionBands) const {
    return Measured(Place(item), Quantity::kSmallLength, bands);
  }
};

/// The pipe that the given items describe, m.
struct Pipe {
  double outside = kNotGiven;
  double inside = kNotGiven;
  double wall = kNotGiven;
  Bands wall_bands = Between(kThinnestWall, 1.0);
};

bool IsAnsiCode(double code) { return RoundToInt(code) <= kAnsiPipeRows; }

/// The codes between the two tables name no pipe, so a code is checked against the table that it points to.
InputCheck SizeCodeCheck(const InputValues& input, const NozzleLine& line) {
  const InputPlace place = line.Place(kSizeCodeItem);
  if (IsAnsiCode(input.At(place).value)) return CodeInRange(place, kFirstAnsiCode, kAnsiPipeRows);
  return CodeInRange(place, kDinCodeOffset + 1, kDinCodeOffset + kDinPipeRows);
}

double OutsideDiameterOf(double code) {
  if (IsAnsiCode(code)) return LookUpAnsiPipeSize(PipeQuery::kOutsideOfRow, PipeUnits::kMetres, code).length;
  return LookUpDinPipeSize(PipeQuery::kOutsideOfRow, PipeUnits::kMetres, code - Real(kDinCodeOffset)).length;
}

double NominalDiameterOf(double code) {
  return IsAnsiCode(code) ? AnsiNominalDiameter(RoundToInt(code))
                          : DinNominalDiameter(RoundToInt(code) - kDinCodeOffset);
}

/// Takes what is given, and the usual wall where none is.
Pipe LookAtPipe(const InputContext& context, const NozzleLine& line) {
  const InputReader& reader = context.reader;
  Pipe pipe;
  reader.Quiet(line.Dimension(kOutsideItem), pipe.outside);
  if (!IsValueGiven(pipe.outside)) {
    double code = kNotGiven;
    reader.Quiet(SizeCodeCheck(context.input, line), code);
    if (IsValueGiven(code)) pipe.outside = OutsideDiameterOf(code);
  }
  reader.Quiet(line.Dimension(kInsideItem), pipe.inside);
  if (IsValueGiven(pipe.outside)) {
    pipe.wall = LookUpNozzleWallThickness(DiameterKind::kOutside, pipe.outside);
  } else if (IsValueGiven(pipe.inside)) {
    pipe.wall = LookUpNozzleWallThickness(DiameterKind::kInside, pipe.inside);
  }
  reader.Quiet(line.Dimension(kWallItem), pipe.wall);
  return pipe;
}

/// Two diameters fix the wall; one diameter and the wall fix the other. A wall alone fixes nothing: added to a
/// diameter that is not given, it would make a nozzle of twice its thickness and no bore, which reads as given.
void CompletePipe(Pipe& pipe) {
  if (!IsValueGiven(pipe.outside) && !IsValueGiven(pipe.inside)) return;
  if (IsValueGiven(pipe.outside) && IsValueGiven(pipe.inside)) {
    pipe.wall = (pipe.outside - pipe.inside) / 2.0;
    if (pipe.wall > 0.0) pipe.wall_bands = Between(0.999 * pipe.wall, 1.001 * pipe.wall);
  }
  if (!IsValueGiven(pipe.outside)) pipe.outside = pipe.inside + 2.0 * pipe.wall;
  if (!IsValueGiven(pipe.inside)) pipe.inside = pipe.outside - 2.0 * pipe.wall;
}

/// An inside diameter that is not below the outside diameter is an error.
Bands InsideBands(const Pipe& pipe) {
  Bands bands = kDimensionBands;
  if (pipe.outside <= pipe.inside) bands.warn_high = bands.error_high = pipe.outside - kThinnestWall;
  return bands;
}

void ReadNozzle(const InputContext& context, const NozzleLine& line) {
  const InputReader& reader = context.reader;
  ExchangerGeometry& geometry = context.geometry;
  const Int nozzle = NozzleIndex(line.side, line.end);
  Pipe pipe = LookAtPipe(context, line);
  CompletePipe(pipe);

  double& code = geometry.NozzleNominalSize(nozzle);
  reader.Optional(SizeCodeCheck(context.input, line), code);
  geometry.NozzleNominalDiameter(nozzle) =
      reader.WithDefault(line.Dimension(kNominalItem), IsValueGiven(code) ? NominalDiameterOf(code) : kNotGiven);
  geometry.arNozOD(nozzle) = reader.WithDefault(line.Dimension(kOutsideItem), pipe.outside);
  geometry.arNozID(nozzle) = reader.WithDefault(line.Dimension(kInsideItem, InsideBands(pipe)), pipe.inside);
  geometry.NozzleWallThickness(nozzle) = reader.WithDefault(line.Dimension(kWallItem, pipe.wall_bands), pipe.wall);
  geometry.arNozLength(nozzle) = reader.WithDefault(line.Dimension(kLengthItem, kLengthBands), kDefaultLength);
  geometry.arNozType(nozzle) = line.end;
}

}  // namespace

void ReadNozzles(const InputContext& context) {
  for (const NozzleEnd end : {NozzleEnd::kInlet, NozzleEnd::kOutlet}) {
    for (Int side = 1; side <= kStreamCount; ++side) ReadNozzle(context, {side, end});
  }
}

}  // namespace plate
