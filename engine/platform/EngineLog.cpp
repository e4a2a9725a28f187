/*
 * Delivers each log line to one sink and then, on the main thread, to the listeners. Write copies
 * both under the mutex and calls the copies after releasing it, so they may call back into the log
 * without deadlock.
 */
#include "platform/EngineLog.h"

#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/MainThread.h"
#include "platform/StackTrace.h"

namespace Torvane::Platform {

namespace {

struct State {
  std::mutex mutex;
  EngineLog::Sink sink;
  std::vector<std::pair<std::uint64_t, EngineLog::Listener>> listeners;
  std::uint64_t nextId = 1;
};

// Built on first use, so lines can be logged during static initialisation.
State& Shared() {
  static State state;
  return state;
}

// Builds the whole entry first and writes it in one piece, starting like "[Warning] text".
void WriteToStandardError(LogType type, const std::string& message, const std::string& stackTrace) {
  std::string line = "[";
  line += LogTypeName(type);
  line += "] ";
  line += message;
  line += '\n';
  if (!stackTrace.empty()) {
    line += stackTrace;
    if (stackTrace.back() != '\n') line += '\n';
  }
  std::cerr << line << std::flush;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
  switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "Log";
}

void EngineLog::Write(LogType type, std::string_view message, std::string_view stackTrace) {
  const std::string text(message);
  std::string stack(stackTrace);
  const bool severe = type == LogType::Error || type == LogType::Assert || type == LogType::Exception;
  if (stack.empty() && severe) stack = CaptureStackTrace(1);

  State& state = Shared();
  Sink sink;
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(state.mutex);
    sink = state.sink;
    // Elsewhere the list stays empty, so listeners need no locking of their own against other
    // threads' lines.
    if (MainThread::IsCurrent()) {
      listeners.reserve(state.listeners.size());
      for (const auto& entry : state.listeners) listeners.push_back(entry.second);
    }
  }
  if (sink) {
    sink(type, text, stack);
  } else {
    WriteToStandardError(type, text, stack);
  }
  // Listeners run outside the lock: they may write lines themselves.
  for (const Listener& listener : listeners) listener(text, stack, type);
}

std::uint64_t EngineLog::AddListener(Listener listener) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  // Ids start at 1 and are not reused, so removing an unknown or old id does nothing.
  const std::uint64_t id = state.nextId++;
  state.listeners.emplace_back(id, std::move(listener));
  return id;
}

void EngineLog::RemoveListener(std::uint64_t id) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  std::erase_if(state.listeners, [id](const auto& entry) { return entry.first == id; });
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
  State& state = Shared();
  std::lock_guard lock(state.mutex);
  return std::exchange(state.sink, std::move(sink));
}

}  // namespace Torvane::Platform
