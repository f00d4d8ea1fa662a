#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <set>
#include <string>

// A fresh directory under the system's temporary directory, removed with everything in it.
class ScratchDirectory {
 public:
  ScratchDirectory() {
    static std::atomic<int> counter{0};
    path_ = std::filesystem::temp_directory_path() /
            ("zelkan-host-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  // Every name in the directory, or in the subdirectory sub of it, hidden temporaries included.
  std::set<std::string> names(const std::string& sub = "") const {
    std::set<std::string> result;
    for (const auto& entry : std::filesystem::directory_iterator(path_ / sub)) {
      result.insert(entry.path().filename().string());
    }
    return result;
  }

  void writeFile(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

#include <fstream>

inline void ScratchDirectory::writeFile(const std::string& name, const std::string& bytes) const {
  std::ofstream(path_ / name, std::ios::binary) << bytes;
}
