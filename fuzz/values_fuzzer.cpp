// Takes an input as changes to an example case, and runs it. The first line names the example, as "# water-check", and
// the others are lines of a case, so that the example followed by the input is a case for plate-host. Two comments act:
// "# check" has CheckData called first, and "# shape POINTS STREAMS SLOTS" declares another layout of the curves.

#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

#include "case_text.h"
#include "checked_run.h"
#include "mutation.h"

namespace plate::fuzz {
namespace {

constexpr std::string_view kOddValues[] = {"nan",    "inf",  "-inf",  "0",      "-0",  "-1",    "1e-20", "1e-300",
                                           "5e-324", "1e15", "1e300", "-1e300", "4e9", "-1e19", "0.5",   "1"};
constexpr Spelling kSpelling{"-", kOddValues};

constexpr std::string_view kLetters = "A/ 5*\xff";
constexpr std::string_view kCheckFirst = "# check";
constexpr std::string_view kShape = "# shape ";
constexpr std::string_view kEquals = " = ";

/// The example that an input names, or else the water check, followed by the input.
std::string WholeCase(const Pieces& lines) {
  const std::string name = lines.empty() || !lines[0].starts_with("# ") ? "" : lines[0].substr(2);
  std::string example = testing_support::ReadFile("examples/" + name + ".case");
  if (example.empty()) example = testing_support::ReadFile("examples/water-check.case");
  if (example.empty()) Fail("run this from the project's top folder");
  return example + Join(lines, '\n');
}

/// Changes the lines of an input.
class CaseEditor {
 public:
  CaseEditor(Pieces& lines, Dice& dice) : lines_(lines), dice_(dice) {
    for (const std::string& line : Split(WholeCase(lines), '\n')) {
      const std::size_t equals = line.find(kEquals);
      if (equals == std::string::npos || line.starts_with('#')) continue;
      values_[line.substr(0, equals)] = Split(line.substr(equals + kEquals.size()), ' ');
    }
  }

  /// Half of the changes go to values that the case has, since they are sure to be read.
  void ChangeKey() {
    const std::vector<host::Key> keys = host::InputKeys();
    const host::Key& key = dice_.Among(keys);
    const std::string label = dice_.OneIn(2) ? LabelOf(key) : GivenLabel();
    Pieces words = values_[label];
    if (words.empty() && key.form == host::Form::kCurves) words = values_["LiquidDensity" + CurveOf(label)];
    ChangeValues(words, kSpelling, dice_);
    if (label == "PlateName" || label == "PlateManufacturer") {
      words = {'"' + std::string(dice_.Below(40), dice_.Among(kLetters)) + '"'};
    }
    Set(label, words);
  }

  /// Rearranges the points of a curve alike in all its properties, or copies it so to another curve.
  void ChangeCurve() {
    const std::string from = CurveOf(GivenLabel());
    const std::string to = dice_.OneIn(3) ? AnyCurve() : from;
    for (auto [label, words] : values_) {
      if (from.empty() || !label.ends_with(from)) continue;
      Dice same_dice = dice_;
      Rearrange(words, same_dice);
      Set(label.substr(0, label.find('[')) + to, words);
    }
  }

 private:
  static std::string CurveOf(const std::string& label) {
    return label.find(',') == std::string::npos ? "" : label.substr(label.find('['));
  }

  std::string GivenLabel() { return std::next(values_.begin(), dice_.Below(values_.size()))->first; }
  std::string AnyStream() { return '[' + std::to_string(1 + dice_.Below(host::kStreams)); }
  std::string AnyCurve() { return AnyStream() + ',' + std::to_string(1 + dice_.Below(1 + dice_.Below(4))) + ']'; }

  std::string LabelOf(const host::Key& key) {
    if (key.form == host::Form::kCurvePressures) return key.name + AnyStream() + ']';
    return key.form == host::Form::kCurves ? key.name + AnyCurve() : key.name;
  }

  void Set(const std::string& label, const Pieces& words) {
    const std::string opening = label + std::string(kEquals);
    std::erase_if(lines_, [&](const std::string& line) { return line.starts_with(opening); });
    lines_.push_back(opening + Join(words, ' '));
  }

  Pieces& lines_;
  Dice& dice_;
  std::map<std::string, Pieces> values_;
};

std::string AnyShape(Dice& dice) {
  std::string line(kShape);
  for (const int most : {40, 5, 50}) line += std::to_string(static_cast<int>(dice.Below(most)) - 1) + ' ';
  return line;
}

/// The elements stay where they are, and so become other points of other curves.
void Reshape(const std::string& numbers, host::HostValues& inputs) {
  short points = 0;
  short streams = 0;
  short slots = 0;
  std::istringstream(numbers) >> points >> streams >> slots;
  inputs.arrays()->Declare("Temperature", {points, streams});
  inputs.arrays()->Declare("PressureReference", {slots});
}

/// A line with too many values is taken as far as it fits.
void ReadLines(const Pieces& lines, host::HostValues& inputs) {
  for (const std::string& line : lines) {
    std::istringstream text(line);
    try {
      host::ReadCase(text, "input", inputs);
    } catch (const host::CaseError&) {
      continue;
    }
    if (line.starts_with(kShape)) Reshape(line.substr(kShape.size()), inputs);
  }
}

}  // namespace
}  // namespace plate::fuzz

using namespace plate;

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
  fuzz::Dice dice(seed);
  fuzz::Pieces lines = fuzz::Split(fuzz::TextOf(data, size), '\n');
  if (lines.size() > 1 && dice.OneIn(6)) {
    lines.erase(lines.begin() + 1 + dice.Below(lines.size() - 1));
  } else if (!lines.empty() && dice.OneIn(25)) {
    lines.push_back(dice.OneIn(3) ? fuzz::AnyShape(dice) : std::string(fuzz::kCheckFirst));
  } else if (dice.OneIn(12)) {
    fuzz::CaseEditor(lines, dice).ChangeCurve();
  } else {
    fuzz::CaseEditor(lines, dice).ChangeKey();
  }
  return fuzz::Store(lines, data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::Folder();
  const fuzz::Pieces lines = fuzz::Split(fuzz::TextOf(data, size), '\n');
  host::HostValues inputs(host::InputKeys());
  fuzz::ReadLines(fuzz::Split(fuzz::WholeCase(lines), '\n'), inputs);

  CPlateEngine engine;
  engine.TransferData(inputs.scalars(), inputs.arrays());
  if (std::ranges::count(lines, fuzz::kCheckFirst) > 0 && !engine.CheckData(inputs.scalars(), inputs.arrays())) {
    fuzz::Fail("the check broke off");
  }
  fuzz::ExecuteAndCheck(engine);
  return 0;
}
