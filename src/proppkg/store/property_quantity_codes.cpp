#include "proppkg/store/property_quantity_codes.h"

#include <array>

namespace plate {
namespace {

constexpr std::array<Int, 40> kColumnCodes = {
    1, 8, 0,  3, 4, 5, 6, 7, 0, 8,   // the liquid table and line 317
    1, 8, 0,  3, 4, 5, 6, 0, 0, 24,  // the vapour table and line 337
    1, 8, 10, 8, 0, 0, 0, 0, 0, 0,   // the T-h-x curve, line 320 and the power law
    1, 8, 0,  3, 4, 5, 6, 7, 0, 8,   // the second liquid and line 347
};

constexpr std::array<Int, 26> kHeaderCodes = {
    0,  0, 0, 0, 0, 0,  // line 302
    8,  9, 0, 1, 1, 0,  // line 303
    0,  0, 0, 0, 0, 0,  // line 304
    0,  0, 0, 0, 0, 0,  // line 305
    24, 1,              // line 306
};

constexpr std::array<Int, 6> kComponentItemCodes = {0, 0, 1, 8, 0, 0};

template <std::size_t N>
Int Lookup(const std::array<Int, N>& codes, Int index) {
  return index >= 1 && index <= Int{N} ? codes[static_cast<std::size_t>(index - 1)] : kNoSuchEntry;
}

}  // namespace

Int GetPropertyQuantityCode(PropertyTableKind kind, Int index) {
  switch (kind) {
    case PropertyTableKind::kColumn:
      return Lookup(kColumnCodes, index);
    case PropertyTableKind::kHeader:
      return Lookup(kHeaderCodes, index);
    case PropertyTableKind::kComponentItem:
      return Lookup(kComponentItemCodes, index);
  }
  return kNoSuchEntry;
}

}  // namespace plate
