#pragma once

#include "base/record_files.h"
#include "data/input/echo_control.h"
#include "data/input/host_property_sets.h"
#include "data/input/input_texts.h"
#include "data/input/input_values.h"
#include "data/input/property_input_store.h"
#include "data/properties/package_control.h"
#include "data/run/print_control.h"
#include "data/run/property_file_units.h"
#include "data/run/run_control.h"
#include "input/deck/syntax/input_warning.h"
#include "platform/storage/unit_streams.h"
#include "services/message_log.h"

namespace plate {

/// What the reading and the import of a keyword deck work on.
struct DeckContext {
  RecordFiles& files;
  UnitStreams& unit_streams;
  RunControl& run;
  const RunPaths& paths;
  PrintControl& print;
  EchoControl& echo;
  InputValues& input;
  InputTexts& texts;
  PropertyInputStore& property_input;
  HostPropertySets& host_sets;
  PropertyFileUnits& property_files;
  PackageState& package;
  MessageLog log;

  /// Where the warnings about the deck's lines go.
  InputWarningLog warnings() const { return {files, run, print, log.counts}; }
};

}  // namespace plate
