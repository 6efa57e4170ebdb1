// Reporting the points at which the NEL40 package fails.
#pragma once

#include "base/numeric.h"
#include "data/properties/nel40_package.h"
#include "services/package_printer.h"
#include "services/property_messages.h"

namespace plate {

/// What a failed request was for.
enum class Nel40Subject : Int { kSaturationLine = 1, kIdealGas = 2, kLiquid = 3, kVapour = 4 };

/// Writes one line about a request that failed at a temperature, K, on each of the package's units.
void PrintNel40Diagnostics(const PackagePrinter& printer, Nel40Subject subject, double temperature,
                           const Nel40Answer& answer);

/// Reports the failed points of one table under one heading, repeated when the gravity changes or the page is full.
class Nel40FailureLog {
 public:
  /// The heading is the error or the warning, inserting `ref` and `set`.
  Nel40FailureLog(const PackagePrinter& printer, PropertyError error, PropertyWarning warning, Int ref, Int set)
      : printer_(printer), error_(error), warning_(warning), values_{.ref = ref, .text = "NEL40", .ints = {set}} {}

  /// Prints and records a request that failed at a temperature, K.
  void Report(Nel40Subject subject, double temperature, const Nel40Answer& answer);

 private:
  PackagePrinter printer_;
  PropertyError error_;
  PropertyWarning warning_;
  PropertyMessageValues values_;
  MessageKind last_kind_ = MessageKind::kNone;
};

}  // namespace plate
