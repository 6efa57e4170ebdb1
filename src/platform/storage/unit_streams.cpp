/*
 * Stores values as tagged binary records in streams of an attached storage, one stream to a unit
 * number. Opening and creating both go through Connect, which turns the file name into a stream
 * name and enters the stream in the map where the later calls look it up. Typed reads and writes
 * pass through ReadVariantRecord and WriteVariantRecord, and Variant does the conversions. A
 * storage must be attached before a unit is connected, but a connected unit no longer needs it.
 */
#include "platform/storage/unit_streams.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>
#include <vector>

namespace plate {
namespace {

constexpr std::size_t kFixedPartSize = 24;
constexpr std::size_t kTagSize = 2;
constexpr std::size_t kValueOffset = 8;
constexpr std::size_t kScalarSize = 8;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kCharacterSize = 2;
constexpr std::size_t kMaxStreamNameLength = 255;

std::uint64_t FromLittleEndian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  // Goes from the last byte to the first, so the bytes 34 12 give 0x12 and then 0x1234.
  for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte) value = value << 8 | *byte;
  return value;
}

void AppendLittleEndian(std::vector<std::uint8_t>& bytes, std::uint64_t value, std::size_t size) {
  for (std::size_t i = 0; i < size; ++i, value >>= 8) bytes.push_back(static_cast<std::uint8_t>(value));
}

// Takes what follows the first dot: "run.a.b" gives "a.b", while "run" and "run." both give "run".
// A lone "." gives an empty name, which Connect refuses.
std::string_view StreamName(std::string_view file_name) {
  const auto dot = file_name.find('.');
  if (dot == std::string_view::npos) return file_name;
  return dot + 1 < file_name.size() ? file_name.substr(dot + 1) : file_name.substr(0, dot);
}

std::optional<std::u16string> ReadCountedText(StorageStream& stream) {
  std::array<std::uint8_t, kCountSize> count_bytes{};
  if (!stream.Read(count_bytes)) return std::nullopt;
  // The count is taken as unsigned: a count with its top bit set is not a short text but a damaged record, whose
  // read fails below like that of any count beyond the stream's end, rather than passing as an empty text.
  const std::uint64_t count = FromLittleEndian(count_bytes);
  // The division rounds down to whole characters: with 7 bytes left, a count of 3 passes and 4
  // does not.
  if (count > stream.Remaining() / kCharacterSize) {
    // A count beyond what the stream still holds is not taken at its word, which could ask for gigabytes; the read
    // takes in what there is, as a short read of the whole count would, and leaves the stream at its end.
    std::vector<std::uint8_t> rest(stream.Remaining());
    stream.Read(rest);
    return std::nullopt;
  }

  std::vector<std::uint8_t> bytes(count * kCharacterSize);
  if (!stream.Read(bytes)) return std::nullopt;
  std::u16string text;
  for (std::size_t i = 0; i < bytes.size(); i += kCharacterSize) {
    text += static_cast<char16_t>(FromLittleEndian(std::span(bytes).subspan(i, kCharacterSize)));
  }
  return text;
}

std::vector<std::uint8_t> EncodeRecord(const Variant& value) {
  const bool scalar = IsScalarType(value.type);
  std::vector<std::uint8_t> bytes;
  // The tag fills bytes 0 and 1, zeros fill 2 to 7, a scalar takes 8 to 15, and the second resize
  // adds zeros up to 24. The text "AB" then adds a 4-byte count and 4 bytes of characters, 32 in
  // all.
  AppendLittleEndian(bytes, static_cast<std::uint16_t>(scalar ? value.type : VariantType::VT_BSTR), kTagSize);
  bytes.resize(kValueOffset);
  if (scalar) AppendLittleEndian(bytes, value.bits, kScalarSize);
  bytes.resize(kFixedPartSize);
  if (scalar) return bytes;

  AppendLittleEndian(bytes, value.text.size(), kCountSize);
  for (const char16_t character : value.text) AppendLittleEndian(bytes, character, kCharacterSize);
  return bytes;
}

}  // namespace

void UnitStreams::AttachUnitStorage(std::shared_ptr<Storage> storage, bool copy_values) {
  storage_ = std::move(storage);
  copy_values_ = copy_values;
}

bool UnitStreams::Connect(Unit unit, std::string_view file_name, std::int32_t mode, Connector connector) {
  if (file_name.empty()) return false;
  // The unit's old stream is dropped, without a commit, before the new one is tried, so a failed
  // attempt leaves the unit unconnected. Only an empty file name returns earlier and keeps the old
  // stream.
  streams_.erase(unit);
  const std::string_view name = StreamName(file_name);
  if (!storage_ || name.empty() || name.size() > kMaxStreamNameLength) return false;
  // The connector points to a virtual method of Storage, so the call reaches the override of the
  // attached storage.
  std::unique_ptr<StorageStream> stream = ((*storage_).*connector)(WidenText(name), mode);
  if (!stream) return false;
  streams_.emplace(unit, std::move(stream));
  return true;
}

bool UnitStreams::OpenUnitStream(Unit unit, std::string_view file_name, std::int32_t mode) {
  return Connect(unit, file_name, mode, &Storage::OpenStream);
}

bool UnitStreams::CreateUnitStream(Unit unit, std::string_view file_name, std::int32_t mode) {
  return Connect(unit, file_name, mode, &Storage::CreateStream);
}

void UnitStreams::CloseUnitStream(Unit unit) {
  // The outcome of the commit is not passed on: the unit is disconnected even when it fails.
  FlushUnitStream(unit);
  streams_.erase(unit);
}

StorageStream* UnitStreams::FindUnitStream(Unit unit) const {
  const auto found = streams_.find(unit);
  return found == streams_.end() ? nullptr : found->second.get();
}

std::optional<Variant> UnitStreams::ReadVariantRecord(Unit unit) {
  StorageStream* stream = FindUnitStream(unit);
  std::array<std::uint8_t, kFixedPartSize> fixed{};
  if (stream == nullptr || !stream->Read(fixed)) return std::nullopt;

  const auto type = static_cast<VariantType>(FromLittleEndian(std::span(fixed).first(kTagSize)));
  if (IsScalarType(type))
    return Variant{type, FromLittleEndian(std::span(fixed).subspan(kValueOffset, kScalarSize)), {}};
  // An unknown tag is refused after its 24 bytes have been consumed, so the next read starts
  // behind them.
  if (type != VariantType::VT_BSTR) return std::nullopt;
  std::optional<std::u16string> text = ReadCountedText(*stream);
  if (!text) return std::nullopt;
  return Variant{type, 0, std::move(*text)};
}

bool UnitStreams::WriteVariantRecord(Unit unit, const Variant& value) {
  StorageStream* stream = FindUnitStream(unit);
  // The count field has 32 bits; a longer text would be written with a truncated count.
  if (stream == nullptr || value.text.size() > std::numeric_limits<std::uint32_t>::max()) return false;
  // A default Variant has tag 0 and no bits, so its record is 24 zero bytes, which read back as 0
  // or as an empty text.
  return stream->Write(copy_values_ ? EncodeRecord(value) : EncodeRecord(Variant{}));
}

bool UnitStreams::ReadUnitString(Unit unit, std::span<char> buffer) {
  // Blanking first serves both as padding for a short text and as the result of a failed read.
  std::fill(buffer.begin(), buffer.end(), ' ');
  const std::optional<Variant> record = ReadVariantRecord(unit);
  const std::optional<std::string> text = record ? record->ToText() : std::nullopt;
  if (!text) return false;
  std::copy_n(text->begin(), std::min(text->size(), buffer.size()), buffer.begin());
  return true;
}

std::optional<double> UnitStreams::ReadUnitDouble(Unit unit) {
  // The record is used up even when its value does not convert, so trying again as another type
  // reads the following record.
  const std::optional<Variant> record = ReadVariantRecord(unit);
  return record ? record->ToDouble() : std::nullopt;
}

std::optional<std::int32_t> UnitStreams::ReadUnitInteger(Unit unit) {
  const std::optional<Variant> record = ReadVariantRecord(unit);
  return record ? record->ToInteger() : std::nullopt;
}

bool UnitStreams::FlushUnitStream(Unit unit) {
  StorageStream* stream = FindUnitStream(unit);
  return stream != nullptr && stream->Commit();
}

bool UnitStreams::RewindUnitStream(Unit unit) {
  StorageStream* stream = FindUnitStream(unit);
  return stream != nullptr && stream->Rewind();
}

bool UnitStreams::IsUnitStreamAtEnd(Unit unit) const {
  const StorageStream* stream = FindUnitStream(unit);
  return stream == nullptr || stream->Remaining() == 0;
}

}  // namespace plate
