#include "input/case/performance_input.h"

#include <cmath>

#include "base/sort.h"
#include "data/message_numbers.h"
#include "input/case/shared_checks.h"

namespace plate {
namespace {

constexpr Bands kReynoldsBands{.error_low = 0.01, .warn_low = 0.1, .warn_high = 1e4, .error_high = 1e5};
constexpr Bands kFactorBands = Between(1e-10, 500.0);

constexpr Int kLeastPoints = 2;

/// One line 710; what is missing, rejected or not needed is not given.
PerformancePoint ReadPoint(const InputReader& reader, Int side, Int number, PerformanceMethod method) {
  const auto column = [&](Int position, const Bands& bands) {
    // Each item is named by its own label row, as other fetches name theirs; the rows of the points after the second
    // fall on the labels of other lines, which the host sees in the message record.
    return InputCheck{.place = {.line = 710, .item = PerformancePointItem(number, position), .stream = side},
                      .bands = bands};
  };
  PerformancePoint point;
  reader.RequiredUnless(number > kLeastPoints, column(1, kReynoldsBands), point.reynolds);
  // A point with a Reynolds number needs the value that its method reads; taken as 1, it would bend the curve unseen.
  const bool unused = number > kLeastPoints && !IsValueGiven(point.reynolds);
  if (HasFrictionCurve(method)) reader.RequiredUnless(unused, column(2, kFactorBands), point.friction);
  if (HasColburnCurve(method)) reader.RequiredUnless(unused, column(3, kFactorBands), point.colburn);
  return point;
}

void SortByReynolds(PerformanceCurves& curves, Int set) {
  const Int count = curves.PerfPointCount(set);
  Array<Int, kMaxPerformancePoints> positions;
  if (!SortWithPositions(curves.LnReynolds(set), count, positions)) return;
  MoveToPositions(curves.LnFriction(set), Row(positions).First(count));
  MoveToPositions(curves.LnColburnRe(set), Row(positions).First(count));
}

void ReadCurve(const InputContext& context, Int set, Int side) {
  PerformanceCurves& curves = context.performance;
  Int count = 0;
  for (Int number = 1; number <= kMaxPerformancePoints; ++number) {
    const PerformancePoint point = ReadPoint(context.reader, side, number, curves.PerfMethod(set));
    if (!IsValueGiven(point.reynolds)) continue;
    ++count;
    curves.LnReynolds(set, count) = std::log(point.reynolds);
    if (IsValueGiven(point.friction)) curves.LnFriction(set, count) = std::log(point.friction);
    if (IsValueGiven(point.colburn)) curves.LnColburnRe(set, count) = std::log(point.colburn * point.reynolds);
  }
  if (count < kLeastPoints) context.log.Error(message::kTooFewPerformancePoints);
  curves.PerfFirstPoint(set) = 1;
  curves.PerfLastPoint(set) = count;
  curves.PerfPointCount(set) = count;
  SortByReynolds(curves, set);
}

}  // namespace

void ReadPerformanceCurves(const InputContext& context) {
  auto& methods = context.performance.PerfMethod;
  methods.fill(PerformanceMethod::kNone);
  if (context.control.CalcMode == CalculationMode::kDesign) return;

  auto symmetry = PlateSymmetry::kSymmetric;
  context.reader.Quiet(PlateSymmetryCheck(), symmetry);
  const Int sets = symmetry == PlateSymmetry::kSymmetric ? 1 : 2;
  const bool crossed = sets == 2 && context.control.SideOneIsHot == YesNo::kNo;
  const auto side_of = [&](Int set) { return crossed ? OtherStream(set) : set; };

  for (Int set = 1; set <= sets; ++set) {
    const InputCheck method = OneOf({.line = 104, .item = 4 + side_of(set), .stream = 1}, {0, 1, 2, 3});
    methods(set) = context.reader.WithDefault(method, PerformanceMethod::kNone);
  }
  for (Int set = 1; set <= sets; ++set) {
    if (methods(set) != PerformanceMethod::kNone) ReadCurve(context, set, side_of(set));
  }
}

}  // namespace plate
