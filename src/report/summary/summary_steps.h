// The steps that the summary of a rating and that of a design have in common. They describe the exchanger that the
// case's blocks hold, and take the number of exchangers and of plates from the overall results.
#pragma once

#include "base/array.h"
#include "base/numeric.h"
#include "report/summary/stream_ends.h"
#include "report/summary/summary_context.h"
#include "services/message_log.h"

namespace plate {

/// Sets whether either stream changes phase.
void SetPhaseChangeFlag(const SummaryContext& summary);

/// Sets the width and the length of the plate.
void SetPlateOutline(const SummaryContext& summary);

/// Sets the port velocities, and the largest of them and the channel velocities, which must have been set.
void SetPortVelocities(const SummaryContext& summary, const EndDensities& densities);

/// Sets the film and wall coefficients and the rating ratio to their means over the rated sections.
void AverageSections(const SummaryContext& summary);

/// Sets the clean, the dirty and the margin coefficient from the film and wall coefficients.
void SetOverallCoefficients(const SummaryContext& summary);

/// Sets the effective mean temperature difference of a rating and, without a phase change, the logarithmic one.
void SetMeanTemperatureDifferences(const SummaryContext& summary);

/// Totals the rated pressure drops, also for entry `design` of the design table, turns the drops of the sections into
/// those of the passes and sets the mean wall shear stresses.
void SummarisePressureDrops(const SummaryContext& summary, Int design);

/// Sets a stream's mean wall shear stress from its whole friction loss, Pa.
void SetMeanWallStress(const SummaryContext& summary, Int stream, double plate_loss);

/// Sets the three required areas and the clean and dirty area ratios; remarks on an exchanger that is too small.
void SetRequiredAreas(const SummaryContext& summary, const MessageLog& log);

/// Sets the thermal resistances, their shares and the conductivity of the plate.
void SetResistances(const SummaryContext& summary);

/// Sets the hold-up volumes, the residence times and the weight of the filled pack. Needs PackWeight.
void SetHoldUp(const SummaryContext& summary, const EndDensities& densities);

/// Sets the flows, the plates, the mean channel gap and the log-mean temperature difference of one exchanger.
void SetFiguresPerExchanger(const SummaryContext& summary);

/// Log mean of the end temperature differences of stream 1 less stream 2, K, negative when stream 2 is the hotter; not
/// given when they cross, or the flow is neither counter-current nor co-current.
double ExchangerLmtd(const StreamData& streams);

/// Outside diameter of a nozzle with the usual wall, from its inside diameter; m.
double NozzleOutsideDiameter(double inside_diameter);

}  // namespace plate
