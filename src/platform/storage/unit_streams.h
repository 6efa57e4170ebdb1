#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/storage/storage.h"
#include "platform/storage/variant.h"

namespace plate {

/// Numbered units kept as streams of an attached storage, one value to a record.
///
/// A record is little-endian: a 16-bit type tag, six reserved bytes and 16 bytes of value. A text follows that as a
/// 32-bit count and its UTF-16 characters.
class UnitStreams {
 public:
  using Unit = std::int32_t;

  /// Keeps the storage. Without `copy_values` every record is written empty.
  void AttachUnitStorage(std::shared_ptr<Storage> storage, bool copy_values);
  /// Lets go of the storage; streams that are open stay so.
  void DetachUnitStorage() { storage_.reset(); }
  /// Whether units are kept in a storage instead of in files.
  bool IsUnitStorageAttached() const { return storage_ != nullptr; }

  /// Connects the unit to the existing stream that is named by the file name's extension.
  bool OpenUnitStream(Unit unit, std::string_view file_name, std::int32_t mode);
  /// Connects the unit to a new stream of that name.
  bool CreateUnitStream(Unit unit, std::string_view file_name, std::int32_t mode);
  /// Commits and disconnects the unit's stream.
  void CloseUnitStream(Unit unit);
  /// The unit's stream; null when it has none.
  StorageStream* FindUnitStream(Unit unit) const;

  /// The next record; nothing when it is cut short or of an unknown type.
  std::optional<Variant> ReadVariantRecord(Unit unit);
  /// Appends a record; a value that is not a scalar goes as its text.
  bool WriteVariantRecord(Unit unit, const Variant& value);

  /// The next record as text, cut or blank-padded to the buffer, which is left blank on failure.
  bool ReadUnitString(Unit unit, std::span<char> buffer);
  /// The next record as a real.
  std::optional<double> ReadUnitDouble(Unit unit);
  /// The next record as an integer.
  std::optional<std::int32_t> ReadUnitInteger(Unit unit);
  /// Writes a text record.
  bool WriteUnitString(Unit unit, std::string_view text) { return WriteVariantRecord(unit, Variant::FromText(text)); }
  /// Writes a real record.
  bool WriteUnitDouble(Unit unit, double value) { return WriteVariantRecord(unit, Variant::FromDouble(value)); }
  /// Writes an integer record.
  bool WriteUnitInteger(Unit unit, std::int32_t value) { return WriteVariantRecord(unit, Variant::FromInteger(value)); }

  /// Commits the unit's stream.
  bool FlushUnitStream(Unit unit);
  /// Goes back to the first record.
  bool RewindUnitStream(Unit unit);
  /// Always fails: records have no fixed length.
  static bool BackspaceUnitStream(Unit /*unit*/) { return false; }
  /// True unless the unit has a stream with bytes left to read.
  bool IsUnitStreamAtEnd(Unit unit) const;

 private:
  using Connector = std::unique_ptr<StorageStream> (Storage::*)(const std::u16string&, std::int32_t);
  bool Connect(Unit unit, std::string_view file_name, std::int32_t mode, Connector connector);

  std::shared_ptr<Storage> storage_;
  bool copy_values_ = false;
  std::map<Unit, std::unique_ptr<StorageStream>> streams_;
};

}  // namespace plate
