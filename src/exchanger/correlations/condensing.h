#pragma once

#include "base/numeric.h"
#include "exchanger/correlations/two_phase_flow.h"

namespace plate {

/// Which film models a condensing coefficient combines. Any other value acts as kGravity.
enum class CondensingMode : Int {
  kShear = 1,                    ///< The liquid-only coefficient raised by a density factor.
  kShearedLaminarFilm = 2,       ///< A laminar falling film, thinned by interfacial shear.
  kGravity = 3,                  ///< A laminar, wavy or turbulent falling film.
  kShearedFilm = 4,              ///< That film, thinned by interfacial shear.
  kGravityAndShearFilm = 5,      ///< Root sum of squares of kGravity and kShearFilm.
  kLargerOfGravityAndShear = 6,  ///< The larger of kGravity and kShear; used for down-flow.
  kBlendOfGravityAndShear = 7,   ///< The largest of kGravity, its mean with kShear and the liquid-only coefficient.
  kShearFilm = 10,               ///< A turbulent film driven by shear; used unless the flow is downward.
};

/// What the plate would give for each phase by itself.
struct SinglePhaseReferences {
  double liquid_gradient;          ///< Friction of the liquid flowing alone, Pa/m.
  double liquid_only_coefficient;  ///< With all the flow as liquid, W/(m2 K); below 0.001 a tube value is used.
  double vapour_coefficient;       ///< Of the vapour flowing alone, W/(m2 K); below 0.001 a tube value is used.
};

/// Film coefficient of a condensing stream, W/(m2 K), with the vapour's resistance when it is a mixture.
double CondensingHeatTransferCoefficient(CondensingMode mode, const TwoPhaseFlow& flow,
                                         const SinglePhaseReferences& references);

}  // namespace plate
