/*
 * Values pass between unit systems by way of internal SI, as value * factor, plus an offset for
 * temperatures alone. A separate table tells which quantity each item of an input line holds, so
 * that a caller can look up the code first and then convert with it.
 */
#include "services/units.h"

#include <algorithm>
#include <array>

namespace plate {
namespace {

// The table holds this code too, so a caller cannot tell an unlisted line from an item marked with
// it.
constexpr Int kNoEntry = -9;

/// The quantity codes of the six items of an input line.
struct LineQuantities {
  // The search is linear and takes the first match, so rows need no order but a repeated line
  // number would be ignored.
  Int line;
  std::array<Int, 6> codes;
};

// clang-format off
constexpr LineQuantities kLineQuantities[] = {
    { 10, {-2, -2, -2, -2, -2, -2}},
    { 20, {-2, -2, -2, -2,  0, -2}},
    { 21, {20, -2, -2, 12,  0, -8}},
    {102, {12, 12, 12, 12, 12, 12}},
    {103, {13, -1, 16, 16, 12, 12}},
    {104, {-2,  0, -1, -2, -2, -2}},
    {105, { 6, 12, 12, 12, 12, 12}},
    {111, {-1, -1, -1, -1, -1, -9}},
    {112, {-1, -1, -1, -1, -1, -1}},
    {121, {-2, -9, 12, -2, 12, -2}},
    {122, { 0,  0, 12, -2, -9, -9}},
    {131, {-2, -9, 12, -2, 12, -2}},
    {132, { 0, 12, 12, -2, -9, -9}},
    {133, {12, 12, 13, 12, 12, -9}},
    {202, {-2, 11,  0,  0, -2, -9}},
    {204, { 1,  1,  8,  8, 19, -9}},
    {205, {10, -2, -9, -9, -9, -9}},
    {206, {18, 18, 18,  0,  0,  0}},
    {207, {20,  0, 17, 17,  0,  8}},
    {208, { 1, -9, -9, -9, -9, -9}},
    {210, {-2, -2, -2, -2, -2, -2}},
    {211, {20,  0, -4, -2, -4,  2}},
    {212, { 9,  9, -9, -9, -9, -9}},
    {213, {-2, -2, -2, -2, -2, -8}},
    {214, {12,  6,  0,  2,  0, -8}},
    {215, {-9,  0,  0, -9, -9, -8}},
    {216, { 8,  8,  8,  8,  8, -8}},
    {217, {-2, -2, -2, -2, -2, -8}},
    {218, {-2, -1, -1, -9, -9, -8}},
    {219, {-2, -2, -2, -2, -2, -8}},
    {702, {-2, -2, -2, -9, -9, -9}},
    {710, { 0,  0,  0,  0,  0,  0}},
};
// clang-format on

}  // namespace

// With a factor of 5/9 and an offset of 255.37, 212 becomes 117.78 + 255.37 = 373.15.
double ToInternalUnits(Quantity quantity, UnitSystemCode system, double value) {
  const double scaled = value * UnitFactor(system, quantity);
  return quantity == Quantity::kTemperature ? scaled + TemperatureOffset(system) : scaled;
}

double FromInternalUnits(Quantity quantity, UnitSystemCode system, double value) {
  const double offset = quantity == Quantity::kTemperature ? TemperatureOffset(system) : 0.0;
  return (value - offset) / UnitFactor(system, quantity);
}

double ConvertUnits(Quantity quantity, UnitSystemCode from, UnitSystemCode to, double value) {
  // Folded systems are compared so that two codes for the same units return the value bit for bit,
  // without rounding.
  if (!HasUnit(quantity) || !IsValueGiven(value) || FoldUnitSystem(from) == FoldUnitSystem(to)) return value;
  const double factor = UnitFactor(to, quantity);
  const double scaled = ToInternalUnits(quantity, from, value) / factor;
  // The internal offset is divided by the target factor because the value has already been divided
  // by it.
  return quantity == Quantity::kTemperature ? scaled - TemperatureOffset(to) / factor : scaled;
}

Quantity GetInputItemQuantityCode(Int line, Int item) {
  const auto* entry = std::ranges::find(kLineQuantities, line, &LineQuantities::line);
  const bool listed = entry != std::end(kLineQuantities) && item >= 1 && item <= std::ssize(entry->codes);
  return static_cast<Quantity>(listed ? entry->codes[item - 1] : kNoEntry);
}

}  // namespace plate
