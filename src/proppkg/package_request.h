// What the property package is told about the streams of a case.
#pragma once

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "data/properties/property_rows.h"

namespace plate {

/// A stream as the calling program knows it.
struct CallerStream {
  double pressure = kNotGiven;  ///< Pa at which its properties are wanted.
  FractionBasis basis = FractionBasis::kMole;
  ComponentRow fractions{};  ///< By component number; used only for a stream given by components.
};

/// The conditions for which properties are wanted.
struct PackageRequest {
  Row<const CallerStream> streams;
  TemperatureRange temperatures;  ///< The range of the case, K.
  FixedText<5> caller{};          ///< Name of the calling program, for the banner.
};

}  // namespace plate
