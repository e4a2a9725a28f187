#pragma once
// The process's main thread: the thread the engine's frame loop and every main-thread check use.
#include <string>
#include <thread>

namespace Torvane::Platform {

class MainThread {
 public:
  MainThread() = delete;
  // Records the calling thread as the main thread (later calls replace the record).
  static void Record();
  // True on the recorded main thread; false on every thread while none is recorded.
  static bool IsCurrent();
  static std::thread::id Id();
};

// The calling thread's name ("" until one is set). The name is also handed to the OS (the
// first 15 bytes), so debuggers and profilers show it.
std::string CurrentThreadName();
void SetCurrentThreadName(const std::string& name);

}  // namespace Torvane::Platform
