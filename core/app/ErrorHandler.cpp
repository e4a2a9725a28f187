#include "app/ErrorHandler.h"

#include "app/AdaptersManager.h"
#include "app/ViewRequests.h"

namespace Torvane::Core {

ErrorHandler::~ErrorHandler() {
  if (listener_ != 0) Platform::EngineLog::RemoveListener(listener_);
}

void ErrorHandler::Load() {
  if (listener_ != 0) return;
  listener_ = Platform::EngineLog::AddListener(
      [this](const std::string& message, const std::string& stackTrace, Platform::LogType type) {
        HandleException(message, stackTrace, type);
      });
}

void ErrorHandler::HandleException(const std::string& message, const std::string& stackTrace, Platform::LogType type) {
  if (type != Platform::LogType::Error && type != Platform::LogType::Exception) return;
  // An error raised while a popup is being requested is not turned into another request.
  if (handling_) return;
  handling_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{handling_};

  auto data = std::make_shared<ErrorPopupData>();
  data->IsLocalError = true;
  data->Title = message;
  data->Stacktrace = stackTrace;
  if (AdaptersManager == nullptr) return;
  for (const auto& adapter : AdaptersManager->Adapters) {
    if (auto* views = dynamic_cast<IViewRequests*>(adapter.get())) {
      views->Show(CoreViews::Popup_ErrorPopupView, data, CoreViews::Toast, true);
      return;
    }
  }
}

}  // namespace Torvane::Core
