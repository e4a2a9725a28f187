// The actions bar on the real match screen of seeded matches: the player selects through the
// window (the rails bar's items, the map), the bar shows the selection's card and the offers of
// the actions bar controller, and the offered cards are tapped through the window.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <map>
#include <random>

#include "match_hud/actions/ActionsBarView.h"
#include "ActionsTap.h"
#include "match_client/ActionsBarController.h"
#include "match_hud/actions/UnitWorldMenu.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/UserInteraction.h"
#include "model/intents/IntentEnum.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/tiles/UserAction.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/SelectionController.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "match_hud/actions/WorldMenu.h"
#include "ui_toolkit/view/Views.h"
#include "match_hud/actions/ActionsBarCityItemView.h"
#include "match_hud/actions/ActionsBarTileItemView.h"

namespace MatchHudTests {
namespace {

TEST(ActionsBarScreens, ASelectedCityWithItsRecruits) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  auto& bar = *client.Hud()->actionsBarView;
  const auto capital = client.play.UserPlayer().Cities.begin()->second;
  ASSERT_TRUE(pointer.SelectCity(capital));
  EXPECT_EQ(client.play.Selection->City_(), capital);
  client.Frames(12);
  EXPECT_TRUE(bar.cityCard->ActiveSelf());
  ASSERT_FALSE(bar.Items().empty());
  client.ExpectMatchesStored("hud_city_selected");
  // The offers were computed once, at the selection; still frames compute nothing.
  const int fills = bar.Fills();
  EXPECT_EQ(fills, 1);
  client.Frames(30);
  EXPECT_EQ(bar.Fills(), fills);
  // The items show the holder's own sprites (made once), not copies made per item.
  auto* item = dynamic_cast<Torvane::Quarn::Game::ActionsBar::ActionsBarCityItemView*>(bar.Items().front());
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->icon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitPortraitIcon(item->Model()->Type));
  // Each card's name and price read against its panel, whether the recruit is open or locked.
  const auto light = [](const Torvane::Platform::Color& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
  for (auto* made : bar.Items()) {
    auto* card = dynamic_cast<Torvane::Quarn::Game::ActionsBar::ActionsBarCityItemView*>(made);
    if (card == nullptr || card->cardFrame == nullptr) continue;
    SCOPED_TRACE(card->Object().Name());
    const float panel = light(card->cardFrame->GetColor());
    if (card->nameLabel != nullptr) EXPECT_GT(std::abs(light(card->nameLabel->GetColor()) - panel), 0.4f);
    if (card->costLabel != nullptr) EXPECT_GT(std::abs(light(card->costLabel->GetColor()) - panel), 0.4f);
  }
}

TEST(ActionsBarScreens, ASelectedUnitWithItsActions) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  auto& bar = *client.Hud()->unitBarView;
  const auto unit = client.play.UserPlayer().Units.begin()->second;
  // Wounded in a fight, so it may rest.
  unit->RealAttribute->Health = 5;
  unit->RoundData->IsTakingPartInMeleeBattle = true;
  ASSERT_TRUE(pointer.SelectUnit(unit));
  EXPECT_EQ(client.play.Selection->Unit_(), unit);
  client.Frames(12);
  EXPECT_TRUE(bar.unitBarObject->ActiveSelf());
  // The slots hold what the rules allow the unit now.
  const auto allowed = client.play.ActionsBar->GetUnitAllowedActions(unit);
  ASSERT_FALSE(allowed.empty());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(static_cast<bool>(bar.SlotActions()[i]), i < allowed.size()) << i;
  // A slot with nothing in it draws nothing: no empty card beside the unit's actions.
  for (const auto* slots : {&bar.actions, &bar.abilities}) {
    for (const auto& slot : *slots) {
      if (slot.icon == nullptr || slot.icon->Object().ActiveSelf()) continue;
      ASSERT_NE(slot.back, nullptr);
      EXPECT_LT(slot.back->GetColor().a, 0.01f) << slot.back->Object().Name();
    }
  }
  // Over the unit on the map its rest button, scaled in.
  auto& menu = *client.Hud()->unitWorldMenu;
  ASSERT_TRUE(menu.restButton->Object().ActiveSelf());
  EXPECT_NEAR(menu.restButton->GetTransform().LocalScale().x, 1, 1e-3);
  EXPECT_FALSE(menu.captureCity->Object().ActiveSelf());
  client.ExpectMatchesStored("hud_unit_selected");
  // The move phase takes the buttons away; back in planning they wait for the next selection.
  client.play.State.Set(CorePlayState::MovePhase);
  EXPECT_FALSE(menu.ShowsAnyButton());
  EXPECT_FALSE(menu.restButton->Object().ActiveSelf());
  client.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_FALSE(menu.restButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace MatchHudTests

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::ServerGameState;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::ActionsBar::ActionsBarCityItemView;
using Torvane::Quarn::Game::ActionsBar::ActionsBarTileItemView;
namespace Rules = Torvane::CoreGameLogic::CoreRules;

// A player who, in each planning phase, taps through the window: a unit's item on the rails bar
// and then one of the actions its panel offers; a city's item and then one of the free recruits
// of the actions bar; a tile of the capital's land on the map and then one of the free
// developments. The popup a tap opens is confirmed as the popup's button does (its order goes
// through the player's actions), then closed. The refusals of the engine are counted.
struct TappingPlayer {
  HudProcess& client;
  Pointer pointer{client};
  std::mt19937 pick;
  std::map<std::string, int> tapped;
  std::vector<ViewType> opened;
  std::vector<std::string> refused;

  explicit TappingPlayer(HudProcess& c, std::uint32_t seed) : client(c), pick(seed) {
    client.views.Events.AddListener([this](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
      if (e == Torvane::Core::View::ViewsEventType::OpenView) opened.push_back(v);
    });
  }
  void Listen() {
    client.Transport().GetNotValidIntentResponse().AddListener([this](const OnNotValidIntentResponse& r) {
      refused.push_back(std::to_string(static_cast<int>(r.TypeIntent)) + " " + r.Data);
    });
  }
  auto& Bar() { return *client.Hud()->actionsBarView; }
  bool Planning() { return client.play.State.Get() == CorePlayState::PlaningPhase; }
  // Until the rails bar is back in its place (it slides out while something is selected).
  void Settle() { client.Frames(12); }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(pick)];
  }
  // The popup the last tap opened, if of that kind.
  bool Opened(ViewType type) { return !opened.empty() && opened.back() == type; }

  void PlanTurn() {
    const std::vector<std::shared_ptr<Unit>> units(client.play.RailsChains->PlaningChain.begin(), client.play.RailsChains->PlaningChain.end());
    for (std::size_t i = 0; i < units.size() && i < 2 && Planning(); ++i) TapUnit(units[i]);
    const std::vector<std::shared_ptr<City>> cities(client.play.RailsChains->CitiesChain.begin(), client.play.RailsChains->CitiesChain.end());
    for (std::size_t i = 0; i < cities.size() && i < 2 && Planning(); ++i) TapCity(cities[i]);
    if (!cities.empty() && Planning()) TapLand(*cities.front());
  }

  void TapUnit(const std::shared_ptr<Unit>& unit) {
    if (!pointer.SelectUnit(unit)) return;
    client.Frames(2);
    ++tapped["unit selected"];
    auto& bar = *client.Hud()->unitBarView;
    std::vector<int> slots;
    for (int i = 0; i < 3; ++i) {
      if (bar.SlotActions()[static_cast<std::size_t>(i)]) slots.push_back(i);
    }
    if (slots.empty()) {
      pointer.Tap(bar.closeButton->Object());
    } else {
      pointer.Tap(bar.actions[static_cast<std::size_t>(OneOf(slots))].button->Object());
      ++tapped["unit action"];
      if (client.play.Selection->Unit_() != nullptr) pointer.Tap(bar.closeButton->Object());
    }
    Settle();
  }

  void TapCity(const std::shared_ptr<City>& city) {
    if (!pointer.SelectCity(city)) return;
    client.Frames(2);
    ++tapped["city selected"];
    if (client.play.Selection->City_() == city) ++tapped["city selected ok"];
    tapped["city items"] += static_cast<int>(Bar().Items().size());
    std::vector<ActionsBarCityItemView*> free;
    for (auto* item : Bar().Items()) {
      auto* view = dynamic_cast<ActionsBarCityItemView*>(item);
      if (view != nullptr && view->Model()->BlockReasonCreateUnit == Rules::ActionBlockReasonCreateUnit::None) free.push_back(view);
    }
    if (free.empty() || pick() % 3 == 0) {
      pointer.Tap(Bar().closeButton->Object());
      Settle();
      return;
    }
    auto* item = OneOf(free);
    const auto offer = *item->Model();
    pointer.Tap(item->button->Object());
    ++tapped["recruit"];
    EXPECT_TRUE(Opened(ViewType::Popup_UnitDeployPopup));
    client.play.Interaction->CreateUnit(offer.Type, offer.BuildingId);
    client.views.HidePopup();
    Settle();
  }

  void TapLand(const City& city) {
    // A tile where something can be done, as a player would look for one.
    std::vector<Tile> land;
    for (const Tile& t : city.Territory) {
      for (const auto& a : client.play.ActionsBar->GetTileActions(t)) {
        if (a.ActionBlockReason == Rules::ActionBlockReason::None) {
          land.push_back(t);
          break;
        }
      }
    }
    if (land.empty()) return;
    const Tile tile = OneOf(land);
    ++tapped["tile tap"];
    if (!TapTile(tile) || client.play.Selection->SelectedTile.Get() != tile) return;
    client.Frames(2);
    ++tapped["tile selected"];
    tapped["tile items"] += static_cast<int>(Bar().Items().size());
    std::vector<ActionsBarTileItemView*> free;
    for (auto* item : Bar().Items()) {
      auto* view = dynamic_cast<ActionsBarTileItemView*>(item);
      if (view != nullptr && view->Model().ActionBlockReason == Rules::ActionBlockReason::None) free.push_back(view);
    }
    if (free.empty()) {
      pointer.Tap(Bar().closeButton->Object());
      Settle();
      return;
    }
    // A road first, where the bar offers one: the bar is the match's way to the road card.
    auto* item = OneOf(free);
    for (auto* view : free) {
      if (view->Model().TileAction->As<Rules::TileRoadAction>() != nullptr && tapped["road"] == 0) item = view;
    }
    const auto action = item->Model().TileAction;
    pointer.Tap(item->button->Object());
    ++tapped["development"];
    auto& act = *client.play.Interaction;
    if (const auto* b = action->As<Rules::TileBuildAction>()) {
      EXPECT_TRUE(Opened(ViewType::Popup_BuildingDeployPopup));
      act.CreateBuilding(*b);
    } else if (const auto* g = action->As<Rules::TileResourceGatheringAction>()) {
      EXPECT_TRUE(Opened(ViewType::Popup_HarvestPopup));
      act.HarvestResources(*g);
    } else if (const auto* t = action->As<Rules::TileTerraformingAction>()) {
      EXPECT_TRUE(Opened(ViewType::Popup_TerraformingPopup));
      act.TerraformTile(*t);
    } else if (const auto* d = action->As<Rules::DisassembleBuildingAction>()) {
      EXPECT_TRUE(Opened(ViewType::Popup_DisassemblePopup));
      act.DisassembleBuilding(*d);
    } else if (const auto* r = action->As<Rules::TileRoadAction>()) {
      EXPECT_TRUE(Opened(ViewType::Popup_LayRoadPopup));
      act.CreateRoad(*r);
      ++tapped["road"];
    }
    client.views.HidePopup();
    client.play.Selection->DeSelectAll();
    Settle();
  }

  // A tap on the map at the tile; the map's tap chain is still to come, so its stand-in selects
  // the tile.
  bool TapTile(const Tile& tile) {
    auto* screen = client.Screen();
    if (screen == nullptr || screen->cameraNavigation == nullptr) return false;
    const auto& dim = screen->mapRender->mapDimension;
    const auto p = screen->cameraNavigation->CurrentCamera().WorldToScreenPoint(dim.GetTilePosition(tile.X, tile.Y));
    screen->selectionController->OnTap = [this](const Tile& t) { client.play.Selection->SelectTile(t); };
    pointer.Tap({p.x, p.y});
    screen->selectionController->OnTap = nullptr;
    return true;
  }
};

TEST(ActionsBarAgreesWithTheEngine, WhatThePlayerTapsOnTheBarsIsNeverRefused) {
  std::map<std::string, int> tapped;
  for (const int seed : {9, 21}) {
    SCOPED_TRACE(seed);
    HudProcess client(std::make_pair(960, 540));
    TappingPlayer player(client, static_cast<std::uint32_t>(seed));
    client.Start({.Seed = seed, .Turns = 6}, false, [](ServerGameState& state) {
      // A deck of common kinds and a purse to recruit them with.
      using Cell = Torvane::CommonsEntity::MetaGame::Enums::DeckCellType;
      auto& me = *state.Players.At(MatchClientTests::LocalPlayer());
      me.PlayerStartData->DeckUnits.Set(Cell::LightUnits, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Warrior);
      me.PlayerStartData->DeckUnits.Set(Cell::RangedUnits, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer);
      me.Coins.SetValue(30);
      // The roads opened in the meta game and researched: the bar offers them.
      using Tech = Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
      me.PlayerStartData->Technologies.push_back(Tech::Roads);
      me.Technologies.Add(Tech::Roads);
      // The first units step off their city onto its land, so the city can recruit.
      using Terrain = Torvane::CommonsEntity::Map::TerrainTypeEnum;
      for (const auto& [id, city] : me.Cities) {
        for (const auto& [uid, unit] : me.Units) {
          if (!(Tile(unit->Position) == city->Position)) continue;
          for (const Tile& t : city->Territory) {
            const auto& cell = state.Map->MapCells.Get(t);
            const bool land = cell && cell->TerrainTypeCell != Terrain::ShallowWater && cell->TerrainTypeCell != Terrain::DeepWater;
            bool taken = t == city->Position;
            for (const auto& [oid, other] : me.Units) taken = taken || Tile(other->Position) == t;
            if (!land || taken) continue;
            unit->Position = t;
            unit->RoundData->StartRoundPosition = t;
            break;
          }
        }
      }
    });
    player.Listen();
    client.Frames(3);
    client.LookAtCapital();
    MatchPlayer match;
    // After the new-turn banner and the rails items' entry.
    match.skipAfterFrames = 40;
    match.onFrame = [&](HudProcess&, CorePlayState state, int frame) {
      if (state == CorePlayState::PlaningPhase && frame == 36) player.PlanTurn();
    };
    ASSERT_TRUE(match.PlayThrough(client, 20000));
    // No simultaneous race is listed: none of these matches had a bot's order make the engine
    // refuse one of the player's.
    for (const auto& r : player.refused) ADD_FAILURE() << "refused: intent kind " << r;
    for (const auto& [kind, n] : player.tapped) tapped[kind] += n;
  }
  for (const auto& [kind, n] : tapped) std::cout << kind << " tapped " << n << "\n";
  for (const char* kind : {"recruit", "development", "road"}) EXPECT_GT(tapped[kind], 0) << kind;
}


TEST(ActionsBarScreens, TheQuickHarvestButtonFloatsOverAHarvestableTileAndATapHarvests) {
  namespace Rules = Torvane::CoreGameLogic::CoreRules;
  using Gathering = Torvane::CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;
  using Tile = Torvane::CommonsEntity::CoreGame::Tile;
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  auto& menu = *client.Hud()->worldMenu;
  auto& play = client.play;
  // Fishing opens the harvest of the fish by the capital.
  play.UserPlayer().Technologies.Add(Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::Fishing);
  const auto capital = play.UserPlayer().Cities.begin()->second->Position;
  // The tiles round the capital: one with a harvest the player can make, one with none.
  std::optional<Tile> harvestTile, plainTile;
  std::shared_ptr<Rules::TileResourceGatheringAction> expected;
  for (int dy = -2; dy <= 2; ++dy) {
    for (int dx = -2; dx <= 2; ++dx) {
      const Tile t{capital.X + dx, capital.Y + dy};
      bool harvest = false;
      for (const auto& a : Rules::TileActionFactory::GetPossibleActionsOnTile(*play.GameState, play.PlayerId, t)) {
        auto g = std::dynamic_pointer_cast<Rules::TileResourceGatheringAction>(a);
        Rules::ActionBlockReason reason = Rules::ActionBlockReason::None;
        if (!g || g->ResourceGatheringType < Gathering::HarvestFruit || g->ResourceGatheringType > Gathering::HarvestWhales) continue;
        if (!Rules::TileActionAvailableChecker::IsAvailableAction(*g, *play.GameState, play.PlayerId, reason, true)) continue;
        harvest = true;
        if (!harvestTile) expected = g;
      }
      if (harvest && !harvestTile) harvestTile = t;
      if (!harvest && !plainTile) plainTile = t;
    }
  }
  ASSERT_TRUE(harvestTile && plainTile);

  play.Selection->SelectedTile.Set(*plainTile);
  client.Frames(2);
  EXPECT_FALSE(menu.Offered());
  EXPECT_FALSE(menu.collectResButton->Object().ActiveSelf());

  play.Selection->SelectedTile.Set(*harvestTile);
  client.Frames(12);
  ASSERT_TRUE(menu.Offered());
  EXPECT_TRUE(menu.collectResButton->Object().ActiveSelf());
  EXPECT_EQ(menu.collectResValue->Text(), "<sprite name=\"coin\">" + std::to_string(expected->Cost));
  const auto& cell = *play.MapData()->MapCells.Get(*harvestTile);
  if (cell.ResourceType != Torvane::CommonsEntity::Map::ResourceTypeEnum::None) {
    EXPECT_EQ(menu.collectResIcon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetResourceIcon(cell.ResourceType));
  }
  // 170 units above the tile's point on the screen.
  auto* screen = client.Screen();
  const auto p = screen->cameraNavigation->CurrentCamera().WorldToScreenPoint(
      screen->mapRender->mapDimension.GetTilePosition(harvestTile->X, harvestTile->Y));
  EXPECT_NEAR(menu.collectResButton->GetTransform().Position().x, p.x, 1);
  EXPECT_NEAR(menu.collectResButton->GetTransform().Position().y, p.y + 170, 1);
  client.ExpectMatchesStored("hud_quick_harvest");

  std::vector<Gathering> gathered;
  play.MapEvents.AddListener([&](const MapEventType& type, const std::any& payload) {
    if (type == MapEventType::ResourceGathering) gathered.push_back(std::any_cast<Gathering>(payload));
  });
  Pointer pointer{client};
  pointer.Tap(menu.collectResButton->Object());
  EXPECT_EQ(gathered, std::vector<Gathering>{expected->ResourceGatheringType});

  play.Selection->SelectedTile.Set(Tile::None);
  EXPECT_FALSE(menu.Offered());
  EXPECT_FALSE(menu.collectResButton->Object().ActiveSelf());
}

}  // namespace
}  // namespace MatchHudTests
