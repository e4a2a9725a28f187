// The developers' range-attack test match as built for the offline host: the hand-made map, the
// match's information and timers, the seats, and the spearmen scripted to clash in the first
// planning phase.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "game/RangeAttackTest.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "offline_host/OfflineGame.h"
#include "turn_engine/setup/GameStateInitializer.h"

namespace {

namespace CoreGame = Torvane::CommonsEntity::CoreGame;
namespace Map = Torvane::CommonsEntity::Map;
using CoreGame::Tile;
using Torvane::Apps::Game::TestRangeAttacks;
using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;

// CreateMap is called by itself here, with no settings, profile or initializer, so this covers the
// map before any match is built on it. The two hills are checked in the next test, on the built
// state's map.
TEST(RangeAttackTest, TheMapIsASmallDesertWithTwoCapitalsAFreeCityAndTwoHills) {
  const auto map = TestRangeAttacks::CreateMap();
  // The size is asserted rather than expected because the loop below dereferences cells at fixed
  // positions 0 to 4.
  ASSERT_EQ(map->Width, 5);
  ASSERT_EQ(map->Height, 5);
  for (std::int32_t x = 0; x < 5; ++x) {
    for (std::int32_t y = 0; y < 5; ++y) EXPECT_EQ(map->MapCells.Get(Tile(x, y))->TerrainTypeCell, Map::TerrainTypeEnum::Desert);
  }
  // Vector equality covers order and length too: (0, 0) has to come first, and a third capital
  // would fail.
  EXPECT_EQ(map->CapitalPositions, (std::vector<Tile>{Tile(0, 0), Tile(4, 0)}));
  EXPECT_EQ(map->CityPositions, std::vector<Tile>{Tile(0, 4)});
}

TEST(RangeAttackTest, TheBotsSpearmenPlanToMoveOntoThePlayersInTheFirstPlanningPhase) {
  // The static is loaded once, on first use. The path is relative, so the test has to run from a
  // directory that contains resources/ConfigFiles.
  static const auto shipped = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  auto settings = shipped->GetDefaultGameSettings();
  Torvane::OfflineHost::OfflineProfile profile;
  profile.UserId = CoreGame::PlayerId("0A1B2C3D");
  profile.PlayerMeta = std::make_shared<Torvane::CommonsEntity::MetaGame::PlayerMeta>();
  profile.PlayerMeta->Name = "Kim";
  // One tribe only, so that whatever the bot's list below holds beyond it must have been added
  // while the match was built.
  profile.PlayerMeta->Tribes = {CoreGame::TribesEnum::Japanese};
  profile.SelectedTribe = CoreGame::TribesEnum::Japanese;
  Torvane::CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer builder;
  // A fixed time instead of the clock lets the phase's start and end be compared exactly.
  const ::Common::DateTime now(2026, 3, 10, 9, 0, 0);
  const auto state = TestRangeAttacks::CreateLocalGameState(builder, settings, profile, now);

  const auto& info = *state->GameInfo;
  EXPECT_EQ(info.TypeGame, CoreGame::Enums::GameTypeEnum::Singleplayer);
  EXPECT_EQ(info.MaxPlayers, 3);
  EXPECT_TRUE(info.IsTestRoom);
  const auto& timers = *info.Rules->Timers;
  EXPECT_EQ(timers.TimeGapPhase, 50);
  EXPECT_EQ(timers.TimeMoveAndSyncPhase, 10);
  EXPECT_EQ(timers.TimeGapReceiveAndMeleeAndUpkeepPhase, 40);
  EXPECT_EQ(timers.TimePlanningPhase, 50);
  EXPECT_EQ(state->PhaseData->TimeStartPhase, now);
  // With now at 09:00:00 the first phase has to end at 09:00:50.
  EXPECT_EQ((state->PhaseData->TimeEndPhase - now).TotalSeconds(), 50);
  // The hills are the two tiles next to the capital at (0, 0), one along each axis.
  EXPECT_EQ(state->Map->MapCells.Get(Tile(1, 0))->EnviromentResourceType, Map::EnviromentResourceTypeEnum::Hill);
  EXPECT_EQ(state->Map->MapCells.Get(Tile(0, 1))->EnviromentResourceType, Map::EnviromentResourceTypeEnum::Hill);

  // The seats: the player, one bot, the city bot.
  std::map<CoreGame::TypePlayerEnum, std::vector<CoreGame::Player*>> seats;
  // Grouping by type makes the checks independent of the order of Players. The raw pointers are
  // borrowed, so state has to outlive them.
  for (const auto& [id, player] : state->Players) seats[player->TypePlayer].push_back(player.get());
  // Indexing creates an empty list for a type nobody has, so a missing seat shows as size 0. These
  // asserts must come before the front() calls, which are undefined on an empty vector.
  ASSERT_EQ(seats[CoreGame::TypePlayerEnum::User].size(), 1u);
  ASSERT_EQ(seats[CoreGame::TypePlayerEnum::Bot].size(), 1u);
  ASSERT_EQ(seats[CoreGame::TypePlayerEnum::CityBot].size(), 1u);
  auto& user = *seats[CoreGame::TypePlayerEnum::User].front();
  auto& bot = *seats[CoreGame::TypePlayerEnum::Bot].front();
  EXPECT_EQ(user.Id, profile.UserId);
  EXPECT_EQ(user.PlayerName, "Kim");
  // The bot may take any tribe; the profile's own list is left as it was.
  EXPECT_EQ(bot.PlayerStartData->Tribes, (std::vector<CoreGame::TribesEnum>{CoreGame::TribesEnum::Japanese, CoreGame::TribesEnum::Persians,
                                                                            CoreGame::TribesEnum::Europeans, CoreGame::TribesEnum::Japanese,
                                                                            CoreGame::TribesEnum::Tribal}));
  // The profile's meta is held by shared pointer, so appending to its list in place would show
  // here as five entries instead of one.
  EXPECT_EQ(profile.PlayerMeta->Tribes, std::vector<CoreGame::TribesEnum>{CoreGame::TribesEnum::Japanese});

  // The spearmen: the player's above (2, 2), the bot's on it and below it, each of the bot's
  // planning one move.
  const auto spearmanAt = [](const CoreGame::Player& player, Tile at) -> std::shared_ptr<CoreGame::Unit> {
    for (const auto& [id, unit] : player.Units) {
      // Position is compared through a Tile reference, so only its tile part decides the match.
      if (unit->UnitType == UnitTypeEnum::Spearman && static_cast<const Tile&>(unit->Position) == at) return unit;
    }
    // Null means no spearman of that player stands there; callers assert on it before
    // dereferencing.
    return nullptr;
  };
  const auto mine = spearmanAt(user, Tile(2, 1));
  ASSERT_NE(mine, nullptr);
  // The player's own spearman starts without orders; only the bot's are scripted.
  EXPECT_FALSE(mine->DefinedBehaviour->IsSetBehaviour());
  const auto onCentre = spearmanAt(bot, Tile(2, 2));
  const auto below = spearmanAt(bot, Tile(2, 3));
  ASSERT_NE(onCentre, nullptr);
  ASSERT_NE(below, nullptr);
  // From (2, 2) the move goes one tile up, onto the player's spearman. Comparing the whole list
  // also rules out a second queued action.
  EXPECT_EQ(onCentre->DefinedBehaviour->GetList(), std::vector<CoreGame::UnitAction>{CoreGame::UnitAction::MoveTo(Tile(2, 1))});
  // This one steps from (2, 3) onto (2, 2), the tile the first spearman is leaving.
  EXPECT_EQ(below->DefinedBehaviour->GetList(), std::vector<CoreGame::UnitAction>{CoreGame::UnitAction::MoveTo(Tile(2, 2))});
}

}  // namespace
