#pragma once
// The quests screen (Menu_QuestsScreen, main layer): the player's current game quests as cards,
// the reward flight of a claimed quest, and the open-room button. Opening it marks the new
// quests seen. The quests come from MenuServices::Quests (none: an empty list).
//
// Its model is the match controller, as the view-type rule gives it (it reads nothing of it).
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "menus/MenuRecord.h"
#include "menus/QuestsListScrollView.h"
#include "menus/QuestsScreenAnimationController.h"
#include "menus/RoomsNotificationsButtonView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::MatchClient {
class CorePlay;
}

namespace Torvane::Quarn::View::Menu::Quests {

#define TORVANE_QUESTS_VIEW_CONTROLLER_LINKS(L)                                 \
  L(QuestsListScrollView, questsListScrollView)                                 \
  L(QuestsScreenAnimationController, questsScreenAnimationController)           \
  L(View::CommonElements::RoomsNotificationsButtonView, roomNotificationButtonView) \
  L(Platform::UI::Button, questsServiceButton)                                  \
  L(Platform::UI::Button, questsReRollButton)                                   \
  L(Platform::UI::ScrollRect, scrollRect)
class QuestsViewController final : public ::Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  using QuestList = ::Common::DataKeepers::ObsList<std::shared_ptr<Core::QuestsEntity::BaseGameQuest>>;

  QuestsViewController();
  ~QuestsViewController() override;
  TORVANE_VIEW_LINKS(TORVANE_QUESTS_VIEW_CONTROLLER_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // Stops the list's scrolling while the flag is on (for the look's events).
  void BlockScroll(bool block);

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // Stands for the adapter's list when the game gave none.
  std::shared_ptr<QuestList> noQuests_ = std::make_shared<QuestList>();
};

}  // namespace Torvane::Quarn::View::Menu::Quests

namespace Torvane::Quarn::View::Menu::Quests::Data {

TORVANE_LINK_RECORD(QuestsViewControllerData, QuestsViewController, TORVANE_QUESTS_VIEW_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menu.Quests.QuestsViewControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Quests::Data
