#pragma once

#include "base/record_files.h"
#include "data/case_control.h"
#include "data/design_results.h"
#include "data/design_selection.h"
#include "data/echo_control.h"
#include "data/exchanger_geometry.h"
#include "data/input_texts.h"
#include "data/input_values.h"
#include "data/overall_results.h"
#include "data/pass_profiles.h"
#include "data/pass_results.h"
#include "data/performance_curves.h"
#include "data/property_file_units.h"
#include "data/property_input_store.h"
#include "data/property_package_tables.h"
#include "data/run_control.h"
#include "data/section_data.h"
#include "data/stream_data.h"

namespace plate {

/// The files of a run and the blocks of a finished case, as the printed reports and the interface file read them.
struct ReportContext {
  RecordFiles& files;
  const RunControl& run;
  const RunPaths& paths;
  const PropertyFileUnits& property_files;
  const InputValues& input;
  const InputTexts& texts;
  const EchoControl& echo;
  const PropertyInputStore& property_input;
  const PropertyPackageTables& properties;
  const CaseControl& control;
  const StreamData& streams;
  const StreamWallData& walls;
  const CoefficientMultipliers& multipliers;
  const PerformanceCurves& performance;
  const ExchangerGeometry& geometry;
  const PassResults& passes;
  const PassProfiles& profiles;
  const SectionData& sections;
  DesignResults& designs;  ///< Only read, except that the interface file adjusts NumberOfDesigns.
  const DesignSelection& selection;
  const OverallResults& overall;
};

}  // namespace plate
