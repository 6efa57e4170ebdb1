#pragma once

#include <algorithm>
#include <type_traits>

#include "base/array.h"
#include "base/numeric.h"

namespace plate {

/// Most designs that the design table stores.
inline constexpr Int kMaxDesigns = 12;
/// Most plate types that the design table stores.
inline constexpr Int kMaxPlateTypes = 12;
/// Entries of a design table column: the chosen design is copied two entries past the last stored one.
inline constexpr Int kDesignSlots = 14;

/// A real for each design or plate type.
using DesignReals = Array<double, kDesignSlots>;
/// An integer for each design.
using DesignIntegers = Array<Int, kDesignSlots>;

/// The designs that the search stored and their plate types. Hot is stream 1 and Cold stream 2, whichever is hotter.
struct DesignResults {
  /// Horizontal port centre distance of each plate type, m.
  DesignReals TypeHorizDist = Filled(kNotGiven);
  /// Vertical port centre distance of each plate type, m.
  DesignReals TypeVertDist = Filled(kNotGiven);
  /// Port diameter of each plate type, m.
  DesignReals TypePortDiam = Filled(kNotGiven);
  /// Compressed plate pitch of each plate type, m.
  DesignReals TypePitch = Filled(kNotGiven);
  /// Plate thickness, one value for all plate types, m.
  double DesignPlateThickness = kNotGiven;
  /// Plate width of each plate type, m.
  DesignReals TypeWidth = Filled(kNotGiven);
  /// Heat-transfer area of one plate of each plate type, m2.
  DesignReals TypeArea = Filled(kNotGiven);
  /// Chevron angle of each plate type, rad.
  DesignReals TypeChevAngle = Filled(kNotGiven);

  /// Log-mean temperature difference of the last stored design, K.
  double DesignLmtd = kNotGiven;
  /// Correction factor F of the log-mean temperature difference.
  DesignReals arCorrectionFactor = Filled(kNotGiven);
  /// Available over required heat-transfer area.
  DesignReals arAreaRatio = Filled(kNotGiven);
  /// Port pressure drop of stream 1, Pa.
  DesignReals arPortDpHot = Filled(kNotGiven);
  /// Port pressure drop of stream 2, Pa.
  DesignReals arPortDpCold = Filled(kNotGiven);
  /// Channel pressure drop of stream 1, Pa.
  DesignReals arPlateDPHot = Filled(kNotGiven);
  /// Channel pressure drop of stream 2, Pa.
  DesignReals arPlateDPCold = Filled(kNotGiven);
  /// Channel, port and nozzle pressure drop of stream 1, Pa.
  DesignReals arTotalDPHot = Filled(kNotGiven);
  /// Channel, port and nozzle pressure drop of stream 2, Pa.
  DesignReals arTotalDPCold = Filled(kNotGiven);
  /// Total over allowed pressure drop of stream 1.
  DesignReals arDPFractionHot = Filled(kNotGiven);
  /// Total over allowed pressure drop of stream 2.
  DesignReals arDPFractionCold = Filled(kNotGiven);
  /// Mean film coefficient of stream 1 without fouling, W/m2 K.
  DesignReals arFilmCoeffHot = Filled(kNotGiven);
  /// Mean film coefficient of stream 2 without fouling, W/m2 K.
  DesignReals arFilmCoeffCold = Filled(kNotGiven);
  /// Overall coefficient with both fouling resistances, W/m2 K.
  DesignReals arUDirty = Filled(kNotGiven);
  /// Dirty overall coefficient reduced by the fouling margin, W/m2 K.
  DesignReals arUDesign = Filled(kNotGiven);
  /// Hold-up volume of stream 1 in all exchangers, m3.
  DesignReals arHoldUpVolume = Filled(kNotGiven);
  /// Residence time of stream 1, s.
  DesignReals arResidenceTimeHot = Filled(kNotGiven);
  /// Residence time of stream 2, s.
  DesignReals arResidenceTimeCold = Filled(kNotGiven);
  /// Largest channel velocity of stream 1, m/s.
  DesignReals arChannelVelocityHot = Filled(kNotGiven);
  /// Largest channel velocity of stream 2, m/s.
  DesignReals arChannelVelocityCold = Filled(kNotGiven);
  /// Wall shear stress of stream 1, given only when it is single-phase, Pa.
  DesignReals arShearStressHot = Filled(kNotGiven);
  /// Wall shear stress of stream 2, given only when it is single-phase, Pa.
  DesignReals arShearStressCold = Filled(kNotGiven);
  /// Horizontal port centre distance, m.
  DesignReals arHorizDist = Filled(kNotGiven);
  /// Vertical port centre distance, m.
  DesignReals arVertDist = Filled(kNotGiven);
  /// Port diameter, m.
  DesignReals arPortDiam = Filled(kNotGiven);
  /// Compressed plate pitch, m.
  DesignReals arPitch = Filled(kNotGiven);
  /// Plate width, m.
  DesignReals arPlateWidth = Filled(kNotGiven);
  /// Heat-transfer area of one plate, m2.
  DesignReals arPlateArea = Filled(kNotGiven);
  /// Chevron angle, rad.
  DesignReals arChevAngle = Filled(kNotGiven);
  /// Heat-transfer area of all exchangers, m2.
  DesignReals arTotalArea = Filled(kNotGiven);

  /// Budget cost of the whole equipment.
  double EquipCost = 0.0;
  /// Budget cost of one exchanger.
  double UnitCost = 0.0;

  /// Plate type of each design, 1 to 12.
  DesignIntegers arPlateType{};
  /// 1 when the velocity limit, not area or pressure drop, fixed the number of channels.
  DesignIntegers arVelocityLimited{};
  /// Inlet port point of stream 1, 1 to 4.
  DesignIntegers arInletPortPointHot{};
  /// Inlet port point of stream 2, 1 to 4.
  DesignIntegers arInletPortPointCold{};
  /// Outlet port point of stream 1, 1 to 4.
  DesignIntegers arOutletPortPointHot{};
  /// Outlet port point of stream 2, 1 to 4.
  DesignIntegers arOutletPortPointCold{};
  /// Stored designs, at most 12; writing the interface file adds 2 to a count above 10.
  Int NumberOfDesigns = 0;
  /// The number under which each design is shown.
  DesignIntegers arDesignDisplayNumber{};
  /// Exchangers in parallel.
  DesignIntegers arNumberExchangers{};
  /// Passes of stream 1.
  DesignIntegers arNumberPassHot{};
  /// Channels in each pass of stream 1.
  DesignIntegers arChannelsPerPassHot{};
  /// Channels of stream 1 in one exchanger.
  DesignIntegers arNumberChannelHot{};
  /// Passes of stream 2.
  DesignIntegers arNumberPassCold{};
  /// Channels in each pass of stream 2.
  DesignIntegers arChannelsPerPassCold{};
  /// Channels of stream 2 in one exchanger.
  DesignIntegers arNumberChannelCold{};
  /// Plate types created so far; counts on past 12 when entries are reused.
  Int NumberOfPlateTypes = 0;
  /// 2 when either stream risks port maldistribution, else 1.
  DesignIntegers arMaldDis{};
  /// Calculation mode of the run, for every design; the host reads entry 1. All 14 entries are cleared for each case,
  /// the two past the twelfth too: the selection writes the one of the chosen design before anything reads it, and a
  /// case is to keep nothing of the one before.
  DesignIntegers ProgramMode{};
};

/// Designs that the table holds, 0 to 12.
inline Int StoredDesignCount(const DesignResults& designs) {
  return std::clamp<Int>(designs.NumberOfDesigns, 0, kMaxDesigns);
}

/// Plate types that the table holds, 0 to 12. The count itself can pass 12: the search counts every new type, and past
/// 12 puts it in a freed slot. A loop to the count would read beyond the table.
inline Int StoredPlateTypeCount(const DesignResults& designs) {
  return std::clamp<Int>(designs.NumberOfPlateTypes, 0, kMaxPlateTypes);
}

/// Heat-transferring plates in one exchanger of a design.
inline Int ThermalPlatesOfDesign(const DesignResults& designs, Int design) {
  return designs.arChannelsPerPassHot(design) * designs.arNumberPassHot(design) +
         designs.arChannelsPerPassCold(design) * designs.arNumberPassCold(design) - 1;
}

/// The Hot or the Cold columns of the design table, each indexed by design; read-only when the table is.
template <typename Table>
struct DesignSide {
  using Reals = std::conditional_t<std::is_const_v<Table>, const DesignReals, DesignReals>;
  using Integers = std::conditional_t<std::is_const_v<Table>, const DesignIntegers, DesignIntegers>;

  /// Port pressure drop, Pa.
  Reals& port_dp;
  /// Channel pressure drop, Pa.
  Reals& plate_dp;
  /// Channel, port and nozzle pressure drop, Pa.
  Reals& total_dp;
  /// Total over allowed pressure drop.
  Reals& dp_fraction;
  /// Mean film coefficient, W/m2 K.
  Reals& film_coefficient;
  /// Residence time, s.
  Reals& residence_time;
  /// Largest channel velocity, m/s.
  Reals& channel_velocity;
  /// Wall shear stress, Pa.
  Reals& shear_stress;
  /// Inlet port point.
  Integers& inlet_port_point;
  /// Outlet port point.
  Integers& outlet_port_point;
  /// Passes.
  Integers& passes;
  /// Channels in each pass.
  Integers& channels_per_pass;
  /// Channels in one exchanger.
  Integers& channels;
};

/// The columns of stream 1 or 2, as in `SideOf(designs, stream).port_dp(design)`.
template <typename Table>
requires std::is_same_v<std::remove_const_t<Table>, DesignResults> DesignSide<Table> SideOf(Table& designs,
                                                                                            Int stream) {
  const bool first = stream == 1;
  return {
      .port_dp = first ? designs.arPortDpHot : designs.arPortDpCold,
      .plate_dp = first ? designs.arPlateDPHot : designs.arPlateDPCold,
      .total_dp = first ? designs.arTotalDPHot : designs.arTotalDPCold,
      .dp_fraction = first ? designs.arDPFractionHot : designs.arDPFractionCold,
      .film_coefficient = first ? designs.arFilmCoeffHot : designs.arFilmCoeffCold,
      .residence_time = first ? designs.arResidenceTimeHot : designs.arResidenceTimeCold,
      .channel_velocity = first ? designs.arChannelVelocityHot : designs.arChannelVelocityCold,
      .shear_stress = first ? designs.arShearStressHot : designs.arShearStressCold,
      .inlet_port_point = first ? designs.arInletPortPointHot : designs.arInletPortPointCold,
      .outlet_port_point = first ? designs.arOutletPortPointHot : designs.arOutletPortPointCold,
      .passes = first ? designs.arNumberPassHot : designs.arNumberPassCold,
      .channels_per_pass = first ? designs.arChannelsPerPassHot : designs.arChannelsPerPassCold,
      .channels = first ? designs.arNumberChannelHot : designs.arNumberChannelCold,
  };
}

}  // namespace plate
