#pragma once

#include <array>
#include <string>

#include "base/fixed_text.h"
#include "base/numeric.h"
#include "data/message_table.h"
#include "data/unit_table.h"

namespace plate {

/// The parameters of a message as left-aligned texts of at most 20 characters.
struct ParameterTexts {
  std::array<std::string, 4> integers;
  std::array<std::string, 4> reals;  ///< In the output units, with their unit labels.
};

/// Which reals of a message carry their unit label.
enum class UnitLabelling : Int {
  kEveryValue = 1,
  kOncePerQuantity = 2,  ///< The limits of an input value go without the label that the value has.
};

/// Turns the parameters of a message into texts in a unit system; kInternal counts as kSi.
ParameterTexts FormatMessageParameters(UnitLabelling labelling, const MessageParameters& parameters,
                                       UnitSystemCode system);

/// What a reference line shows after the value of the item.
enum class ReferenceKind : Int {
  kRange = 1,     ///< "(low / high)".
  kOneValue = 2,  ///< "[other]".
};

/// The line that names the input item of a message, with its value and limits.
struct InputReference {
  FixedText<80> line;
  Int next_column = 0;  ///< The column after the content, at most 79.
};

/// The reference line of an input message, whose integers are line, item, stream and label slot.
InputReference FormatInputReference(ReferenceKind kind, const std::array<Int, 4>& integers,
                                    const ParameterTexts& texts);

}  // namespace plate
