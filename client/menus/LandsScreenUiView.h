#pragma once
// The Lands page of the main menu: the flat overlay with the page's buttons. The quests button
// opens the quests screen and carries the quests' badge; the single-player button leads to the
// set-up of a match against bots (the game preferences screen); the PvP button is a view of its
// own (LandsScreenPvPButtonView), the first-time offer's too (FirstOfferButtonView). The
// laboratory's button opens the laboratory where the game gives the research adapter; the
// fortress's button (under it) opens the fortress screen and the harbour's the harbour-and-ship
// screen where the game gives the buildings' adapter. Where the game gives the lands adapter the
// page stands over the lands board (LandsScreenController, made and bound with the page): the
// board's city land leads to the fortress then, and the raid button to the raid deck screen
// (locked until the lands' introduction is done); the fortress's badge stands over the city.
// For a developer account the asynchronous-game button opens the land debug popup.
#include <string>
#include <vector>

#include "menus/ChestPoolView.h"
#include "menus/FirstOfferButtonView.h"
#include "menus/FortressIndicator.h"
#include "menus/LandsScreenPvPButtonView.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menu::Lands {
class LandsScreenController;
}
namespace Torvane::Core::Tutorial {
class TutorialLock;
}

namespace Torvane::Quarn::View::Menus {

#define TORVANE_LANDS_SCREEN_UI_VIEW_LINKS(L)       \
  L(Platform::UI::Button, singlePlayerButton)       \
  L(Platform::UI::Button, questsButton)             \
  L(Platform::SceneObject, questsIcon)              \
  L(Platform::SceneObject, questsBadge)             \
  L(LandsScreenPvPButtonView, pvpGameButtonView)   \
  L(ChestPoolView, chestPoolView)                   \
  L(Platform::UI::Button, laboratoryButton)         \
  L(Platform::UI::Button, fortressButton)           \
  L(Platform::UI::Button, harbourButton)            \
  L(FirstOfferButtonView, firstOfferButton)        \
  L(Platform::UI::Button, raidButton)               \
  L(Platform::UI::Button, asyncGameButton)          \
  L(Platform::SceneObject, raidButtonLock)           \
  L(Menu::Lands::FortressIndicator, fortressIndicator)
// Bound to the menu state by the main menu. A single-player press is ignored from the moment it
// opened something until the next view opens or closes, so a double tap starts one set-up.
class LandsScreenUiView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  LandsScreenUiView();
  ~LandsScreenUiView() override;
  TORVANE_VIEW_LINKS(TORVANE_LANDS_SCREEN_UI_VIEW_LINKS)

  bool isSinglePlayerButtonLocked = false;
  // The lands board under the page; null without the lands adapter.
  Menu::Lands::LandsScreenController* Board() const { return board_.Get(); }

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
  void OnDestroy() override;

 private:
  void OnSinglePlayerClick();
  void BindBoard(Core::Adapters::Menu* menu);
  Core::Tutorial::TutorialLock* RaidButtonLock();
  // The developer's land popup, behind the raids' tutorial lock; shown for a developer only.
  void BindAsyncGameButton();
  // The lands board in the 3D scene, made at the first bind with the lands adapter.
  Platform::ObjectRef<Menu::Lands::LandsScreenController> board_;
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(LandsScreenUiViewData, LandsScreenUiView, TORVANE_LANDS_SCREEN_UI_VIEW_LINKS,
                    "Torvane.Quarn.View.Menus.LandsScreenUiViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
