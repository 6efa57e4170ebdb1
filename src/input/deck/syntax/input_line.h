// One line of a keyword deck, taken apart.
#pragma once

#include <optional>
#include <string_view>

#include "base/array.h"
#include "base/fixed_text.h"
#include "base/numeric.h"
#include "input/deck/syntax/number_syntax.h"
#include "services/unit_dispatch.h"

namespace plate {

inline constexpr Int kRecordWidth = 80;          ///< Columns of a deck record; the rest is cut off.
inline constexpr Int kLastTextColumn = 72;       ///< The last column that a title, a text or an echo takes.
inline constexpr Int kValuesPerLine = 12;        ///< Values read from an ordinary line.
inline constexpr Int kValuesPerChangeLine = 23;  ///< Values read from a line of a CHANGE run.

/// What the first characters of a line make it.
enum class LineKind { kNumbered, kStart, kExec, kChange, kFinish, kBlank, kComment, kUnrecognised };

/// A line with its number and values.
struct InputLine {
  FixedText<kRecordWidth> text;
  LineKind kind = LineKind::kBlank;
  Int number = 0;  ///< 0 unless the line is a numbered one.
  Array<double, kValuesPerChangeLine> values = Filled(kNotGiven);
  Int error_column = 0;  ///< Where reading stopped, leaving the later values not given; 0 for a line read whole.

  /// 1 when a leading blank moves the whole line one column to the right, else 0.
  Int shift() const { return text(1) == ' ' ? 1 : 0; }
  /// The character of a column, allowing for a leading blank.
  char At(Int column) const { return text(column + shift()); }
  /// `count` characters from a column on, allowing for a leading blank.
  std::string_view Field(Int column, Int count) const {
    return Columns(text, column + shift(), column + shift() + count - 1);
  }
  /// The character after the line number, which marks a continuation or a scaled line.
  char letter() const { return At(4); }
};

/// Recognises a line and reads up to `value_count` numbers, or yes and no words as 1 and 0, from its column 5 on.
InputLine SplitInputLine(std::string_view text, LineFormat format, Int value_count = kValuesPerLine);

/// The next line of a unit; nothing at the end of the file, or when it cannot be read: a read that fails is the end,
/// since the reader would otherwise ask again for ever.
std::optional<InputLine> ReadInputLine(const UnitRecords& units, Int unit, LineFormat format, Int value_count);

}  // namespace plate
