// The number syntax of keyword decks, plate data files and data banks.
#pragma once

#include <string_view>

#include "base/numeric.h"

namespace plate {

/// How the values of a line are laid out.
struct LineFormat {
  Int width = 0;              ///< The last column that can hold a value.
  bool fixed_fields = false;  ///< Each value has ten columns; otherwise blanks, commas or slashes part the values.
};

inline constexpr Int kFixedFieldWidth = 10;

inline constexpr LineFormat kFreeFormat{.width = 72};                         ///< Of a deck, unless START says FIXED.
inline constexpr LineFormat kFixedFormat{.width = 64, .fixed_fields = true};  ///< Of a deck with fixed fields.
inline constexpr LineFormat kShortFreeFormat{.width = 64};                    ///< Of plate data files and bank codes.

/// What was found in one field.
struct ParsedNumber {
  double value = kNotGiven;  ///< Not given for an empty or unreadable field.
  Int next = 0;              ///< The last column examined; in the free format the next field starts after it.
  Int error_column = 0;      ///< The column of the offending character; 0 when the field was readable.
};

/// Reads the number that starts at or after a column, counted from 1. Columns beyond the text are blank.
ParsedNumber ParseNumber(LineFormat format, std::string_view line, Int start);

}  // namespace plate
