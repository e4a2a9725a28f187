#include "match_popups/MatchNoticePopups.h"

#include "app/Log.h"
#include "match_hud/HudView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewModel;
using Core::View::ViewType;

ViewModel RevertedActionsPopupView::SampleModel() const {
  return ViewModel(std::make_shared<std::vector<std::string>>(std::vector<std::string>{"Move", "Attack"}));
}

void RevertedActionsPopupView::OnBind() {
  std::string lines;
  if (Model() != nullptr) {
    for (const auto& text : *Model()) lines += text + "\n";
  }
  if (syncedValue != nullptr) syncedValue->SetText(lines);
  BindClick(btnOk, [] { HideView(ViewType::Popup_RevertedActionsPopup); });
  BindClick(help, [] {
    // The help popup reads the game's social links from the presets; without them there is
    // nothing it could show.
    auto* presets = PopupContext::Presets();
    if (presets == nullptr) {
      if (Core::Log::Logger() != nullptr) Core::Log::Warn("the help popup is not shown: no presets are installed");
      return;
    }
    ShowPopup(ViewType::Popup_HelpPopup, ViewModel::Value(presets), false);
  });
}

void BattleResultsInfoPopupView::OnBind() {
  BindClick(bottomButton, [] { HideView(ViewType::Popup_BattleResultsInfoPopup); });
}

ViewModel CoreDebugPopup::SampleModel() const {
  auto* play = PopupContext::Play();
  return ViewModel::Value(play != nullptr ? play : &Game::Ui::HudView::IdleMatch());
}

void CoreDebugPopup::OnBind() {
  // Kept as a developer's hook: researching everything is the cheat panel's work.
  BindClick(researchAllTech, [] {});
  BindClick(backBtn, [] { HideView(ViewType::Popup_CoreDebugPopup); });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
RevertedActionsPopupView::RevertedActionsPopupView() = default;
RevertedActionsPopupView::~RevertedActionsPopupView() = default;
BattleResultsInfoPopupView::BattleResultsInfoPopupView() = default;
BattleResultsInfoPopupView::~BattleResultsInfoPopupView() = default;
CoreDebugPopup::CoreDebugPopup() = default;
CoreDebugPopup::~CoreDebugPopup() = default;

}  // namespace Torvane::Quarn::View::Popups
