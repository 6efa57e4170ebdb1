#include "platform/native_file.h"

#include <windows.h>

#include <algorithm>
#include <array>

namespace plate {
namespace {

HANDLE AsHandle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

HANDLE OpenHandle(const std::string& path, FileMode mode) {
  if (mode == FileMode::kWrite) {
    // Sharing only for reading is the lock.
    return CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                       FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  }
  return CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                     mode == FileMode::kRead ? OPEN_EXISTING : OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
}

/// Empties a file only once it is known to be no link. A second hard link or a reparse point may have been planted to
/// make the report overwrite a file elsewhere, so such a file is left alone, and the report goes to the name with the
/// process id.
bool ClaimAndEmpty(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION information{};
  return GetFileInformationByHandle(handle, &information) && information.nNumberOfLinks <= 1 &&
         (information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) == 0 && SetEndOfFile(handle);
}

std::string WithCarriageReturns(std::string_view text) {
  std::string bytes;
  for (const char character : text) {
    if (character == '\n') bytes.push_back('\r');
    bytes.push_back(character);
  }
  return bytes;
}

}  // namespace

std::unique_ptr<NativeFile> NativeFile::Open(const std::string& path, FileMode mode) {
  const HANDLE handle = OpenHandle(path, mode);
  if (handle == INVALID_HANDLE_VALUE) return nullptr;
  std::unique_ptr<NativeFile> file(new NativeFile(reinterpret_cast<std::intptr_t>(handle)));
  if (mode != FileMode::kWrite) return file;  // An input is read whatever kind of file it is, a pipe included.
  if (GetFileType(handle) != FILE_TYPE_DISK || !ClaimAndEmpty(handle)) return nullptr;
  return file;
}

NativeFile::~NativeFile() { CloseHandle(AsHandle(handle_)); }

std::optional<std::string> NativeFile::ReadAll() const {
  constexpr DWORD kChunk = 16384;
  const bool may_never_end = GetFileType(AsHandle(handle_)) != FILE_TYPE_DISK;
  std::string bytes;
  std::array<char, kChunk> buffer;
  for (DWORD count = 0; ReadFile(AsHandle(handle_), buffer.data(), kChunk, &count, nullptr) && count > 0;) {
    bytes.append(buffer.data(), count);
    if (may_never_end && static_cast<std::int64_t>(bytes.size()) > kLongestStream) return std::nullopt;
  }
  return bytes;
}

bool NativeFile::WriteAll(std::string_view text) const {
  const std::string bytes = WithCarriageReturns(text);
  for (std::string_view rest = bytes; !rest.empty();) {
    const auto chunk = static_cast<DWORD>(std::min<std::size_t>(rest.size(), MAXDWORD));
    DWORD count = 0;
    if (!WriteFile(AsHandle(handle_), rest.data(), chunk, &count, nullptr) || count == 0) return false;
    rest.remove_prefix(count);
  }
  return true;
}

}  // namespace plate
