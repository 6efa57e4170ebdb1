#pragma once

#include "base/numeric.h"
#include "data/quantity.h"
#include "data/unit_table.h"

namespace plate {

/// A value in another unit system; unchanged when it is not given, has no unit or both systems fold to the same one.
double ConvertUnits(Quantity quantity, UnitSystemCode from, UnitSystemCode to, double value);

/// A value of the system in internal SI. The not-given marker is converted like any number.
double ToInternalUnits(Quantity quantity, UnitSystemCode system, double value);

/// An internal SI value in the system, as (value - offset) / factor. The not-given marker is converted like any number.
double FromInternalUnits(Quantity quantity, UnitSystemCode system, double value);

/// The quantity of item 1 to 6 of an input line; a code of 0 or below for an item without a unit.
Quantity GetInputItemQuantityCode(Int line, Int item);

}  // namespace plate
