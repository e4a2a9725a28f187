// The selected-object panel on the real match screen of a seeded match, bound as whoever shows it
// would: a city is selected through its rails item and the panel's buttons are tapped through
// the window; tiles and a building are selected on the match's selection model (the map's tap
// chain is a stand-in).
#include <gtest/gtest.h>

#include <algorithm>

#include "ActionsTap.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_client/CityMenuController.h"
#include "match_hud/actions/SelectedObject.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/tiles/UserAction.h"
#include "rules/units/CreateUnitAction.h"
#include "ui_toolkit/view/Views.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Building;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::SelectedObjectInfoView;
using Torvane::Quarn::Game::Ui::UserActionItem;
namespace Rules = Torvane::CoreGameLogic::CoreRules;

std::vector<UserActionItem> Listed(SelectedObjectInfoView& panel) {
  std::vector<UserActionItem> out;
  for (const auto& item : panel.UserActions()) out.push_back(item);
  return out;
}

// The tile list's order: the free actions by cost, then those refused for another reason than a
// technology by cost, then those waiting for a technology.
::testing::AssertionResult InTileOrder(const std::vector<UserActionItem>& items) {
  auto part = [](const UserActionItem& i) {
    const auto r = i->GetActionBlockReason();
    return r == Rules::ActionBlockReason::None ? 0 : r == Rules::ActionBlockReason::HaveNotTechnology ? 2 : 1;
  };
  for (std::size_t i = 1; i < items.size(); ++i) {
    const int a = part(items[i - 1]), b = part(items[i]);
    if (a > b) return ::testing::AssertionFailure() << "part " << b << " after part " << a << " at " << i;
    if (a == b && a < 2 && items[i - 1]->GetUserAction()->Cost > items[i]->GetUserAction()->Cost) {
      return ::testing::AssertionFailure() << "cost " << items[i]->GetUserAction()->Cost << " after a higher one at " << i;
    }
  }
  return ::testing::AssertionSuccess();
}

UnitGroupEnum Group(const CorePlay& play, const UserActionItem& item) {
  const auto* create = dynamic_cast<const Rules::CreateUnitAction*>(item->GetUserAction().get());
  return create != nullptr ? Torvane::MatchClient::UserUnitAttribute(play, create->UnitTypeEnum)->UnitGroup : UnitGroupEnum::None;
}

TEST(SelectedObjectScreens, AnOwnCitysRecruitsItsSwitchAndItsButtonsThroughTheWindow) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  OpenMetaTechnologies(client.play);
  client.LookAtCapital();
  Pointer pointer{client};
  std::vector<ViewType> opened;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
  });
  auto& play = client.play;
  SelectedObjectInfoView* panel = client.Hud()->selectedObjectInfoView;
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsBound());  // the screen holds it without binding it
  panel->Bind(&play);
  EXPECT_FALSE(panel->frame->ActiveSelf());

  const auto capital = play.UserPlayer().Cities.begin()->second;
  ASSERT_TRUE(pointer.SelectCity(capital));
  client.Frames(12);
  ASSERT_TRUE(panel->frame->ActiveSelf());
  EXPECT_TRUE(panel->cityParametersContainer->ActiveSelf());
  EXPECT_FALSE(panel->selectedObjectInfo->ActiveSelf());
  EXPECT_TRUE(panel->yourCityText->ActiveSelf());
  EXPECT_TRUE(panel->capitalContainer->ActiveSelf());
  EXPECT_EQ(panel->cityInfoLevelValue->Text(), std::to_string(capital->Level.Get() + 1));
  const auto& level = (*play.Settings().Core->Cities->Levels)[capital->Level.Get()];
  EXPECT_EQ(panel->cityInfoFoodValue->Text(), std::to_string(capital->Food.Get()) + "/" + std::to_string(level->FoodForUp));
  EXPECT_EQ(panel->unitsTypeSwitchButtonText->Text(), "Reinforcements");
  EXPECT_EQ(panel->currentIcon->GetSprite(), panel->Icons().city);
  // The common units: cheapest first, those waiting for a technology last.
  auto common = Listed(*panel);
  ASSERT_FALSE(common.empty());
  bool waiting = false;
  for (std::size_t i = 0; i < common.size(); ++i) {
    EXPECT_EQ(Group(play, common[i]), UnitGroupEnum::Common);
    const bool missing = common[i]->GetActionBlockReasonCreateUnit() == Rules::ActionBlockReasonCreateUnit::HaveNotTechnology;
    EXPECT_FALSE(waiting && !missing) << "a recruit with its technology after one without, at " << i;
    waiting = waiting || missing;
    if (i > 0 && !missing && !waiting) EXPECT_LE(common[i - 1]->GetUserAction()->Cost, common[i]->GetUserAction()->Cost);
  }
  ASSERT_NE(panel->userActionsGridView, nullptr);
  EXPECT_EQ(panel->userActionsGridView->Views().size(), common.size());
  // The panel is as wide as the block, the switch and the buttons, up to 14 units from the
  // screen's right edge: the rest of the row is under its mask and scrolls in.
  const float whole = panel->selectedObjectInfoContainer->Size().x + panel->unitsTypeSwitchContainer->Size().x +
                      static_cast<float>(common.size()) * (panel->userActionWidth + panel->userActionsSpacingValue);
  const auto frame = panel->userActionsDynamicalContainer->WorldCorners();
  const float screen = static_cast<float>(client.engine.GetScreen().Width);
  EXPECT_LE(frame[2].x, screen - 13) << "the panel runs past the screen's right edge";
  EXPECT_FLOAT_EQ(panel->RowWidth(), std::min(whole, panel->RowWidth() + panel->RoomRightOf(panel->RowWidth())));
  EXPECT_FLOAT_EQ(panel->userActionsDynamicalContainer->SizeDelta().x, panel->RowWidth());
  // The slots: the common units and ships full, the rest of the limit empty, the others hidden.
  int counted = 0;
  for (const auto& id : capital->Units) {
    for (const auto& [uid, unit] : play.UserPlayer().Units) {
      if (uid == id && (unit->Attribute->UnitGroup == UnitGroupEnum::Common || unit->Attribute->UnitGroup == UnitGroupEnum::Ships)) ++counted;
    }
  }
  const int limit = Torvane::CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(*capital, *play.GameState);
  ASSERT_FALSE(panel->unitSlots.empty());
  ASSERT_TRUE(panel->unitSlotFull && panel->unitSlotEmpty && panel->unitSlotFull != panel->unitSlotEmpty);
  for (int i = 0; i < static_cast<int>(panel->unitSlots.size()); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(panel->unitSlots[i]->Object().ActiveSelf(), i < std::max(counted, limit));
    EXPECT_EQ(panel->unitSlots[i]->GetSprite(), i < counted ? panel->unitSlotFull : panel->unitSlotEmpty);
  }
  client.ExpectMatchesStored("hud_selected_object_city");

  // Short of summon tokens the switch stays on the common units and says how to earn them.
  play.UserPlayer().SummonToken.Set(4);
  pointer.Tap(panel->unitsTypeSwitchButton->Object());
  EXPECT_TRUE(panel->IsCommonUnitsShopShow());
  EXPECT_EQ(client.services.Toasts.Shown.back(), "Defeat enemy units to earn summon tokens.");
  // With five it flips to the summoned units and back at the next tap.
  play.UserPlayer().SummonToken.Set(5);
  pointer.Tap(panel->unitsTypeSwitchButton->Object());
  EXPECT_FALSE(panel->IsCommonUnitsShopShow());
  EXPECT_EQ(panel->unitsTypeSwitchButtonText->Text(), "Barracks");
  EXPECT_EQ(panel->unitsTypeSwitchButtonIcon->GetSprite(), panel->commonUnitsIcon);
  for (const auto& item : Listed(*panel)) EXPECT_NE(Group(play, item), UnitGroupEnum::Common);
  pointer.Tap(panel->unitsTypeSwitchButton->Object());
  EXPECT_TRUE(panel->IsCommonUnitsShopShow());
  EXPECT_EQ(Listed(*panel).size(), common.size());

  // The close button clears the selection; the info button opens the city's popup.
  pointer.Tap(panel->userActionsMenuCloseButton->Object());
  EXPECT_FALSE(panel->frame->ActiveSelf());
  EXPECT_EQ(play.Selection->City_(), nullptr);
  play.Selection->SelectedCity.Set(capital);
  client.Frames(6);
  pointer.Tap(panel->cityInfoButton->Object());
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), ViewType::Popup_CityInfoPopup);
  client.views.HidePopup();
  panel->Unbind();
}

TEST(SelectedObjectScreens, ATilesDevelopmentsInOrderABuildingsOwnActionsFirstAVillageAndAUnit) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4}, false, [](Torvane::CommonsEntity::CoreGame::ServerGameState& state) {
    using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
    auto& user = *state.Players.At(MatchClientTests::LocalPlayer());
    for (const auto t : {TechnologyEnum::Foraging, TechnologyEnum::Farms, TechnologyEnum::Fishing}) user.Technologies.Add(t);
  });
  ASSERT_TRUE(WaitForPlanning(client));
  OpenMetaTechnologies(client.play);
  client.LookAtCapital();
  Pointer pointer{client};
  auto& play = client.play;
  SelectedObjectInfoView* panel = client.Hud()->selectedObjectInfoView;
  panel->Bind(&play);
  const auto capital = play.UserPlayer().Cities.begin()->second;

  // The territory's tile with the most actions.
  Torvane::CommonsEntity::CoreGame::Tile best = Torvane::CommonsEntity::CoreGame::Tile::None;
  std::size_t most = 0;
  for (const auto& tile : capital->Territory) {
    if (tile == capital->Position) continue;  // the city's own tile selects the city
    play.Selection->DeSelectAll();
    play.Selection->SelectTile(tile);
    if (panel->UserActions().Count() > static_cast<int>(most)) {
      most = static_cast<std::size_t>(panel->UserActions().Count());
      best = tile;
    }
    EXPECT_TRUE(InTileOrder(Listed(*panel))) << tile.ToString();
  }
  ASSERT_GE(most, 2u);
  play.Selection->DeSelectAll();
  play.Selection->SelectTile(best);
  client.Frames(6);
  const auto& cell = play.MapData()->MapCells.Get(best);
  EXPECT_EQ(panel->objectName->Text(), Common::IO::Serialize::EnumName(cell->TerrainTypeCell));
  EXPECT_TRUE(panel->actionsMenuContainer->Object().ActiveSelf());
  EXPECT_FALSE(panel->unitsTypeSwitchContainer->Object().ActiveSelf());
  client.ExpectMatchesStored("hud_selected_object_tile");
  // The tile's info button opens its popup.
  std::vector<ViewType> opened;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
  });
  pointer.Tap(panel->objectInfoButton->Object());
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened.back(), ViewType::Popup_TileInfoPopup);
  client.views.HidePopup();

  // Outside the player's land: the name and icon, no action row.
  Torvane::CommonsEntity::CoreGame::Tile outside = Torvane::CommonsEntity::CoreGame::Tile::None;
  for (int x = 0; x < 30 && outside == Torvane::CommonsEntity::CoreGame::Tile::None; ++x) {
    const Torvane::CommonsEntity::CoreGame::Tile t{x, 0};
    if (play.MapData()->MapCells.Get(t) && !capital->Territory.Contains(t)) outside = t;
  }
  ASSERT_NE(outside, Torvane::CommonsEntity::CoreGame::Tile::None);
  play.Selection->DeSelectAll();
  play.Selection->SelectTile(outside);
  EXPECT_TRUE(panel->frame->ActiveSelf());
  EXPECT_EQ(panel->UserActions().Count(), 0);
  EXPECT_FALSE(panel->actionsMenuContainer->Object().ActiveSelf());

  // An own building: its own actions (the disassembly) before its tile's.
  auto farm = std::make_shared<Building>();
  farm->Id = Common::Guid::NewGuid();
  farm->Position = best;
  farm->TypeBuilding = Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm;
  farm->CityId = capital->Id();
  farm->PlayerId = play.PlayerId;
  play.Selection->DeSelectAll();
  play.Selection->SelectedBuilding.Set(farm);
  ASSERT_TRUE(panel->frame->ActiveSelf());
  const auto listed = Listed(*panel);
  ASSERT_FALSE(listed.empty());
  EXPECT_NE(dynamic_cast<const Rules::BuildingAction*>(listed.front()->GetUserAction().get()), nullptr);
  EXPECT_EQ(panel->currentIcon->GetSprite(), panel->Icons().GetBuildingIcon(farm->TypeBuilding));
  // Another player's building shows no actions.
  farm->PlayerId = Torvane::CommonsEntity::CoreGame::PlayerId{};
  play.Selection->DeSelectAll();
  play.Selection->SelectedBuilding.Set(farm);
  EXPECT_EQ(panel->UserActions().Count(), 0);

  // A city of a player without a tribe is a village: its icon and name, no level block, no row.
  Torvane::CommonsEntity::CoreGame::Player* owner = nullptr;
  for (const auto& [id, player] : play.GameState->Players) {
    if (id != play.PlayerId) owner = player.get();
  }
  ASSERT_NE(owner, nullptr);
  auto foreign = std::make_shared<City>();
  foreign->SetId(Common::Guid::NewGuid());
  foreign->PlayerId = owner->Id;
  foreign->Position = outside;
  const auto tribe = owner->Tribe;
  owner->Tribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Non;
  play.Selection->DeSelectAll();
  play.Selection->SelectedCity.Set(foreign);
  EXPECT_EQ(panel->currentIcon->GetSprite(), panel->Icons().village);
  EXPECT_EQ(panel->objectName->Text(), "barbarian village");
  EXPECT_FALSE(panel->cityParametersContainer->ActiveSelf());
  EXPECT_FALSE(panel->unitsTypeSwitchContainer->Object().ActiveSelf());
  EXPECT_EQ(panel->UserActions().Count(), 0);
  owner->Tribe = tribe;

  // A unit hides the panel.
  play.Selection->SelectUnit(play.UserPlayer().Units.begin()->second);
  EXPECT_FALSE(panel->frame->ActiveSelf());
  panel->Unbind();
}

}  // namespace
}  // namespace MatchHudTests
