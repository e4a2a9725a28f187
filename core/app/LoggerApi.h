#pragma once
// The application logger: writes each line to the engine log with its level and appends it to
// LogList, the observable list an on-screen developer log shows. Lines written on other threads
// are queued and appended on the main thread (by the next main-thread line or the next read of
// LogList), so the list's listeners always run on the main thread.
#include <mutex>
#include <string>
#include <vector>

#include "app/Api.h"
#include "app/ILogger.h"
#include "app/LogElement.h"
#include "app/ServiceCatalog.h"
#include "data_keepers/ObsList.h"

namespace Torvane::Core {

class LoggerApi : public IApi, public ILogger {
 public:
  LoggerApi() = default;
  ~LoggerApi() override;

  // Process start: installs the registry's LoggerApi as the logger of Log.
  static void Init();

  std::vector<std::string> AvalibleClass() override;
  void Debug(const std::string& message) override;
  void Warning(const std::string& message) override;
  void Error(const std::string& message) override;
  void Exception(const std::exception& failure) override;

  // Main thread: every line written so far (queued lines of other threads appended first).
  Common::DataKeepers::ObsList<LogElement>& LogList();

 private:
  void Append(std::string line, LogElement::LogType type);
  void DrainPending();

  Common::DataKeepers::ObsList<LogElement> logList_;
  std::mutex pendingMutex_;
  std::vector<LogElement> pending_;
};
TORVANE_SERVICE(LoggerApi, 20);

// A second logger with the same engine output and no line list; nothing installs it.
class Logger : public ILogger {
 public:
  std::vector<std::string> AvalibleClass() override;
  void Debug(const std::string& message) override;
  void Warning(const std::string& message) override;
  void Error(const std::string& message) override;
  void Exception(const std::exception& failure) override;
};

// Reads the class names of the "log.cfg" text resource (one full class name per line; blank
// lines and lines starting with "#" skipped; unknown names skipped with a warning line).
std::vector<std::string> ReadLogConfigClasses(ILogger& warnings);

}  // namespace Torvane::Core
