/*
 * Computes the temperature, enthalpy, vapour quality, slopes and phase region of a stream at a
 * pressure from one known quantity, by reading tabulated curves. FlashOnStreamTables picks one or
 * two pressure levels and sends the request down a single-phase or a two-phase path. The two-phase
 * path first shifts the bubble and dew points to the pressure, maps the request onto each level's
 * own curve, reads the state there and maps it back. Two levels are then blended by a pressure
 * weight, and the given quantity is written back before the region is chosen. The tables are only
 * read, and nothing is kept between calls.
 */
#include "streamprops/flash.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/properties/phase_properties.h"
#include "streamprops/pressure_levels.h"
#include "streamprops/saturation.h"

namespace plate {
namespace {

// The two least widths keep the fade in MapOntoLevel from dividing by zero when the bubble point
// does not move.
constexpr double kLeastFadeTemperature = 10.0;  // K
constexpr double kLeastFadeEnthalpy = 10000.0;  // J/kg
// Keeps the divisor in FillLiquid above zero for an empty split, and is the least share that
// BlendLevels returns.
constexpr double kTraceShare = 1e-10;

// The kind tells which member of the known point counts.
struct FlashRequest {
  InterpolationMode interpolation;
  FlashKind kind;
  ThxPoint known;

  // Rests on the order of FlashKind: the temperature kinds come before kEnthalpy. Other tests here
  // likewise need kQuality before the two saturation kinds.
  bool temperature_given() const { return kind < FlashKind::kEnthalpy; }
};

/// The two-phase range of a level, or of the stream at the pressure asked for.
struct Boundaries {
  BubbleAndDew temperature;
  BubbleAndDew enthalpy;
};

/// The range at the pressure. A subcooled liquid hardly feels the pressure, so the shift fades below the bubble point.
struct ShiftedBoundaries : Boundaries {
  double shift = 0.0;             ///< In ln P, from the lower level.
  double fade_temperature = 0.0;  ///< K.
  double fade_enthalpy = 0.0;     ///< J/kg.
};

// The curve values at the two points that the level marks as the ends of its two-phase range.
Boundaries BoundariesOf(const DataSetTables& set) {
  return {AtBubbleAndDew(set.ThxTable.temperature, set.TwoPhaseRange),
          AtBubbleAndDew(set.ThxTable.enthalpy, set.TwoPhaseRange)};
}

ShiftedBoundaries ShiftBoundaries(const DataSetTables& lower, const DataSetTables& upper, const LevelRequest& level) {
  // One level is recognised by address, so a caller must pass the same table twice, not a copy.
  const bool single = &lower == &upper;
  const Boundaries own = BoundariesOf(lower);
  const Boundaries other = BoundariesOf(upper);
  SaturationSlopes slopes = lower.SaturationPressureSlopes;
  if (!single) {
    // Slopes are taken per unit of ln P. Between levels at 2 and 8 bar the ratio gives 1.386, and
    // 4 bar lies halfway on that scale. A single level has no second point and uses its stored
    // slopes.
    const double ln_ratio = std::log(upper.DataSetPressure / lower.DataSetPressure);
    slopes = {SecantSlopes(own.temperature, other.temperature, ln_ratio),
              SecantSlopes(own.enthalpy, other.enthalpy, ln_ratio)};
  }

  ShiftedBoundaries at;
  at.shift = level.ShiftFrom(lower.DataSetPressure);
  at.temperature = ShiftedTemperatures(own.temperature, slopes.temperature, at.shift, single);
  at.enthalpy = Shifted(own.enthalpy, slopes.enthalpy, at.shift);
  // Shifted ends can cross. The mean then becomes the bubble point and the dew point lies 1 J/kg
  // above it, so that the span used as a divisor is positive: 500 and 480 become 490 and 491.
  if (at.enthalpy.bubble > at.enthalpy.dew) {
    at.enthalpy.bubble = (at.enthalpy.bubble + at.enthalpy.dew) / 2.0;
    at.enthalpy.dew = at.enthalpy.bubble + 1.0;
  }

  // The fade width is the distance the bubble point moves between the levels or, with a single
  // level, four times its shift to the pressure. A single-level shift of 5 K fades over 20 K; one
  // of 2 K would give 8 K and is raised to 10 K. This needs the shifted boundaries, so it comes
  // last.
  const Boundaries& reach = single ? at : other;
  const double factor = single ? 4.0 : 1.0;
  at.fade_temperature =
      std::max(kLeastFadeTemperature, factor * std::abs(reach.temperature.bubble - own.temperature.bubble));
  at.fade_enthalpy = std::max(kLeastFadeEnthalpy, factor * std::abs(reach.enthalpy.bubble - own.enthalpy.bubble));
  return at;
}

// Temperature and enthalpy come from the shifted boundaries, while the quality and slopes are
// those of the lower level's own saturation point and are not blended.
ThxState SaturatedState(const DataSetTables& lower, const DataSetTables& upper, const ShiftedBoundaries& at,
                        FlashKind kind) {
  const bool bubble = kind == FlashKind::kBubblePoint;
  // Member pointers pick the same end from the boundaries and from the point indices, so one body
  // serves both kinds.
  const auto end = bubble ? &BubbleAndDew::bubble : &BubbleAndDew::dew;
  const auto index = bubble ? &CurveRange::bubble : &CurveRange::dew;
  const Int point = lower.TwoPhaseRange.*index;

  ThxState state{{at.temperature.*end, at.enthalpy.*end, lower.ThxTable.quality(point)}};
  // With a single level both qualities are the same number, so the test below cannot change the
  // result.
  const double upper_quality = upper.ThxTable.quality(upper.TwoPhaseRange.*index);
  // Well above the lower level, a saturated state that holds vapour takes the smaller share of the upper one.
  if (state.quality - upper_quality > 0.01 && at.shift > 0.5) state.quality = upper_quality;
  state.dT_dh = lower.TwoPhaseSlopeRows.dT_dh(point);
  state.dx_dh = lower.TwoPhaseSlopeRows.dx_dh(point);
  state.region = bubble ? PhaseRegion::kBubblePoint : PhaseRegion::kDewPoint;
  return state;
}

/// The state on a phase change that is all but isothermal, unless the request lies outside it.
std::optional<ThxState> StateInNarrowRange(const Boundaries& at, const FlashRequest& request) {
  // Starts from all that the request holds, so a quality that came with it is still there for the
  // enthalpy step.
  ThxState state{request.known};
  // Within so narrow a range a temperature does not tell how much has evaporated, so the kind
  // decides: kTemperature takes the liquid end and kTemperatureVapourEnd the vapour end. Other
  // temperature kinds keep the quality they brought.
  if (request.temperature_given()) {
    if (!IsSaturated(at.temperature, state.temperature)) return std::nullopt;
    if (request.kind == FlashKind::kTemperature) state.quality = 0.0;
    if (request.kind == FlashKind::kTemperatureVapourEnd) state.quality = 1.0;
  } else if (request.kind == FlashKind::kEnthalpy) {
    // Written as a negated range test so that a NaN enthalpy is turned away too.
    if (!(state.enthalpy >= at.enthalpy.bubble && state.enthalpy <= at.enthalpy.dew)) return std::nullopt;
    // Quality runs from 0 to 1 across the range whatever the table holds at its ends. For
    // boundaries of 100 and 300 J/kg, 150 J/kg gives 0.25.
    state.quality = (state.enthalpy - at.enthalpy.bubble) / Span(at.enthalpy);
  }
  if (request.kind != FlashKind::kEnthalpy) state.enthalpy = at.enthalpy.bubble + state.quality * Span(at.enthalpy);
  if (!request.temperature_given()) state.temperature = at.temperature.bubble + state.quality * Span(at.temperature);
  // The range is treated as one straight line, so both slopes are those of its chord.
  state.dT_dh = Span(at.temperature) / Span(at.enthalpy);
  state.dx_dh = 1.0 / Span(at.enthalpy);
  return state;
}

/// The straight piece of a curve that ends at a point.
struct Segment {
  // The end index must be at least 2, as points count from 1 and the segment reads the one before.
  Segment(const ThxRows& curve, Int end)
      : start{curve.temperature(end - 1), curve.enthalpy(end - 1), curve.quality(end - 1)},
        rise{curve.temperature(end) - start.temperature, curve.enthalpy(end) - start.enthalpy,
             curve.quality(end) - start.quality} {}

  // Each way along the segment keeps its own arithmetic, so that a state does not move in its last digits with the
  // quantity it was found from.
  ThxState AtTemperature(double temperature) const {
    ThxState state = Slopes();
    const double from_start = temperature - start.temperature;
    state.temperature = temperature;
    state.enthalpy = start.enthalpy + from_start / state.dT_dh;
    state.quality = start.quality + rise.quality * from_start / rise.temperature;
    return state;
  }

  ThxState AtEnthalpy(double enthalpy) const {
    ThxState state = Slopes();
    const double from_start = enthalpy - start.enthalpy;
    state.temperature = start.temperature + from_start * state.dT_dh;
    state.enthalpy = enthalpy;
    state.quality = start.quality + rise.quality * from_start / rise.enthalpy;
    return state;
  }

  // The share of the quality rise sets the share of the enthalpy rise, and the temperature follows
  // from that. From 0.2 with a rise of 0.4, a quality of 0.3 lies a quarter of the way along.
  ThxState AtQuality(double quality) const {
    ThxState state = Slopes();
    const double enthalpy_step = rise.enthalpy * (quality - start.quality) / rise.quality;
    state.temperature = start.temperature + enthalpy_step * state.dT_dh;
    state.enthalpy = start.enthalpy + enthalpy_step;
    state.quality = quality;
    return state;
  }

  // Must be declared before the rise: members are initialised in this order, and the rise is
  // computed from the start.
  ThxPoint start;
  ThxPoint rise;

 private:
  ThxState Slopes() const {
    ThxState state;
    state.dT_dh = rise.temperature / rise.enthalpy;
    state.dx_dh = rise.quality / rise.enthalpy;
    return state;
  }
};

/// Scales a split so that the two liquids make up what is not vapour.
LiquidSplit FillLiquid(LiquidSplit split, double quality) {
  // Shares of 0.3 and 0.1 at a quality of 0.2 are scaled by 0.8 / 0.4 = 2 to 0.6 and 0.2. An empty
  // split stays empty instead of giving 0/0.
  const double factor = (1.0 - quality) / (split.first + split.second + kTraceShare);
  return {split.first * factor, split.second * factor};
}

LiquidSplit BlendSplits(LiquidSplit from, LiquidSplit to, double w) {
  return {Blend(from.first, to.first, w), Blend(from.second, to.second, w)};
}

LiquidSplit SplitAtPoint(const DataSetTables& set, Int point) {
  return {set.EffectiveLiquidThx.FirstLiquidFraction(point), set.EffectiveLiquidThx.SecondLiquidFraction(point)};
}

/// Adds the split of two liquids to a state on the segment ending at `end`, which bends where one liquid vanishes.
void SplitLiquids(const DataSetTables& set, Int end, double temperature, ThxState& state) {
  // The boundary index names the point at which the segment holding the bend starts. With index 4,
  // segment 3-4 has both liquids, 4-5 contains the bend and 5-6 has one liquid left.
  const LiquidBoundary& boundary = set.SecondLiquidBoundary;
  const ThxRows& curve = set.ThxTable;
  const Int start = end - 1;
  // An interval of no width would give 0/0; the state at its start stands for it.
  const auto share_between = [temperature](double from, double to) {
    return from == to ? 0.0 : (temperature - from) / (to - from);
  };
  const auto only_survivor = [&boundary](double share) {
    // When liquid 1 vanishes the share goes to the second place, otherwise to the first.
    return boundary.VanishingLiquid == 1 ? LiquidSplit{0.0, share} : LiquidSplit{share, 0.0};
  };

  if (start < boundary.BoundaryPointIndex) {
    const double from_start = temperature - curve.temperature(start);
    const double width = curve.temperature(end) - curve.temperature(start);
    // Likewise the shares at the start stand for an interval of no width.
    const auto along = [&](double at_start, double at_end) {
      return width == 0.0 ? at_start : at_start + (at_end - at_start) * from_start / width;
    };
    const LiquidSplit from = SplitAtPoint(set, start);
    const LiquidSplit to = SplitAtPoint(set, end);
    // Interpolated shares need not add up to 1 - quality, so they are scaled to it.
    state.liquid_split = FillLiquid({along(from.first, to.first), along(from.second, to.second)}, state.quality);
  } else if (start > boundary.BoundaryPointIndex ||
             std::abs(curve.temperature(start) - boundary.BoundaryTemperature) <= 1e-6) {
    // Also taken when the boundary lies on the segment's start, as the whole segment is then past
    // it. The floor leaves a little liquid even at quality 1.
    state.liquid_split = only_survivor(std::max(1e-5, 1.0 - state.quality));
  } else if (temperature <= boundary.BoundaryTemperature) {
    // On this segment enthalpy and quality are replaced, since two straight pieces meeting at the
    // boundary stand in for the chord. With the start at 300 K and the boundary at 304 K, 301 K
    // gives w = 0.25. The slopes remain those of the chord.
    const double w = share_between(curve.temperature(start), boundary.BoundaryTemperature);
    const LiquidSplit at_boundary{boundary.BoundarySplit(1), boundary.BoundarySplit(2)};
    state.enthalpy = Blend(curve.enthalpy(start), boundary.BoundaryEnthalpy, w);
    state.quality = Blend(curve.quality(start), boundary.BoundaryQuality, w);
    state.liquid_split = FillLiquid(BlendSplits(SplitAtPoint(set, start), at_boundary, w), state.quality);
  } else {
    // The second piece runs from the boundary to the segment's end, so both pieces agree at the
    // boundary temperature.
    const double w = share_between(boundary.BoundaryTemperature, curve.temperature(end));
    state.enthalpy = Blend(boundary.BoundaryEnthalpy, curve.enthalpy(end), w);
    state.quality = Blend(boundary.BoundaryQuality, curve.quality(end), w);
    state.liquid_split = only_survivor(1.0 - state.quality);
  }
}

/// The specific heat, J/(kg K), that extends a curve from an end point.
double ExtendingSpecificHeat(const DataSetTables& set, Int point) {
  // Point 1 extends downwards; any other point is taken as the upper end of the curve.
  return point == 1 ? set.ThxExtrapolationSlopes.below : set.ThxExtrapolationSlopes.above;
}

/// The state at an end point of a curve, with the slope that extends the curve from there.
ThxState EndPointState(const DataSetTables& set, Int point) {
  const ThxRows& curve = set.ThxTable;
  ThxState state{{curve.temperature(point), curve.enthalpy(point), curve.quality(point)}};
  state.dT_dh = 1.0 / ExtendingSpecificHeat(set, point);
  // Quality does not change beyond the end of a curve.
  state.dx_dh = 0.0;
  return state;
}

ThxState CurveAtTemperature(const DataSetTables& set, IndexRange points, InterpolationMode mode, double temperature) {
  const ThxRows& curve = set.ThxTable;
  // A range of one point has no segment to search and is extended by its specific heat: 5 K beyond
  // the point at 4000 J/(kg K) adds 20000 J/kg. The state's temperature stays that of the point
  // until AcrossLevels writes in the given one.
  if (points.first == points.last) {
    ThxState state = EndPointState(set, points.first);
    state.enthalpy += (temperature - state.temperature) * ExtendingSpecificHeat(set, points.first);
    state.liquid_split = SplitAtPoint(set, points.first);
    return state;
  }
  if (mode == InterpolationMode::kLinear) {
    const Int end = FindInterval(curve.temperature, points.first, points.last, temperature);
    const Segment segment(curve, end);
    ThxState state = segment.AtTemperature(temperature);
    // Index 0 means the level has no liquid boundary, and the split keeps its default.
    if (set.SecondLiquidBoundary.BoundaryPointIndex != 0) SplitLiquids(set, end, temperature, state);
    return state;
  }
  // Quality is read against the enthalpy just found, so that its slope is already dx/dh. The
  // temperature curve's slope is dh/dT and has to be inverted.
  const Interpolated h =
      InterpolateTable(points.first, points.last, curve.temperature, curve.enthalpy, mode, temperature);
  const Interpolated x = InterpolateTable(points.first, points.last, curve.enthalpy, curve.quality, mode, h.value);
  return {{temperature, h.value, x.value}, 1.0 / h.slope, x.slope};
}

ThxState CurveAtEnthalpy(const DataSetTables& set, IndexRange points, InterpolationMode mode, double enthalpy) {
  const ThxRows& curve = set.ThxTable;
  if (points.first == points.last) {
    ThxState state = EndPointState(set, points.first);
    // Inverse of the extension in CurveAtTemperature: the enthalpy difference is divided by the
    // specific heat.
    state.temperature += (enthalpy - state.enthalpy) / ExtendingSpecificHeat(set, points.first);
    return state;
  }
  if (mode == InterpolationMode::kLinear) {
    const Segment segment(curve, FindInterval(curve.enthalpy, points.first, points.last, enthalpy));
    return segment.AtEnthalpy(enthalpy);
  }
  const Interpolated t = InterpolateTable(points.first, points.last, curve.enthalpy, curve.temperature, mode, enthalpy);
  const Interpolated x = InterpolateTable(points.first, points.last, curve.enthalpy, curve.quality, mode, enthalpy);
  return {{t.value, enthalpy, x.value}, t.slope, x.slope};
}

ThxState CurveAtQuality(const DataSetTables& set, IndexRange points, InterpolationMode mode, double quality) {
  const ThxRows& curve = set.ThxTable;
  // With bubble and dew at one point there is nothing to search; AcrossLevels fills in the given
  // quality.
  if (points.first == points.last) return {{curve.temperature(points.first), curve.enthalpy(points.first)}, 0.0, 0.0};
  if (mode == InterpolationMode::kLinear) {
    const Segment segment(curve, FindInterval(curve.quality, points.first, points.last, quality));
    return segment.AtQuality(quality);
  }
  // Quality leads to enthalpy and enthalpy to temperature, which yields dT/dh directly; only the
  // first slope needs inverting.
  const Interpolated h = InterpolateTable(points.first, points.last, curve.quality, curve.enthalpy, mode, quality);
  const Interpolated t = InterpolateTable(points.first, points.last, curve.enthalpy, curve.temperature, mode, h.value);
  return {{t.value, h.value, quality}, t.slope, 1.0 / h.slope};
}

/// Where a value at the pressure falls on a level's own curve.
struct Mapping {
  // Shrinks to one point when the bubble or dew point is also an end of the curve, which makes the
  // curve functions extrapolate.
  IndexRange points;
  double value;  ///< On the level's curve.

  /// Outside the two-phase range, the end of it whose shift applies, and the share of that shift.
  double BubbleAndDew::*end = nullptr;
  double share = 1.0;
};

// Say the level's range of 350 to 370 K shifts to 360 to 390 K with a fade of 20 K. Then 400 K
// maps to 380 K by the full dew shift, and 375 K, halfway, maps to 360 K. 355 K keeps a share of 1
// - 5/20 = 0.75 and maps to 347.5 K, while 340 K and below map to themselves. The cases meet at
// both boundaries, so the result does not jump.
Mapping MapOntoLevel(const CurveRange& range, const BubbleAndDew& own, const BubbleAndDew& shifted, double fade,
                     double value) {
  if (value > shifted.dew) return {{range.dew, range.count}, value - (shifted.dew - own.dew), &BubbleAndDew::dew};
  if (value > shifted.bubble) {
    // The shifted span cannot be zero here, because the value lies above the bubble point and not
    // above the dew point.
    return {{range.bubble, range.dew}, own.bubble + (value - shifted.bubble) / Span(shifted) * Span(own)};
  }
  const double share = 1.0 - std::min(1.0, std::abs(shifted.bubble - value) / fade);
  return {{1, range.bubble}, value - share * (shifted.bubble - own.bubble), &BubbleAndDew::bubble, share};
}

/// Takes a value found on a level's curve back to the pressure; `own_span` is the width of the level's range.
double MapBack(const Mapping& mapping, const BubbleAndDew& own, double own_span, const BubbleAndDew& shifted,
               double value) {
  // The share found in one quantity is applied to the shift of the other: with 0.75, a bubble
  // enthalpy shift of 8000 J/kg adds 6000 J/kg.
  if (mapping.end != nullptr) return value + mapping.share * (shifted.*mapping.end - own.*mapping.end);
  return shifted.bubble + (value - own.bubble) / own_span * Span(shifted);
}

ThxState LevelAtTemperature(const DataSetTables& set, const ShiftedBoundaries& at, const FlashRequest& request) {
  const Boundaries own = BoundariesOf(set);
  const double temperature = request.known.temperature;
  const Mapping mapping =
      MapOntoLevel(set.TwoPhaseRange, own.temperature, at.temperature, at.fade_temperature, temperature);

  // A level that boils isothermally has no temperatures to search by; its enthalpies share out the range instead.
  const bool isothermal = mapping.end == nullptr && Span(own.temperature) == 0.0;
  // Counts only for an isothermal level inside the range, where the span is above zero; otherwise
  // the result goes unused.
  const double position = (temperature - at.temperature.bubble) / Span(at.temperature);
  ThxState state = isothermal ? CurveAtEnthalpy(set, mapping.points, request.interpolation,
                                                Blend(own.enthalpy.bubble, own.enthalpy.dew, position))
                              : CurveAtTemperature(set, mapping.points, request.interpolation, mapping.value);
  // The request was mapped in temperature, so only the enthalpy has to be brought back to the
  // pressure.
  state.enthalpy = MapBack(mapping, own.enthalpy, Span(own.enthalpy), at.enthalpy, state.enthalpy);
  return state;
}

ThxState LevelAtEnthalpy(const DataSetTables& set, const ShiftedBoundaries& at, const FlashRequest& request) {
  const Boundaries own = BoundariesOf(set);
  const Mapping mapping =
      MapOntoLevel(set.TwoPhaseRange, own.enthalpy, at.enthalpy, at.fade_enthalpy, request.known.enthalpy);
  ThxState state = CurveAtEnthalpy(set, mapping.points, request.interpolation, mapping.value);
  // The least span of 0.001 K avoids 0/0 on an isothermal level, whose temperature then comes back
  // as the shifted bubble point.
  state.temperature =
      MapBack(mapping, own.temperature, std::max(0.001, Span(own.temperature)), at.temperature, state.temperature);
  return state;
}

ThxState LevelAtQuality(const DataSetTables& set, const ShiftedBoundaries& at, const FlashRequest& request) {
  const auto map_back = [](const BubbleAndDew& own, const BubbleAndDew& shifted, double value) {
    // A level with almost no width gives no usable position, so its state is put at the shifted
    // bubble point.
    const double position = std::abs(Span(own)) > 0.1 ? (value - own.bubble) / Span(own) : 0.0;
    return shifted.bubble + position * Span(shifted);
  };
  const Boundaries own = BoundariesOf(set);
  // Only the points from bubble to dew are searched, as quality cannot locate a state outside
  // them.
  ThxState state = CurveAtQuality(set, {set.TwoPhaseRange.bubble, set.TwoPhaseRange.dew}, request.interpolation,
                                  request.known.quality);
  state.temperature = map_back(own.temperature, at.temperature, state.temperature);
  state.enthalpy = map_back(own.enthalpy, at.enthalpy, state.enthalpy);
  return state;
}

// Saturation kinds are answered in FlashTwoPhase before this, so the last case is quality alone.
ThxState OnTwoPhaseLevel(const DataSetTables& set, const ShiftedBoundaries& at, const FlashRequest& request) {
  if (request.temperature_given()) return LevelAtTemperature(set, at, request);
  return request.kind == FlashKind::kEnthalpy ? LevelAtEnthalpy(set, at, request) : LevelAtQuality(set, at, request);
}

ThxState OnSinglePhaseLevel(const DataSetTables& set, const FlashRequest& request) {
  // Without a two-phase range there is nothing to shift, and the whole curve is searched at the
  // request as given.
  const IndexRange points{1, set.TwoPhaseRange.count};
  return request.temperature_given() ? CurveAtTemperature(set, points, request.interpolation, request.known.temperature)
                                     : CurveAtEnthalpy(set, points, request.interpolation, request.known.enthalpy);
}

ThxState BlendLevels(const ThxState& lower, const ThxState& upper, double w, const FlashRequest& request) {
  ThxState state{{Blend(lower.temperature, upper.temperature, w), Blend(lower.enthalpy, upper.enthalpy, w),
                  Blend(lower.quality, upper.quality, w)},
                 Blend(lower.dT_dh, upper.dT_dh, w),
                 Blend(lower.dx_dh, upper.dx_dh, w)};
  // A level on which no split is formed (no liquid boundary, or a cubic curve) brings the split (0, 0) of a state
  // whose split is not computed, not the other level's shares.
  if (request.temperature_given()) {
    // Blended shares are scaled again because they must fit the blended quality, not that of
    // either level.
    const LiquidSplit split = FillLiquid(BlendSplits(lower.liquid_split, upper.liquid_split, w), state.quality);
    state.liquid_split = {std::max(split.first, kTraceShare), std::max(split.second, kTraceShare)};
  }
  return state;
}

// A quality exactly on a limit counts as two-phase. States from SaturatedState carry their own
// region and do not pass through here.
ThxState WithRegion(ThxState state) {
  state.region = PhaseRegion::kTwoPhase;
  if (state.quality < kLiquidQualityLimit) state.region = PhaseRegion::kLiquid;
  if (state.quality > kVapourQualityLimit) state.region = PhaseRegion::kVapour;
  return state;
}

/// The state on one level, or between two, from the state that `on_level` finds on each.
template <typename OnLevel>
ThxState AcrossLevels(const DataSetTables& lower, const DataSetTables& upper, double pressure,
                      const FlashRequest& request, OnLevel on_level) {
  ThxState state = on_level(lower);
  // With a single level the second search and the blend are skipped, so its state is not altered
  // by a weight.
  if (&lower != &upper) {
    const double weight = LevelWeight(pressure, lower.DataSetPressure, upper.DataSetPressure);
    state = BlendLevels(state, on_level(upper), weight, request);
  }
  // Mapping and blending can move the given quantity in its last digits, and the one-point cases
  // leave it at the table's value. It must be restored before the region is derived, which depends
  // on quality.
  if (request.temperature_given()) state.temperature = request.known.temperature;
  if (request.kind == FlashKind::kEnthalpy) state.enthalpy = request.known.enthalpy;
  if (request.kind == FlashKind::kQuality) state.quality = request.known.quality;
  return WithRegion(state);
}

ThxState FlashSinglePhase(const DataSetTables& lower, const DataSetTables& upper, const LevelRequest& level,
                          const FlashRequest& request) {
  // A quality or a saturation point has no answer on a single-phase curve. The lower level's first
  // point is returned with kNotTwoPhase, so callers must look at the status before using the
  // numbers.
  if (request.kind >= FlashKind::kQuality) {
    const ThxRows& curve = lower.ThxTable;
    ThxState first_point{{curve.temperature(1), curve.enthalpy(1), curve.quality(1)}, 0.0, 0.0};
    first_point.status = FlashStatus::kNotTwoPhase;
    return WithRegion(first_point);
  }
  return AcrossLevels(lower, upper, level.pressure, request,
                      [&request](const DataSetTables& set) { return OnSinglePhaseLevel(set, request); });
}

ThxState FlashTwoPhase(const DataSetTables& lower, const DataSetTables& upper, const LevelRequest& level,
                       const FlashRequest& request) {
  const ShiftedBoundaries at = ShiftBoundaries(lower, upper, level);
  // Saturated states need only the shifted boundaries, so they leave before any curve is searched.
  if (request.kind >= FlashKind::kBubblePoint) return SaturatedState(lower, upper, at, request.kind);
  // Across a nearly isothermal range a small change in temperature would swing the enthalpy
  // widely. A request outside the range yields no state here and goes on to the curves.
  if (Span(at.temperature) <= kNarrowRange) {
    if (const std::optional<ThxState> state = StateInNarrowRange(at, request)) return WithRegion(*state);
  }
  return AcrossLevels(lower, upper, level.pressure, request,
                      [&](const DataSetTables& set) { return OnTwoPhaseLevel(set, at, request); });
}

}  // namespace

// For the two saturation kinds no member is set, since the pressure alone fixes the state.
ThxPoint KnownPoint(FlashKind kind, double given) {
  ThxPoint point;
  if (kind < FlashKind::kEnthalpy) point.temperature = given;
  if (kind == FlashKind::kEnthalpy) point.enthalpy = given;
  if (kind == FlashKind::kQuality) point.quality = given;
  return point;
}

ThxState FlashOnStreamTables(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                             FlashKind kind, double pressure, const ThxPoint& known) {
  const IndexRange sets = SetsOfStream(tables, StreamWithCurves(tables, stream));
  // A first index of 0 means the stream has no data sets; the known point comes back with the
  // other members at their defaults.
  if (sets.first == 0) return {known};
  const LevelRequest level = ReadLevelRequest(pressure, tables.set(sets.first));
  // The levels are bracketed by pressure first, and the pair is then adjusted in favour of
  // two-phase levels. Both indices may name the same set, which the functions above treat as a
  // single level.
  const LevelPair pair = PreferTwoPhase(tables, BracketLevels(tables, sets, level));
  const DataSetTables& lower = tables.set(pair.lower);
  const DataSetTables& upper = tables.set(pair.upper);
  // A level without curve points, which the package refuses with an error, has no point to read: the state comes
  // back as given, as for a stream without data sets, rather than one made of the table's empty entries.
  if (lower.TwoPhaseRange.count < 1 || upper.TwoPhaseRange.count < 1) return {known};

  const FlashRequest request{interpolation, kind, known};
  // The lower level alone decides which path is taken.
  return lower.TwoPhaseRange.two_phase() ? FlashTwoPhase(lower, upper, level, request)
                                         : FlashSinglePhase(lower, upper, level, request);
}

// Takes a single number, so a temperature request that also brings a quality has to call
// FlashOnStreamTables with a full point.
ThxState GetStreamStateUnrefined(const PropertyPackageTables& tables, Int stream, InterpolationMode interpolation,
                                 FlashKind kind, double pressure, double given) {
  return FlashOnStreamTables(tables, stream, interpolation, kind, pressure, KnownPoint(kind, given));
}

}  // namespace plate
