#pragma once
// A scratch folder of one test under the temporary folder, removed at the end.
#include <unistd.h>

#include <filesystem>
#include <string>

namespace LogsTests {

struct Scratch {
  std::filesystem::path Dir;
  explicit Scratch(const std::string& name)
      : Dir(std::filesystem::temp_directory_path() / ("torvane-logs-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(Dir, ec);
  }
};

}  // namespace LogsTests
