// The action row of a selection panel on the real match screen: one button per player action
// with the reason the rules refuse it, drawn over the HUD and tapped through the window.
#include <gtest/gtest.h>

#include "ActionsTap.h"
#include "match_hud/actions/UserActions.h"
#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActionsScrollView.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/view/Views.h"

namespace MatchHudTests {
namespace {

using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::UserActionItem;
using Torvane::Quarn::Game::Ui::UserActionsScrollView;
using Torvane::Quarn::Game::Ui::UserActionView;
using Torvane::Quarn::Game::Ui::UserActionWithBlockReason;
namespace Rules = Torvane::CoreGameLogic::CoreRules;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

TEST(UserActionsScreens, ABlockedActionIsTintedWithItsReasonAndStillOpensItsPopup) {
  HudProcess client(std::make_pair(1280, 720));
  // The early technologies researched: the land offers what coins buy and what still waits for
  // research.
  client.Start({.Seed = 9, .Turns = 4}, false, [](Torvane::CommonsEntity::CoreGame::ServerGameState& state) {
    using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
    auto& user = *state.Players.At(MatchClientTests::LocalPlayer());
    for (const auto t : {TechnologyEnum::Foraging, TechnologyEnum::Farms, TechnologyEnum::Fishing}) user.Technologies.Add(t);
  });
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  std::vector<ViewType> opened;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
  });
  auto& play = client.play;
  const auto capital = play.UserPlayer().Cities.begin()->second;
  play.Selection->SelectedCity.Set(capital);
  client.Frames(12);
  // Coins short of every priced action: each one that costs is refused for coins.
  play.UserPlayer().Coins.SetValue(0);
  auto list = std::make_shared<Common::DataKeepers::ObsList<UserActionItem>>();
  // Up to three refused for coins and two waiting for research.
  int short_ = 0, research = 0;
  for (const auto& tile : capital->Territory) {
    for (const auto& action : Rules::TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, tile)) {
      auto item = std::make_shared<UserActionWithBlockReason>(play, action);
      const auto reason = item->GetActionBlockReason();
      if (reason == Rules::ActionBlockReason::NotEnoughCoin && short_ < 3) {
        ++short_;
        list->Add(item);
      } else if (reason == Rules::ActionBlockReason::HaveNotTechnology && research < 2) {
        ++research;
        list->Add(item);
      }
    }
  }
  auto recruit = std::make_shared<Rules::CreateUnitAction>();
  recruit->UnitTypeEnum = UnitTypeEnum::Warrior;
  recruit->Cost = 2;
  list->Add(std::make_shared<UserActionWithBlockReason>(play, recruit));
  ASSERT_GE(list->Count(), 3);

  auto& made = client.pool.ObtainView(client.store.Load("Templates/UI/Game/UserActionsRow"), &client.Hud()->GetTransform(), nullptr,
                                      false, true);
  auto* row = dynamic_cast<UserActionsScrollView*>(&made);
  ASSERT_NE(row, nullptr);
  row->corePlay = &play;
  row->Bind(list);
  made.GetTransform().SetLocalPosition({0, 0, 0});
  client.Frames(3);
  ASSERT_EQ(row->Views().size(), static_cast<std::size_t>(list->Count()));
  UserActionView* blocked = nullptr;
  for (std::size_t i = 0; i < row->Views().size(); ++i) {
    const auto& [item, view] = row->Views()[i];
    EXPECT_EQ(item, (*list)[static_cast<int>(i)]);
    EXPECT_EQ(view->IsAvailable(), item->IsAvailable()) << i;
    EXPECT_EQ(view->tint->ActiveSelf(), !item->IsAvailable()) << i;
    EXPECT_EQ(view->actionIcon->GetSprite(), Torvane::Quarn::Game::ActionsBar::GetActionIcon(item->GetUserAction().get(),
                                                                                             Torvane::Quarn::Game::ActionsBar::HudIcons()));
    const auto reason = item->GetActionBlockReason();
    if (reason == Rules::ActionBlockReason::NotEnoughCoin) {
      EXPECT_NE(view->CostValue().find("<color="), std::string::npos) << i;
      EXPECT_TRUE(view->coinsPriceContainer->ActiveSelf()) << i;
      if (blocked == nullptr) blocked = view;
    } else if (reason == Rules::ActionBlockReason::HaveNotTechnology) {
      EXPECT_FALSE(view->coinsPriceContainer->ActiveSelf()) << i;
      EXPECT_TRUE(view->researchIconContainer->ActiveSelf()) << i;
    }
  }
  // The recruit shows its coin price and the room it takes, refused for coins.
  UserActionView* unit = row->Views().back().second;
  EXPECT_TRUE(unit->unitCoinPriceContainer->ActiveSelf());
  EXPECT_FALSE(unit->coinsPriceContainer->ActiveSelf());
  EXPECT_EQ(unit->IsAvailable(UnitTypeEnum::Warrior), unit->IsAvailable());
  EXPECT_FALSE(unit->IsAvailable(UnitTypeEnum::Archer));
  EXPECT_EQ(row->GetAvailableUnitView(UnitTypeEnum::Archer), nullptr);
  UserActionView* first = nullptr;
  for (const auto& [item, view] : row->Views()) {
    if (first == nullptr && view->IsAvailable()) first = view;
  }
  EXPECT_EQ(row->GetFirstAvailableView(), first);
  ASSERT_NE(blocked, nullptr);
  client.ExpectMatchesStored("hud_user_actions_blocked");
  // A refused action still opens its confirmation popup (the popup tells why).
  pointer.Tap(blocked->button->Object());
  ASSERT_FALSE(opened.empty());
  EXPECT_TRUE(opened.back() == ViewType::Popup_BuildingDeployPopup || opened.back() == ViewType::Popup_HarvestPopup ||
              opened.back() == ViewType::Popup_TerraformingPopup || opened.back() == ViewType::Popup_LayRoadPopup);
  client.views.HidePopup();
  // The list drives the row: a removed wrapper takes its button away.
  list->RemoveAt(0);
  EXPECT_EQ(row->Views().size(), static_cast<std::size_t>(list->Count()));
  client.pool.ReleaseView(made);
}

}  // namespace
}  // namespace MatchHudTests
