#include "platform/system_services.h"

#include <windows.h>

namespace plate {
namespace {

/// The path that a Windows service writes into a buffer; empty when it fails.
template <typename Service>
std::string AskForPath(Service service) {
  constexpr DWORD kLongestPath = 32768;
  std::string path(kLongestPath, '\0');
  const DWORD length = service(path.data(), kLongestPath);
  return length < kLongestPath ? path.substr(0, length) : std::string();
}

/// The 8.3 form of a path, which has no blanks; the path itself where it has no such form. A temporary folder whose
/// conversion fails is thus passed in its long form, not as an empty folder: the message pad would otherwise be made
/// in whatever folder the host runs in, apart from the other run files, which are named from the long form.
std::string ShortForm(const std::string& path) {
  const std::string short_path =
      AskForPath([&](char* buffer, DWORD size) { return GetShortPathNameA(path.c_str(), buffer, size); });
  return short_path.empty() ? path : short_path;
}

}  // namespace

std::string TemporaryFolder() {
  return ShortForm(AskForPath([](char* buffer, DWORD size) { return GetTempPathA(size, buffer); }));
}

void SetTemporaryFolder(const std::string& folder) { SetEnvironmentVariableA("TMP", folder.c_str()); }

std::string GetModuleFolder() {
  const HMODULE module = GetModuleHandleA("VelkaPlate.DLL");
  if (module == nullptr) return {};
  const std::string path =
      ShortForm(AskForPath([&](char* buffer, DWORD size) { return GetModuleFileNameA(module, buffer, size); }));
  const std::size_t separator = path.rfind('\\');
  return separator == path.npos ? std::string() : path.substr(0, separator);
}

std::int64_t ProcessId() { return GetCurrentProcessId(); }

DateTime LocalDateTime() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return {now.wYear, now.wMonth, now.wDay, now.wHour, now.wMinute, now.wSecond};
}

}  // namespace plate
