/*
 * Keeps one process-wide thread id in an atomic, so threads can compare themselves with it without
 * a lock, and a separate name string for each thread.
 */
#include "platform/MainThread.h"

#include <pthread.h>

#include <atomic>

namespace Torvane::Platform {

namespace {
std::atomic<std::thread::id> gMainThread{};
thread_local std::string tThreadName;
}  // namespace

void MainThread::Record() { gMainThread.store(std::this_thread::get_id()); }

bool MainThread::IsCurrent() {
  const std::thread::id id = gMainThread.load();
  return id != std::thread::id() && id == std::this_thread::get_id();
}

std::thread::id MainThread::Id() { return gMainThread.load(); }

std::string CurrentThreadName() { return tThreadName; }

void SetCurrentThreadName(const std::string& name) {
  tThreadName = name;
  // Linux rejects a longer name outright instead of cutting it; tThreadName keeps the full text.
  pthread_setname_np(pthread_self(), name.substr(0, 15).c_str());
}

}  // namespace Torvane::Platform
