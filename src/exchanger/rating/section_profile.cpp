/*
 * Stores what an integration finds at each point of a section and condenses it into the section's
 * means. Points go one at a time into the profiles shared through the rating context. Scaling the
 * distances and forming the means then read back the range from ProfileFirstPoint to
 * ProfileLastPoint, so that range and its points must be in place first. The averaging rests on
 * increments of equal duty.
 */
#include "exchanger/rating/section_profile.h"

#include <algorithm>
#include <cmath>

#include "exchanger/correlations/phase_lookup.h"
#include "exchanger/geometry/plate_geometry.h"

namespace plate {
namespace {

// At or below this total the reciprocal is not taken and the fixed conductance below is reported,
// so zero fouling does not divide by zero.
constexpr double kNegligibleFouling = 1e-10;      // m2 K/W
constexpr double kConductanceOfNoFouling = 1e10;  // W/(m2 K)

/// The profiles of one stream.
struct StreamProfiles {
  // The members are references, so a write through them lands in the PassProfiles they were taken
  // from.
  Profile& temperature;
  Profile& wall_temperature;
  Profile& pressure;
  Profile& quality;
  Profile& film_coefficient;
  Profile& void_fraction;
  Profile& shear_stress;
  Profile& liquid_velocity;
  Profile& vapour_velocity;
  Profile& liquid_reynolds;
  Profile& vapour_reynolds;
  PerSectionEnd& end_liquid_reynolds;
  PerSectionEnd& end_vapour_reynolds;
  IntegerProfile& pass_number;
};

// The streams are told apart by number, not by temperature: stream 1 gets the Hot members even
// when it is the colder one. The initialisers are positional and mostly of one type, so a swapped
// pair would still compile.
StreamProfiles ProfilesOf(PassProfiles& p, Int stream) {
  if (stream == 1) {
    return {p.arTempHot,    p.arTempWallHot,        p.arPressHot,       p.arQualityHot,     p.arHTCHot,
            p.arVoidHot,    p.arWallShearStressHot, p.arPlateVelLiqHot, p.arPlateVelVapHot, p.arReNoLiqHot,
            p.arReNoVapHot, p.EndReNoLiqHot,        p.EndReNoVapHot,    p.arPassNumberHot};
  }
  return {p.arTempCold,    p.arTempWallCold,        p.arPressCold,       p.arQualityCold,     p.arHTCCold,
          p.arVoid,        p.arWallShearStressCold, p.arPlateVelLiqCold, p.arPlateVelVapCold, p.arReNoLiqCold,
          p.arReNoVapCold, p.EndReNoLiqCold,        p.EndReNoVapCold,    p.arPassNumberCold};
}

Int PassOfSection(const RatingContext& rating, Int section, Int stream) {
  const Int pass_count = rating.control.NumberOfPasses(stream);
  if (pass_count >= rating.passes.SectionCount) return rating.passes.SectionPassNumber(section, stream);
  // Two passes over four sections give pass 1 for sections 1 and 2, and pass 2 for sections 3 and
  // 4.
  return pass_count == 2 && section > 2 ? 2 : 1;
}

void RecordSide(const RatingContext& rating, const PointPosition& position, const SideAtPoint& side) {
  const auto& [state, local] = side;
  const Int j = position.point;
  const Int k = position.section;
  const StreamProfiles out = ProfilesOf(rating.profiles, state.stream);
  out.pass_number(j, k) = PassOfSection(rating, k, state.stream);
  out.temperature(j, k) = state.temperature;
  out.wall_temperature(j, k) = state.wall_temperature;
  out.pressure(j, k) = state.pressure;
  out.quality(j, k) = state.quality;
  out.film_coefficient(j, k) = local.film_coefficient;
  out.void_fraction(j, k) = local.void_fraction;
  out.shear_stress(j, k) = WallShearStress(rating.geometry, state.stream, local.friction_gradient);

  // Without a channel flow area, or for an absent phase, velocity and Reynolds number are recorded
  // as zero and that phase's density is not looked up.
  const bool has_channel = HasChannelFlowArea(rating.geometry);
  const bool liquid = has_channel && HasLiquid(state.quality);
  const bool vapour = has_channel && HasVapour(state.quality);
  const PhasesAt phases{rating.tables, state.stream, state.temperature, state.pressure};
  out.liquid_velocity(j, k) =
      liquid ? (1.0 - state.quality) * state.mass_flux / phases.Liquid(kDensityOnly).density : 0.0;
  out.vapour_velocity(j, k) = vapour ? state.quality * state.mass_flux / phases.Vapour(kDensityOnly).density : 0.0;
  // Each point overwrites the value of its end, so the last one recorded for an end stays.
  out.end_liquid_reynolds(position.end, k) = out.liquid_reynolds(j, k) = liquid ? local.liquid_reynolds : 0.0;
  out.end_vapour_reynolds(position.end, k) = out.vapour_reynolds(j, k) = vapour ? local.vapour_reynolds : 0.0;
}

/// The thermal resistances in series between the streams, m2 K/W.
struct Resistances {
  double film_1 = 0.0;
  double film_2 = 0.0;
  double fouled_wall = 0.0;

  double Total() const { return film_1 + film_2 + fouled_wall; }
};

Resistances ResistancesAt(const PassProfiles& profiles, Int point, Int section) {
  return {1.0 / profiles.arHTCHot(point, section), 1.0 / profiles.arHTCCold(point, section),
          1.0 / profiles.arHTCWall(point, section)};
}

/// Each increment counts with its share of the area, and with that blend of its two points which gives its overall
/// coefficient.
Resistances MeanResistances(const PassProfiles& profiles, Int section, const SectionIncrements& increments,
                            double mean_difference) {
  // Needs two valid points or more; with one, the closing division would be 0 / 0, which
  // SetSectionMeans avoids.
  const Int first = profiles.ProfileFirstPoint(section);
  const Int last = profiles.ProfileLastPoint(section);
  Resistances sum;
  for (Int j = first; j < last; ++j) {
    const Resistances upper = ResistancesAt(profiles, j, section);
    const Resistances lower = ResistancesAt(profiles, j + 1, section);
    const double spread = upper.Total() - lower.Total();
    // Solves 1/U = b * upper + (1 - b) * lower for b. Totals of 5e-4 and 4e-4 with 1/U = 4.4e-4
    // give b = 0.4. Nearly equal totals would make the quotient meaningless, so both points then
    // count half.
    const double blend = std::abs(spread) <= 1e-7
                             ? 0.5
                             : std::clamp((1.0 / increments(j).overall_coefficient - lower.Total()) / spread, 0.0, 1.0);
    // At equal duty, area goes with resistance over temperature difference. Differences of 10 and
    // 5 K have the harmonic mean 6.67 K and shares of 0.67 and 1.33, which add up to the number of
    // increments divided by below.
    const double share = mean_difference / increments(j).temperature_difference;
    sum.film_1 += share * (blend * upper.film_1 + (1.0 - blend) * lower.film_1);
    sum.film_2 += share * (blend * upper.film_2 + (1.0 - blend) * lower.film_2);
    sum.fouled_wall += share * (blend * upper.fouled_wall + (1.0 - blend) * lower.fouled_wall);
  }
  const double increments_count = Real(last - first);
  return {sum.film_1 / increments_count, sum.film_2 / increments_count, sum.fouled_wall / increments_count};
}

}  // namespace

void RecordProfilePoint(const RatingContext& rating, const PointPosition& position, const SectionPoint& point) {
  PassProfiles& profiles = rating.profiles;
  const Int j = position.point;
  const Int k = position.section;
  profiles.arPoints(j, k) = Real(j);
  profiles.arPassNumber(j, k) = k;
  // Still a raw area ratio here; NormaliseDistances makes it relative.
  profiles.arDist(j, k) = position.area_ratio;
  profiles.arHeatLoad(j, k) = position.heat_load;
  profiles.arTempWall(j, k) = (point.sides(1).state.wall_temperature + point.sides(2).state.wall_temperature) / 2.0;
  // Stored as a conductance that includes the fouling; ResistancesAt inverts it again.
  profiles.arHTCWall(j, k) = 1.0 / point.wall_resistance;
  for (const SideAtPoint& side : point.sides) RecordSide(rating, position, side);
}

// A point is measured from the top whatever area was found: where the first increment crosses there is no area to
// divide by, and the one valid point at the bottom still lies at the whole length, not at the top.
void NormaliseDistances(PassProfiles& profiles, Int section, Int start_end, double total_area_ratio) {
  for (Int j = profiles.ProfileFirstPoint(section); j <= profiles.ProfileLastPoint(section); ++j) {
    double& distance = profiles.arDist(j, section);
    // Overwrites in place, so it may run only once per integration. Counted from the bottom with a
    // total of 0.8, a point at 0.2 becomes 0.25 and then 0.75 from the top.
    if (std::abs(total_area_ratio) > 1e-10) distance /= total_area_ratio;
    if (start_end == kBottomEnd) distance = 1.0 - distance;
  }
}

void SetSectionMeans(const RatingContext& rating, Int section, const SectionIncrements& increments,
                     double reciprocal_differences) {
  const PassProfiles& profiles = rating.profiles;
  PassResults& passes = rating.passes;
  const Int first = profiles.ProfileFirstPoint(section);
  const Int last = profiles.ProfileLastPoint(section);

  // A single point has no increments, so its own temperature difference and resistances stand for
  // the section.
  double mean_difference = std::abs(profiles.arTempHot(first, section) - profiles.arTempCold(first, section));
  Resistances mean = ResistancesAt(profiles, first, section);
  if (last > first) {
    // The harmonic mean, because each increment carries the same duty.
    mean_difference = Real(last - first) / reciprocal_differences;
    mean = MeanResistances(profiles, section, increments, mean_difference);
  }

  const double fouling = TotalFouling(rating.walls);
  passes.SectionMeanTempDiff(section) = mean_difference;
  passes.SectionFilmCoeff(section, 1) = 1.0 / mean.film_1;
  passes.SectionFilmCoeff(section, 2) = 1.0 / mean.film_2;
  passes.SectionFoulingConductance(section) = fouling <= kNegligibleFouling ? kConductanceOfNoFouling : 1.0 / fouling;
  // The recorded wall resistance holds both fouling layers; taking them off leaves the metal. With
  // 1.5e-4 in all and 1e-4 of fouling, the result is 20000 W/(m2 K).
  passes.SectionWallConductance(section) = 1.0 / (mean.fouled_wall - fouling);
}

}  // namespace plate
