#pragma once

#include "base/record_files.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/performance_curves.h"
#include "data/case/stream_data.h"
#include "data/input/echo_control.h"
#include "data/input/input_texts.h"
#include "data/input/input_values.h"
#include "data/input/property_input_store.h"
#include "data/properties/property_package_tables.h"
#include "data/results/design_results.h"
#include "data/results/design_selection.h"
#include "data/results/overall_results.h"
#include "data/results/pass_profiles.h"
#include "data/results/pass_results.h"
#include "data/results/section_data.h"
#include "data/run/property_file_units.h"
#include "data/run/run_control.h"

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
