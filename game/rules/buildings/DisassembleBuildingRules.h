#pragma once
// A player takes one of its own buildings apart: it pays the fee, gets the refund, and the
// city loses the creation food the building would give with its neighbours of now.
#include <cstdint>
#include <memory>

#include "data_keepers/Guid.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/state/PlayerId.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
class GameState;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CoreGameLogic::CoreRules::Buildings {

enum class DisassembleBuildingBlockReason : std::int32_t { None = 0, NoCity = 1, NoBuilding = 2, NoCoins = 3 };

TORVANE_ENUM(DisassembleBuildingBlockReason, "Torvane.CoreGameLogic.CoreRules.Buildings.DisassembleBuildingBlockReason",
             "Torvane.CoreGameLogic", {DisassembleBuildingBlockReason::None, "None"},
             {DisassembleBuildingBlockReason::NoCity, "NoCity"},
             {DisassembleBuildingBlockReason::NoBuilding, "NoBuilding"},
             {DisassembleBuildingBlockReason::NoCoins, "NoCoins"});

class DisassembleBuildingRules {
 public:
  using GameState = CommonsEntity::CoreGame::GameState;

  struct DisassembleBuildingDetail {
    std::int32_t Cost = 0;  // the fee paid
    std::int32_t SpendFood = 0;
    std::int32_t CoinBonusForDissemble = 0;
    std::shared_ptr<CommonsEntity::CoreGame::Building> building;
    std::shared_ptr<CommonsEntity::CoreGame::City> City;
  };

  DisassembleBuildingRules() = delete;

  static bool Validate(const GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                       const Common::Guid& buildingId, DisassembleBuildingBlockReason& reason);
  // Fails with std::runtime_error "building in city not found" or "city not found". Checks
  // nothing else: validate first.
  static DisassembleBuildingDetail DisassembleBuilding(GameState& state, const Common::Guid& buildingId);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Buildings
