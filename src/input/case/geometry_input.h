#pragma once

#include "data/run/print_control.h"
#include "input/input_context.h"

namespace plate {

/// Reads the plate and, for a rating, the pass arrangement and the nozzles. Needs the run options and the curves.
/// The print control and the unit of the plate data file serve only the search for a named plate.
void ReadPlateGeometry(const InputContext& context, PrintControl& print, Int plate_data_unit);

/// Records an error for a thickness, pitch or chevron angle that the calculation needs and the plate lacks, as can
/// happen to a plate taken as given, which passes the input stage without any message.
void RequireUsablePlate(const InputContext& context);

/// Sets the result to the mean of those of two values that are given; leaves it alone when neither is.
void AverageGivenValues(double first, double second, double& result);

}  // namespace plate
