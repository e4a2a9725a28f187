#include "match_popups/MessagePopups.h"

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "data_keepers/ToText.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CorePlay.h"
#include "match_popups/MetaAdapters.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "platform/SceneObject.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Menu.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

namespace {
// A stack trace as the engine's log writes it: one "  at " line per frame.
bool IsStackTrace(const std::string& text) { return text.rfind("  at ", 0) == 0 || text.find("\n  at ") != std::string::npos; }

void Hide(ViewType type) {
  if (auto* views = Core::View::Views::Current()) views->Hide(type);
}
void HideTopPopup() {
  if (auto* views = Core::View::Views::Current()) views->HidePopup();
}
// The default date-and-time text: "MM/dd/yyyy HH:mm:ss", UTC.
std::string NowUtc() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof text, "%m/%d/%Y %H:%M:%S", &tm);
  return text;
}
}  // namespace

// ---- empty deck ----

void EmptyDeckWarningPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel EmptyDeckWarningPopupView::SampleModel() const {
  return std::make_shared<std::function<void()>>([] {});
}

void EmptyDeckWarningPopupView::OnBind() {
  BindClick(toBattleButton, [this] {
    if (Model() != nullptr && *Model()) (*Model())();
    Hide(ViewType::Popup_EmptyDeckWarningPopup);
  });
  BindClick(toDeckButton, [] {
    if (OpenDeck) OpenDeck();
    Hide(ViewType::Popup_EmptyDeckWarningPopup);
  });
  BindClick(closeButton, [] { Hide(ViewType::Popup_EmptyDeckWarningPopup); });
}

// ---- the developers' test popup ----

Core::View::ViewModel DebugTestPopupView::SampleModel() const {
  static Core::Adapters::Menu sample;
  return Core::View::ViewModel::Value(&sample);
}

void DebugTestPopupView::OnBind() {
  BindClick(closeButton, [] { Hide(ViewType::Popup_DebugTestPopup); });
}

// ---- advertising identifier ----

void IdfaPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel IdfaPopupView::SampleModel() const {
  return std::make_shared<std::function<void()>>([] {});
}

void IdfaPopupView::OnBind() {
  OnCloseCallback = Model();
  // The action button acknowledges the notice: it closes it as the cross does.
  const auto close = [this] {
    // Kept before the hide: hiding unbinds the view, which lets go of the callback.
    const auto callback = OnCloseCallback;
    HideTopPopup();
    if (callback != nullptr && *callback) (*callback)();
  };
  BindClick(actionButton, close);
  BindClick(closeButton, close);
}

// ---- continue or new ----

void ContinueSavedGameDialogPopup::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel ContinueSavedGameDialogPopup::SampleModel() const {
  return std::make_shared<ContinueSavedGameDialogPopupActions>("Turn: 7/30", [] {}, [] {});
}

void ContinueSavedGameDialogPopup::OnBind() {
  const auto& actions = Model();
  if (!actions->NewGameAction || !actions->ContinueGameAction) {
    throw std::invalid_argument("The continue dialog needs both its new-game and its continue action");
  }
  SetText(descriptionLabel, actions->TextDescription);
  BindClick(closeButton, [] { Hide(ViewType::Popup_ContinueSavedGameDialogPopup); });
  BindClick(newGameButton, [actions] {
    actions->NewGameAction();
    HideTopPopup();
  });
  BindClick(continueGameButton, [actions] {
    actions->ContinueGameAction();
    HideTopPopup();
  });
}

// ---- error ----

void ErrorPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel ErrorPopupView::SampleModel() const {
  auto data = std::make_shared<Core::ErrorPopupData>();
  data->IsLocalError = true;
  data->Title = "can't run game";
  data->Stacktrace = "Previous game doesn't finish";
  return data;
}

std::string ErrorPopupView::ContextLine(const std::string& time) {
  std::string line = "Time: " + time + std::string(11, ' ') + "Player ID: ";
  // The profile's player; without a profile, the match client's.
  auto* play = PopupContext::Play();
  if (const auto* profile = PopupContext::Profile()) {
    line += profile->UserId.Get().ToString();
  } else if (play != nullptr) {
    line += play->PlayerId.ToString();
  }
  line += std::string(9, ' ');
  if (play != nullptr && play->GameState != nullptr) {
    const auto& state = *play->GameState;
    line += "GameType: " + (state.GameInfo ? Common::IO::Serialize::EnumName(state.GameInfo->TypeGame) : std::string()) +
            std::string(9, ' ') + "Battle ID: " + state.IdBattle.ToString();
  }
  return line;
}

void ErrorPopupView::OnBind() {
  const auto& data = *Model();
  if (errorSourceIcon != nullptr) errorSourceIcon->SetColor(data.IsLocalError ? local : server);
  SetText(errorSourceGlyph, data.IsLocalError ? "!" : "\u26A0");
  SetText(Title, (data.IsLocalError ? "Local error: " : "Server error: ") + OutsideText(data.Title));
  // A stack trace stays in the log, which has it already; an explanation is shown.
  SetText(Description, IsStackTrace(data.Stacktrace) ? std::string() : OutsideText(data.Stacktrace));
  SetText(battleInfo, OutsideText(ContextLine(Clock ? Clock() : NowUtc())));
  BindClick(closeButton, [] { Hide(ViewType::Popup_ErrorPopupView); });
}

// ---- waiting ----

void WaitingPopupView::OnBind() {
  if (loadingIcon == nullptr) return;
  namespace Tw = Platform::Tweening;
  auto& t = loadingIcon->GetTransform();
  t.SetLocalRotation({});
  auto spin = Tw::Tweens::LocalRotateTo(t, {0, 0, -360}, rotationAnimationTime, Tw::Tweens::RotateMode::FastBeyond360);
  spin->SetEase(Tw::Ease::Linear);
  spin->SetLoops(-1, Tw::LoopType::Restart);
  spin->SetLink(loadingIcon->Object());
  spin_ = std::move(spin);
}

void WaitingPopupView::OnUnbind() {
  // The spin stops with the popup (a pooled icon would otherwise turn on while parked).
  if (spin_) {
    auto spin = std::move(spin_);
    spin_.reset();
    spin->Kill(false);
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ContinueSavedGameDialogPopup::ContinueSavedGameDialogPopup() = default;
ContinueSavedGameDialogPopup::~ContinueSavedGameDialogPopup() = default;
DebugTestPopupView::DebugTestPopupView() = default;
DebugTestPopupView::~DebugTestPopupView() = default;
EmptyDeckWarningPopupView::EmptyDeckWarningPopupView() = default;
EmptyDeckWarningPopupView::~EmptyDeckWarningPopupView() = default;
ErrorPopupView::ErrorPopupView() = default;
ErrorPopupView::~ErrorPopupView() = default;
IdfaPopupView::IdfaPopupView() = default;
IdfaPopupView::~IdfaPopupView() = default;
WaitingPopupView::WaitingPopupView() = default;
WaitingPopupView::~WaitingPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
