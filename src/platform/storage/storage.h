#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace plate {

/// A named sequence of bytes in a `Storage`, with a position.
class StorageStream {
 public:
  virtual ~StorageStream() = default;
  /// Fills the buffer from the position on; false when the stream holds fewer bytes.
  virtual bool Read(std::span<std::uint8_t> buffer) = 0;
  /// Writes the bytes at the position.
  virtual bool Write(std::span<const std::uint8_t> bytes) = 0;
  /// Moves the position to the start.
  virtual bool Rewind() = 0;
  /// Makes what was written permanent.
  virtual bool Commit() = 0;
  /// Bytes between the position and the end.
  virtual std::size_t Remaining() const = 0;
};

/// A container of named streams, which can stand in for the files of a run.
class Storage {
 public:
  virtual ~Storage() = default;
  /// An existing stream, positioned at its start; null when there is none. The mode is the storage's to interpret.
  virtual std::unique_ptr<StorageStream> OpenStream(const std::u16string& name, std::int32_t mode) = 0;
  /// A new, empty stream; null on failure.
  virtual std::unique_ptr<StorageStream> CreateStream(const std::u16string& name, std::int32_t mode) = 0;
};

/// A storage held in memory. It ignores the mode, and creating a stream replaces one of the same name.
class MemoryStorage final : public Storage {
 public:
  using Bytes = std::vector<std::uint8_t>;

  std::unique_ptr<StorageStream> OpenStream(const std::u16string& name, std::int32_t mode) override;
  std::unique_ptr<StorageStream> CreateStream(const std::u16string& name, std::int32_t mode) override;

  /// The bytes of a stream; null when there is none.
  Bytes* Contents(const std::u16string& name);

 private:
  std::map<std::u16string, std::shared_ptr<Bytes>> streams_;
};

}  // namespace plate
