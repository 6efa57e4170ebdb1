#pragma once

#include "base/array.h"
#include "data/properties/package_control.h"
#include "data/properties/property_codes.h"
#include "data/run/property_file_units.h"
#include "platform/storage/unit_streams.h"
#include "proppkg/package_context.h"
#include "proppkg/package_request.h"
#include "proppkg/reports/property_reports.h"
#include "proppkg/store/work_tables.h"

namespace plate {

/// The source of a component whose NEL40 data are written out in the input.
inline constexpr DataSource kNel40DataInInput{6};

/// Whether a component's data come from input lines, be they the case's or a user bank's.
constexpr bool IsGivenInInput(DataSource source) { return !IsGenerated(source) || source == kNel40DataInInput; }

/// Whether a source is the long bank of PPDS, 4, or its special pack, 5.
constexpr bool IsFromPpds(DataSource source) { return source == DataSource::kPpds || source == DataSource{5}; }

/// The PpdsLinkFlag under which the VLE method codes are those of PPDS.
inline constexpr Int kPpdsWithOwnMethods = 2;

/// Added to the temperature, K, of a point that is out of use, so that sorting puts it behind the others.
inline constexpr double kUnusedPointMark = 10000.0;

/// How the user's data banks are reached.
struct UserBanks {
  PropertyFileUnits& units;
  UnitStreams& streams;
};

/// What the old property input path works on. It takes `package.input` straight into `package.tables`.
struct OldInputContext {
  const PackageContext& package;
  PackagePrintControl& print;
  const PropertyStageControl& control;
  Row<const CallerStream> streams;
  UserBanks banks;
  PropertyVectorCache& vectors;  ///< May hold the pressures of the levels that omit theirs.

  PackagePrinter printer() const { return package.Printer(print); }
  PropertyReportContext report() const { return {printer(), package.tables, package.input}; }
  Int errors() const { return package.log.counts.errors; }

  /// A stream as the caller knows it; one that the caller does not have is without pressure and fractions.
  CallerStream caller_stream(Int stream) const {
    return stream <= streams.size() ? streams(stream) : CallerStream{.pressure = 0.0};
  }
};

/// The place of a data set among the pressure levels of its stream; 0 for a stream with a single level.
inline Int PressureLevelOf(const PropertyPackageTables& tables, Int set) {
  const DataSetRanges& range = tables.stream(tables.set(set).DataSetStream).StreamDataSetRange;
  return range.first == range.last ? 0 : set - range.first + 1;
}

/// Whether the data set numbered one lower belongs to the same stream.
inline bool FollowsSetOfSameStream(const PropertyPackageTables& tables, Int set) {
  return set > 1 && tables.set(set - 1).DataSetStream == tables.set(set).DataSetStream;
}

}  // namespace plate
