/*
 * Each operation asks anew whether a storage is attached and then goes to that storage's streams
 * or to the plain files. Unit numbers carry over between the two sides but open connections do
 * not, so the storage must stay attached or detached from the opening of a unit to its closing.
 * Creating, writing and flushing have no counterpart among the files and give false there.
 */
#include "services/unit_dispatch.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/fixed_text.h"

namespace plate {
namespace {

// Streams take 32-bit numbers; a value beyond that range wraps to its low bits.
std::int32_t Low32(Int value) { return static_cast<std::int32_t>(value); }

// Trailing blanks of a padded name would otherwise become part of the file name. The caller's mode
// has no effect on this path.
bool OpenUnitFile(RecordFiles& files, Int unit, std::string_view name) {
  return files.Open(unit, std::string(TrimRight(name)), FileMode::kReadOrCreate);
}

// The resize both cuts and pads: for a buffer of five, "AB" becomes "AB" with three blanks and
// "ABCDEFG" becomes "ABCDE". On false the buffer keeps its old content.
bool ReadUnitLine(RecordFiles& files, Int unit, std::span<char> buffer) {
  std::optional<std::string> record = files.ReadLine(unit);
  if (!record) return false;
  record->resize(buffer.size(), ' ');
  std::copy(record->begin(), record->end(), buffer.begin());
  return true;
}

}  // namespace

bool DispatchOpenUnit(const UnitRecords& units, Int unit, std::string_view name, Int mode) {
  if (!units.streams.IsUnitStorageAttached()) return OpenUnitFile(units.files, unit, name);
  return units.streams.OpenUnitStream(Low32(unit), TrimRight(name), Low32(mode));
}

bool DispatchCreateUnit(const UnitRecords& units, Int unit, std::string_view name, Int mode) {
  return units.streams.IsUnitStorageAttached() &&
         units.streams.CreateUnitStream(Low32(unit), TrimRight(name), Low32(mode));
}

bool DispatchWriteUnitString(const UnitRecords& units, Int unit, std::string_view text) {
  return units.streams.IsUnitStorageAttached() && units.streams.WriteUnitString(Low32(unit), text);
}

bool DispatchReadUnitString(const UnitRecords& units, Int unit, std::span<char> buffer) {
  if (!units.streams.IsUnitStorageAttached()) return ReadUnitLine(units.files, unit, buffer);
  return units.streams.ReadUnitString(Low32(unit), buffer);
}

void DispatchCloseUnit(const UnitRecords& units, Int unit) {
  if (units.streams.IsUnitStorageAttached()) {
    units.streams.CloseUnitStream(Low32(unit));
  } else {
    units.files.Close(unit);
  }
}

bool DispatchFlushUnit(const UnitRecords& units, Int unit) {
  return units.streams.IsUnitStorageAttached() && units.streams.FlushUnitStream(Low32(unit));
}

void DispatchRewindUnit(const UnitRecords& units, Int unit) {
  if (units.streams.IsUnitStorageAttached()) {
    units.streams.RewindUnitStream(Low32(unit));
  } else {
    units.files.Rewind(unit);
  }
}

bool DispatchBackspaceUnit(const UnitRecords& units, Int unit) {
  if (units.streams.IsUnitStorageAttached()) return UnitStreams::BackspaceUnitStream(Low32(unit));
  // No result is taken from the file, so true says only that the step was asked for.
  units.files.Backspace(unit);
  return true;
}

}  // namespace plate
