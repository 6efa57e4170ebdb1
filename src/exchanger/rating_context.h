#pragma once

#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/performance_curves.h"
#include "data/case/stream_data.h"
#include "data/properties/property_package_tables.h"
#include "data/results/local_property_cache.h"
#include "data/results/overall_results.h"
#include "data/results/pass_profiles.h"
#include "data/results/pass_results.h"
#include "data/results/section_data.h"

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
