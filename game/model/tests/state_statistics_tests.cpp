// The statistics hooks of captures, kills and champions, and the server state's settings queries.
#include <gtest/gtest.h>

#include "model/settings/CoreGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "state_makers.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using StateMakers::MakeCity;
using StateMakers::MakePlayer;
using StateMakers::MakeUnit;

namespace {
// A state whose match kind has the given end conditions.
std::shared_ptr<GameState> StateWithRules(bool lostCapital, bool lostAllCities, bool lostLeader, bool lostAllUnits) {
  // The rules are stored under Multiplayer and the game info names the same kind, since the hooks
  // find their rules through TypeGame. A test that changes TypeGame therefore loses the rules.
  auto state = std::make_shared<GameState>();
  state->GameSettings = std::make_shared<GameSettings::GameStateSettings>();
  auto rules = std::make_shared<GameRulesEntity>();
  rules->EndGameRules->IsLostCapital = lostCapital;
  rules->EndGameRules->IsLostAllCities = lostAllCities;
  rules->EndGameRules->IsLostLeader = lostLeader;
  rules->EndGameRules->IsLostAllUnits = lostAllUnits;
  // The rules table is optional and starts without a value, so it has to be created before an
  // entry can be added.
  state->GameSettings->Core->GameRules.emplace();
  state->GameSettings->Core->GameRules->Add(Enums::GameTypeEnum::Multiplayer, rules);
  state->GameInfo = std::make_shared<GameInfoEntity>();
  state->GameInfo->TypeGame = Enums::GameTypeEnum::Multiplayer;
  return state;
}
}  // namespace

TEST(StateStatistics, CaptureEliminations) {
  // The first two flags choose the rules in force, the next two describe the captured city, and
  // the last is the expected outcome.
  struct Case {
    const char* name;
    bool lostCapital, lostAllCities;
    bool captureCapital, lastCity;
    bool eliminated;
  };
  // Losing a capital or a last city eliminates only when the matching rule is on: the fourth row
  // has both losses and no rule, so nobody is eliminated. In the fifth row both rules apply at
  // once, and the player must still be listed once, not twice.
  const Case cases[] = {
      {"last city, all-cities rule", false, true, false, true, true},
      {"not the last city, all-cities rule", false, true, false, false, false},
      {"capital, capital rule", true, false, true, false, true},
      {"capital, no rule", false, false, true, true, false},
      {"last city is the capital, both rules", true, true, true, true, true},
  };
  for (const auto& c : cases) {
    auto state = StateWithRules(c.lostCapital, c.lostAllCities, false, false);
    auto owner = MakePlayer("A", "Owner");
    auto attacker = MakePlayer("B", "Attacker");
    attacker->PlayerStartData->EloRating = 1234;
    auto target = MakeCity(Tile(1, 1));
    target->Level.Set(3);
    if (c.captureCapital) {
      PlayersCitiesManagment::AddCapital(*owner, target);
    } else {
      PlayersCitiesManagment::AddCity(*owner, target);
    }
    // The captured city stays in the owner's list while the hook runs, so the last city means a
    // list of one. This extra city makes it two.
    if (!c.lastCity) PlayersCitiesManagment::AddCity(*owner, MakeCity(Tile(5, 5)));
    attacker->StatisticsManager->OnCaptureCity(*owner, *target, *state, *attacker);
    // The level of the captured city is recorded whether or not the capture eliminates its owner.
    EXPECT_EQ(attacker->StatisticsManager->ListLevelCapturedCities, std::vector<std::int32_t>{3}) << c.name;
    EXPECT_EQ(attacker->StatisticsManager->EliminationPlayers.size(), c.eliminated ? 1u : 0u) << c.name;
    // The rating is written to the loser's statistics, not the attacker's: 1234 after an
    // elimination, otherwise the default of -1.
    EXPECT_EQ(owner->StatisticsManager->EleminatedByPlayerWithRating, c.eliminated ? 1234 : -1) << c.name;
  }
}

TEST(StateStatistics, KillsAndChampions) {
  auto state = StateWithRules(false, false, true, true);
  auto owner = MakePlayer("A", "Owner");
  auto killer = MakePlayer("B", "Killer");
  killer->PlayerStartData->EloRating = 900;
  auto leader = MakeUnit(owner->Id, Tile(0, 0));
  auto other = MakeUnit(owner->Id, Tile(1, 0));
  owner->IdLeaderUnit = leader->Id;
  PlayersUnitsManagment::AddUnit(*owner, leader);
  PlayersUnitsManagment::AddUnit(*owner, other);
  // The killed unit is neither the leader nor the last one, so although both rules are on, the
  // kill is recorded without an elimination.
  killer->StatisticsManager->OnKilledUnit(*other, *owner, *state, *killer);
  EXPECT_TRUE(killer->StatisticsManager->EliminationPlayers.empty());
  ASSERT_EQ(killer->StatisticsManager->KilledUnits.size(), 1u);
  EXPECT_EQ(killer->StatisticsManager->KilledUnits[0]->IdUnit, other->Id);
  // The leader's id matches IdLeaderUnit, so this kill eliminates the owner while both units are
  // still in the owner's list. The hook does not depend on the unit being removed first.
  killer->StatisticsManager->OnKilledUnit(*leader, *owner, *state, *killer);
  EXPECT_EQ(killer->StatisticsManager->EliminationPlayers, std::vector<PlayerId>{owner->Id});
  EXPECT_EQ(owner->StatisticsManager->EleminatedByPlayerWithRating, 900);

  auto unknownKind = StateWithRules(false, false, true, true);
  // The table has an entry for Multiplayer only, so looking up Journey throws instead of counting
  // as a match without end rules.
  unknownKind->GameInfo->TypeGame = Enums::GameTypeEnum::Journey;
  EXPECT_THROW(killer->StatisticsManager->OnKilledUnit(*leader, *owner, *unknownKind, *killer), std::out_of_range);

  // Entries a stream left null fail like missing ones instead of being followed.
  auto nullEntry = StateWithRules(false, false, true, true);
  nullEntry->GameSettings->Core->GameRules->At(Enums::GameTypeEnum::Multiplayer) = nullptr;
  auto nullEndRules = StateWithRules(false, false, true, true);
  nullEndRules->GameSettings->Core->GameRules->At(Enums::GameTypeEnum::Multiplayer)->EndGameRules = nullptr;
  auto noInfo = StateWithRules(false, false, true, true);
  noInfo->GameInfo = nullptr;
  auto noSettings = StateWithRules(false, false, true, true);
  noSettings->GameSettings = nullptr;
  // Each state is cut at a different link on the way to the end rules: the rules entry, its
  // EndGameRules, the game info and the settings. Both hooks must report each cut with the same
  // exception type.
  for (const auto& broken : {nullEntry, nullEndRules, noInfo, noSettings}) {
    EXPECT_THROW(killer->StatisticsManager->OnKilledUnit(*leader, *owner, *broken, *killer), std::out_of_range);
    EXPECT_THROW(killer->StatisticsManager->OnCaptureCity(*owner, *MakeCity(Tile(1, 1)), *broken, *killer),
                 std::out_of_range);
  }

  PlayerStatisticsManager stats;
  auto reinforcement = MakeUnit(owner->Id, Tile(0, 0));
  reinforcement->RealAttribute->UnitGroup = CoreGameEnums::UnitGroupEnum::Reinforcements;
  stats.OnCreateUnit(*reinforcement);
  EXPECT_EQ(stats.CreatedChampions, 0);
  // The group in RealAttribute decides whether a created unit counts as a champion. The same unit
  // leaves the count at 0 as a reinforcement and raises it to 1 after this change.
  reinforcement->RealAttribute->UnitGroup = CoreGameEnums::UnitGroupEnum::Champions;
  stats.OnCreateUnit(*reinforcement);
  EXPECT_EQ(stats.CreatedChampions, 1);
}

// The kill look-up follows the list however it changes between questions: appended records, a
// shorter list, a list of other records of the same length, a last record given another id, and
// a copy of the manager.
TEST(StateStatistics, KnownKillsFollowTheList) {
  auto record = [](const Common::Guid& id) {
    auto kill = std::make_shared<KilledUnitStatistic>();
    kill->IdUnit = id;
    return kill;
  };
  std::vector<Common::Guid> ids;
  for (int i = 0; i < 6; ++i) ids.push_back(Common::Guid::NewGuid());
  PlayerStatisticsManager stats;
  // Asks about all six ids, so position n of the answer belongs to ids[n]. Asking after each
  // change matters: a look-up remembered from the previous question would be out of date by then
  // and would show up as a wrong answer.
  auto answers = [&](PlayerStatisticsManager& s) {
    std::vector<bool> known;
    for (const auto& id : ids) known.push_back(s.HasKilled(id));
    return known;
  };
  EXPECT_EQ(answers(stats), std::vector<bool>(6, false));
  for (int i = 0; i < 3; ++i) stats.KilledUnits.push_back(record(ids[static_cast<std::size_t>(i)]));
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, true, true, false, false, false}));
  stats.KilledUnits.push_back(record(ids[4]));
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, true, true, false, true, false}));
  // Only the record of ids[0] remains, so the ids known a moment ago must be forgotten, not just
  // new ones added.
  stats.KilledUnits.resize(1);
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, false, false, false, false, false}));
  stats.KilledUnits = {record(ids[5]), record(ids[3]), record(ids[2]), record(ids[1])};
  EXPECT_EQ(answers(stats), (std::vector<bool>{false, true, true, true, false, true}));
  // The list again has four records, and the middle two carry the same ids as before. Comparing
  // lengths would not reveal the change; only the first and last ids differ.
  stats.KilledUnits = {record(ids[0]), record(ids[3]), record(ids[2]), record(ids[4])};
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, false, true, true, true, false}));
  // The last record given another id in place (what a record freed and made anew at the same
  // address looks like).
  stats.KilledUnits.back()->IdUnit = ids[5];
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, false, true, true, false, true}));
  // Restores the former id, so the copy below starts from the records 0, 3, 2 and 4.
  stats.KilledUnits.back()->IdUnit = ids[4];
  PlayerStatisticsManager copy = stats;
  // The copy has a list of its own, so ids[1] becomes known to the copy and stays unknown to the
  // source.
  copy.KilledUnits.push_back(record(ids[1]));
  EXPECT_EQ(answers(copy), (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(answers(stats), (std::vector<bool>{true, false, true, true, true, false}));
}

TEST(StateGame, ServerStateAndSettingsQueries) {
  auto state = std::make_shared<GameState>();
  state->Map = std::make_shared<Map::MapData>();
  state->GameInfo = std::make_shared<GameInfoEntity>();
  auto p = MakePlayer("A", "Anna");
  state->Players.Add(p->Id, p);
  // The conversion is shallow: map, game info and players are the same objects in both states, so
  // a change made through one is seen in the other. The step intents are present without having
  // been set on the source.
  auto server = ServerGameStateExtension::ToServerState(*state);
  EXPECT_EQ(server->Map, state->Map);
  EXPECT_EQ(server->GameInfo, state->GameInfo);
  EXPECT_EQ(server->Players.At(p->Id), p);
  EXPECT_NE(server->StepIntents, nullptr);
  EXPECT_TRUE(GameTypeEnumExtension::IsLimitedByTerns(Enums::GameTypeEnum::Sandbox));

  GameSettings::GameStateSettings settings;
  settings.Core->Cities = std::make_shared<GameSettings::Core::CitySettings>();
  settings.Core->Cities->Levels.emplace();
  // Levels are counted from 0, so six entries cover levels 0 to 5 and the highest level is the
  // number of entries minus one.
  for (int i = 0; i < 6; ++i) settings.Core->Cities->Levels->push_back(std::make_shared<GameSettings::Core::CityLevelSettings>());
  EXPECT_EQ(SettingsExtension::MaxLevelCity(settings), 5);
}
