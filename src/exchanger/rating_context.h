#pragma once

#include "data/case_control.h"
#include "data/exchanger_geometry.h"
#include "data/local_property_cache.h"
#include "data/overall_results.h"
#include "data/pass_profiles.h"
#include "data/pass_results.h"
#include "data/performance_curves.h"
#include "data/property_package_tables.h"
#include "data/section_data.h"
#include "data/stream_data.h"

namespace plate {

/// The blocks on which an exchanger is rated. The message log travels beside it, since some callers count apart.
struct RatingContext {
  const PropertyPackageTables& tables;
  const CoefficientMultipliers& multipliers;
  CaseControl& control;
  StreamData& streams;
  StreamWallData& walls;
  PerformanceCurves& curves;
  ExchangerGeometry& geometry;
  LocalPropertyCache& cache;
  PassResults& passes;
  PassProfiles& profiles;
  SectionData& sections;
  OverallResults& overall;
};

}  // namespace plate
