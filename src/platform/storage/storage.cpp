/*
 * Keeps named byte streams in memory. The map and the streams opened on a name share one byte
 * vector, while each stream has its own position, so bytes written through one can be read through
 * another. Creating a name again puts a fresh vector in the map; streams opened earlier keep the
 * old one alive and no longer share the name's bytes.
 */
#include "platform/storage/storage.h"

#include <algorithm>
#include <utility>

namespace plate {
namespace {

class MemoryStream final : public StorageStream {
 public:
  explicit MemoryStream(std::shared_ptr<MemoryStorage::Bytes> bytes) : bytes_(std::move(bytes)) {}

  bool Read(std::span<std::uint8_t> buffer) override {
    // A short read still delivers what is left: asked for 24 bytes with 10 left, it copies 10,
    // moves to the end and returns false.
    const std::size_t count = std::min(buffer.size(), Remaining());
    if (count > 0) std::copy_n(bytes_->data() + position_, count, buffer.data());
    position_ += count;
    return count == buffer.size();
  }

  bool Write(std::span<const std::uint8_t> bytes) override {
    // Grows the vector only when the write passes its end: 4 bytes at position 8 of 10 make it 12
    // long, while a write in the middle keeps the tail.
    bytes_->resize(std::max(bytes_->size(), position_ + bytes.size()));
    std::copy(bytes.begin(), bytes.end(), bytes_->data() + position_);
    position_ += bytes.size();
    return true;
  }

  bool Rewind() override {
    position_ = 0;
    return true;
  }

  bool Commit() override { return true; }

  // Contents lets a caller shrink the bytes below the position; without the cap the unsigned
  // difference would wrap.
  std::size_t Remaining() const override { return bytes_->size() - std::min(position_, bytes_->size()); }

 private:
  std::shared_ptr<MemoryStorage::Bytes> bytes_;
  std::size_t position_ = 0;
};

}  // namespace

std::unique_ptr<StorageStream> MemoryStorage::OpenStream(const std::u16string& name, std::int32_t /*mode*/) {
  const auto found = streams_.find(name);
  if (found == streams_.end()) return nullptr;
  return std::make_unique<MemoryStream>(found->second);
}

std::unique_ptr<StorageStream> MemoryStorage::CreateStream(const std::u16string& name, std::int32_t mode) {
  streams_[name] = std::make_shared<Bytes>();
  return OpenStream(name, mode);
}

MemoryStorage::Bytes* MemoryStorage::Contents(const std::u16string& name) {
  const auto found = streams_.find(name);
  return found == streams_.end() ? nullptr : found->second.get();
}

}  // namespace plate
