#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "data/results/pass_results.h"

namespace plate {

/// Points of a section's profile: point 1 at the top, the last at the bottom.
inline constexpr Int kProfilePoints = kSectionIncrements + 1;

/// One value per (point, section).
using Profile = Array<double, kProfilePoints, kMaxSections>;

/// One whole number per (point, section).
using IntegerProfile = Array<Int, kProfilePoints, kMaxSections>;

/// One value per (end, section).
using PerSectionEnd = Array<double, 2, kMaxSections>;

/// Local values along every section, in SI. Hot is stream 1 and Cold stream 2, whichever is the warmer.
struct PassProfiles {
  Profile arDist = Filled(kNotGiven);          ///< Share of the section's required area between the top and the point.
  Profile arTempHot = Filled(kNotGiven);       ///< Bulk temperature, K.
  Profile arTempCold = Filled(kNotGiven);      ///< Bulk temperature, K.
  Profile arTempWall = Filled(kNotGiven);      ///< Mean of the two wall surface temperatures, K.
  Profile arTempWallHot = Filled(kNotGiven);   ///< Wall surface temperature, K.
  Profile arTempWallCold = Filled(kNotGiven);  ///< Wall surface temperature, K.
  Profile arPressHot = Filled(kNotGiven);      ///< Pa
  Profile arPressCold = Filled(kNotGiven);     ///< Pa
  Profile arQualityHot = Filled(kNotGiven);    ///< Vapour mass fraction.
  Profile arQualityCold = Filled(kNotGiven);   ///< Vapour mass fraction.
  Profile arHeatLoad = Filled(kNotGiven);      ///< Heat transferred since the integration's start, all exchangers, W.
  Profile arHTCHot = Filled(kNotGiven);        ///< Film coefficient, W/(m2 K).
  Profile arHTCCold = Filled(kNotGiven);       ///< Film coefficient, W/(m2 K).
  Profile arHTCWall = Filled(kNotGiven);       ///< Conductance of the wall with both fouling layers, W/(m2 K).
  Profile arPoints = Filled(kNotGiven);        ///< The point's own number.
  Profile arVoidHot = Filled(kNotGiven);       ///< Void fraction of stream 1.
  Profile arVoid = Filled(kNotGiven);          ///< Void fraction of stream 2.
  Profile arReNoLiqHot = Filled(kNotGiven);    ///< Liquid Reynolds number; 0 without liquid.
  Profile arReNoLiqCold = Filled(kNotGiven);   ///< Liquid Reynolds number; 0 without liquid.
  Profile arReNoVapHot = Filled(kNotGiven);    ///< Vapour Reynolds number; 0 without vapour.
  Profile arReNoVapCold = Filled(kNotGiven);   ///< Vapour Reynolds number; 0 without vapour.
  Profile arPlateVelLiqHot = Filled(kNotGiven);       ///< Superficial liquid velocity, m/s.
  Profile arPlateVelLiqCold = Filled(kNotGiven);      ///< Superficial liquid velocity, m/s.
  Profile arPlateVelVapHot = Filled(kNotGiven);       ///< Superficial vapour velocity, m/s.
  Profile arPlateVelVapCold = Filled(kNotGiven);      ///< Superficial vapour velocity, m/s.
  Profile arWallShearStressHot = Filled(kNotGiven);   ///< Pa
  Profile arWallShearStressCold = Filled(kNotGiven);  ///< Pa

  PerSectionEnd EndReNoLiqHot = Filled(kNotGiven);   ///< Liquid Reynolds number at the section's ends.
  PerSectionEnd EndReNoLiqCold = Filled(kNotGiven);  ///< Liquid Reynolds number at the section's ends.
  PerSectionEnd EndReNoVapHot = Filled(kNotGiven);   ///< Vapour Reynolds number at the section's ends.
  PerSectionEnd EndReNoVapCold = Filled(kNotGiven);  ///< Vapour Reynolds number at the section's ends.

  IntegerProfile arPassNumber{};      ///< The section of the point; the host also reads it as arSectionNumber.
  IntegerProfile arPassNumberHot{};   ///< The pass of stream 1 to which the point belongs.
  IntegerProfile arPassNumberCold{};  ///< The pass of stream 2 to which the point belongs.

  Array<Int, kMaxSections> ProfileFirstPoint{};  ///< First valid point: 1 unless a cross stopped an upward integration.
  Array<Int, kMaxSections> ProfileLastPoint{};   ///< Last valid point: 26 unless a cross stopped a downward one.

  /// Liquid Reynolds number of a stream at one end of a section.
  double PassEndReLiquid(Int end, Int section, Int stream) const {
    return (stream == 1 ? EndReNoLiqHot : EndReNoLiqCold)(end, section);
  }

  /// Vapour Reynolds number of a stream at one end of a section.
  double PassEndReVapour(Int end, Int section, Int stream) const {
    return (stream == 1 ? EndReNoVapHot : EndReNoVapCold)(end, section);
  }
};

}  // namespace plate
