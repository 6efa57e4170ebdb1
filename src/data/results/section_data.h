#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/results/pass_results.h"

namespace plate {

/// How duty and flow divide over the sections, and what the exchanger would do if the flow divided uniformly.
struct SectionData {
  PerSection SectionDutyFraction = Filled(kNotGiven);           ///< Share of the total duty.
  PerSectionAndStream SectionFlowFraction = Filled(kNotGiven);  ///< Share of the stream's flow; 1 for passes in series.

  // Saved when a flow-distribution run begins.
  PerSectionAndStream UniformFlowFraction = Filled(kNotGiven);    ///< Share of the stream's flow.
  Array<double, 2> UniformOutletPressure = Filled(kNotGiven);     ///< Per stream, Pa.
  Array<double, 2> UniformOutletTemperature = Filled(kNotGiven);  ///< Per stream, K.
  Array<double, 2> UniformOutletEnthalpy = Filled(kNotGiven);     ///< Per stream, J/kg.
  Array<double, 2> UniformOutletQuality = Filled(kNotGiven);      ///< Per stream.
  PerSection UniformSectionAreaRatio = Filled(kNotGiven);         ///< Actual over required area.
  double UniformOverallAreaRatio = kNotGiven;                     ///< Actual over required area of the exchanger.
};

}  // namespace plate
