#pragma once

#include "base/record_files.h"
#include "data/input/host_property_sets.h"
#include "data/input/item_labels.h"
#include "data/input/property_input_store.h"
#include "data/properties/data_set_store.h"
#include "data/properties/nel40_package.h"
#include "data/properties/package_control.h"
#include "data/properties/property_package_tables.h"
#include "data/run/property_file_units.h"
#include "services/message_log.h"
#include "services/package_printer.h"

namespace plate {

/// The blocks on which the property package works. Data pass from `input` through `store` into `tables`.
struct PackageContext {
  PropertyInputStore& input;
  HostPropertySets& host_sets;
  DataSetStore& store;
  PropertyPackageTables& tables;
  PackageState& state;
  ItemLabelSlots& label_slots;
  const PropertyFileUnits& file_units;
  const Nel40Package& nel40;
  RecordFiles& files;
  MessageLog log;

  /// What prints and records the package's messages under a print control.
  PackagePrinter Printer(PackagePrintControl& control) const { return {control, files, state, log}; }
};

/// Records the error that a stream, or one of its data sets, has no usable data of any phase.
inline void ReportNoPropertyData(const PackageContext& package, Int stream) {
  package.log.Error(message::kNoPropertyData, {{stream, Code(PhaseState::kTwoPhase)}});
}

}  // namespace plate
