#include "data/unit_table.h"

#include <array>

namespace plate {
namespace {

/// The units of one quantity in the SI, the British and the Metric system.
struct QuantityUnits {
  std::array<double, 3> factor;
  std::array<std::string_view, 3> label;
};

constexpr std::string_view kNoLabel = "          ";

// The factors are cut short, some to four digits; stored cases reproduce only with these values.
// clang-format off
constexpr std::array<QuantityUnits, kLastConvertedQuantity> UnitTable = {{
    {{1.0, 0.55555555, 1.0}, {"     deg C", "     deg F", "     deg K"}},  // temperature
    {{1.0, 0.55555555, 1.0}, {"     deg C", "     deg F", "     deg K"}},  // temperature difference
    {{1.0, 16.0185, 1.0}, {"     kg/m3", "    lb/ft3", "     kg/m3"}},  // density
    {{1000.0, 4186.8, 4186.8}, {"   kJ/kg K", "  Btu/lb F", " kCal/kg K"}},  // specific heat
    {{0.001, 0.001, 0.001}, {"centipoise", "centipoise", "centipoise"}},  // viscosity
    {{1.0, 1.73073, 1.163}, {"     W/m K", "Btu/h ft F", "kCal/h m K"}},  // thermal conductivity
    {{0.001, 0.001, 0.001}, {"   dyne/cm", "   dyne/cm", "   dyne/cm"}},  // surface tension
    {{100000.0, 6894.76, 98066.5}, {"       bar", "      psia", "   kgf/cm2"}},  // pressure
    {{1000.0, 2326.0, 4186.8}, {"     kJ/kg", "    Btu/lb", "   kCal/kg"}},  // specific enthalpy
    {{1000.0, 0.29307, 1.16301}, {"        kW", "     Btu/h", "    kCal/h"}},  // heat load
    {{0.000277778, 0.000125998, 0.000277778}, {"      kg/h", "      lb/h", "      kg/h"}},  // mass flow
    {{0.001, 0.0254, 0.001}, {"        mm", "        in", "        mm"}},  // length, small
    {{1.0, 0.092903, 1.0}, {"        m2", "       ft2", "        m2"}},  // area
    {{1.0, 0.0283168, 1.0}, {"        m3", "       ft3", "        m3"}},  // volume
    {{1.0, 39.37, 1.0}, {"    fins/m", "   fins/in", "    fins/m"}},  // fins per length
    {{0.017453, 0.017453, 0.017453}, {"   degrees", "   degrees", "   degrees"}},  // angle
    {{1.0, 0.3048, 1.0}, {"       m/s", "      ft/s", "       m/s"}},  // velocity
    {{1.0, 5.67826, 1.163}, {"    W/m2 K", "Btu/h ft2F", "kCal/h m2K"}},  // heat-transfer coefficient
    {{1.0, 0.17611, 0.8598}, {"    m2 K/W", "ft2F h/Btu", "m2K h/kCal"}},  // fouling resistance
    {{1.0, 3.15459, 1.163}, {"      W/m2", " Btu/h ft2", " kCal/h m2"}},  // heat flux
    {{1e6, 6.89476e9, 9.80665e10}, {"     MN/m2", "     Mpsia", "  Mkgf/cm2"}},  // pressure, mega units
    {{1.0, 0.453592, 1.0}, {"        kg", "        lb", "        kg"}},  // mass
    {{1.0, 1.48817, 1.0}, {"   kg/m s2", "  lb/ft s2", "   kg/m s2"}},  // pressure, base units
    {{1.0, 2.5806e-05, 1.0}, {"      m2/s", "     ft2/h", "      m2/s"}},  // diffusivity
    {{1.0, 0.3048, 1.0}, {"         m", "        ft", "         m"}},  // length, large
    {{1.0, 3.28084, 1.0}, {kNoLabel, kNoLabel, kNoLabel}},
    {{1e6, 2.326e9, 4.1868e6}, {kNoLabel, kNoLabel, kNoLabel}},
    {{1.0, 249.089, 9.80665}, {kNoLabel, kNoLabel, kNoLabel}},
    {{1.0, 0.00135623, 1.0}, {kNoLabel, kNoLabel, kNoLabel}},
}};
// clang-format on

constexpr std::array<double, 3> kTemperatureOffsets = {273.15, 255.37222, 273.15};

std::size_t ColumnOf(UnitSystemCode system) { return static_cast<std::size_t>(Code(FoldUnitSystem(system)) - 1); }

}  // namespace

double UnitFactor(UnitSystemCode system, Quantity quantity) {
  if (system == UnitSystemCode::kInternal || !HasUnit(quantity)) return 1.0;
  return UnitTable.at(Code(quantity) - 1).factor.at(ColumnOf(system));
}

double TemperatureOffset(UnitSystemCode system) {
  if (system == UnitSystemCode::kInternal || IsAbsolute(system)) return 0.0;
  return kTemperatureOffsets.at(ColumnOf(system));
}

std::string_view UnitLabel(UnitSystemCode system, Quantity quantity) {
  if (system == UnitSystemCode::kInternal || !HasUnit(quantity)) return kNoLabel;
  return UnitTable.at(Code(quantity) - 1).label.at(ColumnOf(system));
}

}  // namespace plate
