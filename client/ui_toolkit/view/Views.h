#pragma once
// The navigation facade: the one way the client opens and closes screens, popups, overlays,
// toasts and loading screens. It owns the game's view manager and adds the navigation rules:
// a default layer and model per view type, companions that open and close with a view (the top
// bar and footer of the menu screens), the current Main view and its back history, a queue for
// requests made while the manager is in the middle of a change, the refusal of match-only views
// on the Main layer outside a match, the loading screens and the generic info popup.
//
// Requests made while the manager is mutating (from inside a view's bind or release) are queued
// with every argument, the history flag included, and replayed in order once the outermost
// request in progress has finished.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/AdaptersManager.h"
#include "app/GameAdapter.h"
#include "app/Pool.h"
#include "app/ViewRequests.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IClearable.h"
#include "data_keepers/ObsList.h"
#include "model/meta_types/Chest.h"
#include "model/meta_types/MetaReward.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/view/PurchaseApiResult.h"
#include "ui_toolkit/view/ViewManager.h"
#include "ui_toolkit/view/ViewModel.h"
#include "ui_toolkit/view/ViewTypeExtension.h"

namespace Torvane::Core::View {

enum class TransitionType : std::int32_t { None = 0, Cloud = 1 };

using GameViewManager = Common::View::ViewManager<ViewType, ViewLayer>;

// A request that arrived while the manager was mutating.
class PendingViewData final : public Common::IClearable {
 public:
  bool Show = false;
  ViewType Type = ViewType::None;
  ViewModel Model;
  ViewLayer Layer = ViewLayer::Undefined;
  bool AddToHistory = true;

  PendingViewData& Set(bool show, ViewType type, ViewModel model, ViewLayer layer, bool addToHistory) {
    Show = show;
    Type = type;
    Model = std::move(model);
    Layer = layer;
    AddToHistory = addToHistory;
    return *this;
  }
  void Clear() override {
    Model = nullptr;
    Type = ViewType::None;
    Layer = ViewLayer::Undefined;
    AddToHistory = true;
  }
};

// One button of the info popup.
class ButtonInfo final : public Common::IClearable {
 public:
  std::string Text;
  std::function<void()> _callable;
  bool _hideOnClick = true;
  // Runs the caller's action (the view hides itself first when _hideOnClick).
  void Action() const {
    if (_callable) _callable();
  }
  ButtonInfo& Set(std::string text, std::function<void()> action, bool hideOnClick = true) {
    Text = std::move(text);
    _callable = std::move(action);
    _hideOnClick = hideOnClick;
    return *this;
  }
  void Clear() override {
    Text.clear();
    _callable = nullptr;
    _hideOnClick = true;
  }
};

// The model of the info popup (message box and confirm box).
class InfoPopupData final : public Common::IClearable {
 public:
  std::string Title, Description;
  Common::DataKeepers::ObsList<std::shared_ptr<ButtonInfo>> Buttons;
  std::function<void()> CloseAction;
  bool Closeable = true;

  // A record from the pool, filled: a button for each action given.
  static std::shared_ptr<InfoPopupData> Get(std::string title, std::string description, std::string btn1Txt = {},
                                            std::function<void()> btn1Action = nullptr, std::string btn2Txt = {},
                                            std::function<void()> btn2Action = nullptr,
                                            std::function<void()> closeAction = nullptr, bool closeable = true);
  // Back to the pool (cleared).
  static void Release(const std::shared_ptr<InfoPopupData>& data);
  // Title, description and buttons go (the buttons back to their pool); the close action and
  // the flag stay.
  void Clear() override;
};

// The model of the small information popup: a title, a message and up to two buttons.
class InfoSmallPopup {
 public:
  struct ButtonData {
    std::string Text;
    std::function<void()> Action;
  };
  InfoSmallPopup(std::string title, std::string message, ButtonData close, ButtonData submit = {})
      : Title(std::move(title)), Message(std::move(message)), ActionDataClose(std::move(close)),
        ActionDataSubmit(std::move(submit)) {}
  std::string Title, Message;
  ButtonData ActionDataClose, ActionDataSubmit;
};

// The payment-processing popup's model: the store step of a purchase (its outcome goes to the
// store-result callback) and the grant step (the server-result callback hears of a success).
class InfoPurchaseData {
 public:
  using StoreResult = std::function<void(bool, Adapters::PurchaseApiResult)>;
  using ServerResult = std::function<void(bool)>;
  std::function<void(StoreResult)> InitPurcahseGooglePlayAction;
  std::function<void(ServerResult)> FinishPusrchaseGooglePlayAction;
};

// The model of the transition loading screen.
class LoadingScreenData {
 public:
  std::function<void()> FinishCloudCLosing;
};

// The model of the spinner shown while something the player waits for loads: it carries nothing,
// and lives here so that the adapters that wait can make it.
class WaitingPopupData {};

// The model of the popup that opens a reward container (a chest or a crate), and what runs
// once it is open.
class OpenRewardContainerData {
 public:
  OpenRewardContainerData(std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer> container,
                          std::function<void()> action)
      : Container(std::move(container)), Action(std::move(action)) {}
  std::shared_ptr<CommonsEntity::RewardContainers::RewardContainer> Container;
  std::function<void()> Action;
  bool IsChest() const {
    return dynamic_cast<const CommonsEntity::RewardContainers::Chest*>(Container.get()) != nullptr;
  }
};

// An adapter of the registry (position 4): the entry object binds the engine-side view manager
// to GetViewManager() (see apps/EntryWiring.cpp), and the error handler reaches it as the
// application core's IViewRequests.
class Views final : public Core::GameAdapter, public IViews, public Core::IViewRequests {
 public:
  using Action = IViews::Action;
  // The default model of a view type that the application knows (the menu, profile, settings
  // adapters...); a null model: none known here.
  using ModelSource = std::function<ViewModel(ViewType)>;

  Views();
  ~Views() override;
  // The facade made last (the generic views close themselves through it); null when none lives.
  static Views* Current();

  // Whether a match runs (the match client's Playing holder); none: no match.
  const Common::DataKeepers::Holder<bool>* Playing = nullptr;
  ModelSource DefaultModels;
  // The current Main view (None at first).
  Common::DataKeepers::Holder<ViewType> Main{ViewType::None};
  // Main views in the order they were opened.
  std::vector<ViewType> history;

  void Show(ViewType type, ViewModel model = nullptr, ViewLayer layer = ViewLayer::Undefined,
            bool addToHistory = true) override;
  // The application core's request (its error popup): the view and layer by number; the error
  // popup's model is the core's ErrorPopupData.
  void Show(std::int32_t viewType, std::shared_ptr<void> model, std::int32_t layer, bool addToHistory) override;
  void Hide(ViewType type, ViewModel model = nullptr) override;
  void SwitchMain(ViewType type, ViewModel model = nullptr, ViewLayer layer = ViewLayer::Undefined) override;
  void OnBack() override;
  bool CanBack() const { return history.size() > 1; }
  void ClearHistory() override { history.clear(); }

  bool IsShown(ViewType type) const { return _viewManager.IsShown(type); }
  bool IsShownAny(std::span<const ViewType> types) const;
  bool IsShownLoading() const;
  bool IsShownPopup() const { return _viewManager.Find(ViewLayer::Popups) != nullptr; }
  bool IsShownTutorial() const { return _viewManager.Find(ViewLayer::Tutorial) != nullptr; }
  bool IsAllPopupViewClosed() const { return !IsShownPopup(); }
  ViewType GetTopView() const;
  ViewType GetMainView() const;

  void HidePopup() override;
  void RemoveNotMainLayerViews() override;
  void ShowInfoPopup(const std::string& title, const std::string& description, const std::string& btn1Txt,
                     Action btn1Action, const std::string& btn2Txt, Action btn2Action, Action closeAction,
                     bool closeable) override;
  void ShowLoading(TransitionType transitionType = TransitionType::None, Action callbackFinishTransition = nullptr);
  void ShowLoadingWithTransition(Action callbackFinishTransition = nullptr) override {
    ShowLoading(TransitionType::Cloud, std::move(callbackFinishTransition));
  }
  void HideLoading() override;

  GameViewManager& GetViewManager() { return _viewManager; }
  const GameViewManager& GetViewManager() const { return _viewManager; }
  // The default model of `type`; fails with "can't resolve model for type <name>" when it has
  // none.
  ViewModel ResolveModel(ViewType type);
  // This facade as a view model (the top bar, the footer and the test screens are bound to it).
  ViewModel SelfModel() { return ViewModel(self_); }
  // Requests waiting for the manager.
  std::size_t PendingCount() const { return _pending.size(); }

 private:
  bool BeginViewChange(bool show, ViewType type, const ViewModel& model, ViewLayer layer, bool addToHistory);
  void EndViewChange();
  bool IsPlaying() const { return Playing != nullptr && Playing->Get(); }
  int CountPopups() const;

  GameViewManager _viewManager;
  std::deque<std::shared_ptr<PendingViewData>> _pending;
  Core::Pool<PendingViewData> _pool;
  int depth_ = 0;  // requests in progress, nested ones included
  std::shared_ptr<Views> self_;
};

// The toast queue: one toast at a time, in the order requested; texts asked for off the main
// thread are placed on the main thread.
class Toasts final {
 public:
  Toasts(Views& views, std::function<const std::string*(std::int32_t)> lookUp,
         std::function<void(std::function<void()>)> runOnMain, std::function<bool()> isMainThread);
  ~Toasts();
  Toasts(const Toasts&) = delete;
  Toasts& operator=(const Toasts&) = delete;
  // The queue made last (the toast view reports its hiding to it); null when none lives.
  static Toasts* Current();

  void ShowToast(std::int32_t keyHash);
  void ShowToast(const std::string& text);
  void ShowDebugToast(const std::string&) {}
  // The toast view calls it once it has hidden itself.
  void OnToastHide();
  const std::vector<std::string>& Waiting() const { return _toastToShow; }

 private:
  void Place(const std::string& text);

  Views& views_;
  std::function<const std::string*(std::int32_t)> lookUp_;
  std::function<void(std::function<void()>)> runOnMain_;
  std::function<bool()> isMainThread_;
  std::vector<std::string> _toastToShow;
};

TORVANE_ADAPTER(Views, 4);

}  // namespace Torvane::Core::View
