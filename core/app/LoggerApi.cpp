#include "app/LoggerApi.h"

#include <algorithm>
#include <cctype>

#include "app/App.h"
#include "app/Log.h"
#include "app/StringUtils.h"
#include "app/TypeName.h"
#include "data_keepers/serialize/Record.h"
#include "platform/EngineLog.h"
#include "platform/MainThread.h"
#include "platform/Resources.h"
#include "platform/StackTrace.h"

namespace Torvane::Core {

using Platform::EngineLog;
using Platform::LogType;

namespace {
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string Trim(std::string_view text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return std::string(text.substr(b, e - b));
}

// Every class name the program knows: records and services.
bool IsKnownClass(const std::string& trimmed) {
  const std::string wanted = Lower(trimmed);
  for (const auto* record : Common::IO::Serialize::RecordRegistry::All()) {
    if (Lower(record->ClassName) == wanted) return true;
  }
  for (const ServiceEntry& service : ServiceCatalog::All()) {
    if (Lower(FullTypeName(service.Type)) == wanted) return true;
  }
  return false;
}

void EngineException(const std::exception& failure) {
  EngineLog::Write(LogType::Exception, failure.what(), Platform::CaptureStackTrace(2));
}
}  // namespace

std::vector<std::string> ReadLogConfigClasses(ILogger& warnings) {
  std::vector<std::string> result;
  const auto text = Platform::Resources::LoadText("log.cfg");
  if (!text) return result;
  for (std::string_view line : StringUtils::SplitToLines(*text)) {
    const std::string trimmed = Trim(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    if (IsKnownClass(trimmed)) {
      result.emplace_back(line);
    } else {
      warnings.Warning("Class type for logging not recognized: " + trimmed + "\nex: Could not load type '" + trimmed +
                       "'.");
    }
  }
  return result;
}

LoggerApi::~LoggerApi() { Log::ResetLogger(this); }

void LoggerApi::Init() { Log::InitLogger(App::Get<LoggerApi>()); }

std::vector<std::string> LoggerApi::AvalibleClass() { return ReadLogConfigClasses(*this); }

void LoggerApi::Debug(const std::string& message) {
  EngineLog::Write(LogType::Log, message);
  Append(message, LogElement::LogType::DEBUG);
}

void LoggerApi::Warning(const std::string& message) {
  EngineLog::Write(LogType::Warning, message);
  Append(message, LogElement::LogType::WARN);
}

void LoggerApi::Error(const std::string& message) {
  EngineLog::Write(LogType::Error, message);
  Append(message, LogElement::LogType::ERROR);
}

void LoggerApi::Exception(const std::exception& failure) {
  EngineException(failure);
  Append(failure.what(), LogElement::LogType::ERROR);
}

void LoggerApi::Append(std::string line, LogElement::LogType type) {
  if (!Platform::MainThread::IsCurrent()) {
    std::lock_guard lock(pendingMutex_);
    pending_.emplace_back(std::move(line), type);
    return;
  }
  DrainPending();
  logList_.Add(LogElement(std::move(line), type));
}

void LoggerApi::DrainPending() {
  std::vector<LogElement> lines;
  {
    std::lock_guard lock(pendingMutex_);
    lines.swap(pending_);
  }
  for (LogElement& element : lines) logList_.Add(std::move(element));
}

Common::DataKeepers::ObsList<LogElement>& LoggerApi::LogList() {
  if (Platform::MainThread::IsCurrent()) DrainPending();
  return logList_;
}

std::vector<std::string> Logger::AvalibleClass() { return ReadLogConfigClasses(*this); }
void Logger::Debug(const std::string& message) { EngineLog::Write(LogType::Log, message); }
void Logger::Warning(const std::string& message) { EngineLog::Write(LogType::Warning, message); }
void Logger::Error(const std::string& message) { EngineLog::Write(LogType::Error, message); }
void Logger::Exception(const std::exception& failure) { EngineException(failure); }

}  // namespace Torvane::Core
