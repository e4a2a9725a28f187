#include "match_popups/MenuPopupView.h"

#include "game_icons/IconsHolder.h"
#include "match_client/MatchServices.h"
#include "match_hud/HudView.h"
#include "match_client/UserInteraction.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewLayer;
using Core::View::ViewType;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

namespace {
Core::View::IViews* NavigationOf(const MatchClient::CorePlay* play) {
  return play != nullptr ? play->Services().Views : nullptr;
}
}  // namespace

// ---- the in-match menu ----

void MenuPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel MenuPopupView::SampleModel() const {
  auto* play = PopupContext::Play();
  return Core::View::ViewModel::Value(play != nullptr ? play : &Game::Ui::HudView::IdleMatch());
}

void MenuPopupView::OnBind() {
  BindClick(backButton, [] { HidePopup(ViewType::Popup_MenuPopup); });
  BindClick(settingsButton, [this] {
    auto* play = Model();
    HidePopup(ViewType::Popup_MenuPopup);
    // The settings screen opens once the menu has gone.
    if (auto* views = NavigationOf(play); views != nullptr && play->Services().Main != nullptr) {
      play->Services().Main->RunNextTime([views] { views->Show(ViewType::Menu_SettingsScreen, nullptr, ViewLayer::Popups, true); });
    }
  });
  BindClick(quitGameButton, [this] {
    auto* play = Model();
    if (play == nullptr) return;
    play->GameEvents.Fire(MatchClient::GameEventType::InterruptGame);
    HidePopup(ViewType::Popup_MenuPopup);
    if (play->Playing.Get()) play->QuitGame();
    if (auto* views = NavigationOf(play)) {
      views->ClearHistory();
      views->Show(ViewType::Menu_MainMenuScreen, nullptr, ViewLayer::Main, true);
    }
  });
}

void MenuPopupView::Update() {
  if (!IsBound() || !Host().GetInput().GetKeyDown(Platform::KeyCode::Escape)) return;
  // After this frame's other Escape handling (the match screen's closes the top popup, and opens
  // this menu when none is open), so one press closes the menu once, whichever runs first.
  auto* play = Model();
  if (play != nullptr && play->Services().Main != nullptr) {
    play->Services().Main->RunNextTime([] { HidePopup(ViewType::Popup_MenuPopup); });
  } else {
    HidePopup(ViewType::Popup_MenuPopup);
  }
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
MenuPopupView::MenuPopupView() = default;
MenuPopupView::~MenuPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
