#pragma once

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// The metal of the plates.
enum class PlateMetal : Int {
  kNotSet = 0,
  kStainless304 = 1,
  kTitanium = 2,
  kUnspecified = 3,  ///< The user gives the wall conductivity.
  kStainless304L = 4,
  kStainless316 = 5,
  kStainless316L = 6,
  kHastelloy = 7,
};

/// Whether both sides of a plate have the same pitch and performance data.
enum class PlateSymmetry : Int { kNotSet = 0, kSymmetric = 1, kAsymmetric = 2 };

/// The end of a stream's path at which a nozzle sits.
enum class NozzleEnd : Int { kNotSet = 0, kInlet = 1, kOutlet = 2 };

/// Nozzles of one exchanger: inlet and outlet of stream 1, then of stream 2.
inline constexpr Int kNozzleCount = 4;

/// Entry of a stream's inlet or outlet nozzle in the nozzle arrays.
constexpr Int NozzleIndex(Int stream, NozzleEnd end) { return 2 * stream - (end == NozzleEnd::kInlet ? 1 : 0); }

/// The plate and the exchanger, in SI. The input fills what the user gave; DerivePlateGeometry completes it.
struct ExchangerGeometry {
  double HorizontalPortCentreDistance = kNotGiven;  ///< m
  double VerticalPortCentreDistance = kNotGiven;    ///< m
  double PlateThickness = kNotGiven;                ///< m
  double CompressedPlatePitch = kNotGiven;          ///< Plate thickness plus channel gap, m.
  double PortDiameter = kNotGiven;                  ///< m
  double PlateWidth = kNotGiven;                    ///< Flow width, m.
  double AreaOfPlate = kNotGiven;                   ///< Heat-transfer area of one plate, m2.
  double EnlargementFactor = kNotGiven;             ///< Corrugated over projected surface.
  double ChevronAngle = kNotGiven;                  ///< rad
  double HeatTransferLength = kNotGiven;            ///< Plate area over plate width, m.
  double ChannelFlowArea = kNotGiven;               ///< Flow cross-section of one channel, m2.
  double HydraulicDiameter = kNotGiven;             ///< m
  double ChannelVolume = kNotGiven;                 ///< Hold-up of one channel with its share of the port holes, m3.
  double UserWallConductivity = kNotGiven;          ///< Replaces the metal's conductivity when given, W/(m K).

  Array<double, 2> PitchOnSide = Filled(kNotGiven);              ///< Compressed pitch of each stream's channels, m.
  Array<double, 2> HydraulicDiameterOnSide = Filled(kNotGiven);  ///< Of each stream's channels, m.

  double HoldUpArea = kNotGiven;                           ///< Plan area of a channel between the ports, m2.
  Array<double, 2> arResidenceVolume = Filled(kNotGiven);  ///< Hold-up volume of each stream, m3.
  Array<double, 2> arResidenceTime = Filled(kNotGiven);    ///< Residence time of each stream, s.

  Array<double, kNozzleCount> NozzleNominalSize = Filled(kNotGiven);      ///< Code: 4 to 31 ANSI, 41 to 63 DIN.
  Array<double, kNozzleCount> NozzleNominalDiameter = Filled(kNotGiven);  ///< m
  Array<double, kNozzleCount> arNozOD = Filled(kNotGiven);                ///< Outside diameter, m.
  Array<double, kNozzleCount> arNozID = Filled(kNotGiven);                ///< Inside diameter, m.
  Array<double, kNozzleCount> NozzleWallThickness = Filled(kNotGiven);    ///< m
  Array<double, kNozzleCount> arNozLength = Filled(kNotGiven);            ///< m

  PlateMetal PlateMaterial = PlateMetal::kNotSet;
  Int DescribedDesignCase = 0;  ///< Design case that the results describe; 1 in checking and simulation.
  Int DescribedPlateType = 0;   ///< Plate type of that design case.
  PlateSymmetry SymmetryCode = PlateSymmetry::kNotSet;
  Array<NozzleEnd, kNozzleCount> arNozType = Filled(NozzleEnd::kNotSet);
};

}  // namespace plate
