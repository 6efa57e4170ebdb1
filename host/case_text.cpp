/*
 * Turns lines of text into the values of a HostValues and back, with LinesOf as the one table of
 * the elements that a label covers. Reading goes from ReadCase through ReadLine, which finds the
 * key and its line and hands the rest to ParseText or ReadNumbers. A fault travels up as
 * std::invalid_argument until ReadCase adds the place. Writing and fault reports walk the same
 * lines in the order of the keys.
 */
#include "case_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iomanip>
#include <optional>
#include <sstream>

namespace plate::host {
namespace {

// The carriage return counts as a blank, so lines that end in CR LF read like the others.
constexpr const char* kBlanks = " \t\r";
constexpr int kPerformancePoints = 16;

/// The elements that one line of text holds.
struct Line {
  std::string label;  ///< What stands before the equals sign.
  int first = 1;
  int size = 1;
};

// Points run fastest, then curves, then streams. With P points in a curve and S slots in a stream,
// Key[2,3] begins at element (S + 2) * P + 1, and the pressures of stream 2 begin at S + 1.
std::vector<Line> LinesOf(const Key& key) {
  if (key.is_scalar()) return {{key.name}};
  if (key.form == Form::kPair) return {{key.name, 1, 2}};
  if (key.form == Form::kPerformancePoints) return {{key.name, 1, kPerformancePoints}};
  if (key.form == Form::kList) return {{key.name, 1, ArrayLink::kMaxElements}};
  std::vector<Line> lines;
  for (int stream = 1; stream <= kStreams; ++stream) {
    const std::string opening = key.name + '[' + std::to_string(stream);
    const int slots_before = (stream - 1) * kCurveSlots;
    if (key.form == Form::kCurvePressures) lines.push_back({opening + ']', slots_before + 1, kCurveSlots});
    for (int curve = 1; key.form == Form::kCurves && curve <= kCurveSlots; ++curve) {
      lines.push_back(
          {opening + ',' + std::to_string(curve) + ']', (slots_before + curve - 1) * kCurvePoints + 1, kCurvePoints});
    }
  }
  return lines;
}

const Key& FindKey(const HostValues& values, const std::string& label) {
  const std::string name = label.substr(0, label.find('['));
  const auto key = std::ranges::find(values.keys(), name, &Key::name);
  if (key == values.keys().end()) throw std::invalid_argument("unknown key \"" + name + '"');
  return *key;
}

Line FindLine(const Key& key, const std::string& label) {
  const std::vector<Line> lines = LinesOf(key);
  const auto line = std::ranges::find(lines, label, &Line::label);
  if (line != lines.end()) return *line;
  const std::string expected = lines.front().label + (lines.size() > 1 ? " to " + lines.back().label : "");
  throw std::invalid_argument("expected " + expected + ", not " + label);
}

std::optional<double> ParseElement(const std::string& word) {
  if (word == "-") return std::nullopt;
  const char* const end = word.data() + word.size();
  double number = 0.0;
  // from_chars takes no leading plus, so one is stepped over. Both 1.5x and 1e400 are refused,
  // while nan and inf pass.
  const auto parsed = std::from_chars(word.data() + (word.starts_with('+') ? 1 : 0), end, number);
  if (parsed.ec != std::errc() || parsed.ptr != end) throw std::invalid_argument('"' + word + "\" is not a number");
  return number;
}

std::string WithoutComment(const std::string& text) { return Trimmed(text.substr(0, text.find('#'))); }

void ReadNumbers(const std::string& text, const Key& key, const Line& line, HostValues& values) {
  std::istringstream words(WithoutComment(text));
  int count = 0;
  for (std::string word; words >> word; ++count) {
    // The values before the surplus one are already set when this throws.
    if (count == line.size) {
      throw std::invalid_argument(line.label + " holds at most " + std::to_string(line.size) + " value(s)");
    }
    values.Set(key.name, line.first + count, ParseElement(word));
  }
  if (count == 0) throw std::invalid_argument(line.label + " has no value; write - for an empty one");
  // Empties what an earlier line left: after 1 2 3 4, a line with only 7 clears elements 2 to 4.
  // The line's own size is part of the bound, so that other curves of the key stay as they are.
  for (; count < std::min(line.size, values.Size(key.name) - line.first + 1); ++count) {
    values.Set(key.name, line.first + count, std::nullopt);
  }
}

std::string ParseText(const std::string& text) {
  if (WithoutComment(text) == "-") return {};
  // The added blank gives getline something to read after the closing quote; at the end of the
  // stream it would fail even for a well-formed text. The peek is needed because std::quoted also
  // takes a word without quotes.
  std::istringstream words(Trimmed(text) + ' ');
  std::string content;
  std::string rest;
  if (words.peek() != '"' || !(words >> std::quoted(content)) || !std::getline(words, rest) ||
      !WithoutComment(rest).empty()) {
    throw std::invalid_argument("expected one text in double quotes");
  }
  return content;
}

void ReadLine(const std::string& text, HostValues& values) {
  if (WithoutComment(text).empty()) return;
  // A # ahead of the first = makes the rest a comment, so "Key # = 3" is refused. The line is not
  // cut at # here, since a quoted text may hold one.
  const std::size_t equals = text.find_first_of("=#");
  if (equals == std::string::npos || text[equals] != '=') throw std::invalid_argument("expected Key = value");
  std::string label = Trimmed(text.substr(0, equals));
  // Key[1, 2] thus matches the label Key[1,2].
  std::erase(label, ' ');
  const Key& key = FindKey(values, label);
  const Line line = FindLine(key, label);
  if (key.form == Form::kText) {
    values.SetText(key.name, ParseText(text.substr(equals + 1)));
  } else {
    ReadNumbers(text.substr(equals + 1), key, line, values);
  }
}

std::string Spell(std::optional<double> number) {
  if (!number) return "-";
  // The shortest digits that read back as the same double take at most 24 characters, so 32
  // suffice.
  std::array<char, 32> digits{};
  return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr};
}

void WriteNumbers(std::ostream& text, const Key& key, const Line& line, HostValues& values) {
  // Size speaks for the whole key, so a filled later curve can leave last on an empty element of
  // this line, hence the steps back. Elements 1.5, empty, 3, empty are written as 1.5 - 3.
  int last = std::min(line.first + line.size - 1, values.Size(key.name));
  while (last >= line.first && !values.Number(key.name, last)) --last;
  if (last < line.first) return;
  text << line.label << " =";
  for (int element = line.first; element <= last; ++element) text << ' ' << Spell(values.Number(key.name, element));
  text << '\n';
}

}  // namespace

void ReadCase(std::istream& text, const std::string& file_name, HostValues& values) {
  std::string line;
  for (int number = 1; std::getline(text, line); ++number) {
    try {
      ReadLine(line, values);
    } catch (const std::invalid_argument& fault) {
      // Reading ends at the first fault, and the values of earlier lines stay set.
      throw CaseError(file_name + ':' + std::to_string(number) + ": " + fault.what());
    }
  }
}

void WriteValues(std::ostream& text, HostValues& values) {
  for (const Key& key : values.keys()) {
    if (key.form != Form::kText) {
      for (const Line& line : LinesOf(key)) WriteNumbers(text, key, line, values);
    } else if (const std::string content = Trimmed(values.Text(key.name)); !content.empty()) {
      text << key.name << " = " << std::quoted(content) << '\n';
    }
  }
}

std::vector<std::string> DescribeFaultyInputs(HostValues& values) {
  std::vector<std::string> faults;
  for (const Key& key : values.keys()) {
    for (const Line& line : LinesOf(key)) {
      // Runs to the line's end and not to Size, because a missing input is empty and may lie
      // beyond it. The element reported counts within the line.
      for (int element = 1; element <= line.size; ++element) {
        const short status = values.Status(key.name, line.first + element - 1);
        if (status != kStatusRejected && status != kStatusMissing) continue;
        faults.push_back(line.label + (key.is_scalar() ? "" : " element " + std::to_string(element)) +
                         (status == kStatusMissing ? ": status 9, required but not given"
                                                   : ": status 6, outside its limits or not an allowed code"));
      }
    }
  }
  return faults;
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace plate::host
