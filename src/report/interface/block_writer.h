#pragma once

#include <array>
#include <string_view>
#include <type_traits>

#include "base/numeric.h"
#include "base/record_files.h"

namespace plate {

/// Values on every value line of the interface file.
inline constexpr Int kValuesPerLine = 6;

/// The count of values with which a block of this many value lines begins.
constexpr Int ValuesOnLines(Int lines) { return kValuesPerLine * lines; }

/// The version of the interface file's format, which its control blocks state.
inline constexpr Int InterfaceFormatVersion = 31;

/// The values of one line of the interface file.
using InterfaceValueLine = std::array<double, kValuesPerLine>;

/// Writes the lines of which the blocks of the interface file are made.
class BlockWriter {
 public:
  BlockWriter(RecordFiles& files, Int unit) : files_(files), unit_(unit) {}

  /// The opening line of a block; `remark` follows the name directly.
  void Open(std::string_view name, std::string_view remark = {}) const {
    files_.Write(unit_, "' %%',A,A", name, remark);
  }

  /// The closing line of a block.
  void Close(std::string_view name) const { files_.Write(unit_, "' %%END ',A", name); }

  /// A line that names the columns below it.
  void Comment(std::string_view headings) const { files_.Write(unit_, "' %* ',A", headings); }

  /// A line of text, trailing blanks included.
  void Text(std::string_view text) const { files_.Write(unit_, "' ',A", text); }

  /// A value line. Counts, codes and flags are written as reals, and slots left over as not given.
  template <typename... Numbers>
  void Values(Numbers... numbers) const {
    static_assert(sizeof...(Numbers) <= kValuesPerLine);
    InterfaceValueLine line;
    line.fill(kNotGiven);
    [[maybe_unused]] auto slot = line.begin();
    ((*slot++ = AsReal(numbers)), ...);
    Line(line);
  }

  /// A value line that is complete.
  void Line(const InterfaceValueLine& line) const { files_.Write(unit_, "6(1X,G12.6)", line); }

 private:
  template <typename Number>
  static constexpr double AsReal(Number number) {
    if constexpr (std::is_enum_v<Number>) {
      return Real(Code(number));
    } else {
      return static_cast<double>(number);
    }
  }

  RecordFiles& files_;
  Int unit_;
};

}  // namespace plate
