// The match state builder: the empty state with the city bot, timers, placing players and bots,
// PvP technologies, conquest, reloading and the builder's errors.
#include <gtest/gtest.h>

#include <set>

#include "SetupFixture.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/MapPresetConverter.h"
#include "model/logs/SingleStoredGameState.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/ConquestSettings.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/MapSettings.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/PlayerStatisticsManager.h"

namespace SetupTests {
namespace {

using Enums::GameTypeEnum;
using MetaGame::Enums::DeckCellType;

// MaxPlayers is set apart from the map's capital count, so a test can give a map three capitals
// and still ask for two seats. Fields not set here keep the entity's defaults.
std::shared_ptr<GameInfoEntity> Info(GameTypeEnum type, std::int32_t players, bool testRoom = false) {
  auto info = std::make_shared<GameInfoEntity>();
  info->TypeGame = type;
  info->MaxPlayers = players;
  info->IsTestRoom = testRoom;
  return info;
}

// Fixture for the builder tests. GoogleTest constructs it anew for each test, so the state held by
// the builder, the edited settings and the position in the random stream never pass from one test
// to the next.
class Builder : public ::testing::Test {
 protected:
  // The stream starts from the same constant in each test. Tests still avoid asserting a randomly
  // drawn value and check only properties that hold for whichever one comes up, such as a tribe
  // other than Non.
  Builder() : stream_(21), scope_(stream_), builder(&clock) {}
  // A 9 x 9 map with two seats and two neutral cities.
  std::shared_ptr<ServerGameState> TwoSeats(GameTypeEnum type = GameTypeEnum::Singleplayer) {
    // Capital order decides seating: index 0 gets (1, 1) and index 1 gets (7, 7). The 3 x 3 blocks
    // around the four centres neither overlap nor cross the 9 x 9 edge: (1, 1) covers 0..2 on both
    // axes and (4, 4) covers 3..5. That is why a full territory of 9 tiles can be expected for
    // both neutral cities.
    return builder.Init(SmallMap(9, 9, {{1, 1}, {7, 7}}, {{4, 4}, {1, 7}}), settings, Info(type, 2));
  }
  // With None the deck's light cell stays as the profile has it, which leads to a Peasant leader.
  // With a type given, that unit becomes the leader. Each call builds its own profile, so a deck
  // change cannot reach another player's data.
  std::shared_ptr<PlayerStartBattleData> Data(UnitTypeEnum light = UnitTypeEnum::None) {
    auto profile = Profile();
    if (light != UnitTypeEnum::None) profile->DeckUnits.Set(DeckCellType::LightUnits, light);
    return std::make_shared<PlayerStartBattleData>(*profile);
  }

  // Declaration order matters for these members. The scope is built from the stream and the
  // builder takes the clock's address, so stream and clock must be constructed first and, as C++
  // destroys members in reverse, destroyed last.
  Torvane::Core::RandomExtension stream_;
  Torvane::Core::MatchRandom::Scope scope_;
  FixedClock clock;
  // A private copy, because tests write into it: phase timers, bot names and a removed rule set,
  // and the conquest set-up itself changes the AI settings.
  std::shared_ptr<GameStateSettings> settings = FreshSettings();
  GameStateInitializer builder;
};

// No player is added here, so the city bot is the only entry. Its index of -1 keeps it out of the
// seats, which leaves index 0 for the first player placed later.
TEST_F(Builder, AFreshStateHoldsOnlyTheCityBotWithAGarrisonInEveryNeutralCity) {
  const auto state = TwoSeats();
  ASSERT_EQ(state->Players.size(), 1u);
  const auto& cityBot = state->Players.At(PlayerId::CityBot());
  EXPECT_EQ(cityBot->Index, -1);
  EXPECT_EQ(cityBot->TypePlayer, TypePlayerEnum::CityBot);
  EXPECT_EQ(cityBot->PlayerName, "CityBot");
  EXPECT_EQ(cityBot->Tribe, TribesEnum::Non);
  ASSERT_EQ(cityBot->Cities.Count(), 2);
  // A garrison is linked from two sides: the city lists the unit's id, and that id has to resolve
  // in the bot's own unit table. The count is asserted first because Units[0] needs an entry.
  for (const auto& [id, city] : cityBot->Cities) {
    EXPECT_EQ(city->PlayerId, PlayerId::CityBot());
    EXPECT_EQ(city->Territory.Count(), 9);
    ASSERT_EQ(city->Units.Count(), 1);
    const auto& garrison = cityBot->Units.Get(city->Units[0]);
    EXPECT_EQ(garrison->UnitType, UnitTypeEnum::Barbarian);
    EXPECT_EQ(garrison->Position, city->Position);
    EXPECT_FALSE(garrison->RoundData->IsBorn);
  }
  EXPECT_LT(cityBot->Coins.GetValue(), 0);  // the garrisons are paid like recruits
  EXPECT_EQ(state->TurnInfo->TurnNumber, -1);
  EXPECT_EQ(state->CompleteStatus, CoreGameEnums::CompleteStatusEnum::None);
  EXPECT_EQ(state->PhaseData->Phase, PhaseBattleEnum::Planning);
  // The builder keeps the very object it returned from Init. Other tests rely on this when they
  // drop the result of TwoSeats and read the state back through GameState.
  EXPECT_EQ(builder.GameState(), state);

  // Without neutral cities the city bot still exists, only with nothing to own, so code that looks
  // it up by id does not depend on the map having cities.
  GameStateInitializer other(&clock);
  const auto bare = other.Init(SmallMap(9, 9, {{1, 1}, {7, 7}}, {}), settings, Info(GameTypeEnum::Singleplayer, 2));
  EXPECT_EQ(bare->Players.At(PlayerId::CityBot())->Cities.Count(), 0);
  EXPECT_EQ(bare->Players.At(PlayerId::CityBot())->Units.Count(), 0);
}

// Two timers are told apart here. The length of the opening window comes from the waiting timer,
// picked by the test room flag, while the gap timer only decides whether phases are flagged as
// infinite.
TEST_F(Builder, ThePhaseWindowWaitsForPlayersAndUnlimitedGapsMeanInfinitePhases) {
  struct Case {
    GameTypeEnum type;
    bool testRoom;
    float gap;
    bool infinite;
  };
  // These values sit on the edge of float precision. The literal 2147483647 has no exact float and
  // rounds up to 2147483648, while 2147483520 is the next float below it, 128 less. The first
  // counts as unlimited and the second, though huge, does not.
  for (const Case& c : {Case{GameTypeEnum::Singleplayer, false, 2147483647.0f, true},
                        Case{GameTypeEnum::Multiplayer, true, 600.0f, false},
                        Case{GameTypeEnum::Sandbox, false, 2147483520.0f, false}}) {
    // The gap is written through to the settings object before Init runs, since the infinite flag
    // is settled while the state is being built.
    auto& rules = settings->Core->GameRules->At(c.type);
    rules->Timers->TimeGapPhase = c.gap;
    GameStateInitializer fresh(&clock);
    const auto state = fresh.Init(SmallMap(5, 5, {{1, 1}}, {}), settings, Info(c.type, 1, c.testRoom));
    const float waiting = c.testRoom ? rules->Timers->TimeWaitingPlayersNewTestRoom : rules->Timers->TimeWaitingPlayersNewRoom;
    EXPECT_EQ(state->PhaseData->TimeStartPhase, clock.Now);
    EXPECT_EQ(state->PhaseData->TimeEndPhase - clock.Now, ::Common::TimeSpan::FromSeconds(waiting));
    EXPECT_EQ(state->PhaseData->IsInfinity, c.infinite) << static_cast<int>(c.type);
    // Compares pointers: the state refers to the same rules object as the settings, so a later
    // change to those rules also shows in the running match.
    EXPECT_EQ(state->GameInfo->Rules, rules);
  }
  // A game type without an entry in the rules table ends Init with an exception instead of falling
  // back to another type's rules.
  settings->Core->GameRules->Remove(GameTypeEnum::AITest);
  EXPECT_THROW(builder.Init(SmallMap(5, 5, {{1, 1}}, {}), settings, Info(GameTypeEnum::AITest, 1)), std::out_of_range);
}

// Follows one human and then one bot through placement on the same state. The human checks cover
// the values taken from the start data, the bot checks cover what differs: the next seat, a
// champion leader and a generated id.
TEST_F(Builder, APlacedPlayerGetsItsEconomyCapitalAndLeader) {
  TwoSeats();
  std::vector<PlayerId> announced;
  // Registered before the first add, so the list holds one id after the human is placed and two
  // after the bot.
  builder.OnAddPlayerToGameState.AddListener([&](const AddPlayerToGameStateArgs& a) { announced.push_back(a.PlayerId); });
  auto data = Data();
  data->StartCoins = 7;
  data->ExtraCoinPerTurn = 2;
  data->StartSummon = 1;
  data->StartCoreTechnologies = {TechnologyEnum::None, TechnologyEnum::Default};
  builder.AddRealPlayerToGameState(PlayerId("5A3F"), data);
  const auto& state = *builder.GameState();
  const auto& human = state.Players.At(PlayerId("5A3F"));
  EXPECT_EQ(human->Index, 0);
  EXPECT_EQ(human->PlayerName, "Anna");
  EXPECT_NE(human->Tribe, TribesEnum::Non);  // the profile's Non becomes a real tribe
  EXPECT_TRUE(human->IsOnline.Get());
  EXPECT_EQ(human->ExtraCoins, 2);
  EXPECT_EQ(human->SummonToken.Get(), 1);
  EXPECT_EQ(human->Technologies.Count(), 2);
  // The test puts no meta technologies into the data, yet Default comes first, so placement
  // completes this list itself. The two entries counted just above are the start core
  // technologies, a separate list.
  EXPECT_EQ(human->PlayerStartData->Technologies.front(), TechnologyEnum::Default);
  const auto capital = PlayersCitiesManagment::GetCapitalCity(*human);
  EXPECT_EQ(capital->Position, Tile(1, 1));
  const auto& leader = human->Units.Get(human->IdLeaderUnit);
  EXPECT_EQ(leader->UnitType, UnitTypeEnum::Peasant);  // no light unit in the deck
  EXPECT_EQ(leader->Position, Tile(1, 1));
  // The leader stands on the capital's tile without belonging to the city: its city id is empty
  // and the city's unit list stays empty. Garrisons of neutral cities are linked to theirs, so
  // position alone does not tell whether a unit is attached to a city.
  EXPECT_TRUE(leader->CityId.IsEmpty());
  EXPECT_EQ(capital->Units.Count(), 0);
  EXPECT_EQ(human->Coins.GetValue(), 7);  // the first unit is not paid for
  // (2, 2) is a corner of the 3 x 3 block around the capital at (1, 1), so the territory has been
  // worked out by the time the add returns.
  EXPECT_TRUE(human->OwnedTerritory.Contains(Tile(2, 2)));
  EXPECT_TRUE(human->VisibleTerritory.Contains(Tile(1, 1)));
  EXPECT_TRUE(human->StatisticsManager->SummonedChamptions.empty());
  EXPECT_EQ(announced, std::vector<PlayerId>{PlayerId("5A3F")});

  // A champion as the deck's light unit leads and counts as summoned.
  auto bot = builder.CreateBotPlayer(Data(UnitTypeEnum::Cesar), SingleGameDifficultyEnum::Hard);
  EXPECT_EQ(bot->Index, 1);
  EXPECT_EQ(bot->BotData->BotComplexity, SingleGameDifficultyEnum::Hard);
  EXPECT_EQ(bot->Units.Get(bot->IdLeaderUnit)->UnitType, UnitTypeEnum::Cesar);
  EXPECT_EQ(bot->StatisticsManager->SummonedChamptions, std::vector<UnitTypeEnum>{UnitTypeEnum::Cesar});
  EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(*bot)->Position, Tile(7, 7));
  // The generated id has text, but its LongVal equals the constant for ids that failed to parse.
  // LongVal alone therefore does not identify this bot, and lookups have to use the whole id.
  EXPECT_NE(bot->Id.ToString(), "");
  EXPECT_EQ(bot->Id.LongVal, PlayerId::LongValForErrorParseId);
  EXPECT_EQ(announced.size(), 2u);

  // The same id twice is refused.
  GameStateInitializer again(&clock);
  // Two capitals leave a free seat for the second call, so the exception can only come from the
  // repeated id. Running out of seats raises std::length_error instead.
  again.Init(SmallMap(9, 9, {{1, 1}, {7, 7}}, {}), settings, Info(GameTypeEnum::Singleplayer, 2));
  again.AddRealPlayerToGameState(PlayerId("5A3F"), Data());
  EXPECT_THROW(again.AddRealPlayerToGameState(PlayerId("5A3F"), Data()), std::invalid_argument);
}

// The count of players includes the city bot: two seats with one human get one bot, which makes
// three entries.
TEST_F(Builder, TheSeatsAreFilledWithBotsUpToTheMapsPlayerCount) {
  TwoSeats();
  builder.AddRealPlayerToGameState(PlayerId("5A3F"), Data());
  builder.GenerateResultStateForStartGame(SingleGameDifficultyEnum::Medium, 0);
  // A reference to the builder's live state, so the size checks further down see what the later
  // calls on the same builder did.
  const auto& state = *builder.GameState();
  ASSERT_EQ(state.Players.size(), 3u);
  std::vector<std::shared_ptr<Player>> bots;
  for (const auto& [id, p] : state.Players) {
    if (p->TypePlayer == TypePlayerEnum::Bot) bots.push_back(p);
  }
  ASSERT_EQ(bots.size(), 1u);
  EXPECT_NE(bots[0]->Tribe, TribesEnum::Non);
  EXPECT_EQ(bots[0]->BotData->BotComplexity, SingleGameDifficultyEnum::Medium);
  EXPECT_TRUE(bots[0]->PlayerName.has_value());

  // Full seats: nothing more; no bot names: a bot without a name.
  builder.GenerateResultStateForStartGame(SingleGameDifficultyEnum::Medium, 0);
  EXPECT_EQ(state.Players.size(), 3u);
  // The list is emptied before the next builder is initialised with the same settings object. The
  // name is optional, and a missing one is reported as no value, not as an empty string.
  settings->Core->BotNames = std::vector<std::string>{};
  GameStateInitializer other(&clock);
  other.Init(SmallMap(9, 9, {{1, 1}, {7, 7}}, {}), settings, Info(GameTypeEnum::Singleplayer, 2));
  EXPECT_FALSE(other.CreateBotPlayer(Data(), SingleGameDifficultyEnum::Easy)->PlayerName.has_value());

  // A toolkit bot takes the free seat whatever index it asks for.
  GameStateInitializer kit(&clock);
  kit.Init(SmallMap(9, 9, {{1, 1}, {7, 7}}, {}), settings, Info(GameTypeEnum::Singleplayer, 2));
  KitBotInitializeData described;
  described.Index = 5;
  described.Tribe = TribesEnum::Japanese;
  described.Difficulty = SingleGameDifficultyEnum::Harder;
  described.LightUnitType = UnitTypeEnum::Warrior;
  // The add returns the id of the new bot, which is the way to find it here. This builder has no
  // human, so the free seat is index 0 although the description asks for 5.
  const auto& kitBot = kit.GameState()->Players.At(kit.AddToolkitBotToGameState(described));
  EXPECT_EQ(kitBot->Index, 0);
  EXPECT_EQ(kitBot->Tribe, TribesEnum::Japanese);
  EXPECT_EQ(kitBot->BotData->BotComplexity, SingleGameDifficultyEnum::Harder);
  EXPECT_EQ(kitBot->Units.Get(kitBot->IdLeaderUnit)->UnitType, UnitTypeEnum::Warrior);

  // RemovePlayer of an absent id changes nothing.
  builder.RemovePlayer(PlayerId("nobody"));
  EXPECT_EQ(state.Players.size(), 3u);
}

// Three capitals meet a limit of two players. The smaller number wins: the human and one bot are
// seated, and the third capital stays without a player.
TEST_F(Builder, AMapWithMoreCapitalsThanSeatsGetsOnePlayerPerCapitalAndNoMore) {
  // Both ways of filling seats must behave alike. The call without arguments takes the difficulty
  // from the game info, so that field has to be set before the call.
  for (const bool fromInfo : {false, true}) {
    SCOPED_TRACE(fromInfo);
    GameStateInitializer three(&clock);
    three.Init(SmallMap(9, 9, {{1, 1}, {7, 7}, {1, 7}}, {}), settings, Info(GameTypeEnum::Singleplayer, 2));
    three.AddRealPlayerToGameState(PlayerId("5A3F"), Data());
    if (fromInfo) {
      three.GameState()->GameInfo->SingleGameDifficulty = SingleGameDifficultyEnum::Medium;
      three.GenerateResultStateForStartGame();
    } else {
      three.GenerateResultStateForStartGame(SingleGameDifficultyEnum::Medium, 0);
    }
    const auto& state = *three.GameState();
    EXPECT_EQ(state.Players.size(), 3u);  // the human, one bot and the city bot
    // insert reports false in its second part when the value is already present, so a seat or
    // capital given out twice fails at the second player. The city bot is skipped because this map
    // gives it no city to look up.
    std::set<std::int32_t> indices;
    std::set<std::pair<std::int32_t, std::int32_t>> capitals;
    for (const auto& [id, p] : state.Players) {
      if (p->TypePlayer == TypePlayerEnum::CityBot) continue;
      EXPECT_TRUE(indices.insert(p->Index).second) << "seat " << p->Index << " twice";
      const Tile at = p->Cities.Get(p->IdCapitalCity)->Position;
      EXPECT_TRUE(capitals.insert({at.X, at.Y}).second) << "two players on " << at.X << "," << at.Y;
    }
    // The limit also holds for a human who comes after the bots, even with a capital still unused,
    // and the refused add leaves the player count as it was.
    EXPECT_THROW(three.AddRealPlayerToGameState(PlayerId("B0B0"), Data()), std::length_error);
    EXPECT_EQ(state.Players.size(), 3u);
  }
}

// In multiplayer the human players' lists are merged, and the result is given to both humans and
// to the city bot, so no side starts with a technology the others lack.
TEST_F(Builder, PvpHumansShareTheUnionOfTheirMetaTechnologies) {
  builder.Init(SmallMap(9, 9, {{1, 1}, {7, 7}, {1, 7}}, {}), settings, Info(GameTypeEnum::Multiplayer, 3));
  auto a = Data();
  a->Technologies = {TechnologyEnum::Sailing};
  auto b = Data();
  b->Technologies = {TechnologyEnum::Farms, TechnologyEnum::Sailing};
  builder.AddRealPlayerToGameState(PlayerId("A1"), a);
  builder.AddRealPlayerToGameState(PlayerId("B2"), b);
  builder.GenerateResultStateForStartGame();
  const auto& state = *builder.GameState();
  const auto shared = state.Players.At(PlayerId("A1"))->PlayerStartData->Technologies;
  EXPECT_EQ(state.Players.At(PlayerId("B2"))->PlayerStartData->Technologies, shared);
  EXPECT_EQ(state.Players.At(PlayerId::CityBot())->PlayerStartData->Technologies, shared);
  // Guards the iterator arithmetic below, which steps back two entries from the end.
  ASSERT_GE(shared.size(), 3u);
  EXPECT_EQ(shared.front(), TechnologyEnum::Default);
  // The tail shows the merge order: A1 brings Sailing, then B2 adds Farms, and B2's own Sailing is
  // dropped as a repeat. The technologies ahead of them start with Default.
  EXPECT_EQ(std::vector<TechnologyEnum>(shared.end() - 2, shared.end()),
            (std::vector<TechnologyEnum>{TechnologyEnum::Sailing, TechnologyEnum::Farms}));
  EXPECT_EQ(state.Players.size(), 4u);  // one bot for the third seat
}

// Each range has equal ends, so whatever is drawn from it is known in advance: StartGold of 1 to 1
// becomes exactly one coin. The pools hold a single unit type for the same reason.
TEST_F(Builder, AConquestWritesTheLevelsAiLimitsAndAddsItsBots) {
  TwoSeats();
  builder.AddRealPlayerToGameState(PlayerId("5A3F"), Data());
  using Range = GameSettings::TableRangedAttribute;
  GameSettings::ConquestDiffLevelSettings level;
  level.AILeadersPool = {UnitTypeEnum::Warrior};
  level.AISummonsPool = {UnitTypeEnum::Archer};
  // The loop runs over addresses because it has to assign the level's own pointers. Iterating over
  // the values would fill copies and leave the level's ranges unset.
  for (auto* r : {&level.UnitLevels, &level.ChampionLevels, &level.StartGold, &level.ExtraGPT, &level.GPTincreaseamt,
                  &level.GPTincreasestep}) {
    *r = std::make_shared<Range>(1, 1);
  }
  level.StartUnitFreeze = std::make_shared<Range>(4, 4);
  level.Deployskip = std::make_shared<Range>(2, 2);
  level.AISummonsCount = std::make_shared<Range>(3, 3);
  level.BotComplexity = SingleGameDifficultyEnum::Harder;
  builder.GenerateResultForConquest(level);
  // The limits are written into the settings object the caller passed to Init, for easy and medium
  // mode alike: the freeze of 4 and the skip of 2 each land in two fields. Settings reused for
  // another match would carry these values along.
  const auto& ai = *settings->Core->AISettings;
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnEasyMode, 4);
  EXPECT_EQ(ai.DisableUnitMoveBeforTurnOnMediumMode, 4);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnEasyMode, 2);
  EXPECT_EQ(ai.SkipCreateUnitsTurnsOnMediumMode, 2);
  EXPECT_EQ(ai.AiRecrutingSettings->MaxSummonCount, 3);
  const auto& state = *builder.GameState();
  ASSERT_EQ(state.Players.size(), 3u);
  std::shared_ptr<Player> bot;
  // Keeps the last entry of the iteration, which is the bot because it was added after the city
  // bot and the human. The check depends on the player table keeping insertion order.
  for (const auto& [id, p] : state.Players) bot = p;
  EXPECT_EQ(bot->BotData->BotComplexity, SingleGameDifficultyEnum::Harder);
  EXPECT_EQ(bot->PlayerStartData->DefaultChampion, UnitTypeEnum::Warrior);
  EXPECT_EQ(bot->Coins.GetValue(), 1);
}

// A reload fills no seats: the stored state has the human and the city bot, and the loaded one has
// the same two, although the map has a second capital.
TEST_F(Builder, AStoredMatchReloadsWithItsOwnPlayersUnderANewBattleId) {
  const auto built = TwoSeats();
  builder.AddRealPlayerToGameState(PlayerId("5A3F"), Data());
  built->TurnInfo->TurnNumber = 6;
  SingleStoredGameStateEntities::SingleStoredGameState stored;
  stored.State = built;
  GameStateInitializer loader(&clock);
  const auto loaded = loader.Load(stored);
  EXPECT_NE(loaded->IdBattle, built->IdBattle);
  EXPECT_EQ(loaded->TurnInfo->TurnNumber, 6);
  ASSERT_EQ(loaded->Players.size(), 2u);
  // These are pointer comparisons. The loaded state takes over the stored player and map objects
  // without copying them, so a change made through one state is visible in the other. Only the
  // battle id tells the two matches apart here.
  EXPECT_EQ(loaded->Players.At(PlayerId("5A3F")), built->Players.At(PlayerId("5A3F")));
  EXPECT_EQ(loaded->Players.At(PlayerId::CityBot()), built->Players.At(PlayerId::CityBot()));
  EXPECT_EQ(loaded->Map, built->Map);
  EXPECT_TRUE(loaded->StepIntents->Items.empty());
  EXPECT_EQ(loader.GameState(), loaded);
}

// Here Init receives generator parameters instead of a finished map, so positions are unknown
// beforehand. The test reads them from the resulting map and checks that cities and capitals agree
// with it.
TEST_F(Builder, AGeneratedMapGetsEveryPlayersTribeAndIsFinished) {
  const auto& mapSettings = *settings->Map;
  auto params = Torvane::CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      *mapSettings.Size->At(GameSettings::Map::MapSizeEnum::S), *mapSettings.Presets->At("Default"),
      Map::FractalMapUiType::Irregular, 2, GameSettings::Map::MapSizeEnum::S, "Default");
  const auto state = builder.Init(params, settings, Info(GameTypeEnum::Sandbox, 2));
  const std::size_t neutral = state->Map->CityPositions.size();
  EXPECT_EQ(static_cast<std::size_t>(state->Players.At(PlayerId::CityBot())->Cities.Count()), neutral);
  Lobby::RoomPlayerData room;
  room.PlayerId = PlayerId("5A3F");
  // The room entry carries a name of its own, but the placed player is called Anna as in the
  // profile, so only the profile's name counts.
  room.Name = "ignored";
  builder.AddRealPlayerToGameState(room, Profile());
  builder.GenerateResultStateForStartGame(SingleGameDifficultyEnum::Easy, 0);
  ASSERT_EQ(state->Players.size(), 3u);
  EXPECT_EQ(state->Players.At(PlayerId("5A3F"))->PlayerName, "Anna");
  for (const auto& [id, p] : state->Players) {
    // The skip is needed for the lookup below as well: the city bot's index of -1, cast to an
    // unsigned size, would become a huge position in the capital list.
    if (p->TypePlayer == TypePlayerEnum::CityBot) continue;
    EXPECT_EQ(PlayersCitiesManagment::GetCapitalCity(*p)->Position,
              state->Map->CapitalPositions[static_cast<std::size_t>(p->Index)]);
  }
}

}  // namespace
}  // namespace SetupTests
