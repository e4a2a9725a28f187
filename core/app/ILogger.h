#pragma once
// A logger that the Log facade writes through.
#include <exception>
#include <string>
#include <vector>

namespace Torvane::Core {

class ILogger {
 public:
  virtual ~ILogger() = default;
  // The class names listed in the "log.cfg" text resource (see LogConfig).
  virtual std::vector<std::string> AvalibleClass() = 0;
  virtual void Debug(const std::string& message) = 0;
  virtual void Warning(const std::string& message) = 0;
  virtual void Error(const std::string& message) = 0;
  virtual void Exception(const std::exception& failure) = 0;

 protected:
  ILogger() = default;
  ILogger(const ILogger&) = default;
  ILogger& operator=(const ILogger&) = default;
};

}  // namespace Torvane::Core
