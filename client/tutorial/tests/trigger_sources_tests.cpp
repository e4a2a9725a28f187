// The trigger registry fed by a real CorePlay's channels: one row per trigger kind, the event
// the match gives for it, and whether a trigger of that kind (any parameters) completes; the
// state kinds at the planning phase and after it; the clicks that end the phase.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "MatchFakes.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "tutorial/TriggerController.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace {

namespace Tr = Project::Scripts::Torvane::Core::CorePlay::Triggers;
namespace Game = Torvane::CommonsEntity::CoreGame;
namespace Items = Torvane::CommonsEntity::Intents::Items;
using Tr::TriggerEnum;
using Torvane::MatchClient::CorePlay;
using Torvane::MatchClient::CorePlayState;
using Torvane::MatchClient::MapEventType;
using Torvane::MatchClient::RailsUserActions;
using Torvane::MatchClient::UnitsEventType;

// A match model with a user player holding one idle unit, outside StartGame: the registry
// listens to its channels as it does in a running match.
struct Match {
  // The order of these members matters: play is built from services.Wiring(), and registry keeps
  // pointers to services.Views and play. Destruction runs in reverse, so the registry goes before
  // the objects it points to.
  MatchClientTests::Services services;
  CorePlay play{services.Wiring()};
  std::shared_ptr<Game::Player> user = std::make_shared<Game::Player>();
  std::shared_ptr<Game::Unit> unit = std::make_shared<Game::Unit>();
  Tr::TriggerController registry{&services.Views, &play};
  // A count rather than a flag, so a trigger that completed twice would give 2 and fail the
  // comparison with 1.
  int completed = 0;

  // The player and its unit are put into the match model before OnStartGame, so the registry
  // starts with both in place. One id keys the player in Players, is the match's PlayerId and
  // marks the unit's owner; the three have to agree.
  Match() {
    play.GameState = std::make_shared<Game::GameState>();
    user->Id = Game::PlayerId(1);
    play.PlayerId = user->Id;
    play.GameState->Players.Set(user->Id, user);
    unit->Id = Common::Guid::NewGuid();
    unit->PlayerId = user->Id;
    // The start condition test below relies on this tile: its warrior entry for (2, 2) holds and
    // the one for (0, 0) does not.
    unit->Position = Game::Tile(2, 2);
    unit->RealAttribute = std::make_shared<Game::UnitAttribute>();
    user->Units.Set(unit->Id, unit);
    // Has to come before Register, because a match starts with an empty registry.
    registry.OnStartGame();
  }
  // Runs before the members are destroyed, so the registry is told to leave while play and the
  // views still exist. A test may already have called OnQuitGame itself, so a second call has to
  // be harmless.
  ~Match() { registry.OnQuitGame(); }
  // Only the kind is set. The parameter records keep their defaults, which match everything, so
  // whether the trigger completes depends on the event alone.
  void Register(TriggerEnum kind) {
    auto s = std::make_shared<Tr::TriggerSettings>();
    s->TriggerType = kind;
    // The callback captures this, so a Match has to stay where it was built and must not be copied
    // or moved.
    registry.AddCompleteTrigger(s, [this](const Tr::TriggerSettings&) { ++completed; });
  }
};

TEST(TriggerSources, EveryKindIsFedByItsMatchEvent) {
  struct Row {
    TriggerEnum kind;
    // Takes the match as an argument because the table is built before any Match exists.
    std::function<void(Match&)> event;
    bool completes;
  };
  // Each helper returns a closure holding its own copy of the enum value, so the closure stays
  // valid inside the table after the helper has returned.
  const auto unitEvent = [](UnitsEventType e) { return [e](Match& m) { m.play.UnitEvents.Fire(e, m.unit); }; };
  // The payload is left empty, so these rows pass on the action alone.
  const auto rails = [](RailsUserActions a) { return [a](Match& m) { m.play.RailsUserActionsEvent.Fire(a, std::any()); }; };
  const auto state = [](CorePlayState s) { return [s](Match& m) { m.play.State.Set(s); }; };
  // Refusing rows often differ from a completing one in a single detail. MoveToTile completes on
  // UnitArrivedToDestination but not on UnitArrivedToTile, and BuildBuilding needs a building in
  // the payload.
  const Row rows[] = {
      {TriggerEnum::SelectUnit, [](Match& m) { m.play.Selection->SelectedUnit.Set(m.unit); }, true},
      {TriggerEnum::SelectEmptyCity, [](Match& m) { m.play.Selection->SelectedCity.Set(std::make_shared<Game::City>(Game::Tile(1, 1))); }, true},
      {TriggerEnum::SelectTile, [](Match& m) { m.play.Selection->SelectedTile.Set(Game::Tile(3, 3)); }, true},
      {TriggerEnum::DeployUnit, unitEvent(UnitsEventType::CreateUnit), true},
      {TriggerEnum::DeployShip, unitEvent(UnitsEventType::CreateUnit), false},  // a land unit
      {TriggerEnum::KillUnit, unitEvent(UnitsEventType::DestroyUnit), true},
      {TriggerEnum::KillUnit, unitEvent(UnitsEventType::KillUnitInGap), true},
      {TriggerEnum::RangedAttack, unitEvent(UnitsEventType::RangeAttack), true},
      {TriggerEnum::MoveToTile, unitEvent(UnitsEventType::UnitArrivedToDestination), true},
      {TriggerEnum::MoveToTile, unitEvent(UnitsEventType::UnitArrivedToTile), false},
      {TriggerEnum::Research, [](Match& m) { m.user->Technologies.Add(Game::CoreGameEnums::TechnologyEnum::Archer); }, true},
      {TriggerEnum::CaptureButtonPressed, [](Match& m) { m.play.Interaction->Events.Fire(std::make_shared<Items::CaptureIntent>()); }, true},
      {TriggerEnum::HarvestResources, [](Match& m) { m.play.Interaction->Events.Fire(std::make_shared<Items::ResourceGatheringIntent>()); }, true},
      {TriggerEnum::CaptureButtonPressed, [](Match& m) { m.play.Interaction->Events.Fire(std::make_shared<Items::MoveIntent>()); }, false},
      {TriggerEnum::BuildRoads, [](Match& m) { m.play.MapEvents.Fire(MapEventType::CreateRoad, std::any(Game::Tile(1, 2))); }, true},
      {TriggerEnum::LevelUp, [](Match& m) { m.play.MapEvents.Fire(MapEventType::ChangedCityLevel, std::any()); }, true},
      {TriggerEnum::BuildBuilding, [](Match& m) { m.play.MapEvents.Fire(MapEventType::CreateBuilding, std::any(std::make_shared<Game::Building>())); }, true},
      {TriggerEnum::BuildBuilding, [](Match& m) { m.play.MapEvents.Fire(MapEventType::CreateBuilding, std::any()); }, false},
      {TriggerEnum::OpenView, [](Match& m) { m.services.Views.Show(Torvane::Core::View::ViewType::Popup_TechTreeView, nullptr, Torvane::Core::View::ViewLayer::Popups, true); }, true},
      {TriggerEnum::CloseView, [](Match& m) {
         // The popup has to be open before it can be closed. Showing it is an OpenView event, and
         // no trigger of that kind is registered here.
         m.services.Views.Show(Torvane::Core::View::ViewType::Popup_TechTreeView, nullptr, Torvane::Core::View::ViewLayer::Popups, true);
         m.services.Views.Close(Torvane::Core::View::ViewType::Popup_TechTreeView);
       }, true},
      {TriggerEnum::CoinsChange, [](Match& m) { m.user->Coins.SetValue(9); }, true},
      {TriggerEnum::TokenChange, [](Match& m) { m.user->SummonToken.Set(2); }, true},
      {TriggerEnum::CanMoveUnit, state(CorePlayState::PlaningPhase), true},
      {TriggerEnum::EnemyUnitOnSight, state(CorePlayState::PlaningPhase), false},  // no other player
      {TriggerEnum::RuinsOnSight, state(CorePlayState::PlaningPhase), false},
      {TriggerEnum::RunActionPhase, state(CorePlayState::MovePhase), true},
      {TriggerEnum::RunActionPhase, state(CorePlayState::PlaningPhase), false},
      {TriggerEnum::FireInGapAvailable, state(CorePlayState::MovePhase), false},  // not the gap
      {TriggerEnum::BuildBuildingAvailable, [](Match& m) { m.user->Coins.SetValue(9); }, false},  // not planning
      {TriggerEnum::OpenDevelopCityMenu, rails(RailsUserActions::OpenDevelopCityMenu), true},
      {TriggerEnum::OpenDeployCityMenu, rails(RailsUserActions::OpenDeployCityMenu), true},
      {TriggerEnum::OpenSummonCityMenu, rails(RailsUserActions::OpenSummonCityMenu), true},
      {TriggerEnum::RestUnit, rails(RailsUserActions::RestUnit), true},
      {TriggerEnum::ShowedDevelopmentTile, rails(RailsUserActions::ShowedDevelopmentTile), true},
      {TriggerEnum::OpenCityMenu, rails(RailsUserActions::OpenCityMenu), true},
      {TriggerEnum::OpenCityMenu, rails(RailsUserActions::FetchTaxes), false},
      {TriggerEnum::ConnectCityWithRoads, [](Match& m) { m.play.MapEvents.Fire(MapEventType::CreateRoad, std::any(Game::Tile(1, 2))); }, false},
  };
  for (const auto& row : rows) {
    // A new match for each row keeps coins, selection and state from carrying over. Two rows set
    // Coins to 9, and in a shared match the second would start from 9 already.
    Match m;
    m.Register(row.kind);
    row.event(m);
    // The kind is printed as its number, so two rows of one kind look the same in a failure
    // message.
    EXPECT_EQ(m.completed, row.completes ? 1 : 0) << static_cast<int>(row.kind);
    // A completed trigger leaves the registry, so its count drops from 1 to 0; a refused one stays
    // registered.
    EXPECT_EQ(m.registry.Count(row.kind), row.completes ? 0 : 1) << static_cast<int>(row.kind);
  }
  // A unit that has acted this round cannot move; leaving the match stops every source.
  Match m;
  // Set before the phase changes. This is the player's only unit, so no other one can complete the
  // trigger; the same state change does complete it in the table, where the flag is not set.
  m.unit->RoundData->IsMoved = true;
  m.Register(TriggerEnum::CanMoveUnit);
  m.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_EQ(m.completed, 0);
  m.registry.OnQuitGame();
  // Added after the quit, so a registry emptied by quitting cannot be why the count stays 0.
  m.Register(TriggerEnum::TokenChange);
  m.user->SummonToken.Set(5);
  EXPECT_EQ(m.completed, 0);
}

// One conditions record is reused, and each part is switched off or cleared before the next, so
// that every result hangs on one part.
TEST(TriggerSources, StartConditionsReadTheUserPlayersCoinsTechnologiesAndTiles) {
  Match m;
  m.user->Coins.SetValue(5);
  m.user->Technologies.Add(Game::CoreGameEnums::TechnologyEnum::Archer);
  m.unit->UnitType = Game::CoreGameEnums::UnitTypeEnum::Warrior;
  Project::Scripts::Torvane::Core::CorePlay::Scenario::ScenarioStepStartConditions c;
  c.IsCoinsCondition = true;
  // Both ends of the range are inclusive: 5 coins satisfy {5, 5} and fall short of {6, 9}.
  c.HasCoins = {5, 5};
  EXPECT_TRUE(m.registry.IsCompleteConditions(c));
  c.HasCoins = {6, 9};
  EXPECT_FALSE(m.registry.IsCompleteConditions(c));
  // HasCoins still holds {6, 9}, which 5 coins fail. The next check passes all the same, so the
  // range counts only while the flag is set.
  c.IsCoinsCondition = false;
  c.HasTechnology = {Game::CoreGameEnums::TechnologyEnum::Archer};
  EXPECT_TRUE(m.registry.IsCompleteConditions(c));
  // Every listed technology is required: the player has Archer but not Roads, so the list fails.
  c.HasTechnology.push_back(Game::CoreGameEnums::TechnologyEnum::Roads);
  EXPECT_FALSE(m.registry.IsCompleteConditions(c));
  c.HasTechnology.clear();
  // One entry of the list must hold: a warrior on (2, 2).
  c.HasUnitInTile = {{Tr::TileTrigger{{0, 0}}, {Game::CoreGameEnums::UnitTypeEnum::Warrior}},
                     {Tr::TileTrigger{{2, 2}}, {Game::CoreGameEnums::UnitTypeEnum::Warrior}}};
  EXPECT_TRUE(m.registry.IsCompleteConditions(c));
  // Leaves only the entry for (0, 0). The unit type still fits but the tile does not, so the
  // condition fails.
  c.HasUnitInTile.erase(c.HasUnitInTile.begin() + 1);
  EXPECT_FALSE(m.registry.IsCompleteConditions(c));
  // Without this the failing unit entry would decide the next check and hide the building
  // condition.
  c.HasUnitInTile.clear();
  // A tile without a building does not hold.
  c.HasBuildingInTile = {{Tr::TileTrigger{{2, 2}}, {Game::CoreGameEnums::BuildingTypeEnum::Farm}}};
  EXPECT_FALSE(m.registry.IsCompleteConditions(c));
}

// The scene is Hud with PhaseButton, SkipButton and TechTreeButton under it. A click counts when
// the clicked object is the phase or skip button or lies beneath one, so Icon, two levels below
// PhaseButton, ends the phase while their parent Hud does not.
TEST(TriggerSources, AClickOnThePhaseOrSkipButtonOrInsideItEndsThePhase) {
  // The HUD's phase button takes its clicks on its inner "Button", as every templated button
  // does; the skip button here is clicked on itself.
  Torvane::Platform::EngineOptions options;
  // The process id in the name keeps test processes running at the same time out of each other's
  // folder.
  options.DataFolder = std::filesystem::temp_directory_path() / ("torvane-tutorial-clicks-" + std::to_string(::getpid()));
  Torvane::Platform::Engine engine{options};
  auto& hud = engine.NewObject("Hud");
  auto& phase = engine.NewObject("PhaseButton", &hud.GetTransform());
  auto& phaseInner = engine.NewObject("Button", &phase.GetTransform());
  auto& phaseIcon = engine.NewObject("Icon", &phaseInner.GetTransform());
  auto& skip = engine.NewObject("SkipButton", &hud.GetTransform());
  auto& tech = engine.NewObject("TechTreeButton", &hud.GetTransform());
  // Has the same name as the phase button's inner object, so the name "Button" alone cannot decide
  // the result; what it sits under does.
  auto& techInner = engine.NewObject("Button", &tech.GetTransform());
  struct Row {
    const char* name;
    // A pointer, so that nullptr can stand for a click that hit nothing.
    Torvane::Platform::SceneObject* clicked;
    bool ends;
  };
  const Row rows[] = {
      {"the phase button's inner button", &phaseInner, true},
      {"deep inside the phase button", &phaseIcon, true},
      {"the phase button itself", &phase, true},
      {"the skip button", &skip, true},
      {"another HUD button's inner button", &techInner, false},
      {"the HUD holding them", &hud, false},
      {"nothing", nullptr, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    Match m;
    m.Register(TriggerEnum::TapEndPhase);
    // The click channel does not belong to a Match, so all rows share it. Each Match quits its
    // registry at the end of its row, before the next row's click.
    Common::Quarn::Utils::ViewsUtils::OnClickListeners.Fire(row.clicked);
    EXPECT_EQ(m.completed, row.ends ? 1 : 0);
  }
  // With an error code remove_all reports a failure instead of throwing, so a folder that cannot
  // be deleted does not fail the test.
  std::error_code gone;
  std::filesystem::remove_all(options.DataFolder, gone);
}

}  // namespace
