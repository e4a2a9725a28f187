#pragma once
// The first game adapter: turns every error and exception line of the engine log (written on
// the main thread) and every failure the background executors report into a request for the
// error popup.
#include <cstdint>
#include <string>

#include "app/GameAdapter.h"
#include "platform/EngineLog.h"

namespace Torvane::Core {

class ErrorHandler : public GameAdapter {
 public:
  ErrorHandler() = default;
  ~ErrorHandler() override;

  // Listens to the engine log from now until this adapter goes away.
  void Load() override;
  // Error and exception levels only: requests Popup_ErrorPopupView on the Toast layer with a
  // new ErrorPopupData (local error, message as title, stack trace) through the Views adapter.
  void HandleException(const std::string& message, const std::string& stackTrace, Platform::LogType type);

 private:
  std::uint64_t listener_ = 0;
  bool handling_ = false;
};

}  // namespace Torvane::Core

#include "app/AdaptersManager.h"
namespace Torvane::Core {
TORVANE_ADAPTER(ErrorHandler, 1);
}  // namespace Torvane::Core
