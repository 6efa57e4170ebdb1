#pragma once

#include <string>
#include <vector>

namespace plate::host {

/// How this host lays out the property curves.
inline constexpr int kStreams = 2;
inline constexpr int kCurveSlots = 5;
inline constexpr int kCurvePoints = 24;

/// What a key holds.
enum class Form {
  kNumber,
  kText,
  kPair,               ///< Two streams, or an inlet and an outlet nozzle.
  kPerformancePoints,  ///< Up to 16 points.
  kList,               ///< A result of any length.
  kCurvePressures,     ///< Key[stream]: a value for each curve.
  kCurves,             ///< Key[stream,curve]: a value for each point.
};

struct Key {
  std::string name;
  Form form = Form::kNumber;

  bool is_scalar() const { return form == Form::kNumber || form == Form::kText; }
};

/// The keys of a case, in the order in which they are printed.
std::vector<Key> InputKeys();

/// The keys of the results. Some have the name of an input, so they need maps of their own.
std::vector<Key> ResultKeys();

}  // namespace plate::host
