#include "BotOrders.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <limits>
#include <memory>
#include <optional>

#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/logs/AiLogs.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/game/GameState.h"
#include "model/state/game/WorkingCopy.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerGameData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/units/UnitAvailablePaths.h"

namespace Torvane::Apps::Game::Testing {

namespace Items = CommonsEntity::Intents::Items;

namespace {

int Steps(const CommonsEntity::CoreGame::Tile& a, const CommonsEntity::CoreGame::Tile& b) {
  return std::max(std::abs(a.X - b.X), std::abs(a.Y - b.Y));
}

}  // namespace

CityDefence DefendTheCities(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                            const std::vector<Common::Guid>& replaceable) {
  namespace CG = CommonsEntity::CoreGame;
  CityDefence defence;
  const auto* found = state.Players.Find(player);
  if (found == nullptr || *found == nullptr) return defence;
  const CG::Player& me = **found;
  std::vector<std::shared_ptr<CG::Unit>> enemies;
  for (const auto& [id, other] : state.Players) {
    if (other->Id == player) continue;
    for (const auto& [uid, unit] : other->Units) {
      if (me.VisibleTerritory.Contains(unit->Position)) enemies.push_back(unit);
    }
  }
  struct Held {
    CG::Tile at;
    bool occupied = false;  // an enemy unit stands on it
    bool holder = false;    // a unit of the player's stands on it
    std::vector<CG::Tile> next;  // the enemy units next to it
  };
  std::vector<std::pair<Common::Guid, Held>> cities;
  for (const auto& [cid, city] : me.Cities) {
    Held held;
    held.at = city->Position;
    bool threatened = false;
    for (const auto& enemy : enemies) {
      const int d = Steps(enemy->Position, city->Position);
      threatened = threatened || d <= CityDefence::ThreatRange;
      if (d == 0) held.occupied = true;
      if (d == 1) held.next.push_back(enemy->Position);
    }
    if (!threatened) continue;
    const bool replaced = std::find(replaceable.begin(), replaceable.end(), cid) != replaceable.end();
    for (const auto& [uid, unit] : me.Units) {
      if (unit->Position != city->Position) continue;
      held.holder = true;
      if (replaced && !CG::RailsExtention::IsDidAction(*unit)) {
        defence.Replaced.emplace_back(cid, unit->Id);
      } else {
        defence.Holders.push_back(unit->Id);
      }
    }
    cities.emplace_back(cid, std::move(held));
  }
  if (cities.empty()) return defence;
  defence.Threatened = true;
  // The units free to act: not holding a city, not done this round.
  std::vector<std::shared_ptr<CG::Unit>> free;
  for (const auto& [uid, unit] : me.Units) {
    if (CG::RailsExtention::IsDidAction(*unit)) continue;
    if (std::find(defence.Holders.begin(), defence.Holders.end(), unit->Id) != defence.Holders.end()) continue;
    free.push_back(unit);
  }
  CoreGameLogic::CoreRules::UnitAvailablePaths paths;
  // The units leaving their city to a recruit first (they stand next to its enemies), then the
  // nearest: the first free one that reaches the tile (a ranged one only when `ranged`), taken
  // off the list.
  const auto leaving = [&](const CG::Unit& unit) {
    return std::any_of(defence.Replaced.begin(), defence.Replaced.end(), [&](const auto& r) { return r.second == unit.Id; });
  };
  const auto send = [&](const CG::Tile& target, bool ranged, std::int32_t atLeast = 0) {
    std::sort(free.begin(), free.end(), [&](const auto& a, const auto& b) {
      if (leaving(*a) != leaving(*b)) return leaving(*a);
      return Steps(a->Position, target) < Steps(b->Position, target);
    });
    for (auto it = free.begin(); it != free.end(); ++it) {
      if (!ranged && CG::UnitExt::IsRange(**it)) continue;
      if (atLeast > 0 && (!(*it)->RealAttribute || (*it)->RealAttribute->Cost < atLeast)) continue;
      if (!paths.CanReach(state, **it, target)) continue;
      defence.Orders.push_back({(*it)->Id, target});
      free.erase(it);
      return true;
    }
    return false;
  };
  for (auto& [cid, held] : cities) {
    if (held.occupied) send(held.at, true);
  }
  // An empty city recruits on its own tile first; with an enemy next to it a unit is sent in as
  // well, which the window no longer offers once the recruit stands there.
  for (auto& [cid, held] : cities) {
    if (held.occupied || held.holder) continue;
    defence.Recruits.push_back(cid);
    if (!held.next.empty()) send(held.at, true);
  }
  for (auto& [cid, held] : cities) {
    for (const CG::Tile& enemy : held.next) {
      // Only a unit at least as dear as the enemy goes out to it: a weaker one loses the fight and
      // is missing when the enemy comes for the city.
      std::int32_t cost = 1;
      for (const auto& unit : enemies) {
        if (unit->Position == enemy && unit->RealAttribute) cost = std::max(cost, unit->RealAttribute->Cost);
      }
      send(enemy, false, cost);
    }
  }
  // A unit leaving to a recruit with no order above steps next to its city, as far from the
  // enemies as it can (not into a fight it would lose on its own).
  for (const auto& replaced : defence.Replaced) {
    const Common::Guid unitId = replaced.second;
    const auto it = std::find_if(free.begin(), free.end(), [&](const auto& u) { return u->Id == unitId; });
    if (it == free.end()) continue;
    const CG::Tile city = (*it)->Position;
    std::optional<CG::Tile> best;
    int bestDistance = -1;
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        const CG::Tile t(city.X + dx, city.Y + dy);
        if ((dx == 0 && dy == 0) || !CG::GameStateExtention::GetUnitsInTile(state, t).empty()) continue;
        int nearest = std::numeric_limits<int>::max();
        for (const auto& enemy : enemies) nearest = std::min(nearest, Steps(enemy->Position, t));
        if (nearest <= bestDistance || !paths.CanReach(state, **it, t)) continue;
        best = t;
        bestDistance = nearest;
      }
    }
    if (!best) continue;
    defence.Orders.push_back({unitId, *best});
    free.erase(it);
  }
  return defence;
}

BotOrders AskTheBot(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                    std::uint32_t seed) {
  BotOrders orders;
  if (!state.Players.ContainsKey(player)) {
    orders.Errors.push_back("the player is not in the match");
    return orders;
  }
  // The bot's draws and the ids of the intents it makes come from a stream of the caller's.
  Core::RandomExtension stream(static_cast<std::int32_t>(seed & 0x7fffffff));
  Core::MatchRandom::Scope scope(stream);
  // The bot plans on a copy of its own, in which the player is a hard bot: the easier ones sit
  // most turns out.
  const auto copy = CommonsEntity::CoreGame::WorkingCopy::Make(*CommonsEntity::CoreGame::ServerGameStateExtension::ToServerState(state));
  auto& self = *copy->Players.At(player);
  self.BotData = Common::IO::Serialize::MakeRecord<CommonsEntity::CoreGame::BotPlayer>();
  self.BotData->BotComplexity = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard;
  CoreGameLogic::AILogic::CalculateAI bot;
  CommonsEntity::AiLogsEntities::AiLogList logs;
  CoreGameLogic::CoreRules::ICalculateAI::ErrorChannel errors;
  errors.AddListener([&orders](const std::exception& e) { orders.Errors.emplace_back(e.what()); });
  for (const auto& intent : bot.DoPlaningPhase(*copy, player, logs, errors)) {
    if (intent == nullptr) continue;
    if (const auto* move = dynamic_cast<const Items::MoveIntent*>(intent.get())) {
      orders.Units.push_back({move->UnitId, move->Target});
    } else if (const auto* capture = dynamic_cast<const Items::CaptureIntent*>(intent.get())) {
      orders.Units.push_back({capture->UnitId, CommonsEntity::CoreGame::Tile::None});
    } else if (const auto* ruins = dynamic_cast<const Items::ExploreRuinsIntent*>(intent.get())) {
      orders.Units.push_back({ruins->UnitId, CommonsEntity::CoreGame::Tile::None});
    } else if (const auto* recruit = dynamic_cast<const Items::CreateUnitIntent*>(intent.get())) {
      orders.Recruits.push_back({recruit->CityId, recruit->UnitType});
    } else if (const auto* build = dynamic_cast<const Items::BuildIntent*>(intent.get())) {
      orders.Builds.push_back({build->Tile, build->BuildingType});
    } else if (const auto* research = dynamic_cast<const Items::ResearchTechnologyIntent*>(intent.get())) {
      orders.Research.push_back(research->Technology);
    } else {
      ++orders.Skipped[std::string(Common::IO::Serialize::EnumName(intent->GetType()))];
    }
  }
  return orders;
}

}  // namespace Torvane::Apps::Game::Testing
