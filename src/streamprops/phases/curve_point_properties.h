// Phase properties at the points of a T-h-x curve, read from the nearest table point without interpolation.
#pragma once

#include "base/numeric.h"
#include "data/properties/phase_properties.h"
#include "data/properties/property_package_tables.h"
#include "streamprops/phases/wanted_properties.h"
#include "streamprops/stream_properties.h"

namespace plate {

/// How well a property table serves a curve point.
enum class CurvePointStatus : Int {
  kDone = 0,
  kNearestPointUsed = 1,  ///< No table point lies within 0.001 K.
  kNoTable = 2,
};

/// A phase at a curve point.
struct CurvePointProperties : PhaseProperties {
  double mass_fraction = kNotGiven;  ///< Of the phase in the stream.
  CurvePointStatus status = CurvePointStatus::kDone;
};

/// Properties of the vapour, or else of the liquid or mixed liquids, at a curve point of a data set of the stream.
CurvePointProperties GetPhasePropertiesAtThxPoint(const PropertyPackageTables& tables, Int stream, Int point, Int set,
                                                  PropertyPhaseSelector phase, WantedProperties wanted);

}  // namespace plate
