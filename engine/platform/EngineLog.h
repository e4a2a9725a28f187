#pragma once
// The engine's log: every line has a level and goes to the sink (standard error unless replaced).
// Lines written on the main thread are also reported to the log listeners, with their stack
// trace; lines of other threads reach only the sink. Safe to write from any thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Torvane::Platform {

// The engine's levels, numbered as the engine numbers them.
enum class LogType : std::int32_t { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
std::string_view LogTypeName(LogType type);

class EngineLog {
 public:
  EngineLog() = delete;

  // A listener of main-thread lines: message, stack trace, level.
  using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;
  // Where every line goes: level, message, stack trace (empty for debug and warning lines).
  using Sink = std::function<void(LogType type, const std::string& message, const std::string& stackTrace)>;

  // Writes a line. For error, assertion and exception lines without a stack trace, the stack
  // of the calling thread is captured.
  static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

  // Adds a listener; the answer identifies it for RemoveListener.
  static std::uint64_t AddListener(Listener listener);
  static void RemoveListener(std::uint64_t id);

  // Replaces the sink (null restores standard error); answers the previous one.
  static Sink SetSink(Sink sink);
};

}  // namespace Torvane::Platform
