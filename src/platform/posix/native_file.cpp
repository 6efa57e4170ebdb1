#include "platform/native_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <iterator>

namespace plate {
namespace {

constexpr mode_t kNewFilePermissions = 0666;

int OpenDescriptor(const std::string& path, FileMode mode) {
  constexpr int kAlways = O_CLOEXEC | O_NONBLOCK;  // Opening a pipe must not wait for its other end.
  // The report folder may be shared: a link planted at a report's name could make it overwrite a file elsewhere.
  if (mode == FileMode::kWrite) return open(path.c_str(), kAlways | O_RDWR | O_CREAT | O_NOFOLLOW, kNewFilePermissions);
  const int existing = open(path.c_str(), kAlways | O_RDONLY);
  if (existing >= 0 || errno != ENOENT || mode == FileMode::kRead) return existing;
  // Another process may be creating the same file, which is no failure. A dangling link is: the file would be made
  // wherever the link points.
  return open(path.c_str(), kAlways | O_RDONLY | O_CREAT | O_NOFOLLOW, kNewFilePermissions);
}

/// Takes a file for writing, unless it is locked or is also known by another name. A second hard link may have been
/// planted to make the report overwrite a file elsewhere, so such a file is left alone, and the report goes to the
/// name with the process id.
bool Claim(int descriptor, const struct stat& status) {
  return status.st_nlink <= 1 && flock(descriptor, LOCK_EX | LOCK_NB) == 0;
}

bool WriteWhole(int descriptor, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t count = write(descriptor, bytes.data(), bytes.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(count));
  }
  return true;
}

}  // namespace

std::unique_ptr<NativeFile> NativeFile::Open(const std::string& path, FileMode mode) {
  const int descriptor = OpenDescriptor(path, mode);
  if (descriptor < 0) return nullptr;
  std::unique_ptr<NativeFile> file(new NativeFile(descriptor));
  if (mode != FileMode::kWrite) {
    // Once open, a pipe is read as fast as its writer sends, to its end.
    const int flags = fcntl(descriptor, F_GETFL);
    if (flags < 0 || fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK) != 0) return nullptr;
    return file;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || !Claim(descriptor, status)) return nullptr;
  return file;
}

NativeFile::~NativeFile() { close(static_cast<int>(handle_)); }

std::optional<std::string> NativeFile::ReadAll() const {
  const int descriptor = static_cast<int>(handle_);
  struct stat status {};
  const bool may_never_end = fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode);
  std::string bytes;
  std::array<char, 16384> buffer;
  while (true) {
    const ssize_t count = read(descriptor, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return bytes;
    bytes.append(buffer.data(), static_cast<std::size_t>(count));
    if (may_never_end && std::ssize(bytes) > kLongestStream) return std::nullopt;
  }
}

// A file that is first emptied and then written is taken for a replacement, and closing it waits for the disk: ten
// times as long as a rating takes. So the text goes over the old one, and the rest of that is cut off.
bool NativeFile::WriteAll(std::string_view text) const {
  const int descriptor = static_cast<int>(handle_);
  const bool written = WriteWhole(descriptor, text);
  return ftruncate(descriptor, written ? static_cast<off_t>(text.size()) : 0) == 0 && written;
}

}  // namespace plate
