#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "AiScene.h"
#include "ai/AiCityExtensions.h"
#include "ai/AiPlayer.h"
#include "ai/core/AiLogger.h"
#include "ai/units/SupportUnitBehaviour.h"
#include "ai/utils/TileOccupancy.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "model/intents/items/MoveIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/City.h"
#include "model/state/unit/UnitRoundData.h"
#include "rules/geometry/AroundTilesRules.h"

namespace AiTests {
namespace {

using Torvane::CoreGameLogic::AILogic::AiCityExtensions;
using Torvane::CoreGameLogic::AILogic::AiPlayer;
using Torvane::CoreGameLogic::AILogic::Core::AiLogger;
using Torvane::CoreGameLogic::AILogic::Core::IntentList;
using Torvane::CoreGameLogic::AILogic::UnitsActions::SupportUnitBehaviour;
using Torvane::CoreGameLogic::AILogic::UnitsActions::UnitBehaviour;
using Torvane::CoreGameLogic::AILogic::Utils::TileOccupancy;

// The first unit on the tile in the walk over the players and their units (of a player other
// than `me` when `foreign`), with its player.
std::pair<const Unit*, const Player*> WalkedFirst(const ServerGameState& state, const PlayerId& me, const Tile& t,
                                                  bool foreign) {
  for (const auto& [pid, player] : state.Players) {
    if (foreign && player->Id == me) continue;
    for (const auto& [id, unit] : player->Units) {
      if (unit->Position == t) return {unit.get(), player.get()};
    }
  }
  return {nullptr, nullptr};
}

// Every answer of `view` on the map and a frame around it, against walks over the units and
// the state's own lookups.
void ExpectAsTheWalks(const TileOccupancy& view, ServerGameState& state, const PlayerId& me, const std::string& when) {
  for (int x = -2; x < AiScene::Size + 2; ++x) {
    for (int y = -2; y < AiScene::Size + 2; ++y) {
      const Tile t(x, y);
      const Player* owner = nullptr;
      ASSERT_EQ(view.FirstUnit(t), WalkedFirst(state, me, t, false).first) << when << " at " << t.ToString();
      ASSERT_EQ(std::make_pair(view.FirstForeignUnit(t, &owner), owner), WalkedFirst(state, me, t, true))
          << when << " at " << t.ToString();
      ASSERT_EQ(view.HasCity(t), GameStateExtention::HasCityOnTile(state, t)) << when << " at " << t.ToString();
      ASSERT_EQ(view.HasOwnUnit(t), GameStateExtention::HasFriendlyUnitOnTile(state, me, t)) << when << " at " << t.ToString();
      ASSERT_EQ(view.FirstStandingCity(t), GameStateExtention::GetCityInTileForAI(state, t).get()) << when << " at " << t.ToString();
    }
  }
}

// The view answers as the walks after every move (units stacked several to a tile in three
// players' tables, moved onto crowded and empty tiles, back onto their own tile, and now and then
// off the map and back), and its generation moves on with each; then a city destroyed between
// two questions.
TEST(TileOccupancy, AnswersAsTheWalksAfterEveryMove) {
  AiScene s;
  auto rival = s.AddPlayer("Rival");
  auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
  std::mt19937 draw(5);
  std::uniform_int_distribution<int> coordinate(0, 3);  // a 4 x 4 corner: crowded tiles
  std::vector<std::shared_ptr<Unit>> units;
  for (int i = 0; i < 24; ++i) {
    Player& owner = i % 3 == 0 ? *s.bot : i % 3 == 1 ? *rival : *cities;
    units.push_back(s.Add(owner, UnitTypeEnum::Warrior, Tile(coordinate(draw), coordinate(draw))));
  }
  // Two cities on one tile, the first destroyed, and one outside the map.
  s.b.AddCity(*rival, {2, 2})->IsDestroy.Set(true);
  auto standing = s.b.AddCity(*cities, {2, 2});
  s.b.AddCity(*rival, {-1, 2});
  const TileOccupancy view(s.State(), s.bot->Id);
  ExpectAsTheWalks(view, s.State(), s.bot->Id, "before");
  for (int move = 0; move < 200; ++move) {
    Unit& unit = *units[static_cast<std::size_t>(draw() % units.size())];
    const Tile from = unit.Position;
    const bool offMap = move % 37 == 36 || from.X < 0;
    const auto generation = view.Generation();
    unit.Position = offMap && from.X >= 0 ? Tile(-1, 2) : Tile(coordinate(draw), coordinate(draw));
    if (unit.Position != from) EXPECT_GT(view.Generation(), generation) << "move " << move;
    ExpectAsTheWalks(view, s.State(), s.bot->Id, "move " + std::to_string(move));
  }
  standing->IsDestroy.Set(true);
  ExpectAsTheWalks(view, s.State(), s.bot->Id, "after the destruction");
  EXPECT_EQ(view.FirstStandingCity({2, 2}), nullptr);
}

struct Crowd : AiScene {
  std::shared_ptr<Player> rival = AddPlayer("Rival");
  std::shared_ptr<Player> cities = AddPlayer("Cities", TypePlayerEnum::CityBot);
  IntentList intents;
  AiPlayer memory;
  AiLogsEntities::AiLogList logs;
  std::vector<std::shared_ptr<Unit>> mine;

  // Bot units in two columns facing rival units and cities, some tiles shared, some units wounded;
  // on an island board the first rival city stands alone in a ring of water.
  explicit Crowd(unsigned seed, bool island = false) {
    std::mt19937 draw(seed);
    if (island) {
      b.Terrain({7, 1}, {9, 3}, Map::TerrainTypeEnum::ShallowWater);
      b.Terrain({8, 2}, Map::TerrainTypeEnum::Grassland);
    }
    for (int i = 0; i < 10; ++i) {
      auto u = Add(*bot, i % 2 ? UnitTypeEnum::Archer : UnitTypeEnum::Warrior, Tile(static_cast<int>(draw() % 2), static_cast<int>(draw() % 10)));
      u->RoundData->StartRoundPosition = u->Position;
      mine.push_back(u);
    }
    for (int i = 0; i < 8; ++i) {
      auto u = Add(i % 4 == 3 ? *cities : *rival, UnitTypeEnum::Warrior, Tile(4 + static_cast<int>(draw() % 6), static_cast<int>(draw() % 10)));
      u->RoundData->StartRoundPosition = u->Position;
    }
    b.AddCity(*rival, {8, 2});
    b.AddCity(*rival, {7, 7});
    memory.Player = bot;
    memory.PlayerAlliances.InitAllliances(State(), *bot);
  }
  std::vector<std::string> Record() const {
    std::vector<std::string> out;
    for (const auto& l : logs) out.push_back(l->Source.value_or("") + ": " + l->Message);
    for (const auto& i : intents) {
      if (const auto* move = dynamic_cast<const Intents::Items::MoveIntent*>(i.get())) out.push_back("move " + move->Target.ToString());
    }
    for (const auto& u : mine) out.push_back("at " + u->Position.ToString());
    return out;
  }
};

// One behaviour keeps what it found (who stands where, the enemies' tiles) across the units of
// one Action and follows its own moves; each unit must still decide as a behaviour made afresh
// for it alone would: same notes, moves, positions and draws. So must fresh behaviours that share
// one index of who stands where and one ground knowledge, already filled by a behaviour's whole
// Action on another copy of the board.
TEST(SupportUnitBehaviour, OneActionForManyUnitsDecidesAsFreshBehaviours) {
  for (const auto& [seed, island] : {std::pair{1u, false}, std::pair{2u, false}, std::pair{3u, false},
                                     std::pair{4u, false}, std::pair{1u, true}, std::pair{2u, true},
                                     std::pair{5u, true}}) {
    Crowd shared(seed, island), fresh(seed, island), learnt(seed, island), learner(seed, island);
    Torvane::Core::RandomExtension sharedDraws(seed), freshDraws(seed), learntDraws(seed), learnerDraws(seed);
    const auto ground = std::make_shared<UnitBehaviour::GroundKnowledge>();
    {
      const Torvane::Core::MatchRandom::Scope scope(learnerDraws);
      const AiLogger::Scope log(learner.logs);
      SupportUnitBehaviour(learner.State(), learner.memory, learner.intents, ground).Action(learner.mine);
    }
    {
      const Torvane::Core::MatchRandom::Scope scope(learntDraws);
      const AiLogger::Scope log(learnt.logs);
      const auto occupied = std::make_shared<TileOccupancy>(learnt.State(), learnt.bot->Id);
      for (const auto& unit : learnt.mine) {
        SupportUnitBehaviour(learnt.State(), learnt.memory, learnt.intents, ground, occupied).DoAction(*unit);
      }
    }
    {
      const Torvane::Core::MatchRandom::Scope scope(sharedDraws);
      const AiLogger::Scope log(shared.logs);
      SupportUnitBehaviour(shared.State(), shared.memory, shared.intents).Action(shared.mine);
    }
    {
      const Torvane::Core::MatchRandom::Scope scope(freshDraws);
      const AiLogger::Scope log(fresh.logs);
      for (const auto& unit : fresh.mine) SupportUnitBehaviour(fresh.State(), fresh.memory, fresh.intents).DoAction(*unit);
    }
    EXPECT_FALSE(shared.intents.empty()) << seed;
    EXPECT_EQ(shared.Record(), fresh.Record()) << seed << " " << island;
    EXPECT_EQ(learnt.Record(), fresh.Record()) << seed << " " << island;
    const auto freshNext = freshDraws.NextRaw();
    EXPECT_EQ(sharedDraws.NextRaw(), freshNext) << seed << " " << island;
    EXPECT_EQ(learntDraws.NextRaw(), freshNext) << seed << " " << island;
  }
}

// One behaviour asked about unit after unit, while enemy units move, appear and vanish between
// the questions, decides as a behaviour made afresh for each unit: what it found of the enemies
// follows every such change.
TEST(SupportUnitBehaviour, OneBehaviourFollowsTheEnemiesChangedBetweenItsUnits) {
  for (const unsigned seed : {1u, 2u, 3u, 6u}) {
    Crowd kept(seed), fresh(seed);
    Torvane::Core::RandomExtension keptDraws(seed), freshDraws(seed);
    const auto change = [](Crowd& c, std::size_t i) {
      auto& rival = *c.State().Players.At(c.memory.PlayerAlliances.Enemies.front()->Id);
      std::vector<std::shared_ptr<Unit>> units;
      for (const auto& [id, unit] : rival.Units) units.push_back(unit);
      if (units.empty()) return;
      auto& unit = *units[i % units.size()];
      switch (i % 3) {
        case 0: unit.Position = Tile(unit.Position.X - 2, unit.Position.Y); break;  // closer to the bot's columns
        case 1: c.Add(rival, UnitTypeEnum::Warrior, Tile(3, static_cast<int>(i % 10))); break;
        default: rival.Units.Remove(unit.Id); break;
      }
    };
    {
      const Torvane::Core::MatchRandom::Scope scope(keptDraws);
      const AiLogger::Scope log(kept.logs);
      SupportUnitBehaviour behaviour(kept.State(), kept.memory, kept.intents);
      for (std::size_t i = 0; i < kept.mine.size(); ++i) {
        behaviour.DoAction(*kept.mine[i]);
        change(kept, i);
      }
    }
    {
      const Torvane::Core::MatchRandom::Scope scope(freshDraws);
      const AiLogger::Scope log(fresh.logs);
      for (std::size_t i = 0; i < fresh.mine.size(); ++i) {
        SupportUnitBehaviour(fresh.State(), fresh.memory, fresh.intents).DoAction(*fresh.mine[i]);
        change(fresh, i);
      }
    }
    EXPECT_FALSE(kept.intents.empty()) << seed;
    EXPECT_EQ(kept.Record(), fresh.Record()) << seed;
    EXPECT_EQ(keptDraws.NextRaw(), freshDraws.NextRaw()) << seed;
  }
}

// A behaviour asks the copy's own indexes: a change of the copy shows at once.
struct Probe : UnitBehaviour {
  using UnitBehaviour::UnitBehaviour;
  bool FriendAt(const Tile& tile) const { return IsHasFriendUnitOnTile(tile); }
};

TEST(UnitBehaviourOccupancy, ACopyChangedBetweenQuestionsShowsAtOnce) {
  AiScene s;
  IntentList intents;
  AiPlayer memory;
  memory.Player = s.bot;
  Probe probe(s.State(), memory, intents);
  EXPECT_FALSE(probe.FriendAt({3, 3}));
  s.Add(*s.bot, UnitTypeEnum::Warrior, {3, 3});
  EXPECT_TRUE(probe.FriendAt({3, 3}));
  EXPECT_FALSE(probe.FriendAt({4, 4}));
  auto added = s.Add(*s.bot, UnitTypeEnum::Warrior, {4, 4});
  EXPECT_TRUE(probe.FriendAt({4, 4}));
  added->Position = Tile(5, 5);
  EXPECT_FALSE(probe.FriendAt({4, 4}));
  EXPECT_TRUE(probe.FriendAt({5, 5}));
}

// A city is in danger when the first foreign unit (players in table order, then their units) of
// some tile 1 to 3 away inside the map is not a city bot's: the same answer as judging the
// rings tile by tile, for cities in the middle, on the edges and in the corners of crowded
// boards, with units off the map and on the city's own tile, before and after every unit moves.
TEST(AiCityExtensions, DangerJudgesTheRingsAsATileByTileWalk) {
  namespace Rules = Torvane::CoreGameLogic::CoreRules;
  const auto reference = [](const City& city, const GameState& gs) {
    bool danger = false;
    Rules::AroundTilesRules::ForEachAroundTile(city.Position.X, city.Position.Y, 1, 3, gs.Map->Width, gs.Map->Height,
                                               [&](std::int32_t x, std::int32_t y) {
                                                 std::shared_ptr<Unit> enemy;
                                                 if (danger || !GameStateExtention::HasEnemyUnitOnTile(gs, city.PlayerId, Tile(x, y), enemy, true)) return;
                                                 danger = gs.Players.At(enemy->PlayerId)->TypePlayer != TypePlayerEnum::CityBot;
                                               });
    return danger;
  };
  std::mt19937 draw(9);
  int dangers = 0;
  for (int board = 0; board < 60; ++board) {
    AiScene s;
    auto cities = s.AddPlayer("Cities", TypePlayerEnum::CityBot);
    auto rival = s.AddPlayer("Rival");
    std::uniform_int_distribution<int> coordinate(-2, AiScene::Size + 1);
    const int units = 1 + board % 12;
    for (int i = 0; i < units; ++i) {
      Player& owner = draw() % 3 == 0 ? *s.bot : draw() % 2 ? *cities : *rival;
      s.Add(owner, UnitTypeEnum::Warrior, Tile(coordinate(draw), coordinate(draw)));
    }
    const Tile at(static_cast<int>(draw() % AiScene::Size), static_cast<int>(draw() % AiScene::Size));
    auto city = s.b.AddCity(board % 4 == 0 ? *rival : *s.bot, at);
    const bool expected = reference(*city, s.State());
    dangers += expected ? 1 : 0;
    EXPECT_EQ(AiCityExtensions::IsInDanger(*city, s.State()), expected) << "board " << board;
    // The answer follows the units' moves at once.
    for (const auto& [pid, owner] : s.State().Players) {
      for (const auto& [id, unit] : owner->Units) unit->Position = Tile(coordinate(draw), coordinate(draw));
    }
    EXPECT_EQ(AiCityExtensions::IsInDanger(*city, s.State()), reference(*city, s.State())) << "board " << board << " moved";
  }
  EXPECT_GT(dangers, 5);
  EXPECT_LT(dangers, 55);
}

}  // namespace
}  // namespace AiTests
