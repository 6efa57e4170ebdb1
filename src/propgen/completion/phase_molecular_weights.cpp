/*
 * Fills in the vapour and liquid molecular weights and the vapour mole fractions along a data
 * set's two-phase range, keeping most supplied values. The dew point comes first: there the vapour
 * is the whole stream, so its density yields a compressibility that is carried down towards the
 * bubble point. At each point the vapour weight leads to the mole fraction, and both lead to the
 * liquid weight. The stream's own weight enters every balance and is estimated too when it is
 * practically zero. Condensation data are estimated last, after the weights are complete.
 */
#include "propgen/completion/phase_molecular_weights.h"

#include <algorithm>
#include <cmath>

#include "data/properties/phase_properties.h"
#include "propgen/completion/condensation_data.h"
#include "services/property_messages.h"
#include "streamprops/stream_properties.h"

namespace plate {
namespace {

constexpr double kLargestMolecularWeight = 1000.0;

/// Walks a set's two-phase range from the dew point down, closing the mass and mole balances at each point.
class WeightEstimator {
 public:
  WeightEstimator(PropertyPackageTables& tables, DataSetTables& set)
      : tables_(tables),
        set_(set),
        phases_(set.PhasePointRows),
        range_(phases_.range()),
        stream_weight_(tables.stream(set.DataSetStream).PackageMolecularWeight) {}

  /// At the dew point the vapour is the whole stream, so its density gives the compressibility.
  void FindCompressibility(const PackagePrinter& printer) {
    const double pressure = phases_.PhasePointPressure;
    const double temperature = phases_.PointTemperature(range_.dew);
    const double density = VapourDensity(range_.dew);
    // The fallback without a supplied vapour weight is the ideal-gas one, which makes the
    // compressibility below exactly 1. This must run before CompletePoints, which overwrites the
    // vapour weight at the dew point.
    if (stream_weight_ < 0.1) {
      const double given = phases_.VapourPhaseMolecularWeight(range_.dew);
      stream_weight_ = GivenOr(given, kMolarGasConstant * temperature * density / pressure);
    }
    compressibility_ = pressure * stream_weight_ / (kMolarGasConstant * temperature * density);
    // Unlikely values are only reported; the estimates still use them.
    if (compressibility_ < 0.5 || compressibility_ > 1.3 || stream_weight_ < 1.9 ||
        stream_weight_ > kLargestMolecularWeight) {
      ReportPropertyMessage(printer, PropertyWarning::kUnlikelyCompressibility,
                            {.ref = set_.DataSetStream,
                             .value = phases_.PhasePointPressure,
                             .reals = {compressibility_, stream_weight_}});
    }
  }

  /// Returns whether an estimate had to be forced within its limits.
  bool CompletePoints() {
    for (Int i = range_.dew - 1; i >= range_.bubble; --i) {
      // The order matters: the mole fraction divides by the vapour weight, and the liquid weight
      // needs both.
      if (!IsValueGiven(phases_.VapourPhaseMolecularWeight(i))) EstimateVapourWeight(i);
      if (!IsValueGiven(phases_.VapourMoleFraction(i))) EstimateMoleFraction(i);
      if (!IsValueGiven(phases_.LiquidPhaseMolecularWeight(i))) EstimateLiquidWeight(i);
    }
    phases_.VapourMoleFraction(range_.dew) = 1.0;
    phases_.VapourPhaseMolecularWeight(range_.dew) = stream_weight_;
    if (!IsValueGiven(phases_.LiquidPhaseMolecularWeight(range_.dew))) EstimateLastDropWeight();
    return adjusted_;
  }

 private:
  double VapourDensity(Int point) const {
    return GetStreamProperties(tables_, set_.DataSetStream, InterpolationMode::kLinear, PropertyPhaseSelector::kVapour,
                               phases_.PointTemperature(point), phases_.PhasePointPressure, kDensityOnly)
        .density;
  }

  void EstimateVapourWeight(Int i) {
    const double x = set_.ThxTable.quality(i);
    const double weight = compressibility_ * kMolarGasConstant * phases_.PointTemperature(i) * VapourDensity(i) /
                          phases_.PhasePointPressure;
    // The floor of 1e-4 on the quality avoids a division by zero at the bubble point.
    const double largest = stream_weight_ / std::max(x, 1e-4);
    least_weight_ = stream_weight_ / (kLargestMolecularWeight / stream_weight_ * (1.0 - x) + 1.0);
    if (weight > largest || weight < least_weight_) adjusted_ = true;
    phases_.VapourPhaseMolecularWeight(i) = std::max(least_weight_, std::min(largest, weight));
  }

  void EstimateMoleFraction(Int i) {
    double fraction = set_.ThxTable.quality(i) * stream_weight_ / phases_.VapourPhaseMolecularWeight(i);
    if (fraction > kVapourQualityLimit) {
      // A vapour this light would hold more moles than the stream has.
      phases_.VapourPhaseMolecularWeight(i) *= fraction;
      compressibility_ *= fraction;
      fraction = kVapourQualityLimit;
      adjusted_ = true;
    }
    phases_.VapourMoleFraction(i) = fraction;
  }

  void EstimateLiquidWeight(Int i) {
    // The cap keeps 1 - y from reaching zero in the division below.
    const double by_mole = std::min(phases_.VapourMoleFraction(i), 0.999999);
    const double by_mass = by_mole * phases_.VapourPhaseMolecularWeight(i) / stream_weight_;
    // What the vapour leaves of the mass, over what it leaves of the moles. For a stream of 30 and
    // y = 0.5 at a weight of 20, this is 30 * (2/3) / 0.5 = 40.
    const double weight = stream_weight_ * std::min(100.0, (1.0 - by_mass) / (1.0 - by_mole));
    const double held = std::max({2.0, least_weight_, std::min(kLargestMolecularWeight, weight)});
    if (std::abs(held - weight) > 0.1) adjusted_ = true;
    phases_.LiquidPhaseMolecularWeight(i) = held;
  }

  /// No balance fixes the liquid at the dew point, so the trend before it is continued, by at most 20 %.
  void EstimateLastDropWeight() {
    CurveRow& liquid = phases_.LiquidPhaseMolecularWeight;
    const CurveRow& y = phases_.VapourMoleFraction;
    const Int before = range_.dew - 1;
    double weight = liquid(before);
    // A slope needs two points inside the range and a real rise in mole fraction; otherwise the
    // last weight is repeated.
    if (before > range_.bubble && y(before) - y(before - 1) > 1e-5 && weight > 1e-5) {
      const double slope = (weight - liquid(before - 1)) / (y(before) - y(before - 1));
      // Weights of 46 at y = 0.6 and 50 at y = 0.8 give a slope of 20, a factor of 1.08 and a
      // result of 54.
      weight *= std::clamp(slope * (1.0 - y(before)) / weight + 1.0, 0.8, 1.2);
    }
    liquid(range_.dew) = weight;
  }

  const PropertyPackageTables& tables_;
  const DataSetTables& set_;
  PhasePoints& phases_;
  // Initialised from phases_, so it must stay declared after it.
  CurveRange range_;
  // A reference into the stream's table, so an estimated weight outlives this object.
  double& stream_weight_;  ///< kg/kmol.
  double compressibility_ = 1.0;
  double least_weight_ = 0.0;  ///< Of the last vapour that was estimated, kg/kmol.
  bool adjusted_ = false;
};

}  // namespace

void EstimatePhaseMolecularWeights(const PackagePrinter& printer, PropertyPackageTables& tables, Int set) {
  DataSetTables& data = tables.set(set);
  const CurveRange range = data.PhasePointRows.range();
  // A set without a two-phase interval is single-phase here: its bubble index of 0 would read point 0.
  if (!data.has_curve() || range.bubble < 1 || range.dew <= range.bubble) return;

  WeightEstimator estimator(tables, data);
  estimator.FindCompressibility(printer);
  if (estimator.CompletePoints() && data.CondensationData.DiffusionDataCode != DiffusionData::kNone) {
    ReportPropertyMessage(printer, PropertyWarning::kMolecularWeightsUnreliable,
                          {.ref = data.DataSetStream, .value = data.PhasePointRows.PhasePointPressure});
  }
  // Also skipped by the early return above.
  EstimateCondensationData(printer, tables, set);
}

}  // namespace plate
