/*
 * Builds the 25-character labels by which messages name a property input item, and numbers the
 * label slots of the stream data lines. A name comes from one of two tables or from the caller's
 * fallback, and the stream and component numbers are then written over the blanks left for them.
 * The names and the two column constants depend on each other: moving text within a name moves the
 * place of its number.
 */
#include "services/property_item_labels.h"

#include <array>
#include <optional>
#include <string_view>

#include "base/record_format.h"
#include "data/input/property_lines.h"

namespace plate {
namespace {

using namespace property_line;

// Stands for all items of a line; the item numbers in the table begin at 1.
constexpr Int kAnyItem = 0;
// The column of a number's last digit. In "Str.  Comp.  Mol.wt" columns 5 and 12 are the first
// blanks after the points.
constexpr Int kStreamColumn = 5;
constexpr Int kComponentColumn = 12;

struct ItemName {
  Int line;
  Int item;
  std::string_view name;
};

constexpr auto kItemNames = std::to_array<ItemName>({
    {302, 1, "Str.  Properties data"},
    {302, 2, "Str.  No.of components"},
    {302, 3, "Str.  Phase Indicator"},
    {302, 4, "Str.  Data source"},
    {302, 5, "Str.  Databank code"},
    {302, 6, "Str.  Output code"},
    {303, 1, "Str.  Pressure for Props"},
    {303, 2, "Str.  Flow for heat load"},
    {303, 3, "Str.  Molecular weight"},
    {303, 4, "Str.  Temp.range limit"},
    {303, 5, "Str.  Temp.range limit"},
    {303, 6, "Str.  (VLE method)"},
    {304, 1, "Str.  T-h-x code"},
    {304, 2, "Str.  Pressure dep.flag"},
    {304, 3, "Str.  Property package"},
    {304, 4, "Str.  Stream type"},
    {304, 5, "Str.  Mass/mole composn."},
    {304, 6, "Str.  No.of components"},
    {305, 1, "Str.  "},
    {305, 2, "Str.  "},
    {305, 3, "Str.  "},
    {305, 4, "Str.  "},
    {305, 5, "Str.  "},
    {305, 6, "Str.  "},
    {310, kAnyItem, "Str.  Heat load in Props"},
    {311, kAnyItem, "Str.  Temp.for Liq.Props"},
    {312, kAnyItem, "Str.  Liq.density"},
    {313, kAnyItem, "Str.  Liq.specific heat"},
    {314, kAnyItem, "Str.  Liq.viscosity"},
    {315, kAnyItem, "Str.  Liq.thermal cond."},
    {316, kAnyItem, "Str.  Surface tension"},
    {318, kAnyItem, "Str.  NonNewtonian A"},
    {319, kAnyItem, "Str.  NonNewtonian n"},
    {321, kAnyItem, "Str.  Temperature Point"},
    {322, kAnyItem, "Str.  Specific enthalpy"},
    {323, kAnyItem, "Str.  Quality (vap.frac)"},
    {324, kAnyItem, "Str.  Liq.phase sp.enth."},
    {325, kAnyItem, "Str.  Vap.phase sp.enth."},
    {326, kAnyItem, "Str.  2ndLiq.ph.sp.enth."},
    {327, kAnyItem, "Str.  Lq.phase mol.weight"},
    {328, kAnyItem, "Str.  Vp.phase mol.weight"},
    {329, kAnyItem, "Str.  2ndLiq.ph.mol.wt."},
    {330, kAnyItem, "Str.  2ndLiq.ph.mass frac"},
    {331, kAnyItem, "Str.  Temp.for Vap.Props"},
    {332, kAnyItem, "Str.  Vap.density"},
    {333, kAnyItem, "Str.  Vap.specific heat"},
    {334, kAnyItem, "Str.  Vap.viscosity"},
    {335, kAnyItem, "Str.  Vap.thermal cond."},
    {336, kAnyItem, ""},
    {341, kAnyItem, "Str.  Temp. 2ndLiq.Props"},
    {342, kAnyItem, "Str.  2ndLiq.density"},
    {343, kAnyItem, "Str.  2ndLiq.spec.heat"},
    {344, kAnyItem, "Str.  2ndLiq.viscosity"},
    {345, kAnyItem, "Str.  2ndLiq.therm.cond."},
    {346, kAnyItem, "Str.  2ndLq surf.tension"},
    {350, 2, "Str.  Comp.  Mol.wt"},
    {350, 3, "Str.  Comp.  Crit.temp."},
    {350, 4, "Str.  Comp.  Crit.press."},
    {351, 1, "Str.  Comp.  Mol/mass.fr"},
    {351, 2, "Str.  Comp.  Acent.factor"},
    {351, 3, "Str.  Comp.  DipoleMoment"},
    {351, 4, "Str.  Comp.  Norm.boil.pt"},
    {351, 5, "Str.  Comp.  Liq.mol.vol."},
});

constexpr Array<std::string_view, 3> kPhaseFractionNames = {"Str.  Comp.  Liq.mol.frac", "Str.  Comp.  Vap.mol.frac",
                                                            "Str.  Comp.  Lq2.mol.frac"};

std::optional<std::string_view> FindItemName(Int line, Int item) {
  // Tested before the table, since here the line itself gives the phase and the item plays no
  // part.
  if (IsPhaseFractionLine(line)) return kPhaseFractionNames(Code(PhaseOfFractionLine(line)));
  // Component items come in groups, so the table lists places within a group. The group number
  // goes into the label later, as the component.
  const Int place = IsComponentItemLine(line) ? PlaceOfItem(item) : item;
  for (const ItemName& entry : kItemNames) {
    if (entry.line == line && (entry.item == kAnyItem || entry.item == place)) return entry.name;
  }
  return std::nullopt;
}

/// Writes a number that ends in the column; a second digit takes the place of the point before it.
void PutNumber(PropertyItemLabel& label, Int column, Int number) {
  // Stream 3 turns "Str.  " into "Str.3 " and stream 12 into "Str12 ". There is no room for a
  // third digit.
  if (number <= 9) {
    label.Put(column, FormatRecord("I1", number));
  } else {
    label.Put(column - 1, FormatRecord("I2", number));
  }
}

}  // namespace

void BuildPropertyItemLabels(ItemLabelSlots& slots) {
  constexpr IndexRange kLabelledLines[] = {{302, 305}, {310, 316}, {318, 319}, {321, 336}, {341, 346}};
  Int slot = 1;
  for (const IndexRange& lines : kLabelledLines) {
    for (Int line = lines.first; line <= lines.last; ++line) {
      // With six items to a line, 302 gets slot 1, 303 slot 7 and 310 slot 25; the gaps between
      // the ranges use up no slots.
      slots(line) = slot;
      slot += kItemsPerInputRow;
    }
  }
}

PropertyItemLabel GetPropertyItemLabel(Int stream, Int line, Int item, const PropertyItemLabel& fallback) {
  // The name is copied into the label before the numbers go in, so the table's texts stay
  // unchanged.
  PropertyItemLabel label = FindItemName(line, item).value_or(fallback.view());
  if (IsComponentItemLine(line)) PutNumber(label, kComponentColumn, GroupOfItem(item));
  if (IsPhaseFractionLine(line)) PutNumber(label, kComponentColumn, ComponentOfFractionLine(line));
  PutNumber(label, kStreamColumn, stream);
  return label;
}

}  // namespace plate
