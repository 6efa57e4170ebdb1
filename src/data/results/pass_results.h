#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Most sections of a rating. A section is one pass of the stream with more passes, or one group of parallel channels.
inline constexpr Int kMaxSections = 5;

/// Increments of equal duty in which a section is integrated.
inline constexpr Int kSectionIncrements = 25;

/// The end of a section at port points 1 and 2.
inline constexpr Int kTopEnd = 1;

/// The end of a section at port points 3 and 4.
inline constexpr Int kBottomEnd = 2;

/// Vertical direction of a stream between the plates.
enum class FlowDirection : Int { kUp = -1, kUnspecified = 0, kDown = 1 };

/// State of one stream at one end of a section.
struct SectionEndState {
  double EndPressure = kNotGiven;     ///< Pa
  double EndTemperature = kNotGiven;  ///< K
  double EndEnthalpy = kNotGiven;     ///< J/kg
  double EndQuality = kNotGiven;      ///< Vapour mass fraction.
  double EndTempSlope = kNotGiven;    ///< dT/dh along the stream's curve, K kg/J.
};

/// One value per section.
using PerSection = Array<double, kMaxSections>;

/// One value per (section, stream).
using PerSectionAndStream = Array<double, kMaxSections, 2>;

/// The sections of the exchanger and what the rating found for each, in SI. Sections 1 to SectionCount are valid.
struct PassResults {
  Array<SectionEndState, 2, kMaxSections, 2> PassEndStates{};  ///< (end, section, stream)

  PerSection SectionMeanTempDiff = Filled(kNotGiven);        ///< Harmonic mean over the increments, K.
  PerSectionAndStream SectionFilmCoeff = Filled(kNotGiven);  ///< Mean clean film coefficient, W/(m2 K).
  PerSection SectionFoulingConductance = Filled(kNotGiven);  ///< Of both fouling layers, W/(m2 K); 1e10 when clean.
  PerSection SectionWallConductance = Filled(kNotGiven);     ///< Of the plate metal alone, W/(m2 K).
  PerSection SectionEffectiveArea = Filled(kNotGiven);       ///< Plates between the two streams, one exchanger, m2.
  PerSection SectionActualArea = Filled(kNotGiven);          ///< All plates of the section, one exchanger, m2.
  PerSectionAndStream SectionFlowArea = Filled(kNotGiven);   ///< Over all exchangers in parallel, m2.
  PerSectionAndStream SectionChannels = Filled(kNotGiven);   ///< Halves occur at the ends of the pack.

  /// Friction loss between the plates, Pa. The stream columns are the host's DPPassPlateHot and DPPassPlateCold.
  PerSectionAndStream section_plate_dp = Filled(kNotGiven);
  /// Port loss at both ends together, Pa. The stream columns are the host's DPPassPortHot and DPPassPortCold.
  PerSectionAndStream section_port_dp = Filled(kNotGiven);

  /// (increment, section): required over available area, accumulated from the end where the integration starts.
  Array<double, kSectionIncrements, kMaxSections> AreaRatioProfile = Filled(kNotGiven);

  Array<Int, kMaxSections, 2> SectionPassNumber{};               ///< (section, stream): the pass it belongs to.
  Array<FlowDirection, kMaxSections, 2> SectionFlowDirection{};  ///< (section, stream)
  bool MaldistributionFlag = false;  ///< The ports take so much of a pressure drop that the flow may divide unevenly.
  Int SectionCount = 0;

  /// Required over available area of a whole section: above 1 it is too small; 10 marks a temperature cross.
  double SectionAreaRatioInverse(Int section) const { return AreaRatioProfile(kSectionIncrements, section); }
};

}  // namespace plate
