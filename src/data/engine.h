/*
 * Gathers the engine's state in one aggregate, from run control to results. The groups follow a
 * case: raw input, checked values, property data, geometry and rating, then designs and results.
 * Members are destroyed in reverse order of declaration, so the files and unit streams outlast the
 * groups below them.
 */
#pragma once

#include "base/record_files.h"
#include "data/case/case_control.h"
#include "data/case/exchanger_geometry.h"
#include "data/case/performance_curves.h"
#include "data/case/stream_data.h"
#include "data/input/echo_control.h"
#include "data/input/host_property_sets.h"
#include "data/input/input_texts.h"
#include "data/input/input_values.h"
#include "data/input/item_labels.h"
#include "data/input/property_input_store.h"
#include "data/message_table.h"
#include "data/properties/data_set_store.h"
#include "data/properties/nel40_package.h"
#include "data/properties/package_control.h"
#include "data/properties/property_package_tables.h"
#include "data/results/design_results.h"
#include "data/results/design_selection.h"
#include "data/results/design_work_arrays.h"
#include "data/results/local_property_cache.h"
#include "data/results/overall_results.h"
#include "data/results/pass_profiles.h"
#include "data/results/pass_results.h"
#include "data/results/section_data.h"
#include "data/results/supplementary_results.h"
#include "data/run/host_status.h"
#include "data/run/print_control.h"
#include "data/run/property_file_units.h"
#include "data/run/run_control.h"
#include "platform/storage/unit_streams.h"
#include "platform/system_services.h"

namespace plate {

/// All that the engine remembers. It is large: keep it on the heap.
struct Engine {
  // Run control.
  RecordFiles files;
  UnitStreams unit_streams;
  MessageTable messages;
  // A plain member with a default, so another clock can be assigned after construction.
  Clock clock = LocalDateTime;
  RunPaths paths;
  RunControl run;
  PrintControl print;
  OutputFlags output_flags;
  PropertyFileUnits property_files;
  HostStatus host_status;

  // The input of a case, as given.
  InputValues input;
  InputTexts texts;
  ItemLabelSlots label_slots;
  EchoControl echo;

  // The checked case.
  CaseControl control;
  // Some entries change meaning during a case: arMaxPlateVel holds the input velocity first and
  // the largest calculated one later, so a reader depends on the stage reached.
  StreamData streams;
  // TotalFouling adds both resistances without testing for kNotGiven, so both need values first.
  StreamWallData walls;
  // Starts as kNotGiven, not as 1, so it is no neutral factor until filled.
  CoefficientMultipliers multipliers;
  // A symmetric plate has its curves in set 1 alone, so the stream number is not always the set
  // number.
  PerformanceCurves performance;
  // This and `stream_specs` carry over between cases; replacing the whole Engine for each case
  // would lose them.
  SideMultipliers side_multipliers;
  StreamSpecStatus stream_specs;

  // Property input, as given.
  PropertyInputStore property_input;
  HostPropertySets host_sets;

  // Property package.
  PackageState package;
  DataSetStore data_sets;
  Nel40Package nel40 = CallNel40Package;

  // Stream property tables.
  PropertyPackageTables properties;

  // Exchanger and rating.
  ExchangerGeometry geometry;
  PassResults passes;
  PassProfiles profiles;
  SectionData sections;
  LocalPropertyCache property_cache;

  // Designs and results.
  DesignResults designs;
  DesignSelection selection;
  DesignWorkArrays design_work;
  OverallResults overall;
  SupplementaryResults supplementary;
};

}  // namespace plate
