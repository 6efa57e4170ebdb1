#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace plate {

enum class FileMode {
  kRead,          ///< An existing file, which is never changed.
  kReadOrCreate,  ///< The same, but a missing file is created empty.
  kWrite,         ///< Created if need be, and locked while it is open. A link or a locked file is refused untouched.
};

/// An open regular file of the operating system.
class NativeFile {
 public:
  /// Null when the file cannot be opened in this mode.
  static std::unique_ptr<NativeFile> Open(const std::string& path, FileMode mode);

  NativeFile(const NativeFile&) = delete;
  NativeFile& operator=(const NativeFile&) = delete;
  ~NativeFile();

  /// The file's bytes, as far as they can be read.
  std::string ReadAll() const;

  /// Replaces the contents of a file, once, ending lines as the system does. False when not all could be written.
  bool WriteAll(std::string_view text) const;

 private:
  explicit NativeFile(std::intptr_t handle) : handle_(handle) {}

  std::intptr_t handle_;
};

}  // namespace plate
