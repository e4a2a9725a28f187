/*
 * Fetches the tile rules' cost and yield rows from the core settings, through two lookups that
 * share one idea of a missing row: Row throws for it, HasRow answers false. A caller whose kind
 * may be unknown asks HasGathering or HasTerraforming first and reads the row after. None of the
 * methods checks GameSettings or Core, so the state must have both in place.
 */
#include "rules/tiles/TileSettings.h"

#include <stdexcept>

#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
// An absent table, an absent key and a key holding a null row all count as no row; these are the
// cases in which Row throws, so change the two together.
template <class Table, class Key>
bool HasRow(const std::optional<Table>& table, Key key) {
  if (!table) return false;
  const auto* row = table->Find(key);
  return row != nullptr && *row != nullptr;
}

// Returns a reference into the settings, so the result must not outlive them.
template <class Table, class Key>
const auto& Row(const std::optional<Table>& table, Key key) {
  if (!table) throw std::out_of_range("The given key was not present in the dictionary.");
  const auto& row = table->At(key);
  // A key stored with a null row fails like an absent key, which leaves callers one kind of
  // failure to handle.
  if (!row) throw std::out_of_range("The given key was not present in the dictionary.");
  return *row;
}
}  // namespace

const CommonsEntity::CoreGame::BuildingAttribute& TileSettings::Building(
    const CommonsEntity::CoreGame::GameState& state, CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum type) {
  return Row(state.GameSettings->Core->BuildingAttributes, type);
}

const CommonsEntity::CoreGame::ResourceGatheringAttribute& TileSettings::Gathering(
    const CommonsEntity::CoreGame::GameState& state,
    CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type) {
  return Row(state.GameSettings->Core->ResourceGatheringSettings, type);
}

const CommonsEntity::CoreGame::TerraformingAttribute& TileSettings::Terraforming(
    const CommonsEntity::CoreGame::GameState& state,
    CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum type) {
  return Row(state.GameSettings->Core->TerraformingSettings, type);
}

// A single value and no table lookup: CommandCoreParameters is read directly and must be set.
int TileSettings::RoadCost(const CommonsEntity::CoreGame::GameState& state) {
  return state.GameSettings->Core->CommandCoreParameters->RoadCost;
}

bool TileSettings::HasGathering(const CommonsEntity::CoreGame::GameState& state,
                                CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type) {
  return HasRow(state.GameSettings->Core->ResourceGatheringSettings, type);
}

bool TileSettings::HasTerraforming(const CommonsEntity::CoreGame::GameState& state,
                                   CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum type) {
  return HasRow(state.GameSettings->Core->TerraformingSettings, type);
}

}  // namespace Torvane::CoreGameLogic::CoreRules
