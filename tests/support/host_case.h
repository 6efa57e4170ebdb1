#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "case_text.h"
#include "host_values.h"
#include "support/recording_monitor.h"
#include "velka/plate_engine.h"

namespace plate::testing_support {

/// The text of a case in examples/.
inline std::string ExampleText(const std::string& name) {
  std::ostringstream text;
  text << std::ifstream("examples/" + name + ".case").rdbuf();
  return text.str();
}

/// The inputs of a case text. A later line replaces an earlier one, so a variant is a case with lines appended.
inline host::HostValues InputsOf(const std::string& case_text) {
  host::HostValues inputs(host::InputKeys());
  std::istringstream text(case_text);
  host::ReadCase(text, "case", inputs);
  return inputs;
}

inline std::string TextOf(host::HostValues& values) {
  std::ostringstream text;
  host::WriteValues(text, values);
  return text.str();
}

/// A line of a case, with all digits.
inline std::string CaseLine(const std::string& label, const std::vector<double>& numbers) {
  std::ostringstream line;
  line.precision(17);
  line << label << " =";
  for (const double number : numbers) line << ' ' << number;
  return line.str() + '\n';
}

/// What a host has after a run.
struct Outcome {
  host::HostValues results{host::ResultKeys()};
  bool succeeded = false;         ///< The status "QV9" came.
  bool reported_failure = false;  ///< The status "QV6" came.
  std::vector<int> messages;

  /// A result; NaN, which fails every comparison, when it is empty.
  double operator()(const std::string& key, int element = 1) { return results.Number(key, element).value_or(NAN); }
};

/// Executes whatever case the engine holds.
inline Outcome Execute(CPlateEngine& engine) {
  RecordingMonitor monitor;
  engine.Execute();
  Outcome outcome{.succeeded = monitor.SawStatus("QV9"),
                  .reported_failure = monitor.SawStatus("QV6"),
                  .messages = monitor.RecordNumbers()};
  engine.TransferResults(outcome.results.scalars(), outcome.results.arrays());
  return outcome;
}

/// The whole cycle of a host. Keep a ScratchFolder alive for the report files.
inline Outcome RunCase(const std::string& case_text) {
  CPlateEngine engine;
  host::HostValues inputs = InputsOf(case_text);
  EXPECT_TRUE(engine.TransferData(inputs.scalars(), inputs.arrays()));
  return Execute(engine);
}

}  // namespace plate::testing_support
