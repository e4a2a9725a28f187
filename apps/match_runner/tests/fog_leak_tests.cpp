// What one player receives over a whole seeded match of bots, read as an attacker would: the
// start state, every phase result the engine hands that player and the answer to each move it
// plans, written to JSON and searched for anything of another player outside the receiver's
// sight at the moment it was sent.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "data_keepers/serialize/JsonValue.h"
#include "match_runner/MatchRunner.h"
#include "model/intents/items/MoveIntent.h"
#include "model/phase_events/ResultPhaseData.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/territories/TerritoriesRules.h"
#include "rules/units/MoveUnitBlockReason.h"
#include "rules/units/MoveUnitRules.h"
#include "model/state/unit/UnitRoundData.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/controller/SeenAfterMoveController.h"
#include "turn_engine/fog/FiltredGameStateConverter.h"
#include "turn_engine/network/NetworkResultPhaseData.h"

namespace MatchRunnerTests {
namespace {

using namespace Torvane::Apps::MatchRunner;
using namespace Torvane::CommonsEntity::CoreGame;
using Common::IO::Serialize::Json;
using Common::IO::Serialize::JsonDocument;
using Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Torvane::Utils::Serializable::JsonSerialization;

using TileKey = std::pair<std::int64_t, std::int64_t>;

Json Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() ? Json() : it.value();
}

std::string Text(const Json& v) { return v.is_string() ? v.get<std::string>() : std::string(); }
// A player id, written as text or as its record.
std::string IdText(const Json& v) { return v.is_object() ? Text(Member(v, "StrVal")) : Text(v); }

bool IsTile(const Json& v) { return v.is_object() && v.contains("X") && v.contains("Y") && v.size() == 2; }
double Number(const Json& v) {
  if (v.is_number_unsigned()) return static_cast<double>(v.get<std::uint64_t>());
  if (v.is_number_integer()) return static_cast<double>(v.get<std::int64_t>());
  return v.is_number() ? v.get<double>() : 0.0;
}
TileKey KeyOf(const Json& v) {
  return {static_cast<std::int64_t>(Number(Member(v, "X"))), static_cast<std::int64_t>(Number(Member(v, "Y")))};
}

// The RoundData member of a default record, as JSON text.
template <class T>
std::string DefaultRoundData(const std::shared_ptr<T>& record) {
  const auto doc = JsonDocument::Parse(JsonSerialization::Serialization(*record));
  return Member(doc.Root(), "RoundData").dump();
}

// The round data of a seen unit that says no more than its record: the round start given as the
// tile and form it is seen in.
std::string SeenUnitRound(const Json& o) {
  auto unit = std::make_shared<Unit>();
  const auto [x, y] = KeyOf(Member(o, "Position"));
  unit->RoundData->StartRoundPosition = Tile(static_cast<std::int32_t>(x), static_cast<std::int32_t>(y));
  unit->RoundData->StartRoundTypeUnit = static_cast<CoreGameEnums::UnitTypeEnum>(Number(Member(o, "UnitType")));
  return DefaultRoundData(unit);
}

struct Inspector {
  PlayerId Me;
  std::set<TileKey> Sight;
  std::set<TileKey> OwnBefore;
  std::string UnitRound = DefaultRoundData(std::make_shared<Unit>());
  std::string CityRound = DefaultRoundData(std::make_shared<City>());
  std::string PlayerRound = DefaultRoundData(std::make_shared<Player>());
  // Records of other players found in sight, to show that the search is not idle.
  int OthersSeen = 0;
  int Leaks = 0;

  void Leak(const std::string& what, const Json& o) {
    if (++Leaks <= 10) ADD_FAILURE() << Me.ToString() << " receives " << what << ": " << o.dump().substr(0, 400);
  }
  bool Sees(const Json& tile) const { return IsTile(tile) && Sight.count(KeyOf(tile)) == 1; }

  // Tiles of other players' events looked at, to show the search is not idle.
  int EventTilesChecked = 0;
  void EventTiles(const Json& event, const Json& v) {
    if (IsTile(v)) {
      ++EventTilesChecked;
      if (!Sees(v)) Leak("a tile out of sight in another player's event", event);
      return;
    }
    if (v.is_array()) {
      for (std::size_t i = 0; i < v.size(); ++i) EventTiles(event, v[i]);
    } else if (v.is_object()) {
      for (auto it = v.begin(); it != v.end(); ++it) EventTiles(event, it.value());
    }
  }

  void Walk(const Json& v) {
    if (v.is_array()) {
      for (std::size_t i = 0; i < v.size(); ++i) Walk(v[i]);
      return;
    }
    if (!v.is_object()) return;
    Inspect(v);
    for (auto it = v.begin(); it != v.end(); ++it) Walk(it.value());
  }

  void Inspect(const Json& o) {
    const std::string owner = IdText(Member(o, "PlayerId"));
    const bool other = !owner.empty() && owner != Me.ToString();
    // A unit, city or building record.
    if (other && o.contains("Id") && IsTile(Member(o, "Position"))) {
      if (!Sees(Member(o, "Position")))
        Leak("a record outside its sight", o);
      else
        ++OthersSeen;
      if (o.contains("RoundData")) {
        const std::string round = Member(o, "RoundData").dump();
        if (round != UnitRound && round != CityRound && (!o.contains("UnitType") || round != SeenUnitRound(o))) {
          Leak("another player's round data", o);
        }
      }
    }
    // A player record.
    if (o.contains("Technologies") && o.contains("TypePlayer") && IdText(Member(o, "Id")) != Me.ToString()) {
      if (!Member(o, "Technologies").empty()) Leak("another player's technologies", o);
      if (!Member(o, "ExploredTerritory").empty() || !Member(o, "VisibleTerritory").empty()) {
        Leak("another player's territories", o);
      }
      const Json owned = Member(o, "OwnedTerritory");
      for (std::size_t i = 0; i < owned.size(); ++i) {
        if (!Sees(owned[i])) Leak("another player's owned tile outside its sight", owned[i]);
      }
      if (const Json coins = Member(o, "Coins"); Number(coins) != 0) {
        Leak("another player's coins", o);
      }
      if (Member(o, "RoundData").dump() != PlayerRound) Leak("another player's round data", o);
      if (!Member(o, "PlayerPreDefinedBehaviourCollection").empty()) Leak("another player's scripts", o);
    }
    // A seen cell of a seen-tiles event.
    if (o.contains("tile") && o.contains("cell") && !Sees(Member(o, "tile"))) Leak("a cell outside its sight", o);
    // Another player's event.
    if (other && o.contains("Type")) {
      static const std::set<std::string> kSecret = {"SeenTilesContents",    "Inspiration", "StartInspiration",
                                                    "RewardPerDestroyCity", "ExploreRuin", "PlayerMeetEnemyBonus"};
      if (kSecret.count(Text(Member(o, "Type"))) == 1) Leak("another player's own event", o);
      const std::string type = Text(Member(o, "Type"));
      if ((type == "Move" || type == "Teleport") && !Sees(Member(o, "TargetTile"))) Leak("a move out of sight", o);
      // Every tile the event names (a move's start, a shooter's place, the tiles a shot hits),
      // but for the capture of the receiver's own city, whose tile it knew and now loses.
      if (IdText(Member(o, "LastOwnerPlayerId")) != Me.ToString()) EventTiles(o, o);
    }
  }
};

// What the player sees, and where its own units and cities stand or stood before the phase
// (a unit killed in it), which it always knows.
void SetSight(Inspector& inspector, const Player& me) {
  inspector.Sight = inspector.OwnBefore;
  for (const Tile& t : me.VisibleTerritory) inspector.Sight.insert({t.X, t.Y});
  for (const auto& [id, unit] : me.Units) inspector.Sight.insert({unit->Position.X, unit->Position.Y});
  for (const auto& [id, city] : me.Cities) inspector.Sight.insert({city->Position.X, city->Position.Y});
}
void KeepOwn(Inspector& inspector, const Player& me) {
  inspector.OwnBefore.clear();
  for (const auto& [id, unit] : me.Units) inspector.OwnBefore.insert({unit->Position.X, unit->Position.Y});
}

TEST(FogLeaks, NoPlayerReceivesAnotherPlayersHiddenRecordsOverAWholeMatch) {
  const auto settings = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
  MatchPlan plan;
  plan.Seed = 21;
  plan.Size = MapSizeEnum::S;
  plan.TurnLimit = 30;
  plan.Bots.resize(4);
  MatchRunner runner(*settings, plan);
  auto& state = runner.State();

  std::map<std::string, Inspector> inspectors;
  for (const auto& [id, player] : state.Players) inspectors[id.ToString()].Me = id;

  // The start state: the map shows nothing hidden, the city sites only where the player has been.
  for (const auto& [id, player] : state.Players) {
    Inspector& inspector = inspectors[id.ToString()];
    SetSight(inspector, *player);
    KeepOwn(inspector, *player);
    const auto filtered = Torvane::CoreGameLogic::CoreRules::FiltredGameStateConverter::GetFilterGameState(state, id);
    const auto doc = JsonDocument::Parse(JsonSerialization::Serialization(*filtered));
    inspector.Walk(doc.Root());
    const auto& map = *filtered->Map;
    for (std::int32_t x = 0; x < map.Width; ++x) {
      for (std::int32_t y = 0; y < map.Height; ++y) {
        if (inspector.Sight.count({x, y}) == 0) {
          EXPECT_EQ(map.MapCells.Get(Tile(x, y))->TerrainTypeCell,
                    Torvane::CommonsEntity::Map::TerrainTypeEnum::Unknown);
        }
      }
    }
    for (const Tile& t : map.CapitalPositions) {
      EXPECT_TRUE(player->ExploredTerritory.Contains(t) || player->VisibleTerritory.Contains(t)) << t.X << "," << t.Y;
    }
    EXPECT_LT(map.CapitalPositions.size(), state.Map->CapitalPositions.size());
  }

  int deliveries = 0;
  runner.Controller().OnPlayerResultPhaseEvent.AddListener(
      [&](const PlayerId& id, const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& response) {
        ++deliveries;
        Inspector& inspector = inspectors.at(id.ToString());
        SetSight(inspector, *state.Players.At(id));
        const auto result = response.Data.Unpack();
        ASSERT_NE(result, nullptr);
        const auto doc = JsonDocument::Parse(JsonSerialization::Serialization(*result));
        inspector.Walk(doc.Root());
        KeepOwn(inspector, *state.Players.At(id));
      });
  // Each player's own reward seed, and only its own, once a planning.
  std::map<std::string, int> seeds;
  runner.Controller().OnPlayerRewardSeedEvent.AddListener(
      [&](const PlayerId& id, const Torvane::CommonsEntity::NetworkCommunication::OnRewardSeedResponse& e) {
        ++seeds[id.ToString()];
        EXPECT_EQ(e.SeedReward, state.Players.At(id)->RoundData->SeedReward) << id.ToString();
        EXPECT_EQ(e.StepNumber, state.TurnInfo->TurnNumber);
      });
  // The move answers: what a room answers each planned move with, asked for every move the bots
  // queue, must hold nothing out of what the mover sees now or will see from the targets of its
  // moves of the phase.
  int previews = 0;
  auto& controller = runner.Controller();
  controller.BeforeResultPhaseEvent.AddListener([&](const StepIntents& step) {
    if (controller.Phase.Get() != PhaseBattleEnum::Planning) return;
    for (const auto& [id, queue] : step.Items) {
      Inspector& inspector = inspectors.at(id.ToString());
      SetSight(inspector, *state.Players.At(id));
      // What the player will see: its territories brought up to date on a copy of the match
      // (a one-time reveal, a city's grown sight) after each move the planning carries out (a
      // unit that takes to the water sees farther).
      auto now = Torvane::Utils::Serializable::BinarySerialization::GetCopy(
          std::shared_ptr<GameState>(std::shared_ptr<GameState>(), &state));
      auto& me = *now->Players.At(id);
      const auto look = [&] {
        Torvane::CoreGameLogic::CoreRules::TerritoriesRules::UpdateAllTerritories(*now, me);
        for (const Tile& t : me.VisibleTerritory) inspector.Sight.insert({t.X, t.Y});
      };
      look();
      for (const auto& intent : queue) {
        if (!intent || intent->GetType() != Torvane::CommonsEntity::Intents::IntentEnum::MoveIntent) continue;
        const auto& move = static_cast<const Torvane::CommonsEntity::Intents::Items::MoveIntent&>(*intent);
        Torvane::CoreGameLogic::CoreRules::MoveUnitBlockReason reason{};
        if (Torvane::CoreGameLogic::CoreRules::MoveUnitRules::ValidateMove(*now, id, move.UnitId, move.Target, reason) &&
            !me.Units.Get(move.UnitId)->RoundData->IsWasPushedBack) {
          Torvane::CoreGameLogic::CoreRules::MoveUnitRules::Move(*now, id, move.UnitId, move.Target);
          look();
        }
        const auto seen = controller.SeenAfterMoveController->CalculateSeen(id, intent);
        if (!seen) continue;
        ++previews;
        for (const Tile& t : seen->VisibleTiles) {
          if (inspector.Sight.count({t.X, t.Y}) == 0)
            inspector.Leak("a previewed tile out of reach", JsonDocument::Parse(JsonSerialization::Serialization(t)).Root());
        }
        const auto doc = JsonDocument::Parse(JsonSerialization::Serialization(*seen));
        inspector.Walk(doc.Root());
      }
    }
  });
  const MatchResult r = runner.Run();
  EXPECT_GT(previews, 0) << "no move was answered: the search of the answers proves nothing";
  EXPECT_TRUE(r.Failure.empty()) << r.Failure;
  EXPECT_GE(deliveries, 2 * 4 * 5);
  for (const auto& [id, inspector] : inspectors) EXPECT_GE(seeds[id], 5) << id;
  int seen = 0, tiles = 0;
  for (const auto& [id, inspector] : inspectors) {
    EXPECT_EQ(inspector.Leaks, 0) << id;
    seen += inspector.OthersSeen;
    tiles += inspector.EventTilesChecked;
  }
  EXPECT_GT(seen, 0) << "no player ever saw another: the search proves nothing";
  EXPECT_GT(tiles, 0) << "no other player's event named a tile: the search proves nothing";
}

}  // namespace
}  // namespace MatchRunnerTests
