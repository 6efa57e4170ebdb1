// The profiles of a section: what is kept of each point, and the means that are formed from them.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "exchanger/correlations/local_coefficients.h"
#include "exchanger/rating_context.h"

namespace plate {

/// One stream at a point of the integration.
struct SideAtPoint {
  ChannelPoint state;
  LocalCoefficients local;
};

/// Both streams and the wall between them at a point of the integration.
struct SectionPoint {
  Array<SideAtPoint, kStreamCount> sides;
  double wall_resistance = 0.0;  ///< Of the metal and both fouling layers, m2 K/W.
  double heat_flux = 0.0;        ///< From stream 1 to stream 2, W/m2.
};

/// Where a point lies in its section.
struct PointPosition {
  Int section;
  Int point;
  Int end;            ///< The end of the section whose Reynolds numbers the point sets.
  double area_ratio;  ///< Required over available area since the start of the integration.
  double heat_load;   ///< Since the start of the integration, W.
};

/// What an increment between two points needs for its duty.
struct IncrementMeans {
  double temperature_difference = 0.0;  ///< K
  double overall_coefficient = 0.0;     ///< W/(m2 K)
};

/// The increments of a section, each under the lower of its two point numbers.
using SectionIncrements = Array<IncrementMeans, kSectionIncrements>;

/// Writes a point into the profiles.
void RecordProfilePoint(const RatingContext& rating, const PointPosition& position, const SectionPoint& point);

/// Turns the area ratios of the valid points, counted from `start_end`, into relative distances from the top.
void NormaliseDistances(PassProfiles& profiles, Int section, Int start_end, double total_area_ratio);

/// Forms the section's mean temperature difference and coefficients from its valid points and their increments;
/// `reciprocal_differences` is the sum of 1 / temperature difference over the increments, 1/K, in the order met.
void SetSectionMeans(const RatingContext& rating, Int section, const SectionIncrements& increments,
                     double reciprocal_differences);

}  // namespace plate
