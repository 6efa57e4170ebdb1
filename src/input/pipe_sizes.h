#pragma once

#include "base/numeric.h"

namespace plate {

/// Rows of the ANSI size table, 1/8 in to 42 in.
inline constexpr Int kAnsiPipeRows = 31;

/// Rows of the DIN size table, DN 15 to DN 1000.
inline constexpr Int kDinPipeRows = 23;

/// Which diameter of a pipe is meant.
enum class DiameterKind : Int { kInside = 1, kOutside = 2 };

/// The unit of the lengths that a pipe look-up takes and returns; with any other code it finds nothing.
enum class PipeUnits : Int { kInches = 1, kMillimetres = 2, kMetricMillimetres = 3, kMetres = 4 };

/// What a size look-up is given and what it answers.
enum class PipeQuery : Int {
  kNominalOfOutside = 1,  ///< The nominal size and the row of an outside diameter.
  kOutsideOfNominal = 2,  ///< The outside diameter and the row of a nominal size.
  kNextOutside = 3,       ///< The first outside diameter that is not below a diameter, and its row.
  kOutsideOfInside = 4,   ///< The outside diameter of the first pipe that has this inside diameter.
  kOutsideOfRow = 5,      ///< The outside diameter of a row number.
};

/// Answer of a size look-up; both are 0 when nothing fits.
struct PipeSize {
  double length = 0.0;  ///< In the caller's unit.
  Int row = 0;          ///< Only for the queries that search by a tabulated size.
};

/// How a wall is chosen.
enum class WallChoice : Int {
  kOfSchedule = 1,     ///< The wall of the given schedule.
  kWithTolerance = 2,  ///< The thinnest that still suffices when rolled 12.5 % under size.
  kNominal = 3,        ///< The thinnest that suffices.
};

/// The schedules that the choice of an inch wall may use.
enum class ScheduleSet : Int { kWithout5S = 1, kAll = 3 };

/// What a wall look-up is asked.
struct WallRequest {
  WallChoice choice = WallChoice::kOfSchedule;
  PipeUnits units = PipeUnits::kMetres;
  ScheduleSet set = ScheduleSet::kWithout5S;  ///< Inch table only.
  Int row = 0;                                ///< Row of the size table.
  Int schedule = 0;                           ///< Column 1 (5S) to 15 (XXS); metric: position in the row's series.
  double required_wall = 0.0;                 ///< In `units`.
};

/// The usual wall of a nozzle of this diameter; both in m.
double LookUpNozzleWallThickness(DiameterKind kind, double diameter);

/// Looks a value up in the ANSI size table.
PipeSize LookUpAnsiPipeSize(PipeQuery query, PipeUnits units, double value);

/// Looks a value up in the DIN size table.
PipeSize LookUpDinPipeSize(PipeQuery query, PipeUnits units, double value);

/// Nominal size of a row of the ANSI table, m.
double AnsiNominalDiameter(Int row);

/// Nominal size of a row of the DIN table, m.
double DinNominalDiameter(Int row);

/// A wall of ASME B36.10M and B36.19M in the request's unit; 0 when there is none.
double LookUpPipeScheduleWall(const WallRequest& request);

/// A wall of the metric series in the request's unit; 0 when there is none.
double LookUpPipeScheduleWallMetric(const WallRequest& request);

}  // namespace plate
