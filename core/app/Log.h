#pragma once
// The one facade of all diagnostic output; forwards to the installed logger. The class-filtered
// forms (Debug<T>, Warn<T>, ...) write only for classes enabled with EnableFor; every other form
// always writes. Every writing form fails with "You must set logger first!" while no logger is
// installed. Callable from any thread.
#include <atomic>
#include <exception>
#include <string>
#include <typeindex>

#include "app_base/CompositeFormat.h"
#include "app/ILogger.h"
#include "app_base/TextForm.h"

namespace Torvane::Core {

class Log {
 public:
  Log() = delete;

  static void InitLogger(ILogger* logger) { logger_.store(logger); }
  static ILogger* Logger() { return logger_.load(); }
  // Uninstalls `logger` if it is the installed one (a logger that goes away calls this).
  static void ResetLogger(ILogger* logger) {
    ILogger* expected = logger;
    logger_.compare_exchange_strong(expected, nullptr);
  }

  template <class T>
  static void EnableFor(bool enable) {
    SetEnabled(typeid(T), enable);
  }
  template <class T>
  static bool IsEnabled() {
    return Enabled(typeid(T));
  }

  template <class M>
  static void Debug(const M& message) {
    Require().Debug(ToText(message));
  }
  template <class... A>
  static void DebugFormat(std::string_view format, const A&... args) {
    ILogger& logger = Require();
    logger.Debug(Format(format, args...));
  }
  template <class T, class M>
  static void Debug(const M& message) {
    ILogger& logger = Require();
    if (Enabled(typeid(T))) logger.Debug(ToText(message));
  }
  template <class T, class... A>
  static void DebugFormat(std::string_view format, const A&... args) {
    ILogger& logger = Require();
    if (Enabled(typeid(T))) logger.Debug(Format(format, args...));
  }

  template <class M>
  static void Warn(const M& message) {
    Require().Warning(ToText(message));
  }
  template <class... A>
  static void WarnFormat(std::string_view format, const A&... args) {
    ILogger& logger = Require();
    logger.Warning(Format(format, args...));
  }
  template <class T, class M>
  static void Warn(const M& message) {
    ILogger& logger = Require();
    if (Enabled(typeid(T))) logger.Warning(ToText(message));
  }
  template <class T, class... A>
  static void WarnFormat(std::string_view format, const A&... args) {
    ILogger& logger = Require();
    if (Enabled(typeid(T))) logger.Warning(Format(format, args...));
  }

  template <class M>
  static void Error(const M& message) {
    Require().Error(ToText(message));
  }
  template <class... A>
  static void ErrorFormat(std::string_view format, const A&... args) {
    ILogger& logger = Require();
    logger.Error(Format(format, args...));
  }

  static void Exception(const std::exception& failure) { Require().Exception(failure); }

 private:
  static ILogger& Require();
  static void SetEnabled(std::type_index type, bool enable);
  static bool Enabled(std::type_index type);

  static inline std::atomic<ILogger*> logger_{nullptr};
};

}  // namespace Torvane::Core
