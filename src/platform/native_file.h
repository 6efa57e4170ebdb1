#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace plate {

enum class FileMode {
  kRead,          ///< An existing file of any kind, a pipe or a device included, which is never changed.
  kReadOrCreate,  ///< The same, but a missing file is created empty.
  kWrite,         ///< A regular file, created if need be and locked while it is open. A link, a file that has another
                  ///< name too or a locked file is refused untouched.
};

/// A device such as /dev/zero can send without end, so a file that is not a regular one is read up to this many
/// bytes, far more than any input deck holds.
inline constexpr std::int64_t kLongestStream = std::int64_t{64} << 20;

/// An open file of the operating system.
class NativeFile {
 public:
  /// Null when the file cannot be opened in this mode.
  static std::unique_ptr<NativeFile> Open(const std::string& path, FileMode mode);

  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;
  ~NativeFile();

  /// The file's bytes, as far as they can be read; none when a file that is not a regular one sends more than
  /// kLongestStream bytes, which would otherwise keep the reader going for ever.
  std::optional<std::string> ReadAll() const;

  /// Replaces the contents of a file, once, ending lines as the system does. False when not all could be written.
  bool WriteAll(std::string_view text) const;

 private:
  explicit NativeFile(std::intptr_t handle) : handle_(handle) {}

  std::intptr_t handle_;
};

}  // namespace plate
