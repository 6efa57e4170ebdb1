#include "propgen/components/diffusion_volume.h"

#include <array>
#include <cstddef>

namespace plate {
namespace {

// By built-in component code. Stored cases were rated with these entries, the odd ones included.
constexpr std::array<DiffusionSpecies, 40> kBuiltInSpecies = {{
    {13.1, 18.0},    // water
    {19.7, 28.8},    // air
    {6.12, 2.0},     // hydrogen
    {2.67, 4.0},     // helium
    {18.5, 28.0},    // nitrogen
    {16.3, 32.0},    // oxygen
    {38.4, 35.5},    // chlorine
    {16.2, 39.0},    // argon
    {20.7, 17.0},    // ammonia
    {23.3, 36.5},    // hydrogen chloride
    {55.4, 33.0},    // hydrogen sulphide
    {18.0, 28.0},    // carbon monoxide
    {26.7, 44.0},    // carbon dioxide
    {41.8, 64.0},    // sulphur dioxide
    {25.1, 16.0},    // methane
    {45.7, 30.0},    // ethane
    {66.2, 44.0},    // propane
    {86.7, 58.0},    // butane
    {86.7, 58.0},    // isobutane
    {101.2, 72.0},   // pentane
    {127.7, 86.0},   // hexane
    {148.3, 100.0},  // heptane
    {168.8, 114.0},  // octane
    {203.4, 128.0},  // nonane
    {209.8, 142.0},  // decane
    {41.1, 28.0},    // ethylene
    {61.8, 42.0},    // propylene
    {82.1, 56.0},    // butene
    {223.4, 54.0},   // butadiene
    {123.1, 84.0},   // cyclohexane
    {91.0, 78.0},    // benzene
    {115.5, 92.0},   // toluene
    {31.2, 32.0},    // methanol
    {51.8, 46.0},    // ethanol
    {74.6, 62.0},    // ethylene glycol
    {87.3, 121.0},   // R12
    {81.0, 104.5},   // R13
    {68.6, 86.5},    // R22
    {138.9, 187.5},  // R113
    {132.6, 171.0},  // R114
}};

constexpr Int kWater = 1;
constexpr Int kAir = 2;
constexpr Int kHydrogen = 3;
constexpr Int kHelium = 4;

// Negated stream type codes.
constexpr Int kHydrocarbonClass = -1;
constexpr Int kRefrigerantClass = -2;
constexpr Int kAqueousClass = -4;
constexpr Int kAirClass = -5;

DiffusionSpecies BuiltInSpecies(Int code) { return kBuiltInSpecies.at(static_cast<std::size_t>(code - 1)); }

double VolumeOfClass(Int code, double molecular_weight) {
  if (molecular_weight < 3.0) return BuiltInSpecies(kHydrogen).volume;
  if (molecular_weight < 5.0) return BuiltInSpecies(kHelium).volume;
  switch (code) {
    case kHydrocarbonClass:
      return 1.5 * molecular_weight;
    case kRefrigerantClass:
      return 0.76 * molecular_weight;
    case kAqueousClass:
      return BuiltInSpecies(kWater).volume;
    case kAirClass:
      return BuiltInSpecies(kAir).volume;
    default:
      return 1.2 * molecular_weight;
  }
}

}  // namespace

DiffusionSpecies GetDiffusionVolume(Int code, double molecular_weight) {
  if (code >= 1 && code <= static_cast<Int>(kBuiltInSpecies.size())) return BuiltInSpecies(code);
  return {VolumeOfClass(code, molecular_weight), molecular_weight};
}

}  // namespace plate
