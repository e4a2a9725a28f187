#pragma once
// The navigation facade through which the client opens and closes screens, popups, the loading
// screen and the generic info popup. The view manager implements it; headless code (the match
// client) and its tests talk to this interface only.
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/Events.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core::View {

class IViews {
 public:
  using Action = std::function<void()>;

  virtual ~IViews() = default;

  // Open and close announcements, with the view type as payload.
  Common::DataKeepers::Events<ViewsEventType, ViewType> Events;

  // Shows `type` with `model` on `layer` (Undefined: the view's default layer); a view already
  // shown is not shown again. addToHistory matters for the Main layer only.
  virtual void Show(ViewType type, ViewModel model = nullptr, ViewLayer layer = ViewLayer::Undefined,
                    bool addToHistory = true) = 0;
  // The generic info popup on the popup layer; a button without text is not shown.
  virtual void ShowInfoPopup(const std::string& title, const std::string& description, const std::string& button1,
                             Action action1, const std::string& button2, Action action2, Action close,
                             bool closable) = 0;
  virtual void Hide(ViewType type, ViewModel model = nullptr) = 0;
  // Hides the most recently opened popup, if any.
  virtual void HidePopup() = 0;
  // Hides every open view that is not on the Main layer, newest first.
  virtual void RemoveNotMainLayerViews() = 0;
  virtual void ShowLoadingWithTransition(Action done = nullptr) = 0;
  virtual void HideLoading() = 0;
  virtual void ClearHistory() = 0;
  // Shows a Main view without adding it to the history.
  virtual void SwitchMain(ViewType type, ViewModel model, ViewLayer layer) = 0;
  virtual void OnBack() = 0;

 protected:
  IViews() = default;
  IViews(const IViews&) = delete;
  IViews& operator=(const IViews&) = delete;
};

}  // namespace Torvane::Core::View
