/*
 * Turns requests to open and close views into view manager calls, keeping the current Main view,
 * the back history and the companions in step. Show and Hide share one frame: BeginViewChange
 * queues the request if the manager is busy, a depth counter marks the work in progress, and
 * EndViewChange replays a waiting request once the outermost one is done. The other navigation
 * calls end in these two. Toasts sits on top and passes one text at a time to Views, holding the
 * others until the toast view reports that it has hidden.
 */
#include "ui_toolkit/view/Views.h"

#include <algorithm>

#include "data_keepers/ValidateCondition.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Core::View {

namespace {

// Built on first use and shared by all info popups; the buttons have a pool of their own because
// each record holds between none and two.
Core::Pool<InfoPopupData>& InfoPool() {
  static Core::Pool<InfoPopupData> pool;
  return pool;
}
Core::Pool<ButtonInfo>& ButtonPool() {
  static Core::Pool<ButtonInfo> pool;
  return pool;
}

bool OneOf(ViewType type, std::initializer_list<ViewType> types) {
  return std::find(types.begin(), types.end(), type) != types.end();
}

}  // namespace

// ---- InfoPopupData ----

std::shared_ptr<InfoPopupData> InfoPopupData::Get(std::string title, std::string description, std::string btn1Txt,
                                                  std::function<void()> btn1Action, std::string btn2Txt,
                                                  std::function<void()> btn2Action, std::function<void()> closeAction,
                                                  bool closeable) {
  // A pooled record may have served before. The four fields set here are overwritten, but buttons
  // are appended, so the record has to arrive with the empty list that Clear leaves.
  std::shared_ptr<InfoPopupData> data = InfoPool().Get();
  data->Title = std::move(title);
  data->Description = std::move(description);
  data->CloseAction = std::move(closeAction);
  data->Closeable = closeable;
  // The action decides whether a button exists, not its text. With no first action and a second
  // one given, the popup has a single button, at index 0, carrying btn2Txt.
  if (btn1Action) {
    auto button = ButtonPool().Get();
    button->Set(std::move(btn1Txt), std::move(btn1Action));
    data->Buttons.Add(button);
  }
  if (btn2Action) {
    auto button = ButtonPool().Get();
    button->Set(std::move(btn2Txt), std::move(btn2Action));
    data->Buttons.Add(button);
  }
  return data;
}

void InfoPopupData::Release(const std::shared_ptr<InfoPopupData>& data) { InfoPool().Release(data); }

void InfoPopupData::Clear() {
  Title.clear();
  Description.clear();
  // The buttons must go back before the list is emptied, since the list is what still points at
  // them.
  for (const auto& button : Buttons) ButtonPool().Release(button);
  Buttons.Clear();
}

// ---- Views ----

namespace {
Views* gViews = nullptr;
Toasts* gToasts = nullptr;
}  // namespace

// self_ shares ownership with an empty pointer, so it points at this object without owning it:
// models made from it never delete the facade, and they do not keep it alive either.
Views::Views() : _pool([] { return std::make_shared<PendingViewData>(); }), self_(std::shared_ptr<void>(), this) {
  gViews = this;
}

Views::~Views() {
  // A newer facade may have taken the slot already. If A is made, then B, destroying A must leave
  // B current.
  if (gViews == this) gViews = nullptr;
}

Views* Views::Current() { return gViews; }

// True means the request was queued and the caller must return at once, without touching Main, the
// history or the manager.
bool Views::BeginViewChange(bool show, ViewType type, const ViewModel& model, ViewLayer layer, bool addToHistory) {
  if (!_viewManager.Mutating()) return false;
  auto record = _pool.Get();
  record->Set(show, type, model, layer, addToHistory);
  _pending.push_back(std::move(record));
  return true;
}

void Views::EndViewChange() {
  // Only the outermost request replays: a request nested in another (the hide of the old Main
  // view inside a show) must not run queued work in the middle of the outer one.
  if (depth_ > 0 || _pending.empty()) return;
  std::shared_ptr<PendingViewData> next = std::move(_pending.front());
  _pending.pop_front();
  // The request is copied out before its record returns to the pool, because the replay can itself
  // queue requests and be handed that same record. One request is taken per call; the next follows
  // when the replayed one reaches its own EndViewChange.
  const PendingViewData request = *next;
  _pool.Release(next);
  if (request.Show) {
    Show(request.Type, request.Model, request.Layer, request.AddToHistory);
  } else {
    Hide(request.Type, request.Model);
  }
}

void Views::Show(ViewType type, ViewModel model, ViewLayer layer, bool addToHistory) {
  if (BeginViewChange(true, type, model, layer, addToHistory)) return;
  if (layer == ViewLayer::Undefined) {
    layer = ViewTypeExtension::ResolveLayer(type);
  } else if (layer == ViewLayer::Main && !ViewTypeExtension::IsAllowedMain(type, IsPlaying())) {
    return;
  }
  // Resolved before anything changes: if no model is known this throws while Main, the history and
  // the old view are still as they were.
  if (model.IsNull()) model = ResolveModel(type);
  {
    // The destructor lowers the counter even when a view throws while opening; a counter left
    // above zero would stop the queue from ever being replayed.
    struct Depth {
      int& d;
      explicit Depth(int& v) : d(v) { ++d; }
      ~Depth() { --d; }
    } depth(depth_);
    if (layer == ViewLayer::Main) {
      // The old view leaves first and takes its companions along, so going from one menu screen to
      // another closes the top bar and footer and opens them again below. Asking for the type that
      // is already Main closes and reopens it.
      if (Main.Get() != ViewType::None) Hide(Main.Get(), nullptr);
      Main.Set(type);
      // Only Main views are recorded, so the flag has no effect on the other layers.
      if (addToHistory) history.push_back(type);
    }
    if (!_viewManager.IsShown(type)) _viewManager.Show(type, model, layer, false);
    for (const ViewType companion : ViewTypeExtension::GetDependency(type)) {
      if (!_viewManager.IsShown(companion)) {
        _viewManager.Show(companion, ResolveModel(companion), ViewTypeExtension::ResolveLayer(companion), false);
      }
    }
    // Fired while depth_ is still raised: a request that a listener makes may run at once, but
    // queued ones wait until this Show is complete.
    Events.Fire(ViewsEventType::OpenView, type);
  }
  EndViewChange();
}

void Views::Show(std::int32_t viewType, std::shared_ptr<void> model, std::int32_t layer, bool addToHistory) {
  const auto type = static_cast<ViewType>(viewType);
  ViewModel typed = model;
  // A void pointer has lost the type of its object, so it is restored before the model reaches the
  // view. The cast is unchecked: the caller must really pass an ErrorPopupData, or a bool for the
  // notice below.
  if (type == ViewType::Popup_ErrorPopupView && model) typed = std::static_pointer_cast<Core::ErrorPopupData>(model);
  // The room-closed notice's flag.
  if (type == ViewType::Popup_NoPlayersJoinedPopup && model) typed = std::static_pointer_cast<bool>(model);
  Show(type, std::move(typed), static_cast<ViewLayer>(layer), addToHistory);
}

void Views::Hide(ViewType type, ViewModel model) {
  if (BeginViewChange(false, type, model, ViewLayer::Undefined, false)) return;
  {
    struct Depth {
      int& d;
      explicit Depth(int& v) : d(v) { ++d; }
      ~Depth() { --d; }
    } depth(depth_);
    // Counted before and after, so that AllPopupViewClosed fires only when this hide removed the
    // last popup, from 1 to 0 for example, and not when there was none to begin with.
    const int popupsBefore = CountPopups();
    if (_viewManager.IsShown(type)) _viewManager.Hide(type, model);
    for (const ViewType companion : ViewTypeExtension::GetDependency(type)) {
      if (_viewManager.IsShown(companion)) _viewManager.Hide(companion, nullptr);
    }
    if (popupsBefore > 0 && CountPopups() == 0) Events.Fire(ViewsEventType::AllPopupViewClosed, type);
    Events.Fire(ViewsEventType::CloseView, type);
  }
  EndViewChange();
}

// The new view replaces Main without a history entry, so a later OnBack does not return to it.
void Views::SwitchMain(ViewType type, ViewModel model, ViewLayer layer) {
  _viewManager.OnBack();
  Show(type, std::move(model), layer, false);
}

void Views::OnBack() {
  _viewManager.OnBack();
  // The last entry is the current view. With A, B recorded, B is dropped and A is shown
  // unrecorded, leaving just A; a single entry is kept, and only the manager hears of the step
  // back.
  if (history.size() > 1) {
    history.pop_back();
    Show(history.back(), nullptr, ViewLayer::Undefined, false);
  }
}

bool Views::IsShownAny(std::span<const ViewType> types) const {
  return std::any_of(types.begin(), types.end(), [this](ViewType t) { return IsShown(t); });
}

bool Views::IsShownLoading() const {
  return IsShown(ViewType::Menu_LoadingScreen) || IsShown(ViewType::Menu_LoadingTransitionScreen);
}

ViewType Views::GetTopView() const {
  const auto& list = _viewManager.List;
  return list.Count() == 0 ? ViewType::None : list[list.Count() - 1]->ViewId;
}

// Reads what the manager really has open, whereas the Main holder keeps the last type requested
// even after that view was hidden.
ViewType Views::GetMainView() const {
  for (const auto& instance : _viewManager.List) {
    if (instance->Layer == ViewLayer::Main) return instance->ViewId;
  }
  return ViewType::None;
}

void Views::HidePopup() {
  if (const auto popup = _viewManager.Find(ViewLayer::Popups)) Hide(popup->ViewId, nullptr);
}

void Views::RemoveNotMainLayerViews() {
  // From the top down; a hide may take companions with it, so the list is read afresh each time.
  for (;;) {
    const auto& list = _viewManager.List;
    int at = list.Count() - 1;
    while (at >= 0 && list[at]->Layer == ViewLayer::Main) --at;
    if (at < 0) return;
    // A deferred hide leaves the list unchanged, so without this test the loop would find the same
    // view forever. Growth of the queue is the sign that it was deferred.
    const std::size_t before = _pending.size();
    Hide(list[at]->ViewId, nullptr);
    if (_pending.size() > before) return;  // deferred: the manager is busy
  }
}

void Views::ShowInfoPopup(const std::string& title, const std::string& description, const std::string& btn1Txt,
                          Action btn1Action, const std::string& btn2Txt, Action btn2Action, Action closeAction,
                          bool closeable) {
  auto data = InfoPopupData::Get(title, description, btn1Txt, std::move(btn1Action), btn2Txt, std::move(btn2Action),
                                 std::move(closeAction), closeable);
  Show(ViewType::Popup_InfoPopupView, data, ViewLayer::Popups, true);
}

// With Cloud the callback travels in the screen's model and is not run here. In the other cases,
// including when a loading screen is already up, it runs before this call returns.
void Views::ShowLoading(TransitionType transitionType, Action callbackFinishTransition) {
  if (!IsShownLoading()) {
    if (transitionType == TransitionType::Cloud) {
      auto data = std::make_shared<LoadingScreenData>();
      data->FinishCloudCLosing = std::move(callbackFinishTransition);
      Show(ViewType::Menu_LoadingTransitionScreen, data, ViewLayer::Toast, false);
      return;
    }
    Show(ViewType::Menu_LoadingScreen, SelfModel(), ViewLayer::Toast, false);
  }
  if (callbackFinishTransition) callbackFinishTransition();
}

void Views::HideLoading() {
  if (IsShown(ViewType::Menu_LoadingScreen)) {
    Hide(ViewType::Menu_LoadingScreen, nullptr);
  } else if (IsShown(ViewType::Menu_LoadingTransitionScreen)) {
    // The transition screen is not hidden here; listeners are only told that it should close.
    Events.Fire(ViewsEventType::CloseLoadingView, ViewType::Menu_LoadingTransitionScreen);
  }
}

int Views::CountPopups() const {
  int n = 0;
  for (const auto& instance : _viewManager.List) n += instance->Layer == ViewLayer::Popups ? 1 : 0;
  return n;
}

// The fixed defaults come first, so DefaultModels is asked only about types not named above it and
// cannot override them. A null answer from it counts as unknown and ends in the throw.
ViewModel Views::ResolveModel(ViewType type) {
  using T = ViewType;
  if (OneOf(type, {T::Common_TopBarScreen, T::Common_FooterScreen, T::Test_MeleeBattle, T::Test_WaterUnit, T::Test_Capture,
                   T::Test_RangeAttacks, T::Test_SavedGameState})) {
    return SelfModel();
  }
  if (OneOf(type, {T::Popup_UpdateClientPopup, T::Popup_NoPlayersJoinedPopup, T::Popup_TournamentPopup,
                   T::Popup_MaintenancePopup, T::Popup_LeaderboardsInfoPopup, T::Popup_InspirationPopup,
                   T::Popup_MultiplayerGameModeInfoPopup, T::Popup_SingleGameModeInfoPopup,
                   T::Popup_SelectChampionToSummonPopup})) {
    return ViewModel::Value(true);
  }
  if (type == T::Menu_LeaderboardsScreen) return ViewModel::Value(CommonsEntity::RankSystem::RankIdEnum::None);
  if (type == T::Popup_TechTreeView) {
    return ViewModel::Value(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Default);
  }
  if (type == T::Popup_ShopUnitPopup) return ViewModel::Value(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None);
  if (type == T::Popup_ShopTribePopup) return ViewModel::Value(CommonsEntity::CoreGame::TribesEnum::Non);
  if (type == T::Popup_TribalTokensFlawPopup) return ViewModel::Value(0);
  if (DefaultModels) {
    if (ViewModel model = DefaultModels(type); !model.IsNull()) return model;
  }
  Common::Utils::ValidateCondition::Throw(std::string("can't resolve model for type ") + ViewTypeName(type));
}

// ---- Toasts ----

Toasts::Toasts(Views& views, std::function<const std::string*(std::int32_t)> lookUp,
               std::function<void(std::function<void()>)> runOnMain, std::function<bool()> isMainThread)
    : views_(views), lookUp_(std::move(lookUp)), runOnMain_(std::move(runOnMain)), isMainThread_(std::move(isMainThread)) {
  gToasts = this;
}

Toasts::~Toasts() {
  if (gToasts == this) gToasts = nullptr;
}

Toasts* Toasts::Current() { return gToasts; }

void Toasts::ShowToast(std::int32_t keyHash) {
  // An unknown key, or no look-up function at all, shows nothing.
  const std::string* text = lookUp_ ? lookUp_(keyHash) : nullptr;
  if (text != nullptr) ShowToast(*text);
}

void Toasts::ShowToast(const std::string& text) {
  if (text.empty()) return;
  // Without a thread test the caller is taken to be on the main thread. Off it, the text is copied
  // into the posted work, as the caller's string may be gone by then; with no way to post, it is
  // dropped.
  if (!isMainThread_ || isMainThread_()) {
    Place(text);
  } else if (runOnMain_) {
    runOnMain_([this, text] { Place(text); });
  }
}

// Runs on the main thread only, since the waiting list has no lock.
void Toasts::Place(const std::string& text) {
  if (views_.IsShown(ViewType::Toast_ToastView)) {
    _toastToShow.push_back(text);
  } else {
    views_.Show(ViewType::Toast_ToastView, std::make_shared<std::string>(text), ViewLayer::Toast, true);
  }
}

void Toasts::OnToastHide() {
  if (_toastToShow.empty()) return;
  // The text is taken out before it is shown again through ShowToast. The toast view must already
  // count as hidden, otherwise Place would put the text at the back: with A, B waiting, the order
  // would become B, A.
  const std::string next = std::move(_toastToShow.front());
  _toastToShow.erase(_toastToShow.begin());
  ShowToast(next);
}

}  // namespace Torvane::Core::View
