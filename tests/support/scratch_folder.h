#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plate::testing_support {

/// The bytes of a file; empty when it is missing.
inline std::string ReadFile(const std::filesystem::path& path) {
  std::ostringstream bytes;
  bytes << std::ifstream(path, std::ios::binary).rdbuf();
  return bytes.str();
}

/// A new, empty folder that is the engine's temporary folder while this object lives, and is then removed.
class ScratchFolder {
 public:
  ScratchFolder() : path_((std::filesystem::temp_directory_path() / "plate-test-XXXXXX").string()) {
    if (mkdtemp(path_.data()) == nullptr) throw std::runtime_error("cannot create " + path_);
    if (const char* const before = std::getenv("TMPDIR")) previous_ = before;
    setenv("TMPDIR", path_.c_str(), 1);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    previous_ ? setenv("TMPDIR", previous_->c_str(), 1) : unsetenv("TMPDIR");
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  /// The path of a file in the folder; with no name, the folder with its closing separator.
  std::string Path(std::string_view name = {}) const { return path_ + '/' + std::string(name); }

  /// Writes a file and gives its path.
  std::string Write(std::string_view name, std::string_view bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }

  std::string Read(std::string_view name) const { return ReadFile(Path(name)); }
  bool Has(std::string_view name) const { return std::filesystem::exists(Path(name)); }

 private:
  std::string path_;
  std::optional<std::string> previous_;
};

}  // namespace plate::testing_support
