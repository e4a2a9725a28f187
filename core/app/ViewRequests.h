#pragma once
// What the application core asks of the view layer: opening a view with a model on a layer.
// The view layer's `Views` adapter implements IViewRequests; the core finds it among the
// adapters. View types and layers travel as their numbers (the view layer owns the enums).
#include <cstdint>
#include <memory>
#include <string>

namespace Torvane::Core {

// Numbers of the view layer's ViewType and ViewLayer that the core uses.
struct CoreViews {
  static constexpr std::int32_t Popup_ErrorPopupView = 51;  // ViewType
  static constexpr std::int32_t Toast = 5;                  // ViewLayer
};

class IViewRequests {
 public:
  virtual ~IViewRequests() = default;
  // Opens view `viewType` with `model` on `layer`; a view that is shown already is not shown
  // again and the new model is dropped. addToHistory matters only for the main layer.
  virtual void Show(std::int32_t viewType, std::shared_ptr<void> model, std::int32_t layer, bool addToHistory) = 0;

 protected:
  IViewRequests() = default;
  IViewRequests(const IViewRequests&) = default;
  IViewRequests& operator=(const IViewRequests&) = default;
};

// The model of the error popup.
class ErrorPopupData {
 public:
  bool IsLocalError = false;
  std::string Title;
  std::string Stacktrace;
};

}  // namespace Torvane::Core
