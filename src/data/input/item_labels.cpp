#include "data/input/item_labels.h"

#include <array>
#include <string_view>

namespace plate {
namespace {

constexpr Int kSlotsPerLine = 10;

struct LineLabels {
  Int line;
  std::array<std::string_view, kSlotsPerLine> labels;
};

// Each line owns the next ten slots.
constexpr LineLabels ItemLabels[] = {
    {10, {"Units of Output", "Physical Property Output", "Include nozz. dP calc."}},
    {11,
     {"Output of Input Data", "Output of Heat Balance", "Details along Each Pass", "Output of Design Note",
      "Output of Brief Output", "Output of Perf. Data"}},
    {20,
     {"Percent Fouling Margin", "Exchanger Metal", "Flow Distribution Calc.", "", "Correlation Version",
      "Side 1 is Hot"}},
    {101, {"", "", "Plate Code", "Plate Bank/ Manufacturer"}},
    {102,
     {"Horiz. Port Centre Dist.", "Vert. Port Centre Dist.", "Plate Thickness", "Compressed Plate Pitch",
      "Port Diameter", "Plate Width"}},
    {103,
     {"Area of Plate(s)", "Number of Plates", "Chevron Angle", "Other Chevron Angle", "Plate Pitch for Side 1",
      "Plate Pitch for Side 2"}},
    {104,
     {"Double banking", "Performance data method", "", "", "Hydraulic Diameter for Si", "Hydraulic Diameter for Si"}},
    {105, {"Plate Therm. Conductivity"}},
    {111, {"Stream Number", "Number of Channels", "Number of Passes", "Inlet Point", "Outlet Point"}},
    {112,
     {"Stream Number", "Number Channels in Pass 1", "Number Channels in Pass 2", "Number Channels in Pass 3",
      "Number Channels in Pass 4", "Number Channels in Pass 5"}},
    {202,
     {"Stream Number (process)", "Total Mass flowrate", "Inlet Mass quality", "Outlet Mass quality",
      "Mass / Molar Compostions"}},
    {203, {"Mass/Mole Fract. or Flow"}},
    {204, {"Inlet Temperature", "Outlet Temperature", "Inlet Pressure", "Pressure Drop", "Fouling Resistance"}},
    {205, {"Heat Load", "Heat Balance Method"}},
    {206,
     {"Liquid Heat Tr.Coeff.", "Two Phase Heat Tr.Coeff.", "Vapor Heat Tr.Coeff.", "Liquid HTC Multiplier",
      "Two Phase HTC Multiplier", "Vapor HTC Multiplier"}},
    {207,
     {"Maximum Heat Flux", "% press. Drop in Ports", "Minimum Velocity", "Maximum Velocity", "Pressure Drop Multiplier",
      "Estimated Pressure Drop"}},
    {208, {"Lower T for properties", "Upper T for Properties", "Number T points"}},
    {213, {"Type of Application"}},
    {216,
     {"Pressure-1 for properties", "Pressure-2 for properties", "Pressure-3 for properties",
      "Pressure-4 for properties", "Pressure-5 for properties"}},
    {218, {"Condensation curve type", "No.pressures for props", "No.temperature for props", "Props data source"}},
    {702, {"Plate Number"}},
    {710,
     {"Reynolds Number", "Friction Factor", "Colburn J Factor", "Reynolds Number", "Friction Factor",
      "Colburn J Factor", "Reynolds Number", "Friction Factor", "Colburn J Factor", "Reynolds Number"}},
    {121,
     {"HS nozz nom. pipe size", "HS nozz nom. diameter", "HS nozz outside diameter", "HS nozz inside diameter",
      "HS nozz wall thickness", "HS nozz connection length"}},
    {131,
     {"CS nozz nom. pipe size", "CS nozz nom. diameter", "CS nozz outside diameter", "CS nozz inside diameter",
      "CS nozz wall thickness", "CS nozz connection length"}},
};

}  // namespace

void FillInputValueLabels(ItemLabelSlots& slots) {
  Int slot = 1;
  for (const LineLabels& entry : ItemLabels) {
    slots(entry.line) = slot;
    slot += kSlotsPerLine;
  }
}

FixedText<25> ItemLabel(Int slot) {
  if (slot < 1 || slot > std::ssize(ItemLabels) * kSlotsPerLine) return {};
  return FixedText<25>(ItemLabels[(slot - 1) / kSlotsPerLine].labels[(slot - 1) % kSlotsPerLine]);
}

}  // namespace plate
