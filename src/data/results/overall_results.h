#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// The overall figures of the rated or designed exchanger. Hot is stream 1, Cold stream 2; arrays are by stream.
struct OverallResults {
  /// Effective heat-transfer area of all exchangers, m2.
  double EffSurfTotal = kNotGiven;
  /// Width of the plate in use, m.
  double ResultPlateWidth = kNotGiven;
  /// Length of the plate in use, m.
  double PlateLength = kNotGiven;
  /// Film coefficient of stream 1, W/m2 K.
  double HTCHotSide = kNotGiven;
  /// Film coefficient of stream 2, W/m2 K.
  double HTCColdSide = kNotGiven;
  /// Conduction coefficient of the plate wall, W/m2 K.
  double HTCWall = kNotGiven;
  /// Fouling resistance beyond the margin, formed only in checking with one section, m2 K/W.
  double ExtraFoulingResistance = kNotGiven;
  /// Overall coefficient without fouling, W/m2 K.
  double HTCClean = kNotGiven;
  /// Overall coefficient with both fouling resistances, W/m2 K.
  double HTCDirty = kNotGiven;
  /// Dirty coefficient reduced by the fouling margin, W/m2 K.
  double HTCMargin = kNotGiven;
  /// Mean temperature difference with which the required area does the duty, K.
  double MTDCorrected = kNotGiven;
  /// Log mean of the end temperature differences, K.
  double OverallLmtd = kNotGiven;
  /// Required over available area; in simulation, the heat-balance duty over the duty found.
  double RatingRatio = kNotGiven;
  /// Port velocity, m/s.
  Array<double, 2> arMaxPortVel = Filled(kNotGiven);
  /// Largest of the two channel and the two port velocities, m/s.
  double MaxVelocity = kNotGiven;
  /// Total pressure drop, Pa.
  Array<double, 2> DPTotal = Filled(kNotGiven);
  /// Pressure drop in the channels, Pa.
  Array<double, 2> DPPlateTotal = Filled(kNotGiven);
  /// Pressure drop in the ports, Pa.
  Array<double, 2> DPPortTotal = Filled(kNotGiven);
  /// Pressure drop in both nozzles, Pa.
  Array<double, 2> DpNozzTotal = Filled(kNotGiven);
  /// Pressure drop in the inlet nozzle, Pa.
  Array<double, 2> DpNozzInlet = Filled(kNotGiven);
  /// Pressure drop in the outlet nozzle, Pa.
  Array<double, 2> DpNozzOutlet = Filled(kNotGiven);
  /// Exchangers in parallel; 0 until the results are summarised.
  Int ExchangerNumber = 0;
  /// Plates of all exchangers, end plates included.
  Int PlatesTotal = 0;
  /// 1 when the quality of either stream changes by more than 0.001, else 0.
  Int PhaseChangeFlag = 0;
};

}  // namespace plate
