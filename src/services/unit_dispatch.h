// Unit operations that go to the streams of a storage when one is attached, and to files otherwise.
#pragma once

#include <span>
#include <string_view>

#include "base/numeric.h"
#include "base/record_files.h"
#include "platform/storage/unit_streams.h"

namespace plate {

/// The two places where the records of a unit may live.
struct UnitRecords {
  UnitStreams& streams;
  RecordFiles& files;
};

/// Connects the unit to an existing stream, or to a file that is created when missing. The mode is the storage's.
bool DispatchOpenUnit(const UnitRecords& units, Int unit, std::string_view name, Int mode);

/// Connects the unit to a new stream; fails without a storage.
bool DispatchCreateUnit(const UnitRecords& units, Int unit, std::string_view name, Int mode);

/// Writes a text record to the unit's stream; fails without a storage.
bool DispatchWriteUnitString(const UnitRecords& units, Int unit, std::string_view text);

/// Reads the next record, cut or blank-padded to the buffer. False at the end and when the read fails.
bool DispatchReadUnitString(const UnitRecords& units, Int unit, std::span<char> buffer);

/// Disconnects the unit.
void DispatchCloseUnit(const UnitRecords& units, Int unit);

/// Commits the unit's stream; fails without a storage.
bool DispatchFlushUnit(const UnitRecords& units, Int unit);

/// Goes back to the unit's first record.
void DispatchRewindUnit(const UnitRecords& units, Int unit);

/// Goes back one record of a file; a stream cannot, and gives false.
bool DispatchBackspaceUnit(const UnitRecords& units, Int unit);

}  // namespace plate
