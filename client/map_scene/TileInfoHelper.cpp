/*
 * Works out the figures and texts shown for a tile from the match state and its settings.
 * GetTileDetail gathers five separate answers about one tile, and LabelText turns an offered build
 * or gathering action into a text of food and coins. The helpers at the top that find the cell and
 * the settings return null when something on the way is absent, and the getters turn that into 0.
 */
#include "map_scene/TileInfoHelper.h"

#include <stdexcept>

#include "model/queries/BuildingExtention.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/BuildingAttribute.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/combat/StrikeCountRules.h"
#include "rules/tiles/UserAction.h"
#include "rules/utils/CalculateUtils.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::BuildingExtention;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CoreGameLogic::CoreRules::CalculateUtils;
using CoreGameLogic::CoreRules::TileBuildAction;
using CoreGameLogic::CoreRules::TileResourceGatheringAction;
using CoreGameLogic::CoreRules::MeleeBattle::StrikeCountRules;

namespace {

// Tile::None and tiles past the width or height give null just as a missing map does, so callers
// need a single test.
const CommonsEntity::Map::Cell* CellOf(const CorePlay& play, const Tile& tile) {
  const auto& map = play.MapData();
  if (map == nullptr || tile.IsNone() || tile.X >= map->Width || tile.Y >= map->Height) return nullptr;
  return map->MapCells.Get(tile.X, tile.Y).get();
}

const CommonsEntity::GameSettings::Core::CommandCoreParameters* ParametersOf(const CorePlay& play) {
  const auto* state = play.GameState.get();
  if (state == nullptr || state->GameSettings == nullptr || state->GameSettings->Core == nullptr) return nullptr;
  return state->GameSettings->Core->CommandCoreParameters.get();
}

float Ranged(const std::shared_ptr<CommonsEntity::GameSettings::Core::DefenceAttributesEntityItem>& item) {
  return item != nullptr ? item->Ranged : 0.0f;
}

// Matches the position of the building itself, not that of the city that holds it.
bool HasFortAt(const Player& owner, const Tile& tile) {
  for (const auto& [id, city] : owner.Cities) {
    for (const auto& [bid, building] : city->Buildings) {
      if (building != nullptr && building->TypeBuilding == BuildingTypeEnum::Fort && building->Position == tile) return true;
    }
  }
  return false;
}

}  // namespace

std::int32_t TileInfoHelper::GetMoveValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  if (cell == nullptr || play.GameState == nullptr) return 0;
  // The city test comes first, so a city tile gives 0 even with a road or on a hill. Elsewhere
  // terrain and road do not add up: a forest with a road gives 1, and so does a bare tile with a
  // road.
  if (GameStateExtention::HasCityOnTile(*play.GameState, tile)) return 0;
  if (cell->EnviromentResourceType == EnviromentResourceTypeEnum::Forest ||
      cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill) {
    return 1;
  }
  return cell->HaveRoad ? 1 : 0;
}

std::int32_t TileInfoHelper::GetStrikeValueTile(const CorePlay& play, const Tile& tile) {
  if (play.GameState == nullptr) return 0;
  std::int32_t strikes = 0;
  // Owners are not looked at: units with 2 and 1 strikes give 3, whoever they belong to.
  for (const auto& unit : GameStateExtention::GetUnitsInTile(*play.GameState, tile)) {
    strikes += StrikeCountRules::GetCountStrikeForUnit(*unit, nullptr);
  }
  return strikes;
}

// Forest decides first, whoever stands there. Otherwise the value comes from the first unit of
// another known player whose position holds that player's fort or city, the fort ahead of the
// city. A city tile with no such unit on it therefore gives 0.
float TileInfoHelper::GetDefenceTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  const auto* parameters = ParametersOf(play);
  if (cell == nullptr || parameters == nullptr || parameters->DefenceAttributes == nullptr) return 0;
  const auto& defence = *parameters->DefenceAttributes;
  if (cell->EnviromentResourceType == EnviromentResourceTypeEnum::Forest) return Ranged(defence.Forest);
  // The state needs no test of its own here, because ParametersOf returns null without it.
  const auto& state = *play.GameState;
  for (const auto& unit : GameStateExtention::GetUnitsInTile(state, tile)) {
    if (unit->PlayerId == play.PlayerId || !state.Players.ContainsKey(unit->PlayerId)) continue;
    const Player& owner = *state.Players.At(unit->PlayerId);
    const Tile at = unit->Position;
    if (HasFortAt(owner, at)) return Ranged(defence.Fort);
    const auto& city = GameStateExtention::GetPlayerCityInTile(owner, at);
    // A missing city may be null or the None object, so both are ruled out before the walls are
    // read.
    if (city != nullptr && city != City::None()) return city->HasWalls.Get() ? Ranged(defence.WallCity) : Ranged(defence.City);
  }
  return 0;
}

std::int32_t TileInfoHelper::GetVisionValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  const auto* parameters = ParametersOf(play);
  if (cell == nullptr || parameters == nullptr) return 0;
  return cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill ? parameters->ExploreHill : 0;
}

std::int32_t TileInfoHelper::GetWaterValueTile(const CorePlay& play, const Tile& tile) {
  const auto* cell = CellOf(play, tile);
  return cell != nullptr && CommonsEntity::CoreGame::CellExtention::IsWater(*cell) ? 1 : 0;
}

TileUnitDetail TileInfoHelper::GetTileDetail(const CorePlay& play, const Tile& tile) {
  // The values go in by position, so their order must match what TileUnitDetail expects.
  return {GetMoveValueTile(play, tile), GetStrikeValueTile(play, tile), GetDefenceTile(play, tile),
          GetVisionValueTile(play, tile), GetWaterValueTile(play, tile), tile};
}

std::string TileInfoHelper::GetTextCount(std::int32_t value, const std::string& image) {
  return "+" + std::to_string(value) + "<sprite name=\"" + image + "\">";
}

// An amount below 1 is left out. With both below 1 the text stays empty, which TileActionMarkers
// takes as no label; food 2 and coins 0 show the corn part alone.
std::string TileInfoHelper::GetDescriptionTile(std::int32_t food, std::int32_t coins) {
  std::string text;
  if (food >= 1) text = GetTextCount(food, "corn");
  if (!text.empty()) text += " ";
  if (coins >= 1) text += " " + GetTextCount(coins, "coin");
  return text;
}

std::string TileInfoHelper::LabelText(const CorePlay& play, const CoreGameLogic::CoreRules::TileAction* action) {
  if (action == nullptr || play.GameState == nullptr || play.GameState->GameSettings == nullptr) return "";
  const auto& state = *play.GameState;
  const auto& settings = *state.GameSettings;
  if (const auto* build = action->As<TileBuildAction>()) {
    // A building's yield depends on the buildings and resources around the tile, while gathering
    // reads its amounts from the settings by type alone.
    const auto around = CalculateUtils::GetAroundBuildings(action->Tile, play.UserPlayer(), *state.Map);
    const auto resources = CalculateUtils::GetAroundResources(action->Tile, state);
    return GetDescriptionTile(BuildingExtention::GetFoodForCreate(build->BuildingType, around, resources, settings),
                              BuildingExtention::GetCoinForCreate(build->BuildingType, around, resources, settings));
  }
  if (const auto* gathering = action->As<TileResourceGatheringAction>()) {
    const auto& table = settings.Core->ResourceGatheringSettings;
    // Missing gathering settings throw, unlike a missing state or missing game settings, which
    // give an empty text above.
    if (!table.has_value()) throw std::out_of_range("no resource gathering settings");
    const auto& attribute = *table->At(gathering->ResourceGatheringType);
    return GetDescriptionTile(attribute.GiveFood, attribute.GiveCoin);
  }
  return "";
}

}  // namespace Torvane::Quarn::Game::MapRender
