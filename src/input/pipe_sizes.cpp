/*
 * Answers questions about pipe sizes and walls from constant tables, and gives the usual wall of a
 * nozzle. One size search and one wall look-up serve both pipe families; a PipeStandard supplies
 * the sizes, the walls and the unit factors. A length is multiplied into the table's unit,
 * compared there, and the length found is multiplied back into the caller's unit. Rows count from
 * 1 and tie a size to its walls, so a row number returned by a size query can go into a
 * WallRequest. A size or wall query without an answer gives 0, and nothing is kept between calls.
 */
#include "input/pipe_sizes.h"

#include <cmath>
#include <span>

namespace plate {
namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMetresPerMillimetre = 0.001;

/// From this outside diameter on a nozzle has this wall; inches.
struct WallStep {
  double diameter;
  double wall;
};

// Inches; holds for each nozzle too small for the first step of the table below.
constexpr double kThinnestNozzleWall = 0.109;

// The wall does not rise steadily: the sizes from 4 in on belong to a lighter schedule.
constexpr WallStep kNozzleWalls[] = {
    {1.05, 0.188}, {1.315, 0.219}, {1.66, 0.25},    {1.9, 0.281},   {2.375, 0.344}, {2.875, 0.375}, {3.5, 0.438},
    {4.0, 0.318},  {4.5, 0.337},   {5.5625, 0.375}, {6.625, 0.432}, {8.625, 0.5},   {10.75, 0.594}, {12.75, 0.688},
    {14.0, 0.75},  {16.0, 0.844},  {18.0, 0.938},   {20.0, 1.031},  {22.0, 1.125},  {24.0, 1.218},
};

// The tables must stay in rising order of both columns, because the search returns the first row
// that fits.
struct SizeRow {
  double nominal;
  double outside;
};

// Inches.
constexpr SizeRow kAnsiSizes[kAnsiPipeRows] = {
    {0.125, 0.405}, {0.25, 0.54}, {0.375, 0.675}, {0.5, 0.84}, {0.75, 1.05}, {1, 1.315}, {1.25, 1.66}, {1.5, 1.9},
    {2, 2.375},     {2.5, 2.875}, {3, 3.5},       {3.5, 4},    {4, 4.5},     {5, 5.563}, {6, 6.625},   {8, 8.625},
    {10, 10.75},    {12, 12.75},  {14, 14},       {16, 16},    {18, 18},     {20, 20},   {22, 22},     {24, 24},
    {26, 26},       {28, 28},     {30, 30},       {32, 32},    {34, 34},     {36, 36},   {42, 42},
};

// Millimetres.
constexpr SizeRow kDinSizes[kDinPipeRows] = {
    {15, 21.3},   {20, 26.9},   {25, 33.7},   {32, 42.4},   {40, 48.3}, {50, 60.3},   {65, 76.1},   {80, 88.9},
    {100, 114.3}, {125, 139.7}, {150, 168.3}, {200, 219.1}, {250, 273}, {300, 323.9}, {350, 355.6}, {400, 406.4},
    {450, 457},   {500, 508},   {600, 610},   {700, 711},   {800, 813}, {900, 914},   {1000, 1016},
};

// Walls in inches by row of the ANSI table; 0 where the standards give none.
// clang-format off
constexpr double kScheduleWalls[kAnsiPipeRows][15] = {
  // 5S     10S    10     20     30     STD    40     60     XS     80     100    120    140    160    XXS
    {0    , 0.049, 0.049, 0    , 0.057, 0.068, 0.068, 0    , 0.095, 0.095, 0    , 0    , 0    , 0    , 0    }, // 0.125
    {0    , 0.065, 0.065, 0    , 0.073, 0.088, 0.088, 0    , 0.119, 0.119, 0    , 0    , 0    , 0    , 0    }, // 0.25
    {0    , 0.065, 0.065, 0    , 0.073, 0.091, 0.091, 0    , 0.126, 0.126, 0    , 0    , 0    , 0    , 0    }, // 0.375
    {0.065, 0.083, 0.083, 0    , 0.095, 0.109, 0.109, 0    , 0.147, 0.147, 0    , 0    , 0    , 0.188, 0.294}, // 0.5
    {0.065, 0.083, 0.083, 0    , 0.095, 0.113, 0.113, 0    , 0.154, 0.154, 0    , 0    , 0    , 0.219, 0.308}, // 0.75
    {0.065, 0.109, 0.109, 0    , 0.114, 0.133, 0.133, 0    , 0.179, 0.179, 0    , 0    , 0    , 0.250, 0.358}, // 1
    {0.065, 0.109, 0.109, 0    , 0.117, 0.140, 0.140, 0    , 0.191, 0.191, 0    , 0    , 0    , 0.250, 0.382}, // 1.25
    {0.065, 0.109, 0.109, 0    , 0.125, 0.145, 0.145, 0    , 0.200, 0.200, 0    , 0    , 0    , 0.281, 0.400}, // 1.5
    {0.065, 0.109, 0.109, 0    , 0.125, 0.154, 0.154, 0    , 0.218, 0.218, 0    , 0    , 0    , 0.344, 0.436}, // 2
    {0.083, 0.120, 0.120, 0    , 0.188, 0.203, 0.203, 0    , 0.276, 0.276, 0    , 0    , 0    , 0.375, 0.552}, // 2.5
    {0.083, 0.120, 0.120, 0    , 0.188, 0.216, 0.216, 0    , 0.300, 0.300, 0    , 0    , 0    , 0.438, 0.600}, // 3
    {0.083, 0.120, 0.120, 0    , 0.188, 0.226, 0.226, 0    , 0.318, 0.318, 0    , 0    , 0    , 0    , 0    }, // 3.5
    {0.083, 0.120, 0.120, 0    , 0.188, 0.237, 0.237, 0    , 0.337, 0.337, 0    , 0.438, 0    , 0.531, 0.674}, // 4
    {0.109, 0.134, 0.134, 0    , 0    , 0.258, 0.258, 0    , 0.375, 0.375, 0    , 0.500, 0    , 0.625, 0.750}, // 5
    {0.109, 0.134, 0.134, 0    , 0    , 0.280, 0.280, 0    , 0.432, 0.432, 0    , 0.562, 0    , 0.719, 0.864}, // 6
    {0.109, 0.148, 0.148, 0.250, 0.277, 0.322, 0.322, 0.406, 0.500, 0.500, 0.594, 0.719, 0.812, 0.906, 0.875}, // 8
    {0.134, 0.165, 0.165, 0.250, 0.307, 0.365, 0.365, 0.500, 0.500, 0.594, 0.719, 0.844, 1.000, 1.125, 1.000}, // 10
    {0.156, 0.180, 0.180, 0.250, 0.330, 0.375, 0.406, 0.562, 0.500, 0.688, 0.844, 1.000, 1.125, 1.312, 1.000}, // 12
    {0.156, 0.188, 0.250, 0.312, 0.375, 0.375, 0.438, 0.594, 0.500, 0.750, 0.938, 1.094, 1.250, 1.406, 0    }, // 14
    {0.165, 0.188, 0.250, 0.312, 0.375, 0.375, 0.500, 0.656, 0.500, 0.844, 1.031, 1.219, 1.438, 1.594, 0    }, // 16
    {0.165, 0.188, 0.250, 0.312, 0.438, 0.375, 0.562, 0.750, 0.500, 0.938, 1.156, 1.375, 1.562, 1.781, 0    }, // 18
    {0.188, 0.218, 0.250, 0.375, 0.500, 0.375, 0.594, 0.812, 0.500, 1.031, 1.281, 1.500, 1.750, 1.969, 0    }, // 20
    {0.188, 0.218, 0.250, 0.375, 0.500, 0.375, 0    , 0.875, 0.500, 1.125, 1.375, 1.625, 1.875, 2.125, 0    }, // 22
    {0.218, 0.250, 0.250, 0.375, 0.562, 0.375, 0.688, 0.969, 0.500, 1.219, 1.531, 1.812, 2.062, 2.344, 0    }, // 24
    {0    , 0    , 0.312, 0.500, 0    , 0.375, 0    , 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 26
    {0    , 0    , 0.312, 0.500, 0.625, 0.375, 0    , 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 28
    {0.250, 0.312, 0.312, 0.500, 0.625, 0.375, 0    , 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 30
    {0    , 0    , 0.312, 0.500, 0.625, 0.375, 0.688, 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 32
    {0    , 0    , 0.312, 0.500, 0.625, 0.375, 0.688, 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 34
    {0    , 0    , 0.312, 0.500, 0.625, 0.375, 0.750, 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 36
    {0    , 0    , 0    , 0    , 0    , 0.375, 0    , 0    , 0.500, 0    , 0    , 0    , 0    , 0    , 0    }, // 42
};
// clang-format on

// Millimetres.
constexpr double kMetricWalls[] = {1.6,  1.8,  2.0,  2.3,  2.6,  2.9,  3.2,  3.6,  4.0,  4.5,  5.0,  5.4,
                                   5.6,  6.3,  7.1,  8.0,  8.8,  10.0, 11.0, 12.5, 14.2, 16.0, 17.5, 20.0,
                                   22.2, 25.0, 28.0, 30.0, 32.0, 36.0, 40.0, 45.0, 50.0, 55.0, 60.0, 65.0};

/// The stretch of the metric walls, counted from 1, in which a DIN size is made.
struct SeriesRange {
  Int first;
  Int last;
};

// One entry for each row of kDinSizes, in the same order. DN 15 has {1, 12}, the walls from 1.6 to
// 5.4 mm; DN 200 has {2, 36}, from 1.8 to 65 mm.
constexpr SeriesRange kMetricWallRanges[kDinPipeRows] = {
    {1, 12}, {1, 14}, {1, 16}, {1, 18}, {1, 20}, {1, 22}, {1, 25}, {1, 27}, {1, 29}, {1, 31}, {1, 34}, {2, 36},
    {3, 36}, {5, 36}, {5, 36}, {5, 36}, {7, 36}, {7, 36}, {7, 36}, {9, 36}, {9, 36}, {9, 36}, {9, 36},
};

// Empty for a row outside the table. The columns are returned as they stand, gaps of 0 included,
// so that a schedule number keeps its place; callers that search by size must skip the zeros.
std::span<const double> AnsiWalls(Int row) {
  if (row < 1 || row > kAnsiPipeRows) return {};
  return kScheduleWalls[row - 1];
}

std::span<const double> DinWalls(Int row) {
  if (row < 1 || row > kDinPipeRows) return {};
  const SeriesRange range = kMetricWallRanges[row - 1];
  // The range counts from 1 and includes both ends, hence the -1 in the offset and the +1 in the
  // length. The series of DN 1000, {9, 36}, starts at offset 8 and has 28 walls, so its position 1
  // is 4.0 mm.
  return std::span(kMetricWalls).subspan(range.first - 1, range.last - range.first + 1);
}

/// Factors between the caller's unit and a table's; both 0 for an unknown unit, which makes every answer 0.
struct Scale {
  double into_table = 0.0;
  double out_of_table = 0.0;
};

/// One of the two families of pipes.
struct PipeStandard {
  std::span<const SizeRow> sizes;
  // Takes a row counted from 1 and returns an empty span for a row that the table lacks.
  std::span<const double> (*walls)(Int row);
  // In the table's unit: how far an outside diameter may lie below the wanted one and still count
  // as not below it.
  double next_size_tolerance;
  Scale inches;
  Scale millimetres;
  Scale metres;

  Scale ScaleOf(PipeUnits units) const {
    switch (units) {
      case PipeUnits::kInches:
        return inches;
      case PipeUnits::kMillimetres:
      case PipeUnits::kMetricMillimetres:
        return millimetres;
      case PipeUnits::kMetres:
        return metres;
    }
    // Reached by a unit code that is none of the enumerators; the zero factors tell the callers
    // that the unit is unknown.
    return {};
  }
};

constexpr PipeStandard kAnsi{.sizes = kAnsiSizes,
                             .walls = AnsiWalls,
                             .next_size_tolerance = 0.002,
                             .inches = {1.0, 1.0},
                             .millimetres = {0.03937007874015748, 25.4},
                             .metres = {39.37007874015748, kMetresPerInch}};

constexpr PipeStandard kDin{.sizes = kDinSizes,
                            .walls = DinWalls,
                            .next_size_tolerance = 0.0,
                            .inches = {25.4, 0.03937007874015748},
                            .millimetres = {1.0, 1.0},
                            .metres = {1000.0, kMetresPerMillimetre}};

// Tries each wall listed for the row. The 0.001 is in the table's unit, thus inches for ANSI and
// millimetres for DIN. For 2.067 in the ANSI row of 2.375 in fits through its wall of 0.154, since
// 2.375 - 2 * 0.154 = 2.067. The row must exist, as its size is read without a check.
bool HasInsideDiameter(const PipeStandard& standard, Int row, double inside) {
  const double outside = standard.sizes[row - 1].outside;
  if (!(outside >= inside)) return false;
  for (const double wall : standard.walls(row)) {
    if (wall > 0.0 && std::abs(outside - 2.0 * wall - inside) <= 0.001) return true;
  }
  return false;
}

/// The first row that answers a query, all in the table's unit.
PipeSize SearchSizes(const PipeStandard& standard, PipeQuery query, double x) {
  for (Int row = 1; row <= std::ssize(standard.sizes); ++row) {
    const SizeRow& size = standard.sizes[row - 1];
    switch (query) {
      case PipeQuery::kNominalOfOutside:
        // A relative tolerance: 4.48 in is within 0.5 % of 4.5 in and gives the nominal size 4 in.
        if (std::abs(1.0 - x / size.outside) < 0.005) return {size.nominal, row};
        break;
      case PipeQuery::kOutsideOfNominal:
        if (std::abs(1.0 - x / size.nominal) < 0.02) return {size.outside, row};
        break;
      case PipeQuery::kNextOutside:
        // Relies on the rising order of the sizes. With the ANSI tolerance of 0.002, 4.501 in
        // still gives 4.5 in, while 4.51 in gives 5.563 in. A diameter above the last size runs
        // through the loop and finds nothing.
        if (size.outside >= x - standard.next_size_tolerance) return {size.outside, row};
        break;
      case PipeQuery::kOutsideOfInside:
        // Several sizes can share an inside diameter within the tolerance; the smallest outside
        // diameter wins.
        if (HasInsideDiameter(standard, row, x)) return {size.outside, 0};
        break;
      case PipeQuery::kOutsideOfRow:
        // The row number arrives as a double and loses its fraction, so 9.7 means row 9.
        if (TruncateToInt(x) == row) return {size.outside, 0};
        break;
    }
  }
  return {};
}

PipeSize LookUpPipeSize(const PipeStandard& standard, PipeQuery query, PipeUnits units, double value) {
  const Scale scale = standard.ScaleOf(units);
  // Stops before the search: scaled by 0, every length would become 0, and the next-size query
  // would then report the first row as a match.
  if (scale.into_table == 0.0) return {};
  // A row number is no length and must not be scaled; every other query passes a length.
  const double x = query == PipeQuery::kOutsideOfRow ? value : value * scale.into_table;
  const PipeSize found = SearchSizes(standard, query, x);
  return {found.length * scale.out_of_table, found.row};
}

// Compares all walls instead of stopping at the first that suffices, because the columns do not
// rise steadily: the ANSI row for 8 in ends with 0.906 and then 0.875. The result is the full
// tabulated wall, not its usable share, and 0 when none suffices.
double ThinnestSufficientWall(std::span<const double> walls, double usable_share, double required) {
  double thinnest = 0.0;
  for (const double wall : walls) {
    // Zeros are gaps in the table, not walls. The margin of 1e-7 keeps a wall that equals the
    // requirement from failing through rounding in the unit conversion.
    const bool suffices = wall > 0.0 && usable_share * wall > required - 1e-7;
    if (suffices && (thinnest == 0.0 || wall < thinnest)) thinnest = wall;
  }
  return thinnest;
}

// For 2 in pipe and a required 0.15 in, kNominal gives 0.154. With the tolerance that wall counts
// as only 0.875 * 0.154 = 0.135, so the answer is 0.218, which counts as 0.191. An unknown unit
// gives 0 through the factor out of the table.
double LookUpWall(const PipeStandard& standard, const WallRequest& request, bool skip_lightest) {
  constexpr double kMillTolerance = 0.875;
  const Scale scale = standard.ScaleOf(request.units);
  const std::span<const double> walls = standard.walls(request.row);
  // An unknown row has no walls; leaving here also keeps the subspan below from starting beyond an
  // empty span.
  if (walls.empty() || request.choice < WallChoice::kOfSchedule) return 0.0;
  if (request.choice == WallChoice::kOfSchedule) {
    // The schedule is a position in the row's full list, whatever `skip_lightest` says. A listed
    // position may still hold 0, which is returned as no wall.
    const bool listed = request.schedule >= 1 && request.schedule <= std::ssize(walls);
    return listed ? walls[request.schedule - 1] * scale.out_of_table : 0.0;
  }
  const double usable_share = request.choice == WallChoice::kNominal ? 1.0 : kMillTolerance;
  const double required = request.required_wall * scale.into_table;
  return ThinnestSufficientWall(walls.subspan(skip_lightest ? 1 : 0), usable_share, required) * scale.out_of_table;
}

}  // namespace

double LookUpNozzleWallThickness(DiameterKind kind, double diameter) {
  // The margin lets a pipe of exactly a step's diameter take that step.
  const double inches = diameter / kMetresPerInch + 0.005;
  double wall = kThinnestNozzleWall;
  for (const WallStep& step : kNozzleWalls) {
    // An inside diameter is compared as the outside diameter it would have with the wall of the
    // step under test. For 2 in, the step at 2.375 sees 2.005 + 0.688 = 2.693 and is taken; the
    // step at 2.875 sees 2.755 and is not, so the wall is 0.344 in.
    const double outside = kind == DiameterKind::kOutside ? inches : inches + 2.0 * step.wall;
    if (outside > step.diameter) wall = step.wall;
  }
  return wall * kMetresPerInch;
}

PipeSize LookUpAnsiPipeSize(PipeQuery query, PipeUnits units, double value) {
  return LookUpPipeSize(kAnsi, query, units, value);
}

PipeSize LookUpDinPipeSize(PipeQuery query, PipeUnits units, double value) {
  return LookUpPipeSize(kDin, query, units, value);
}

// A row outside the table gives 0 instead of reading beyond it, so a row of 0 from a failed size
// query can be passed on.
double AnsiNominalDiameter(Int row) {
  return row >= 1 && row <= kAnsiPipeRows ? kMetresPerInch * kAnsiSizes[row - 1].nominal : 0.0;
}

double DinNominalDiameter(Int row) {
  return row >= 1 && row <= kDinPipeRows ? kMetresPerMillimetre * kDinSizes[row - 1].nominal : 0.0;
}

double LookUpPipeScheduleWall(const WallRequest& request) {
  // Each set code below kAll leaves out the first column, 5S, when a wall is chosen by thickness.
  return LookUpWall(kAnsi, request, request.set < ScheduleSet::kAll);
}

// The first wall of a DIN series is an ordinary one, so none is skipped and the request's `set`
// has no effect.
double LookUpPipeScheduleWallMetric(const WallRequest& request) { return LookUpWall(kDin, request, false); }

}  // namespace plate
