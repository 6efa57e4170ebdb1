/*
 * Answers questions about the POSIX system: where run files go, where the library was loaded from,
 * the process id and the local time. The chosen temporary folder lives only in the TMPDIR
 * environment variable, which is read again at each call.
 */
#include "platform/system_services.h"

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace plate {
namespace {

/// The run files have fixed names, so they must not lie where another user can plant or read them.
std::string PrivateTemporaryFolder() {
  const std::string folder = "/tmp/velka-plate-" + std::to_string(geteuid());
  // The result is ignored because the folder may exist from an earlier run; the test below judges
  // whatever is there.
  mkdir(folder.c_str(), S_IRWXU);
  struct stat status {};
  // lstat does not follow a symbolic link, so a link under this name fails the directory test.
  // Mode 0700 passes, 0755 gives an empty string.
  const bool is_private = lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
                          status.st_uid == geteuid() && (status.st_mode & (S_IRWXG | S_IRWXO)) == 0;
  return is_private ? folder + '/' : std::string();
}

}  // namespace

std::string TemporaryFolder() {
  const char* const chosen = std::getenv("TMPDIR");
  if (chosen == nullptr || *chosen == '\0') return PrivateTemporaryFolder();
  const std::string folder = chosen;
  return folder.ends_with('/') ? folder : folder + '/';
}

// An empty folder makes TemporaryFolder fall back to the private one.
void SetTemporaryFolder(const std::string& folder) { setenv("TMPDIR", folder.c_str(), 1); }

std::string GetModuleFolder() {
  Dl_info module{};
  if (dladdr(reinterpret_cast<void*>(&GetModuleFolder), &module) == 0 || module.dli_fname == nullptr) return {};
  const std::string path = module.dli_fname;
  const std::size_t separator = path.rfind('/');
  return separator == path.npos ? std::string() : path.substr(0, separator);
}

std::int64_t ProcessId() { return getpid(); }

DateTime LocalDateTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

}  // namespace plate
