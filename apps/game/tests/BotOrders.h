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

// A fresh bot of the player plans the turn on a copy of `state`; its draws come from a stream of
// `seed` (the match's and the process's streams are left alone).
BotOrders AskTheBot(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                    std::uint32_t seed);

}  // namespace Torvane::Apps::Game::Testing
