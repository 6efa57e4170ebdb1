#pragma once

#include "base/numeric.h"
#include "data/case/stream_data.h"
#include "data/results/pass_results.h"

namespace plate {

/// What a rating found, with every section counting alike.
struct SectionMeans {
  StreamPair film_coefficient;  ///< Clean, W/(m2 K).
  double wall_conductance;      ///< W/(m2 K)
  double required_area_ratio;   ///< Required over available area.
};

/// The means over the rated sections.
inline SectionMeans MeansOverSections(const PassResults& passes) {
  const auto mean = [&](auto of_section) {
    double sum = 0.0;
    for (Int k = 1; k <= passes.SectionCount; ++k) sum += of_section(k);
    return sum / Real(passes.SectionCount);
  };
  return {.film_coefficient = {mean([&](Int k) { return passes.SectionFilmCoeff(k, 1); }),
                               mean([&](Int k) { return passes.SectionFilmCoeff(k, 2); })},
          .wall_conductance = mean([&](Int k) { return passes.SectionWallConductance(k); }),
          .required_area_ratio = mean([&](Int k) { return passes.SectionAreaRatioInverse(k); })};
}

}  // namespace plate
