#pragma once
// One logged line of the on-screen developer log: text, level and local time of writing.
#include <chrono>
#include <cstdint>
#include <string>

namespace Torvane::Core {

class LogElement {
 public:
  enum class LogType : std::int32_t { DEBUG = 0, WARN = 1, ERROR = 2 };

  LogElement() = default;
  LogElement(std::string line, LogType type) : Line(std::move(line)), Type(type), DateTime(std::chrono::system_clock::now()) {}

  std::string Line;
  LogType Type = LogType::DEBUG;
  std::chrono::system_clock::time_point DateTime{};

  friend bool operator==(const LogElement& a, const LogElement& b) {
    return a.Line == b.Line && a.Type == b.Type && a.DateTime == b.DateTime;
  }
};

}  // namespace Torvane::Core
