// Takes any bytes as edits to one of the example cases, then checks and runs it. The first byte picks the example and
// every five after it make one edit. With PLATE_PRINT_CASE set, prints the edited case for plate-host.

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <sstream>
#include <string>

#include "case_text.h"
#include "checked_run.h"

namespace plate::fuzz {
namespace {

constexpr std::array kExamples{"water-check",  "water-simulation", "steam-condenser",
                               "water-boiler", "water-design",     "water-given-plate"};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
constexpr std::array kOddValues{kNan,   kInfinity, -kInfinity, 0.0,    -0.0, -1.0,  1e-20, 1e-300,
                                5e-324, 1e15,      1e300,      -1e300, 4e9,  -1e19, 0.5,   1.0};

struct Edit {
  std::uint8_t key;
  std::uint8_t element;
  std::uint8_t operation;
  std::uint8_t coarse;
  std::uint8_t fine;

  /// From -1 to 1.
  double amount() const { return (coarse * 256.0 + fine) / 32768.0 - 1.0; }
};

int ElementsOf(host::Form form) {
  if (form == host::Form::kCurves) return host::kStreams * host::kCurveSlots * host::kCurvePoints;
  if (form == host::Form::kCurvePressures) return host::kStreams * host::kCurveSlots;
  if (form == host::Form::kPerformancePoints) return 16;
  return form == host::Form::kPair ? 2 : 1;
}

std::optional<double> EditedValue(const Edit& edit, std::optional<double> old_value, std::optional<double> before) {
  switch (edit.operation % 8) {
    case 0:
      return std::nullopt;
    case 1:
      return kOddValues[edit.fine % kOddValues.size()];
    case 2:
      return edit.fine % 8 - 1.0;
    case 3:
      return edit.fine;
    case 4:
      return std::pow(1e8, edit.amount());
    case 5:
      return old_value.value_or(1.0) * std::pow(1e3, edit.amount());
    case 6:
      return old_value.value_or(0.5) * std::pow(2.0, edit.amount());
    default:
      return before;
  }
}

/// Gives every curve key another number of points, curve slots and streams, and leaves the elements where they are.
void Reshape(host::HostValues& inputs, const Edit& edit) {
  const auto points = static_cast<short>(edit.coarse % 40 - 1);
  const auto slots = static_cast<short>(edit.fine % 50 - 1);
  inputs.arrays()->Declare("Temperature", {points, static_cast<short>(edit.element % 5)});
  inputs.arrays()->Declare("PressureReference", {slots});
}

void Apply(const Edit& edit, host::HostValues& inputs) {
  if (edit.key == 255) return Reshape(inputs, edit);
  const host::Key& key = inputs.keys()[edit.key % inputs.keys().size()];
  if (key.form == host::Form::kText)
    return inputs.SetText(key.name, std::string(edit.element % 40, static_cast<char>(edit.fine)));

  // The high bits of the operation repeat the edit over the following elements, which bends a whole curve.
  const int first = edit.element % ElementsOf(key.form) + 1;
  const int last = std::min(first + (edit.operation >= 128 ? edit.operation / 8 % 16 : 0), ElementsOf(key.form));
  for (int element = first; element <= last; ++element) {
    inputs.Set(key.name, element,
               EditedValue(edit, inputs.Number(key.name, element), inputs.Number(key.name, element - 1)));
  }
}

}  // namespace
}  // namespace plate::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace plate;
  if (size == 0) return 0;
  fuzz::Folder();

  const std::string example = std::string("examples/") + fuzz::kExamples[data[0] % fuzz::kExamples.size()] + ".case";
  std::istringstream text(testing_support::ReadFile(example));
  if (text.str().empty()) fuzz::Fail("run this from the project's top folder");
  host::HostValues inputs(host::InputKeys());
  host::ReadCase(text, example, inputs);
  for (std::size_t at = 1; at + sizeof(fuzz::Edit) <= size; at += sizeof(fuzz::Edit)) {
    fuzz::Apply({data[at], data[at + 1], data[at + 2], data[at + 3], data[at + 4]}, inputs);
  }
  if (std::getenv("PLATE_PRINT_CASE") != nullptr) host::WriteValues(std::cout << std::unitbuf, inputs);

  CPlateEngine engine;
  engine.TransferData(inputs.scalars(), inputs.arrays());
  if (data[0] >= 128 && !engine.CheckData(inputs.scalars(), inputs.arrays())) fuzz::Fail("the check broke off");
  fuzz::ExecuteAndCheck(engine);
  return 0;
}
