/*
 * Turns a component name or formula into the number that a property bank uses, and fills the
 * interaction matrix for pairs of known components. A name is cut to a five-character key, which
 * is sought among names, formulas and synonyms. Apart from petroleum fractions, a hit is a code
 * from 1 to 40 that selects a table row, and the data source then selects the number. The pair
 * table uses the same codes, so the order of the rows ties the tables together.
 */
#include "propgen/components/built_in_components.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace plate {
namespace {

constexpr std::size_t kKeyLength = 5;
// Counted from zero and exclusive: a key may start at 18 at the latest.
constexpr std::size_t kLastKeyStart = 19;

// Keys are padded with blanks to five characters, since they are compared whole; a shorter one
// would never match.
struct BuiltInComponent {
  std::string_view name_key;
  std::string_view formula_key;
  Int ppds_number;
  Int dippr_number;
};

// In the order of the codes. Stored decks name their components by these keys, the odd ones included.
constexpr std::array<BuiltInComponent, 40> BuiltInComponentNameTable = {{
    {"WATER", "H2O  ", 63, 1921},   // 1 water
    {"AIR  ", "LUFT ", 3, 915},     // 2 air
    {"HYDRO", "H2   ", 38, 902},    // 3 hydrogen
    {"HELIU", "HE   ", 449, 913},   // 4 helium
    {"NITRO", "N2   ", 51, 905},    // 5 nitrogen
    {"OXYGE", "O2   ", 55, 901},    // 6 oxygen
    {"CHLOR", "CL2  ", 154, 918},   // 7 chlorine
    {"ARGON", "AR   ", 362, 914},   // 8 argon
    {"AMMON", "NH3  ", 70, 1911},   // 9 ammonia
    {"HCHLO", "HCL  ", 155, 1904},  // 10 hydrogen chloride
    {"HSULP", "H2S  ", 163, 1922},  // 11 hydrogen sulphide
    {"CMONO", "CO   ", 13, 908},    // 12 carbon monoxide
    {"CDIOX", "CO2  ", 77, 909},    // 13 carbon dioxide
    {"SDIOX", "SO2  ", 228, 910},   // 14 sulphur dioxide
    {"METHA", "CH4  ", 41, 1},      // 15 methane
    {"ETHAN", "C2H6 ", 30, 2},      // 16 ethane
    {"PROPA", "C3H8 ", 57, 3},      // 17 propane
    {"BUTAN", "C4H10", 8, 5},       // 18 butane
    {"ISOBU", "CCH34", 48, 4},      // 19 isobutane
    {"PENTA", "C5H12", 56, 7},      // 20 pentane
    {"HEXAN", "C6H14", 37, 11},     // 21 hexane
    {"HEPTA", "C7H16", 35, 17},     // 22 heptane
    {"OCTAN", "C8H18", 53, 27},     // 23 octane
    {"NONAN", "C9H20", 52, 46},     // 24 nonane
    {"DECAN", "C10H2", 20, 56},     // 25 decane
    {"ETHEN", "C2H4 ", 34, 201},    // 26 ethylene
    {"PROPE", "C3H6 ", 58, 202},    // 27 propylene
    {"BUTEN", "64H8 ", 9, 204},     // 28 butene
    {"BUTAD", "C4H6 ", 7, 303},     // 29 butadiene
    {"CYCLO", "C6H12", 15, 137},    // 30 cyclohexane
    {"BENZE", "C6H6 ", 5, 501},     // 31 benzene
    {"TOLUE", "C7H8 ", 61, 502},    // 32 toluene
    {"METHO", "CH3OH", 146, 1101},  // 33 methanol
    {"ETHOL", "C2H5O", 93, 1102},   // 34 ethanol
    {"ETHGL", "C2H4O", 96, 1201},   // 35 ethylene glycol
    {"R12  ", "CCL2F", 431, 1601},  // 36 refrigerant R12
    {"R13  ", "CCLF3", 433, 1606},  // 37 refrigerant R13
    {"R22  ", "CCLF2", 369, 1604},  // 38 refrigerant R22
    {"R113 ", "C2CL3", 443, 2655},  // 39 refrigerant R113
    {"R114 ", "C2CL4", 435, 1609},  // 40 refrigerant R114
}};

struct Synonym {
  std::string_view key;
  Int code;
};

// Searched after both columns of the main table. H20 is spelt with a zero here, unlike the H2O of
// that table, and both lead to code 1.
constexpr std::array<Synonym, 12> kSynonyms = {{
    {"STEAM", 1},
    {"ETHYL", 26},
    {"PROPY", 27},
    {"BUT-1", 28},
    {"BUTA-", 29},
    {"C-HEX", 30},
    {"H20  ", 1},
    {"MEOH ", 33},
    {"ALCOH", 34},
    {"ETOH ", 34},
    {"GLYCO", 35},
    {"PETRO", kPetroleumFractionCode},
}};

struct InteractionPair {
  Int lower_code;
  Int higher_code;
  double k;
};

// The lower code must stand first in a row, or the search misses it. A pair listed with 0.000,
// such as 17 and 18, still overwrites the matrix entry, while an absent pair leaves it alone.
constexpr std::array<InteractionPair, 87> BuiltInInteractionPairs = {{
    {3, 5, 0.079},    {3, 12, 0.091},  {3, 15, -0.030},  {3, 16, -0.173},  {3, 13, -0.343},  {5, 12, 0.011},
    {5, 8, -0.002},   {5, 6, -0.014},  {5, 15, 0.028},   {5, 26, 0.067},   {5, 16, 0.032},   {5, 13, -0.025},
    {5, 27, 0.063},   {5, 17, 0.085},  {5, 9, 0.226},    {5, 21, 0.151},   {5, 11, 0.177},   {12, 15, 0.024},
    {11, 12, 0.062},  {6, 8, 0.016},   {8, 15, 0.039},   {8, 9, 0.334},    {15, 26, 0.021},  {15, 16, -0.004},
    {13, 15, 0.101},  {15, 17, 0.012}, {15, 19, 0.028},  {15, 18, 0.023},  {15, 20, 0.025},  {15, 21, 0.036},
    {15, 30, 0.035},  {15, 22, 0.034}, {15, 23, 0.047},  {15, 24, 0.048},  {15, 25, 0.040},  {16, 26, 0.007},
    {18, 26, 0.102},  {26, 31, 0.027}, {22, 26, 0.017},  {16, 27, 0.002},  {16, 17, -0.003}, {16, 19, -0.009},
    {16, 18, 0.007},  {16, 20, 0.007}, {16, 21, -0.044}, {16, 31, 0.028},  {16, 30, 0.014},  {16, 22, 0.004},
    {16, 23, 0.017},  {16, 25, 0.015}, {11, 13, 0.098},  {13, 17, 0.128},  {13, 19, 0.144},  {13, 18, 0.145},
    {13, 20, 0.128},  {13, 21, 0.117}, {13, 31, 0.077},  {13, 30, 0.130},  {13, 25, 0.129},  {13, 36, 0.049},
    {13, 33, 0.017},  {1, 13, -0.030}, {11, 19, 0.053},  {17, 27, 0.003},  {19, 27, -0.013}, {27, 28, -0.005},
    {17, 19, -0.009}, {17, 18, 0.000}, {17, 20, 0.025},  {17, 21, -0.004}, {17, 31, 0.020},  {17, 22, 0.006},
    {17, 25, 0.000},  {1, 9, -0.274},  {1, 33, -0.090},  {18, 19, -0.001}, {18, 20, 0.020},  {18, 21, -0.012},
    {18, 22, 0.001},  {20, 31, 0.021}, {20, 30, 0.001},  {20, 22, 0.005},  {21, 31, 0.011},  {21, 30, -0.006},
    {21, 22, -0.001}, {22, 31, 0.002}, {23, 31, 0.004},
}};

// The code is the row's position counted from 1, so a row inserted in the middle would shift the
// codes that the synonyms and pairs refer to.
Int CodeInColumn(std::string_view BuiltInComponent::*column, std::string_view key) {
  Int code = 0;
  for (const BuiltInComponent& component : BuiltInComponentNameTable) {
    ++code;
    if (component.*column == key) return code;
  }
  return 0;
}

// The first hit decides: names come before formulas, and formulas before synonyms.
Int CodeOfKey(std::string_view key) {
  if (const Int code = CodeInColumn(&BuiltInComponent::name_key, key); code != 0) return code;
  if (const Int code = CodeInColumn(&BuiltInComponent::formula_key, key); code != 0) return code;
  for (const Synonym& synonym : kSynonyms) {
    if (synonym.key == key) return synonym.code;
  }
  return 0;
}

Int CodeOfName(std::string_view name) {
  const std::size_t start = name.find_first_not_of(' ');
  // A blank or empty name gives npos, which also exceeds the limit, so the copy below never gets a
  // start beyond the end, for which it would throw.
  if (start >= kLastKeyStart) return 0;
  std::array<char, kKeyLength> key;
  // Blanks go in first because the copy writes just the characters that exist: AR is padded to the
  // formula key of code 8. PROPANE is cut to PROPA, code 17.
  key.fill(' ');
  name.copy(key.data(), key.size(), start);
  return CodeOfKey({key.data(), key.size()});
}

// The table is keyed by 100 x the lower code + the higher; the bank-code check keeps codes of data source 3 within 1 to
// 40, where matching both codes is matching that key.
const InteractionPair* FindInteractionPair(const ComponentSlot& one, const ComponentSlot& other) {
  // Numbers from other banks can coincide with these codes: 3 and 5 are air and benzene by PPDS
  // number, but hydrogen and nitrogen here.
  if (one.DataSourceCode != DataSource::kComponents || other.DataSourceCode != DataSource::kComponents) return nullptr;
  const Int lower = std::min(one.ComponentBankCode, other.ComponentBankCode);
  const Int higher = std::max(one.ComponentBankCode, other.ComponentBankCode);
  for (const InteractionPair& pair : BuiltInInteractionPairs) {
    if (pair.lower_code == lower && pair.higher_code == higher) return &pair;
  }
  return nullptr;
}

}  // namespace

Int LookUpBuiltInComponentCode(DataSource source, std::string_view name) {
  const Int code = CodeOfName(name);
  if (code == 0) return 0;
  // This code has no row, so it must be dealt with before the table access, where at() would
  // throw.
  if (code == kPetroleumFractionCode) return source == DataSource::kPpds ? code : 0;
  const BuiltInComponent& component = BuiltInComponentNameTable.at(static_cast<std::size_t>(code - 1));
  switch (source) {
    // STEAM has code 1, so it gives 1 here, 63 for the next two sources and 1921 for DIPPR.
    case DataSource::kComponents:
      return code;
    case DataSource::kPpds:
    case DataSource::kNel40Component:
      return component.ppds_number;
    case DataSource::kDippr:
      return component.dippr_number;
    default:
      return 0;
  }
}

// The data source and bank code of the slots must be set beforehand, as they decide the match. An
// empty range changes nothing.
void SetBuiltInInteractionParameters(IndexRange slots, PropertyPackageTables& tables) {
  for (Int i = slots.first; i <= slots.last; ++i) {
    for (Int j = i + 1; j <= slots.last; ++j) {
      if (const InteractionPair* pair = FindInteractionPair(tables.component(i), tables.component(j))) {
        // Both halves are written to keep the pair symmetric; j starts above i, so the diagonal is
        // not touched.
        tables.InteractionMatrix(i, j) = pair->k;
        tables.InteractionMatrix(j, i) = pair->k;
      }
    }
  }
}

}  // namespace plate
