// One upkeep through the registered steps: heals, the meet-enemy bonus, scripted units, the end
// of the turn and each player's seen tiles, in the calculator's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "model/phase_events/items/CreateUnitPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/territories/TerritoriesRules.h"
#include "turn_engine/calculators/UpKeepPhaseCalculator.h"
#include "turn_engine/upkeep/EconomySteps.h"
#include "turn_engine/upkeep/PlayerUpkeepSteps.h"
#include "turn_engine/upkeep/ScriptedSteps.h"

namespace TurnEngineTests {
namespace {

using CoreGameEnums::UnitTypeEnum;
using namespace PhaseEvents::Items;

// Turns an event into a short label so that a whole upkeep can be compared as one list. Errors
// keep their text and unknown events become "other", so both show up in a failed comparison.
// Seen-tile labels include the player, because their order is checked too.
std::string Kind(const PhaseEvents::BasePhaseEvent& e) {
  if (auto* error = dynamic_cast<const ErrorServerPhaseEvent*>(&e)) return "error " + error->Error;
  if (dynamic_cast<const HealPhaseEvent*>(&e)) return "heal";
  if (dynamic_cast<const PlayerMeetEnemyBonusPhaseEvent*>(&e)) return "meet";
  if (dynamic_cast<const CreateUnitPhaseEvent*>(&e)) return "create";
  if (auto* seen = dynamic_cast<const SeenTilesContentsPhaseEvent*>(&e)) return "seen " + seen->PlayerId.ToString();
  return "other";
}

// The state is set up so that each stage leaves a trace: a wounded rested unit, two players in
// sight of each other, and one scripted unit.
TEST(UpkeepRun, TheEconomyAndScriptsRunInTheCalculatorsOrder) {
  Testing::TestStateBuilder b(6, 6);
  auto& core = *b.Settings().Core;
  core.CommandCoreParameters->CountAddHPHeal = 2;
  core.CommandCoreParameters->ExploreCity = 1;
  core.Cities = std::make_shared<GameSettings::Core::CitySettings>();
  // The list of levels has to be created before a level can be added to it.
  core.Cities->Levels.emplace();
  auto level = std::make_shared<GameSettings::Core::CityLevelSettings>();
  level->CoinPerStep = 3;
  level->FoodForUp = 10;
  core.Cities->Levels->push_back(level);
  core.GameRules->At(Enums::GameTypeEnum::Sandbox)->FirstSeenPlayerBonus = 5;
  b.UnitKind(UnitTypeEnum::Warrior, {.Health = 10, .Explore = 1});
  auto red = b.AddPlayer(PlayerId("Red"));
  auto blue = b.AddPlayer(PlayerId("Blue"), TypePlayerEnum::Bot);
  b.AddCity(*red, {1, 1});
  b.AddCity(*blue, {4, 4});
  auto rested = b.AddUnit(*red, UnitTypeEnum::Warrior, {2, 2});
  rested->RealAttribute->Health = 4;
  rested->RoundData->IsRested = true;
  b.AddUnit(*blue, UnitTypeEnum::Warrior, {3, 3});  // next to Red's unit
  // The script is dated with the current turn, so this upkeep carries it out. Blue then has two
  // units, the one placed above and the scripted one.
  blue->PlayerPreDefinedBehaviourCollection.push_back(
      PlayerPreDefinedBehaviour::CreateUnit(b.State().TurnInfo->TurnNumber, UnitTypeEnum::Warrior, {5, 5}));

  Torvane::CoreGameLogic::CoreRules::TerritoriesRules::UpdateAllTerritories(b.State());  // as the planning left it

  UpKeepPhaseCalculator calculator(b.State());
  NotValidIntentChannel channel;
  const auto result = calculator.Calculate(channel);
  std::vector<std::string> kinds;
  for (const auto& e : result.PhaseEvents) kinds.push_back(Kind(*e));
  // There are two "meet" events because each player meets the other, and the seen tiles come last,
  // one event per player.
  EXPECT_EQ(kinds, (std::vector<std::string>{"heal", "meet", "meet", "create", "seen Red", "seen Blue"}))
      << result.Log;
  // Health 4 and a heal of 2 give 6.
  EXPECT_EQ(rested->RealAttribute->Health, 6);
  EXPECT_EQ(red->Coins.GetValue(), 5 + 3);  // the first-seen bonus, then the city's coins
  EXPECT_EQ(blue->Units.Count(), 2);
  // The mark must still be set when healing runs and be gone at the end, so clearing it has to
  // come after the heal.
  EXPECT_FALSE(rested->RoundData->IsRested);  // readied for the next turn
}

}  // namespace
}  // namespace TurnEngineTests
