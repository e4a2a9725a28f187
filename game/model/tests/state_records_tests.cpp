// Small records of the match state: their defaults, conversions and texts.
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "model/state/city/Building.h"
#include "model/state/city/CityRoad.h"
#include "model/state/end_game/CalculateGameUnknownPhaseException.h"
#include "model/state/end_game/CheatItemAttribute.h"
#include "model/state/end_game/PlayerEndGame.h"
#include "model/state/end_game/PlayerResultGame.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/LandTypeGameInfo.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/game/PhaseLog.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/player/PlayerGameData.h"
#include "model/state/player/PlayerStatisticsManager.h"
#include "model/state/map/MapCells.h"
#include "model/state/map/MapGeneratorParameters.h"
#include "model/state/player/PlayerPreDefinedBehaviour.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/player/StartProperties.h"
#include "model/state/unit/UnitAction.h"
#include "model/state/unit/UnitRoundData.h"

using namespace Torvane::CommonsEntity;
using namespace Torvane::CommonsEntity::CoreGame;
using CoreGameEnums::UnitTypeEnum;

// Covers three things in turn: the defaults of a result, how a defeat reason becomes an end-game
// reason, and how the comparer ranks two lines by status.
TEST(StateEndGame, ResultAndEndGameRecords) {
  PlayerResultGame result;
  EXPECT_EQ(result.Place, -1);
  EXPECT_EQ(result.ResultGame, Enums::ResultGameActionTypeEnum::Non);

  using EndGame::DefeatReasonEnum;
  using EndGame::ReasonPlayerEndGameEnum;
  // Each pair holds a defeat reason and the end-game reason the constructor must derive from it.
  // Five reasons have a counterpart of their own. None, IsLostAlUnits, IsDestroyedAllCities and
  // the bare number 42 fall back to Unknown, so a new defeat reason needs its own mapping and its
  // own row here.
  const std::pair<DefeatReasonEnum, ReasonPlayerEndGameEnum> reasons[] = {
      {DefeatReasonEnum::None, ReasonPlayerEndGameEnum::Unknown},
      {DefeatReasonEnum::IsLostAllCities, ReasonPlayerEndGameEnum::LostAllCities},
      {DefeatReasonEnum::IsLostCapital, ReasonPlayerEndGameEnum::LostCapital},
      {DefeatReasonEnum::IsLostLeader, ReasonPlayerEndGameEnum::LostLeader},
      {DefeatReasonEnum::IsLostAllUnits, ReasonPlayerEndGameEnum::LostAllUnits},
      {DefeatReasonEnum::EndTurn, ReasonPlayerEndGameEnum::EndTurn},
      {DefeatReasonEnum::IsLostAlUnits, ReasonPlayerEndGameEnum::Unknown},
      {DefeatReasonEnum::IsDestroyedAllCities, ReasonPlayerEndGameEnum::Unknown},
      {static_cast<DefeatReasonEnum>(42), ReasonPlayerEndGameEnum::Unknown},
  };
  for (auto [defeat, reason] : reasons) {
    // The last argument is null in each row, so construction has to cope without it and leave the
    // elimination count at 0 and the rating list empty.
    EndGame::PlayerEndGame line(PlayerId("A"), Enums::ResultGameActionTypeEnum::Defeat, defeat, 3, nullptr);
    EXPECT_EQ(line.ReasonEndGame, reason) << static_cast<int>(defeat);
    EXPECT_EQ(line.CountEliminationEnemy, 0);
    EXPECT_TRUE(line.EleminatedEnemyRating.empty());
  }

  using R = Enums::ResultGameActionTypeEnum;
  // Sets nothing but Status, so the comparisons below can differ through that field alone.
  auto line = [](R status) {
    EndGame::PlayerEndGame p;
    p.Status = status;
    return p;
  };
  // Two winners give -1 rather than 0, and would do so in either order, while two defeats tie at
  // 0. A negative result places the first argument ahead, so a defeat against a win gives 1.
  EXPECT_EQ(EndGame::PlayerEndGame::ComparerForStatus(line(R::Win), line(R::Win)), -1);
  EXPECT_EQ(EndGame::PlayerEndGame::ComparerForStatus(line(R::Defeat), line(R::Win)), 1);
  EXPECT_EQ(EndGame::PlayerEndGame::ComparerForStatus(line(R::Defeat), line(R::Defeat)), 0);
}

TEST(StateEndGame, TotalScoresWrapsIn32Bits) {
  EndGame::PlayerScores scores;
  EXPECT_EQ(scores.TotalScores(), 0);
  // The score entries exist as soon as the object is constructed: they are dereferenced here
  // without being assigned first.
  scores.KillUnits->Score = 5;
  scores.EarlyFinish->Score = -2;
  EXPECT_EQ(scores.TotalScores(), 3);
  scores.Cities->Score = 2147483647;
  // The sum is 5 - 2 + 2147483647 = 2147483650, which is 2 above 2^31 and wraps to -2147483646.
  // Signed overflow is undefined in C++, so the total has to be computed in unsigned or wider
  // arithmetic and then narrowed.
  EXPECT_EQ(scores.TotalScores(), static_cast<std::int32_t>(2147483650u));
  EXPECT_NE(scores.KillUnits, scores.KillChampion);  // ten distinct pairs
}

TEST(StateEndGame, CheatMarkers) {
  using Enums::CheatTypeEnum;
  // An absent entry converts to false, so a caller has to test the result before dereferencing it,
  // as the ASSERT_TRUE lines below do.
  EXPECT_FALSE(Enums::CheatItemAttribute::Of(CheatTypeEnum::None));
  auto add = Enums::CheatItemAttribute::Of(CheatTypeEnum::AddMetaTribe);
  ASSERT_TRUE(add);
  EXPECT_EQ(add->Name, "AddMetaTribe");
  EXPECT_EQ(add->NameParameter, "Type tribe");
  // A cheat that takes no parameter still has an entry, with parameter type None. That is a
  // different answer from the absent entry of CheatTypeEnum::None.
  auto all = Enums::CheatItemAttribute::Of(CheatTypeEnum::AddAllMetaTechnology);
  ASSERT_TRUE(all);
  EXPECT_EQ(all->NameParameter, "");
  EXPECT_EQ(all->TypeParameter, Enums::CheatParameterType::None);
  Exceptions::CalculateGameUnknownPhaseException e(PhaseBattleEnum::Gap);
  EXPECT_EQ(e.Phase, PhaseBattleEnum::Gap);
}

TEST(StateUnit, RoundDataAndBehaviour) {
  UnitRoundData data;
  data.IsMoved = true;
  data.RangeAttackCount = 2;
  data.StartRoundTypeUnit = UnitTypeEnum::Archer;
  EXPECT_TRUE(data.IsDoneAction());
  // Besides checking the reset, this clears the move and the range attacks, so the flags set
  // further down are judged on their own.
  data.Clear();
  EXPECT_TRUE(data.StartRoundPosition.IsNone());
  EXPECT_EQ(data.StartRoundPosition, Tile::None);
  EXPECT_FALSE(data.IsDoneAction());
  EXPECT_EQ(data.RangeAttackCount, 0);
  EXPECT_EQ(data.StartRoundTypeUnit, UnitTypeEnum::None);
  // Taking part in melee, first becoming visible and being healed happen without using up the
  // unit's action, so even all three together leave IsDoneAction false.
  data.IsTakingPartInMeleeBattle = data.IsFirstVisible = data.IsHealed = true;
  EXPECT_FALSE(data.IsDoneAction());
  // A push back counts as movement for IsAnyMoved but not as an action of the unit. The two
  // queries therefore cannot stand in for each other.
  data.IsPushBack = true;
  EXPECT_TRUE(data.IsAnyMoved());
  EXPECT_FALSE(data.IsDoneAction());

  PreDefinedBehaviour behaviour;
  EXPECT_FALSE(behaviour.IsSetBehaviour());
  // Popping an empty list throws instead of returning a default action, so callers should ask
  // IsSetBehaviour first.
  EXPECT_THROW(behaviour.Pop(), std::out_of_range);
  behaviour.AddPlaningPhaseBehaviour(UnitAction::MoveTo(Tile(1, 2)));
  behaviour.AddPlaningPhaseBehaviour(UnitAction::IdleTurn());
  EXPECT_TRUE(behaviour.IsSetBehaviour());
  // Pop removes from the front: the move was added first and comes out first, leaving the idle
  // turn as the single remaining entry, which carries no tile.
  auto first = behaviour.Pop();
  EXPECT_EQ(first.actionType, UnitActionType::Move);
  EXPECT_EQ(first.actionParamter, Tile(1, 2));
  EXPECT_FALSE(behaviour.GetList().front().actionParamter.has_value());
  EXPECT_EQ(behaviour.GetList().size(), 1u);
}

TEST(StatePlayer, PreDefinedBehaviourDescription) {
  auto create = PlayerPreDefinedBehaviour::CreateUnit(3, UnitTypeEnum::Archer, Tile(4, 5));
  EXPECT_EQ(create->Description(), "Round 3 CreateUnit \"Archer\" on \"Tile 4,5\"");
  // A default record is described in a shorter general form, with the word Action and without a
  // unit or a tile, while a record from CreateUnit names both in quotes.
  PlayerPreDefinedBehaviour bare;
  EXPECT_EQ(bare.Description(), "Round 0 Action CreateUnit");
}

TEST(StatePlayer, TribeStartProperties) {
  using Tribes::TribesStartProperties;
  // Addresses are compared, not contents, so the look-up must return a reference to the one shared
  // record of a tribe. Non and the bare number 9 both resolve to the European record instead of
  // failing.
  EXPECT_EQ(&TribesStartProperties::GetStartProperties(TribesEnum::Non), &TribesStartProperties::europeans());
  EXPECT_EQ(&TribesStartProperties::GetStartProperties(static_cast<TribesEnum>(9)), &TribesStartProperties::europeans());
  EXPECT_EQ(&TribesStartProperties::GetStartProperties(TribesEnum::Tribal), &TribesStartProperties::tribal());
  const auto& japanese = TribesStartProperties::GetStartProperties(TribesEnum::Japanese);
  EXPECT_EQ(japanese.CapitalTerrain, Map::TerrainTypeEnum::Winter);
  EXPECT_EQ(japanese.MainResource, Map::ResourceTypeEnum::Fish);
  EXPECT_EQ(japanese.SecondResource, Map::ResourceTypeEnum::Animals);
  EXPECT_EQ(japanese.Technology, CoreGameEnums::TechnologyEnum::Fishing);
  EXPECT_EQ(japanese.ReinforcementsUnits, (std::vector{UnitTypeEnum::Mercenary, UnitTypeEnum::Sentinel}));
  EXPECT_EQ(TribesStartProperties::persian().MaxMainEnvResourcesCount, 3);
  EXPECT_EQ(TribesStartProperties::persian().SecondEnvResource, Map::EnviromentResourceTypeEnum::Reefs);
  EXPECT_EQ(TribesStartProperties::tribal().Technology, CoreGameEnums::TechnologyEnum::Armories);
}

TEST(StatePlayer, StartDataFromProfile) {
  MetaGame::PlayerMeta profile;
  profile.Name = "Anna";
  profile.EloRating = 1200;
  profile.Technologies = {CoreGameEnums::TechnologyEnum::Roads};
  PlayerStartBattleData data(profile);
  EXPECT_EQ(data.Name, "Anna");
  EXPECT_EQ(data.EloRating, 1200);
  EXPECT_EQ(data.Technologies, profile.Technologies);
  EXPECT_EQ(data.UnitsLevels, profile.UnitsLevels);
  EXPECT_EQ(data.ChampionsDeck, profile.ChampionsDeck);
  // The Roads technology of the profile arrives in Technologies only; the core start technologies
  // are a separate list that the profile does not fill.
  EXPECT_TRUE(data.StartCoreTechnologies.empty());
}

TEST(StateMap, CellsAndGeneratorDefaults) {
  Map::MapCells cells;
  cells.Init(3, 2);
  EXPECT_EQ(cells.CellsCount(), 6);
  // Collects cell addresses. Six different ones for a 3 by 2 map prove that Init makes a separate
  // cell for each position, so a write to one tile cannot show up on another.
  std::set<const Map::Cell*> distinct;
  for (int x = 0; x < 3; ++x)
    for (int y = 0; y < 2; ++y) {
      distinct.insert(cells.Get(x, y).get());
      EXPECT_EQ(cells.Get(Tile(x, y))->TerrainTypeCell, Map::TerrainTypeEnum::DeepWater);
    }
  EXPECT_EQ(distinct.size(), 6u);
  // A negative x yields the shared None cell, even though y = 4 is also beyond the height of 2.
  // Coordinates one past the end, x = 3 or y = 2, throw instead, so callers meet two different
  // outcomes for tiles off the map.
  EXPECT_EQ(cells.Get(Tile(-1, 4)), Map::Cell::None());
  EXPECT_EQ(Map::Cell::None()->TerrainTypeCell, Map::TerrainTypeEnum::Unknown);
  EXPECT_THROW(cells.Get(Tile(3, 0)), std::out_of_range);
  EXPECT_THROW(cells.Get(Tile(0, 2)), std::out_of_range);

  Map::Cell source, target;
  source.TerrainTypeCell = Map::TerrainTypeEnum::Desert;
  source.DecorationAngle = 90;
  source.HaveRoad = true;
  target.DecorationAngle = 270;
  // CopyTo is not a full assignment: terrain and road are taken over, but the target keeps its own
  // decoration angle of 270 instead of the source's 90.
  source.CopyTo(target);
  EXPECT_EQ(target.TerrainTypeCell, Map::TerrainTypeEnum::Desert);
  EXPECT_TRUE(target.HaveRoad);
  EXPECT_EQ(target.DecorationAngle, 270);

  Map::MapGeneratorParameters p;
  EXPECT_EQ(p.MapWidth, 18);
  EXPECT_EQ(p.MapHeight, 18);
  EXPECT_EQ(p.PlayersCount, 2);
  EXPECT_EQ(p.ContinentsCount, 1);
  EXPECT_EQ(p.LandArea, 70);
  EXPECT_EQ(p.FractalMap, Map::FractalMapType::Irregular);
  EXPECT_TRUE(p.AllowContinentsTouchingMapEdges);
  EXPECT_EQ(p.GuaranteeEnvResourcesInFirstRing, 2);
}

TEST(StateCity, BuildingSentinel) {
  // IsNull accepts two forms of absence, the None sentinel and an empty pointer, so comparing a
  // building with nullptr alone would miss the sentinel.
  EXPECT_TRUE(BuildingExt::IsNull(Building::None()));
  EXPECT_TRUE(BuildingExt::IsNull(std::shared_ptr<Building>()));
  EXPECT_FALSE(BuildingExt::IsNull(std::make_shared<Building>()));
  EXPECT_TRUE(Building::None()->Id.IsEmpty());
}

TEST(StateGame, PhaseAndTurnRecords) {
  EXPECT_TRUE(PhaseBattleEnumExt::IsActionPhase(PhaseBattleEnum::MoveAndSync));
  EXPECT_TRUE(PhaseBattleEnumExt::IsActionPhase(PhaseBattleEnum::GapReceiveAndMeleeAndUpkeep));
  EXPECT_FALSE(PhaseBattleEnumExt::IsActionPhase(PhaseBattleEnum::Planning));
  EXPECT_FALSE(PhaseBattleEnumExt::IsActionPhase(PhaseBattleEnum::Gap));
  // The log text is built from the turn, the phase name and the data, marked T, P and D in that
  // order.
  EXPECT_EQ(PhaseLog(3, PhaseBattleEnum::Gap, std::string("moved")).GetStrLog(), "T:3 P:Gap D:moved");

  TurnInfoEntity turn;
  const PlayerId anna("A1");
  // A player with no recorded end of phase reports the largest float, so in a comparison of times
  // that player ranks behind those who have finished.
  EXPECT_EQ(turn.GetTimePhasePlayer(anna), std::numeric_limits<float>::max());
  turn.StartPhase();
  // Moves the start back instead of sleeping. One second is 10,000,000 units, so 25,000,000 gives
  // 2.5 s. It has to follow StartPhase, which sets the start time, and precede the recording of
  // the player's end.
  turn.TimeStartPhase = turn.TimeStartPhase - Common::TimeSpan(25'000'000);  // 2.5 s ago
  turn.SetTimePlayerEndPhase(anna);
  // The tolerance of 0.2 s absorbs the real time that passes between StartPhase and the recorded
  // end.
  EXPECT_NEAR(turn.GetTimePhasePlayer(anna), 2.5f, 0.2f);
  turn.SetTimePlayerEndPhase(anna);  // replaces
  EXPECT_EQ(turn.TimePlayersEndPhase.size(), 1u);
  turn.ClearBonusForRound(anna);
  // The second call finds no entry for the player and must do nothing; afterwards the time reads
  // as unrecorded again.
  turn.ClearBonusForRound(anna);
  EXPECT_EQ(turn.GetTimePhasePlayer(anna), std::numeric_limits<float>::max());
}

TEST(StatePlayer, StatisticsDefaults) {
  PlayerStatisticsManager stats;
  // -1 stands for not eliminated by anyone, which keeps it apart from a real rating of 0.
  EXPECT_EQ(stats.EleminatedByPlayerWithRating, -1);
  EXPECT_TRUE(stats.ListLevelCapturedCities.empty());
  EXPECT_TRUE(stats.EliminationPlayers.empty());
  stats.OnAddCoins(3);
  stats.OnAddCoins(4);
  stats.OnLostCity();
  stats.LostUnit(Common::Guid::NewGuid());
  EXPECT_EQ(stats.AccumulatedCoins, 7);
  EXPECT_EQ(stats.LostCity, 1);
  EXPECT_EQ(stats.LostUnits.size(), 1u);
  BotPlayer bot;
  EXPECT_EQ(bot.BotComplexity, CoreGameEnums::SingleGameDifficultyEnum::Medium);
}
