// The scripted tutorial maps and the journey preparers: the closed table of scripts, what each
// script builds, the second level's first unit placed where its tutorial step asks, the level's
// state file read from the bundled resources only, and every tutorial and a challenge level
// played for their first turns through the offline host.
#include <gtest/gtest.h>

#include <optional>

#include "OfflineFixture.h"
#include "map_generator/DecorGenerator.h"
#include "match_client/UserInteraction.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/UnitTypeWithLevel.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "offline_host/JourneyPreparers.h"
#include "offline_host/JourneyUnitLevelPatcher.h"
#include "offline_host/SingleGameTutors.h"
#include "platform/Resources.h"
#include "rules/combat/MeleeBattlesRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "turn_engine/controller/CoreGameController.h"
#include "tutorial/ScenarioController.h"

namespace OfflineHostTests {
namespace {

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using GameSettings::Journey::JourneyLevelSettings;

std::shared_ptr<JourneyLevelSettings> Level(const std::string& statePath, int maxUnitLevel = 5) {
  auto level = std::make_shared<JourneyLevelSettings>();
  level->StatePath = statePath;
  level->TurnsLimit = 12;
  level->MaxUnitLevel = maxUnitLevel;
  level->AiStartSettings = std::make_shared<GameSettings::Core::AiStartSettings>();
  auto warrior = std::make_shared<Lands::Army::UnitTypeWithLevel>();
  warrior->TypeUnit = CoreGameEnums::UnitTypeEnum::Warrior;
  level->AiStartSettings->AiUnitsList = {warrior};
  level->AiStartSettings->AiStartMove = 2;
  return level;
}

Player& User(ServerGameState& s) { return *s.Players.At(LocalPlayer()); }
Player& Bot(ServerGameState& s) {
  for (auto& [id, p] : s.Players) {
    if (p->TypePlayer == TypePlayerEnum::Bot) return *p;
  }
  throw std::runtime_error("no bot");
}
City& CapitalOf(Player& p) { return *p.Cities.Get(p.IdCapitalCity); }
std::vector<std::pair<CoreGameEnums::UnitTypeEnum, Tile>> UnitsOf(const Player& p) {
  std::vector<std::pair<CoreGameEnums::UnitTypeEnum, Tile>> units;
  for (const auto& [id, u] : p.Units) units.emplace_back(u->UnitType, u->Position);
  return units;
}

TEST(TutorialMaps, TheScriptsAreAClosedTableOfFiveByFullName) {
  const auto names = SingleGameTutors::Names();
  ASSERT_EQ(names.size(), 5u);
  EXPECT_EQ(names[0], "Torvane.Core.OfflineGame.SingleGameTutor1");
  EXPECT_EQ(names[4], "Torvane.Core.OfflineGame.TestBattleTutor");
  OfflineProfile profile;
  for (const std::string bad : {"Torvane.Core.OfflineGame.OfflineGame", "Torvane.Core.OfflineGame.", "SingleGameTutor1",
                                "Torvane.Core.OfflineGame.SingleGameTutor1 ", "Torvane.Core.OfflineGame.../SingleGameTutor1"}) {
    try {
      SingleGameTutors::Make(bad, profile);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "class " + bad + " not found. Check Journey settings");
    }
  }
}

// What each script makes of the tutorial's match.
TEST(TutorialMaps, EachScriptPlacesItsMapBotUnitsBuildingsAndPatches) {
  ClientProcess client;
  const auto prepare = [&](const std::string& script) {
    TutorGameStatePreparer preparer(*client.game, Level(script, 1));
    return preparer.Prepare(LocalPlayer());
  };
  using U = CoreGameEnums::UnitTypeEnum;
  {
    auto s = prepare("SingleGameTutor1");
    EXPECT_EQ(s->GameInfo->TypeGame, Enums::GameTypeEnum::Journey);
    EXPECT_EQ(s->GameInfo->DoNotCheckEndGameBerforeTurn, 3);
    EXPECT_EQ(s->Map->Width, 6);
    const auto& whale = *s->Map->MapCells.Get({0, 1});
    EXPECT_EQ(whale.TerrainTypeCell, Map::TerrainTypeEnum::ShallowWater);
    EXPECT_EQ(whale.ResourceType, Map::ResourceTypeEnum::Whale);
    const auto& decorated = *s->Map->MapCells.Get({1, 3});
    EXPECT_EQ(decorated.ResourceType, Map::ResourceTypeEnum::Fruits);
    EXPECT_EQ(decorated.DecorationId, 7);
    EXPECT_EQ(decorated.DecorationAngle, 90);
    EXPECT_TRUE(s->Map->MapCells.Get({4, 1})->HaveRoad);
    Player& user = User(*s);
    EXPECT_EQ(user.Coins.GetValue(), 4);
    EXPECT_TRUE(user.PlayerStartData->Technologies.empty());
    EXPECT_EQ(CapitalOf(user).Position, Tile(4, 1));
    ASSERT_EQ(CapitalOf(user).Buildings.Count(), 1);
    EXPECT_EQ(CapitalOf(user).Buildings.begin()->second->Position, Tile(3, 1));
    EXPECT_EQ(UnitsOf(user).front().second, Tile(3, 2));
    Player& bot = Bot(*s);
    EXPECT_EQ(UnitsOf(bot), (std::vector<std::pair<U, Tile>>{{U::Warrior, {2, 4}}}));
    EXPECT_EQ(bot.Units.begin()->second->DefinedBehaviour->GetList().size(), 9u);
  }
  {
    auto s = prepare("SingleGameTutor2");
    EXPECT_EQ(Bot(*s).VisibleTerritory.Count(), 64);
    const auto& land = *s->Map->AllCityTerritoryData.At({5, 1});
    EXPECT_TRUE(land.ExtendedTerritory.Contains({3, 0}));  // around (4,1), not around the city
    EXPECT_FALSE(land.ExtendedTerritory.Contains({6, 2}));
    EXPECT_TRUE(UnitsOf(User(*s)).empty());
    EXPECT_EQ(User(*s).Coins.GetValue(), 7);
    ASSERT_EQ(User(*s).PlayerPreDefinedBehaviourCollection.size(), 1u);
    EXPECT_EQ(User(*s).PlayerPreDefinedBehaviourCollection[0]->Round, 4);
    EXPECT_EQ(UnitsOf(Bot(*s)), (std::vector<std::pair<U, Tile>>{{U::Spearman, {1, 7}}, {U::Warrior, {2, 3}}}));
  }
  {
    auto s = prepare("SingleGameTutor3");
    City& capital = CapitalOf(User(*s));
    EXPECT_EQ(capital.Level.Get(), 3);
    EXPECT_EQ(capital.Food.Get(), 1);
    EXPECT_EQ(capital.Buildings.begin()->second->Position, Tile(9, 3));
    for (Tile neutral : {Tile(1, 6), Tile(1, 2), Tile(4, 1), Tile(4, 4), Tile(4, 8)}) {
      EXPECT_EQ(s->Map->AllCityTerritoryData.At(neutral)->ExtendedTerritory.Count(), 0);
    }
    // Ring 2 of (8,1): 16 tiles, of which row -1 and column 10 (9 tiles) lie off the map.
    EXPECT_EQ(s->Map->AllCityTerritoryData.At({8, 1})->ExtendedTerritory.Count(), 7);
    EXPECT_EQ(s->GameInfo->DoNotCheckEndGameBerforeTurn, 0);  // nothing patched
  }
  {
    auto s = prepare("TestBattleTutor");
    EXPECT_EQ(s->Map->AllCityTerritoryData.At({4, 1})->BaseTerritory.Count(), 1);
    EXPECT_EQ(UnitsOf(Bot(*s)).front().second, Tile(1, 4));
    auto scenario = prepare("SingleGameTutor_scenario1");
    EXPECT_EQ(scenario->Map->AllCityTerritoryData.At({4, 1})->BaseTerritory.Count(), 9);
  }
  // Every decoration of the drawn maps is one the map's models have (the generator's range): an
  // unknown one fails the match screen's build with an error popup.
  for (const char* script : {"SingleGameTutor1", "SingleGameTutor2", "SingleGameTutor3", "TestBattleTutor"}) {
    SCOPED_TRACE(script);
    auto s = prepare(script);
    for (int x = 0; x < s->Map->Width; ++x) {
      for (int y = 0; y < s->Map->Height; ++y) {
        const int id = s->Map->MapCells.Get({x, y})->DecorationId;
        EXPECT_TRUE(id >= 0 && id <= Torvane::CoreGameLogic::MapGeneratorLogic::DecorGenerator::LastDecorId) << x << "," << y << ": " << id;
      }
    }
  }
  // Each match limited its own AI to the level's units; the presets' settings stay as loaded.
  auto s = prepare("SingleGameTutor3");
  EXPECT_TRUE(s->GameSettings->Core->AISettings->BuildOnlyAllowedTypes);
  EXPECT_EQ(s->GameSettings->Core->AISettings->AllowedUnitTypes, std::vector<U>{U::Warrior});
  EXPECT_FALSE(ShippedSettings()->Core->AISettings->BuildOnlyAllowedTypes);
}

// The first level's attack lesson: a new player's first unit, sent onto the level's warrior,
// wins that one fight and lives to take the enemy capital.
TEST(TutorialMaps, TheFirstLevelsLessonFightIsWonByANewPlayersUnit) {
  ClientProcess client;
  TutorGameStatePreparer preparer(*client.game, Level("SingleGameTutor1", 1));
  auto s = preparer.Prepare(LocalPlayer());
  Player& user = User(*s);
  ASSERT_EQ(user.Units.Count(), 1);
  Unit& unit = *user.Units.begin()->second;
  EXPECT_EQ(unit.UnitType, CoreGameEnums::UnitTypeEnum::Peasant);
  unit.Position = Tile(2, 4);
  Torvane::CoreGameLogic::CoreRules::MeleeBattle::MeleeBattlesRules(*s, nullptr).CalculateAllMelee();
  EXPECT_EQ(Bot(*s).Units.Count(), 0) << "the warrior stands";
  ASSERT_EQ(user.Units.Count(), 1) << "the lesson's unit fell";
  EXPECT_GE(user.Units.begin()->second->RealAttribute->Health, 1);
}

TEST(TutorialMaps, UnitLevelsAboveTheLevelsCapAreLoweredOnACopy) {
  using U = CoreGameEnums::UnitTypeEnum;
  struct Case {
    std::int32_t cap;
    std::int32_t archer, warrior;        // before
    std::int32_t archerTo, warriorTo;    // after
  };
  for (const Case c : {Case{5, 3, 7, 3, 5}, Case{2, 4, 1, 2, 1}, Case{0, 4, 1, 0, 0}, Case{4, 4, 1, 4, 1}}) {
    auto state = MatchState({.Seed = 4});
    auto& data = *state->Players.At(LocalPlayer())->PlayerStartData;
    auto profileLevels = std::make_shared<MetaGame::UnitsLevelEntity>();
    profileLevels->SetLevelUnit(U::Archer, c.archer);
    profileLevels->SetLevelUnit(U::Warrior, c.warrior);
    data.UnitsLevels = profileLevels;
    GameSettings::Journey::JourneyLevelSettings level;
    level.MaxUnitLevel = c.cap;
    Torvane::Core::Adapters::JourneyUnitLevelPatcher::Patch(*state, LocalPlayer(), level);
    EXPECT_EQ(data.UnitsLevels->GetLevelUnit(U::Archer), c.archerTo) << c.cap;
    EXPECT_EQ(data.UnitsLevels->GetLevelUnit(U::Warrior), c.warriorTo) << c.cap;
    EXPECT_EQ(profileLevels->GetLevelUnit(U::Archer), c.archer);  // the profile's record
    EXPECT_EQ(profileLevels->GetLevelUnit(U::Warrior), c.warrior);
  }
  auto state = MatchState({.Seed = 4});
  GameSettings::Journey::JourneyLevelSettings level;
  EXPECT_THROW(Torvane::Core::Adapters::JourneyUnitLevelPatcher::Patch(*state, PlayerId("77"), level), std::out_of_range);
}

// The shipped journey's tutorial levels are the scripts played before multiplayer; each match
// starts with the human's unit levels within the level's cap.
TEST(TutorialMaps, EveryShippedTutorialLevelPreparesItsScript) {
  ClientProcess client;
  const auto settings = GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  int scripted = 0;
  for (const auto& [chapterId, chapter] : settings->JourneySettings->Chapters) {
    for (const auto& [levelId, level] : chapter->Levels) {
      if (level->LevelType != GameSettings::Journey::JourneyLevelType::Tutorial) continue;
      SCOPED_TRACE(levelId);
      ++scripted;
      TutorGameStatePreparer preparer(*client.game, level);
      const auto state = preparer.Prepare(LocalPlayer());
      ASSERT_NE(state, nullptr);
      const auto& levels = state->Players.At(LocalPlayer())->PlayerStartData->UnitsLevels;
      if (!levels) continue;
      for (const auto& [unit, value] : levels->UnitsData) EXPECT_LE(value, level->MaxUnitLevel);
    }
  }
  EXPECT_EQ(scripted, 3);
}

// The second level's first-unit choice, as its shipped step asks for it: the research lesson's
// Foraging paid in the first planning phase, two phases ended, then either unit claimed on the
// step's tile. The engine takes the intent (the player has no unit, the tile is the capital's
// free ground) and the price leaves the coins at 0 or more; the unit stands there on both
// sides, or where it moved at once (a first unit may act in the phase that makes it).
TEST(TutorialMaps, TheSecondLevelsFirstUnitOfEitherChoiceStandsOnItsStepsTile) {
  namespace Sc = Project::Scripts::Torvane::Core::CorePlay::Scenario;
  using U = CoreGameEnums::UnitTypeEnum;
  const auto assets = Sc::LoadScenarioAssets(Torvane::Platform::Resources::Root() / Sc::ScenarioController::settingsPath);
  std::shared_ptr<Sc::ScenarioTaskStepSettings> offer;
  for (const auto& asset : assets) {
    if (asset->BelongingParameters.LevelId != "level2") continue;
    for (const auto& task : asset->Tasks) {
      for (const auto& step : task->Steps) {
        if (step->IsShowPopup && step->PopupViewId == static_cast<int>(ViewType::Popup_FirstUnitSelectionPopup)) {
          offer = step;
        }
      }
    }
  }
  ASSERT_NE(offer, nullptr) << "the second level offers no first unit";
  const Tile tile(offer->PopupParameter.x, offer->PopupParameter.y);
  struct Case {
    U type;
    std::optional<Tile> moveTo;
  };
  // The tile is where the enemy warrior's scripted walk ends that phase: the Spearman holds it
  // through their fight, the Peasant steps aside at once.
  for (const Case c : {Case{U::Spearman, std::nullopt}, Case{U::Peasant, Tile(tile.X - 1, tile.Y)}}) {
    const U type = c.type;
    SCOPED_TRACE(static_cast<int>(type));
    ClientProcess client;
    client.game->StartOfflineGame(std::make_shared<TutorGameStatePreparer>(*client.game, Level("SingleGameTutor2")));
    ASSERT_TRUE(client.PlayUntilPlanning(0));
    std::vector<std::string> refused;
    client.Controller().GetNotValidIntentResponse().AddListener([&](const Torvane::MatchClient::OnNotValidIntentResponse& r) {
      if (r.PlayerId == LocalPlayer().ToString()) refused.push_back(r.Data);
    });
    const auto forage = CoreGameEnums::TechnologyEnum::Foraging;
    Torvane::CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules::ResearchTechnology(*client.play->GameState, client.play->UserPlayer(), forage);
    client.play->Interaction->ResearchTechnology(forage);
    ASSERT_TRUE(client.PlayUntilPlanning(2));
    // The step is offered with the better unit's price in hand.
    ASSERT_TRUE(offer->IsStartConditionEnable && offer->StartConditions.IsCoinsCondition);
    EXPECT_TRUE(offer->StartConditions.HasCoins.Contains(static_cast<float>(client.play->UserPlayer().Coins.GetValue())));
    ASSERT_EQ(client.play->UserPlayer().Units.Count(), 0);
    client.play->Interaction->SelectFirstUnit(type, tile);
    if (c.moveTo) client.play->Interaction->MoveUnit(client.play->UserPlayer().Units.begin()->second, *c.moveTo);
    ASSERT_TRUE(client.PlayUntilPlanning(3));
    EXPECT_TRUE(refused.empty()) << refused.front();
    const auto& engine = *client.Controller().coreGameController().ServerGameState;
    const Player& user = *engine.Players.At(LocalPlayer());
    EXPECT_EQ(UnitsOf(user), (std::vector<std::pair<U, Tile>>{{type, c.moveTo.value_or(tile)}}));
    EXPECT_GE(user.Coins.GetValue(), 0);
    EXPECT_EQ(UnitsOf(client.play->UserPlayer()), UnitsOf(user));
  }
}

TEST(JourneyLevels, TheStateFileIsReadFromTheBundledResourcesOnly) {
  ClientProcess client;
  for (const std::string path : {"../CMakeLists.txt", "/etc/hostname", "JourneyLevels/../../README.md", "JourneyLevels/Nowhere"}) {
    EXPECT_THROW(JourneyGamePreparer(*client.game, Level(path), "Chapter1", "level1"), std::runtime_error) << path;
  }
  JourneyGamePreparer level(*client.game, Level("JourneyLevels/Chapter1Level1"), "Chapter1", "level1");
  auto state = level.Prepare(LocalPlayer());
  EXPECT_EQ(state->GameInfo->JourneyId, "Chapter1:level1");
}

TEST(JourneyLevels, EveryTutorialAndAChallengeLevelPlayTheirFirstTurns) {
  std::vector<std::string> levels;
  for (const auto& name : SingleGameTutors::Names()) levels.push_back(name.substr(SingleGameTutors::NamePrefix.size()));
  levels.push_back("JourneyLevels/Chapter1Level1");
  for (const auto& path : levels) {
    ClientProcess client;
    std::shared_ptr<IGameStatePreparer> preparer;
    if (path.starts_with("JourneyLevels/")) {
      preparer = std::make_shared<JourneyGamePreparer>(*client.game, Level(path), "Chapter1", "level1");
    } else {
      preparer = std::make_shared<TutorGameStatePreparer>(*client.game, Level(path));
    }
    client.game->StartOfflineGame(preparer);
    ASSERT_TRUE(client.PlayUntilPlanning(2)) << path;
    EXPECT_FALSE(client.play->Finished.Get()) << path;
    EXPECT_EQ(client.ClientTurn(), 2) << path;
    EXPECT_GE(client.results.size(), 4u) << path;
    EXPECT_TRUE(client.views.InfoPopups.empty()) << path;
  }
}

}  // namespace
}  // namespace OfflineHostTests
