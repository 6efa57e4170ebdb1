#pragma once

// Numbers in fields of a fixed width. Each routine appends exactly `width` characters: the number right-aligned, or
// asterisks when it does not fit. Ties round away from zero, and what rounds to zero has no sign.

#include <string>

#include "base/numeric.h"

namespace plate {

/// Iw.m: at least `min_digits` digits, zero-filled.
void AppendInteger(std::string& output, Int value, int width, int min_digits);

/// Fw.d: the zero before the point is written when there is room for it.
void AppendFixed(std::string& output, double value, int width, int decimals);

/// Ew.d and Dw.d: "0.", the significant digits and the exponent.
void AppendExponent(std::string& output, double value, int width, int digits, char letter);

/// Gw.d: fixed-point followed by four blanks from 0.1 up to 10^digits, and for zero; otherwise the exponent form.
void AppendGeneral(std::string& output, double value, int width, int digits);

}  // namespace plate
