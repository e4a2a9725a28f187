// The radial city menu: the ring's geometry and the kinds of development it groups, and the menu
// on the real match screen of a seeded match, bound as whoever shows it would, opened over the
// selected capital and tapped through the window.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "ActionsTap.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityMenuController.h"
#include "match_client/CorePlayEnums.h"
#include "match_hud/city/CityMenu.h"
#include "match_hud/city/CityBuildingIcon.h"
#include "match_hud/city/CityMenuView.h"
#include "match_hud/city/CityUnitIcon.h"
#include "model/meta_types/MetaChampionsDeck.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/Player.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/view/Views.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::CityBuildingIcon;
using Torvane::Quarn::Game::Ui::CityMenuView;
using Torvane::Quarn::Game::Ui::CityUnitIcon;
using Torvane::Quarn::Game::Ui::GetGroupId;
using Torvane::Quarn::Game::Ui::LayOutRing;
namespace Rules = Torvane::CoreGameLogic::CoreRules;

TEST(CityMenuRing, StepAndRadiusFollowTheCount) {
  struct Case {
    int items;
    int step;
    float radius;
  };
  for (const Case c : {Case{4, 72, 150}, Case{5, 60, 185}, Case{8, 40, 185}, Case{9, 36, 225}, Case{0, 360, 150}, Case{6, 51, 185}}) {
    const auto ring = LayOutRing(c.items, 150, 185, 225);
    EXPECT_EQ(ring.StepDegrees, c.step) << c.items;
    EXPECT_FLOAT_EQ(ring.Radius, c.radius) << c.items;
    ASSERT_EQ(ring.Positions.size(), static_cast<std::size_t>(c.items + 1)) << c.items;
    // The back button straight below the centre, the first item counter-clockwise from it.
    EXPECT_NEAR(ring.Positions[0].x, 0, 1e-3) << c.items;
    EXPECT_NEAR(ring.Positions[0].y, -c.radius, 1e-3) << c.items;
    if (c.items > 0 && c.step < 180) EXPECT_GT(ring.Positions[1].x, 0) << c.items;
    for (const auto& p : ring.Positions) EXPECT_NEAR(std::hypot(p.x, p.y), c.radius, 1e-2) << c.items;
  }
}

TEST(CityMenuRing, GroupsDevelopmentsByKind) {
  using namespace Rules;
  using namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums;
  TileBuildAction farm;
  farm.Action = TileAvailableActionsEnum::BuildBuilding;
  farm.BuildingType = BuildingTypeEnum::Farm;
  EXPECT_EQ(GetGroupId(farm), "BuildBuildingFarm");
  DisassembleBuildingAction disassemble;
  disassemble.Action = TileAvailableActionsEnum::DisassembleBuilding;
  EXPECT_EQ(GetGroupId(disassemble), "DisassembleBuilding");
  TileRoadAction road;
  road.Action = TileAvailableActionsEnum::LayRoad;
  EXPECT_EQ(GetGroupId(road), "LayRoad");
}

// A match in its planning phase on a window, the menu bound to it and opened over the capital
// (the camera's flight to the selected city ends there).
struct MenuOnScreen {
  HudProcess client{std::make_pair(1280, 720)};
  Pointer pointer{client};
  std::vector<ViewType> opened;
  CityMenuView* menu = nullptr;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::City> capital;

  // The player brings a deck of four kinds and two champions, and has researched the early
  // technologies, with coins for some of what the city offers.
  void Start() {
    client.Start({.Seed = 9, .Turns = 4}, false, [](Torvane::CommonsEntity::CoreGame::ServerGameState& state) {
      using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
      using Cell = Torvane::CommonsEntity::MetaGame::Enums::DeckCellType;
      auto& user = *state.Players.At(MatchClientTests::LocalPlayer());
      auto& start = *user.PlayerStartData;
      start.DeckUnits.Set(Cell::LightUnits, UnitTypeEnum::Warrior);
      start.DeckUnits.Set(Cell::RangedUnits, UnitTypeEnum::Archer);
      start.DeckUnits.Set(Cell::HeavyUnits, UnitTypeEnum::Spearman);
      start.DeckUnits.Set(Cell::SiegeUnits, UnitTypeEnum::Catapult);
      start.ChampionsDeck = std::make_shared<Torvane::CommonsEntity::MetaGame::MetaChampionsDeck>();
      start.ChampionsDeck->Deck = {UnitTypeEnum::Devy, UnitTypeEnum::Cesar};
      for (const auto t : {TechnologyEnum::Foraging, TechnologyEnum::Farms, TechnologyEnum::Fishing}) user.Technologies.Add(t);
      user.Coins.SetValue(12);
    });
    ASSERT_TRUE(WaitForPlanning(client));
    client.LookAtCapital();
    client.views.Events.AddListener([this](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
      if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
    });
    menu = client.Hud()->cityMenuView;
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsBound());  // the screen holds it without binding it
    menu->Bind(&client.play);
    capital = client.play.UserPlayer().Cities.begin()->second;
    EXPECT_FALSE(menu->IsVisible());
    ASSERT_TRUE(pointer.SelectCity(capital));
    client.play.CameraCinematic->MoveToTile(capital->Position);
    client.Frames(20);
  }
  bool Opened(ViewType type) const { return !opened.empty() && opened.back() == type; }
};

TEST(CityMenuScreens, TheFirstRingOverTheCapitalAndItsDeployRing) {
  MenuOnScreen s;
  ASSERT_NO_FATAL_FAILURE(s.Start());
  CityMenuView& menu = *s.menu;
  ASSERT_TRUE(menu.IsVisible());
  EXPECT_EQ(menu.CurrentCity(), s.capital);
  EXPECT_TRUE(menu.highLevelMenu->ActiveSelf());
  EXPECT_FALSE(menu.backMenu->Object().ActiveSelf());
  // Centred on the capital's screen point.
  auto* screen = s.client.Screen();
  const auto& dim = screen->mapRender->mapDimension;
  const auto at = screen->cameraNavigation->CurrentCamera().WorldToScreenPoint(dim.GetTilePosition(s.capital->Position.X, s.capital->Position.Y));
  EXPECT_NEAR(menu.baseTransform->Position().x, at.x, 1.0f);
  EXPECT_NEAR(menu.baseTransform->Position().y, at.y, 1.0f);
  s.client.ExpectMatchesStored("hud_city_menu");

  auto& controller = *s.client.play.CityMenu;
  const auto deployable = controller.GetDisplayingCommonUnitsCreateActions();
  ASSERT_FALSE(deployable.empty());
  s.pointer.Tap(menu.btnDeploy->Object());
  s.client.Frames(20);
  ASSERT_EQ(menu.RingItems().size(), deployable.size());
  EXPECT_FALSE(menu.highLevelMenu->ActiveSelf());
  EXPECT_TRUE(menu.backMenu->Object().ActiveSelf());
  const auto ring = LayOutRing(static_cast<int>(deployable.size()), menu.lowLevelMenuDistance, menu.lowLevelMenuDistanceForAbove5,
                               menu.lowLevelMenuDistanceForAbove9);
  for (std::size_t i = 0; i < deployable.size(); ++i) {
    auto* card = dynamic_cast<CityUnitIcon*>(menu.RingItems()[i]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->Model()->Type, deployable[i].Type);
    EXPECT_EQ(card->Object().Name(), "BtnDeployUnit" + Common::IO::Serialize::EnumName(deployable[i].Type));
    EXPECT_NEAR(card->GetTransform().LocalPosition().x, ring.Positions[i + 1].x, 0.5f) << i;
    EXPECT_NEAR(card->GetTransform().LocalPosition().y, ring.Positions[i + 1].y, 0.5f) << i;
    EXPECT_EQ(card->btnDeployLock->ActiveSelf(), deployable[i].BlockReasonCreateUnit != Rules::ActionBlockReasonCreateUnit::None) << i;
  }
  s.client.ExpectMatchesStored("hud_city_menu_deploy");

  // A card opens the deploy popup of its kind (the popup tells a refusal) and takes the menu away.
  auto* free = dynamic_cast<CityUnitIcon*>(menu.RingItems().front());
  s.pointer.Tap(free->button->Object());
  EXPECT_TRUE(s.Opened(ViewType::Popup_UnitDeployPopup));
  EXPECT_FALSE(menu.IsVisible());
  // Closing the popup brings the menu back over the city that has not acted.
  s.client.views.HidePopup();
  s.client.Frames(4);
  EXPECT_TRUE(menu.IsVisible());
  EXPECT_TRUE(menu.highLevelMenu->ActiveSelf());
  menu.Unbind();
}

TEST(CityMenuScreens, DevelopmentsAreChosenByKindThenByTile) {
  MenuOnScreen s;
  ASSERT_NO_FATAL_FAILURE(s.Start());
  CityMenuView& menu = *s.menu;
  ASSERT_TRUE(menu.IsVisible());
  const auto actions = s.client.play.CityMenu->GetTileActions();
  ASSERT_FALSE(actions.empty());
  s.pointer.Tap(menu.btnDevelop->Object());
  s.client.Frames(20);
  // One card per kind, in order of first appearance.
  std::vector<std::string> kinds;
  for (const auto& a : actions) {
    const auto id = GetGroupId(*a.TileAction);
    if (std::find(kinds.begin(), kinds.end(), id) == kinds.end()) kinds.push_back(id);
  }
  ASSERT_EQ(menu.RingItems().size(), kinds.size());
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    auto* card = dynamic_cast<CityBuildingIcon*>(menu.RingItems()[i]);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(GetGroupId(*card->Model().TileAction), kinds[i]);
  }
  // A kind with several free tiles highlights them; tapping one opens the popup of its action.
  const auto countOf = [&](const std::string& id) {
    int n = 0;
    for (const auto& a : actions) n += GetGroupId(*a.TileAction) == id && a.ActionBlockReason == Rules::ActionBlockReason::None ? 1 : 0;
    return n;
  };
  const auto total = [&](const std::string& id) {
    int n = 0;
    for (const auto& a : actions) n += GetGroupId(*a.TileAction) == id ? 1 : 0;
    return n;
  };
  CityBuildingIcon* several = nullptr;
  CityBuildingIcon* single = nullptr;
  for (auto* item : menu.RingItems()) {
    auto* card = dynamic_cast<CityBuildingIcon*>(item);
    if (card->Model().ActionBlockReason != Rules::ActionBlockReason::None) continue;
    const auto id = GetGroupId(*card->Model().TileAction);
    if (several == nullptr && countOf(id) >= 2) several = card;
    if (single == nullptr && total(id) == 1 && card->Model().TileAction->ActionClass() != Rules::TileAction::Class::Road) single = card;
  }
  ASSERT_NE(several, nullptr);
  const auto id = GetGroupId(*several->Model().TileAction);
  s.pointer.Tap(several->button->Object());
  EXPECT_TRUE(menu.RingItems().empty());
  ASSERT_EQ(static_cast<int>(menu.AvailableDevelopmentOnTiles().size()), countOf(id));
  EXPECT_EQ(static_cast<int>(s.client.play.Selection->AvailableBuildTiles.Count()), countOf(id));
  const Tile target = menu.AvailableDevelopmentOnTiles().back();
  // The map's tap on a highlighted tile (its tap chain is a stand-in: it selects the tile).
  s.client.play.Selection->SelectedTile.Set(target);
  ASSERT_FALSE(s.opened.empty());
  const ViewType popup = s.opened.back();
  EXPECT_TRUE(popup == ViewType::Popup_BuildingDeployPopup || popup == ViewType::Popup_HarvestPopup ||
              popup == ViewType::Popup_TerraformingPopup);
  s.client.Frames(2);
  EXPECT_FALSE(menu.IsVisible());
  EXPECT_EQ(s.client.play.Selection->SelectedTile.Get(), Tile::None);
  s.client.views.HidePopup();
  s.client.Frames(4);
  ASSERT_TRUE(menu.IsVisible());
  // A kind of a single action opens its popup at once, no tile highlighted.
  if (single != nullptr) {
    s.pointer.Tap(menu.btnDevelop->Object());
    s.client.Frames(20);
    for (auto* item : menu.RingItems()) {
      auto* card = dynamic_cast<CityBuildingIcon*>(item);
      if (total(GetGroupId(*card->Model().TileAction)) != 1 || card->Model().ActionBlockReason != Rules::ActionBlockReason::None ||
          card->Model().TileAction->ActionClass() == Rules::TileAction::Class::Road) {
        continue;
      }
      const std::size_t before = s.opened.size();
      s.pointer.Tap(card->button->Object());
      EXPECT_EQ(s.opened.size(), before + 1);
      EXPECT_TRUE(menu.AvailableDevelopmentOnTiles().empty());
      break;
    }
    s.client.views.HidePopup();
    s.client.Frames(4);
  }
  menu.Unbind();
}

TEST(CityMenuScreens, CameraMovesAndLevelUpsHideIt) {
  MenuOnScreen s;
  ASSERT_NO_FATAL_FAILURE(s.Start());
  CityMenuView& menu = *s.menu;
  ASSERT_TRUE(menu.IsVisible());
  // A drag on the map: hidden while the camera moves, back over the city when it stops.
  const Torvane::Platform::Vector2 from{900, 300}, to{800, 340};
  auto& window = *s.client.window;
  window.PostPointerMove(from);
  window.PostButton(0, true, from);
  s.client.Frame();
  for (int i = 1; i <= 5; ++i) {
    window.PostPointerMove(from + (to - from) * (static_cast<float>(i) / 5.0f));
    s.client.Frame();
  }
  EXPECT_FALSE(menu.IsVisible());
  window.PostButton(0, false, to);
  s.client.Frames(120);
  EXPECT_TRUE(menu.IsVisible());
  // A level of the city: hidden until its reward is chosen and the wait has passed.
  s.client.play.MapEvents.Fire(Torvane::MatchClient::MapEventType::ChangedCityLevel, std::any(s.capital));
  EXPECT_FALSE(menu.IsVisible());
  EXPECT_TRUE(menu.WaitsForLevelUp());
  s.client.play.CameraCinematic->MoveToTile(s.capital->Position);
  s.client.Frames(20);
  EXPECT_FALSE(menu.IsVisible());
  s.client.play.MapEvents.Fire(Torvane::MatchClient::MapEventType::CityLevelUpRewardSelected, std::any(s.capital));
  s.client.Frames(2);
  EXPECT_FALSE(menu.IsVisible());
  for (int i = 0; i < 600 && !menu.IsVisible(); ++i) s.client.Frame();
  EXPECT_TRUE(menu.IsVisible());
  // The end of the planning phase takes it away.
  s.client.play.State.Set(CorePlayState::MovePhase);
  EXPECT_FALSE(menu.IsVisible());
  menu.Unbind();
}

}  // namespace
}  // namespace MatchHudTests
