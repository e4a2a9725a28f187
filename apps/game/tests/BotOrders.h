#pragma once
// The orders the game's own bot would give for one player, planned on that player's view of the
// match (the client's copy of the state, as the fog leaves it) and sorted into what the scripted
// player can give through the window: unit orders in the bot's order, recruits, buildings,
// researches.
// Intent kinds that have no tap of the scripted player's are only counted.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data_keepers/Guid.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
}

namespace Torvane::Apps::Game::Testing {

struct BotOrders {
  struct UnitOrder {
    Common::Guid Unit;
    // The move's target; Tile::None for an order the unit bar gives (a capture, ruins explored).
    CommonsEntity::CoreGame::Tile Target = CommonsEntity::CoreGame::Tile::None;
  };
  struct Recruit {
    Common::Guid City;
    CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum Type{};
  };
  struct Build {
    CommonsEntity::CoreGame::Tile Tile;
    CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum Type{};
  };
  std::vector<UnitOrder> Units;
  std::vector<Recruit> Recruits;
  std::vector<Build> Builds;
  std::vector<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> Research;
  // The intents of kinds left out, by kind name.
  std::map<std::string, int> Skipped;
  // The bot's failures (it then answers no intents).
  std::vector<std::string> Errors;
};

// How the player's cities are held this turn, read from the player's view of the match. A city
// is threatened when a unit of another player that the player sees stands within
// `ThreatRange` tiles of it; the bot's planning keeps too few units home for the journey's
// levels, where losing the last city loses the match.
struct CityDefence {
  static constexpr int ThreatRange = 2;
  // The units that stay where they stand: the one on each threatened city that no recruit takes
  // the place of (leaving it, even to attack, would let the enemy walk in).
  std::vector<Common::Guid> Holders;
  // Orders that come before every other but the recruits of the empty cities, each its unit's
  // only one this turn: first a unit onto each enemy standing on one of the cities (it captures
  // the city in the next upkeep otherwise), then one into each threatened city with none on it
  // and an enemy next to it, then a melee unit at least as dear as the enemy onto each enemy next
  // to a threatened city (the units leaving their city to a recruit first).
  std::vector<BotOrders::UnitOrder> Orders;
  // The threatened cities with no unit on them (and no enemy): each recruits a unit on its own
  // tile before anything else is done.
  std::vector<Common::Guid> Recruits;
  // The threatened cities whose unit leaves to a recruit of the city: the unit, which must have
  // left (by its order above, or any move) before the city recruits.
  std::vector<std::pair<Common::Guid, Common::Guid>> Replaced;  // (city, unit)
  // Some city of the player's is threatened: the coins are kept for its recruits this turn (no
  // building, no research).
  bool Threatened = false;
};

// `replaceable`: the cities that could recruit once the unit on them has left (the caller asks
// the city's offers); a threatened one of them recruits in its unit's place, which adds a unit
// each turn rather than keeping one home.
CityDefence DefendTheCities(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                            const std::vector<Common::Guid>& replaceable);

// A fresh bot of the player plans the turn on a copy of `state`; its draws come from a stream of
// `seed` (the match's and the process's streams are left alone).
BotOrders AskTheBot(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                    std::uint32_t seed);

}  // namespace Torvane::Apps::Game::Testing
