#pragma once
// Three small notices of the match that nothing in the game opens by itself; each can be shown
// by a view-type request (a developer's, a tool's) and closes itself:
// - Popup_RevertedActionsPopup: the player's actions the server undid after a resynchronisation,
//   one text a line, with a help button;
// - Popup_BattleResultsInfoPopup: the battle results' information card (its words are the
//   template's);
// - Popup_CoreDebugPopup: the developers' match panel; its "research all" does nothing.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_REVERTED_ACTIONS_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, syncedValue)                \
  L(Platform::UI::Button, btnOk)                     \
  L(Platform::UI::Button, help)
// The model: the undone actions' texts, shown in order, each ending its line.
class RevertedActionsPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<std::vector<std::string>>> {
 public:
  RevertedActionsPopupView();
  ~RevertedActionsPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_REVERTED_ACTIONS_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

#define TORVANE_BATTLE_RESULTS_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue)                    \
  L(Platform::UI::Button, bottomButton)
// The model is a flag that carries no meaning.
class BattleResultsInfoPopupView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<bool>> {
 public:
  BattleResultsInfoPopupView();
  ~BattleResultsInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_BATTLE_RESULTS_INFO_POPUP_VIEW_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<bool>(true)); }

 protected:
  void OnBind() override;
};

#define TORVANE_CORE_DEBUG_POPUP_LINKS(L)  \
  L(Platform::UI::Button, researchAllTech) \
  L(Platform::UI::Button, backBtn)
// The model is the running match, of which it reads nothing.
class CoreDebugPopup final : public ::Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  CoreDebugPopup();
  ~CoreDebugPopup() override;
  TORVANE_VIEW_LINKS(TORVANE_CORE_DEBUG_POPUP_LINKS)
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RevertedActionsPopupViewData, RevertedActionsPopupView, TORVANE_REVERTED_ACTIONS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RevertedActionsPopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(BattleResultsInfoPopupViewData, BattleResultsInfoPopupView, TORVANE_BATTLE_RESULTS_INFO_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.BattleResultsInfoPopupViewData", "Torvane.Client");
TORVANE_LINK_RECORD(CoreDebugPopupData, CoreDebugPopup, TORVANE_CORE_DEBUG_POPUP_LINKS, "Torvane.Quarn.View.Popups.CoreDebugPopupData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
