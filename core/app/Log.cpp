#include "app/Log.h"

#include <mutex>
#include <shared_mutex>
#include <unordered_set>

#include "data_keepers/ValidateCondition.h"

namespace Torvane::Core {

namespace {
struct Filter {
  std::shared_mutex mutex;
  std::unordered_set<std::type_index> EnabledLogs;
};
Filter& SharedLogFilter() {
  static Filter filter;
  return filter;
}
}  // namespace

ILogger& Log::Require() {
  ILogger* logger = logger_.load();
  Common::Utils::ValidateCondition::ThrowExceptionIfNull(logger, "You must set logger first!");
  return *logger;
}

void Log::SetEnabled(std::type_index type, bool enable) {
  Filter& f = SharedLogFilter();
  std::unique_lock lock(f.mutex);
  if (enable) {
    f.EnabledLogs.insert(type);
  } else {
    f.EnabledLogs.erase(type);
  }
}

bool Log::Enabled(std::type_index type) {
  Filter& f = SharedLogFilter();
  std::shared_lock lock(f.mutex);
  return f.EnabledLogs.count(type) != 0;
}

}  // namespace Torvane::Core
