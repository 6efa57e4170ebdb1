#pragma once

#include "base/numeric.h"

namespace plate {

/// Where the lines of a deck are repeated as they are read.
enum class EchoLevel : Int { kNone = 0, kLinePrinter = 1, kTerminal = 2, kBoth = 3 };

/// Which output units the run of a deck has.
enum class EchoTarget : Int { kUnset = 0, kNoTerminal = 1, kNoLinePrinter = 2, kBoth = 3 };

/// How the values of a deck's lines are laid out.
enum class InputFormat : Int { kUnset = 0, kFree = 1, kFixed = 2 };

/// The choices of the last START line read; all zero until a deck has been read.
struct EchoControl {
  EchoLevel level = EchoLevel::kNone;
  EchoTarget target = EchoTarget::kUnset;
  InputFormat format = InputFormat::kUnset;
};

}  // namespace plate
