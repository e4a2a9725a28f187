/*
 * Settles the reward a player is owed for a pillaged city: a bonus to the land result, summon
 * tokens, a unit or a champion. The short Validate asks only whether the reward is still owed; the
 * long one adds the tests for the unit's type, tile, id and price. ApplyReward tests none of this,
 * so the long Validate has to pass first on the same state. Applying the reward moves the city's
 * id from the owed to the received collection, which closes the claim. The remaining methods list
 * what may be offered and find a tile for it.
 */
#include "rules/cities/CityRewardPerDestroyRules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app_base/ListExtention.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/LandsGameSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/DestroyedCityInfo.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "rules/geometry/AroundTilesRules.h"
#include "rules/units/ChangeTypeUnitAfterMoveRules.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::CoreGameLogic::CoreRules::Cities {

using namespace CommonsEntity::CoreGame;
using CommonsEntity::GameSettings::Land::LandUnitTire;
using RewardReason = ActionBlockReasonCityRewardPerDestroy;

namespace {

// Terrain is not tested, so water counts as free; ChangeUnitTypeIfNeeded deals with that
// afterwards. The None and map tests come first and screen out neighbours beyond the map's edge.
bool IsFreeTile(const GameState& gameState, const Tile& tile) {
  return !tile.IsNone() && AroundTilesRules::IsTileInhereMap(tile, *gameState.Map) &&
         GameStateExtention::GetUnitsInTile(gameState, tile).empty();
}

// Searches the units of every player, not just the claimant's, so that a new unit cannot share an
// id with another one in play.
bool HasUnitId(const GameState& gameState, const Common::Guid& unitId) {
  for (const auto& [id, player] : gameState.Players) {
    if (player->Units.ContainsKey(unitId)) return true;
  }
  return false;
}

// Works after the pillage because the destroyed city stays on the map with its level.
std::int32_t CityLevel(const GameState& gameState, const Common::Guid& cityId) {
  return GameStateExtention::GetCityForId(gameState, cityId)->Level.Get();
}

}  // namespace

bool CityRewardPerDestroyRules::Validate(const GameState& gameState, const PlayerId& playerId,
                                         const Common::Guid& cityId, RewardPerDestroyCityEnum,
                                         ActionBlockReasonCityRewardPerDestroy& reason) {
  const auto& info = *GameStateExtention::GetPlayer(gameState, playerId)->DestroyedCityInfo;
  // ApplyReward removes the id from this collection, so a repeated claim normally ends here as
  // NoCityId; ReceivedReward needs an id that is in both.
  if (!info.RewardPerDestroyCity.Contains(cityId)) {
    reason = RewardReason::NoCityId;
  } else if (info.ReceivedRewardPerDestroyCity.Contains(cityId)) {
    reason = RewardReason::ReceivedReward;
  } else {
    reason = RewardReason::None;
    return true;
  }
  return false;
}

bool CityRewardPerDestroyRules::Validate(const GameState& gameState, const PlayerId& playerId,
                                         const Common::Guid& cityId, RewardPerDestroyCityEnum reward,
                                         UnitTypeEnum unitType, const Common::Guid& unitId, const Tile& unitPosition,
                                         ActionBlockReasonCityRewardPerDestroy& reason) {
  // On success this leaves the reason at None, which the later `return true` paths rely on.
  if (!Validate(gameState, playerId, cityId, reward, reason)) return false;
  switch (reward) {
    // These rewards place no unit, so the type, id and tile arguments are ignored.
    case RewardPerDestroyCityEnum::BattleBonus:
    case RewardPerDestroyCityEnum::SummonToken:
      return true;
    case RewardPerDestroyCityEnum::Unit:
    case RewardPerDestroyCityEnum::Champion:
      break;
    default:
      reason = RewardReason::UnknownReward;
      return false;
  }
  // For a unit this is the full set of types the city's level can yield, not one drawn type; the
  // request has to name a member of it.
  const auto offered = reward == RewardPerDestroyCityEnum::Unit
                           ? GetPossibleRewardUnits(gameState, CityLevel(gameState, cityId))
                           : GetListPossibleChampions(gameState, playerId);
  const auto around = GetListAroundTiles(*gameState.Map, GameStateExtention::GetCityForId(gameState, cityId)->Position);
  const Player& player = *GameStateExtention::GetPlayer(gameState, playerId);
  if (std::find(offered.begin(), offered.end(), unitType) == offered.end()) {
    reason = RewardReason::NotOfferedUnitType;
  } else if (std::find(around.begin(), around.end(), unitPosition) == around.end() ||
             !IsFreeTile(gameState, unitPosition)) {
    reason = RewardReason::NotFreeTile;
  } else if (unitId.IsEmpty() || HasUnitId(gameState, unitId)) {
    reason = RewardReason::UnitIdInUse;
  } else if (reward == RewardPerDestroyCityEnum::Champion &&
             player.SummonToken.Get() <
                 gameState.GameSettings->Units->GetUnitAttribute(unitType, *player.PlayerStartData->UnitsLevels)
                     ->SummonCost) {
    reason = RewardReason::NotEnoughSummonTokens;
  } else {
    return true;
  }
  return false;
}

RewardPerDestroyDetail CityRewardPerDestroyRules::ApplyReward(GameState& gameState, const PlayerId& playerId,
                                                              const Common::Guid& cityId,
                                                              RewardPerDestroyCityEnum reward, UnitTypeEnum unitType,
                                                              const Common::Guid& unitId, const Tile& unitPosition) {
  Player& player = *GameStateExtention::GetPlayer(gameState, playerId);
  const auto& bonuses = *gameState.GameSettings->Lands->LandRaidsPillageBonuses;
  RewardPerDestroyDetail detail;
  switch (reward) {
    case RewardPerDestroyCityEnum::BattleBonus:
      // Goes to the land result of the whole game, not to the player; the amount follows the level
      // of the pillaged city.
      gameState.GameInfo->Land->LandResultBonus += bonuses.ForCityLevel(CityLevel(gameState, cityId))->AddSack;
      break;
    case RewardPerDestroyCityEnum::SummonToken:
      player.SummonToken.Set(player.SummonToken.Get() + bonuses.ForCityLevel(CityLevel(gameState, cityId))->Tokens);
      break;
    case RewardPerDestroyCityEnum::Unit:
    case RewardPerDestroyCityEnum::Champion: {
      detail.Unit = UnitFactory::GenerateUnit(unitType, player, unitPosition, unitId, *gameState.GameSettings);
      detail.Unit->RoundData->IsBorn = true;
      // Has to follow GenerateUnit, as it alters the finished unit to suit its tile.
      ChangeUnitTypeIfNeeded(gameState, unitPosition, *detail.Unit);
      if (reward == RewardPerDestroyCityEnum::Champion) {
        // Same price lookup as in Validate, so a champion that passed there cannot bring the
        // tokens below 0.
        const auto cost =
            gameState.GameSettings->Units->GetUnitAttribute(unitType, *player.PlayerStartData->UnitsLevels)->SummonCost;
        player.SummonToken.Set(player.SummonToken.Get() - cost);
      }
      break;
    }
    default:
      throw std::out_of_range("idReward: " + std::to_string(static_cast<std::int32_t>(reward)));
  }
  // Reached only after the reward was given: an unknown reward throws above and the city stays
  // owed.
  player.DestroyedCityInfo->RewardPerDestroyCity.Remove(cityId);
  player.DestroyedCityInfo->ReceivedRewardPerDestroyCity.Add(cityId);
  return detail;
}

std::vector<CityRewardPerDestroyRules::UnitTypeEnum> CityRewardPerDestroyRules::GetListPossibleChampions(
    const GameState& gameState, const PlayerId& playerId) {
  const auto& deck = GameStateExtention::GetPlayer(gameState, playerId)->PlayerStartData->ChampionsDeck->Deck;
  // An empty deck still leaves one choice, the Golem.
  if (!deck.empty()) return deck;
  return {UnitTypeEnum::Golem};
}

std::vector<CityRewardPerDestroyRules::UnitTypeEnum> CityRewardPerDestroyRules::GetPossibleRewardUnits(
    const GameState& gameState, std::int32_t cityLevel) {
  const auto& lands = *gameState.GameSettings->Lands;
  const auto& weights = lands.LandStateConversionValues->ForCityLevel(cityLevel);
  std::vector<UnitTypeEnum> result;
  // Records whether some outcome may yield no unit, in which case Archer joins the list as the
  // fallback. An empty weight table counts as such.
  bool mayComeUpEmpty = weights.empty();
  for (const auto& [tier, probability] : weights) {
    const auto* units = lands.AvailableUnitsByTier->Units.Find(tier);
    // A skipped tier sets the flag even when its probability is 0. Example: a tier of two other
    // types at 0.5 and None at 0.5 give those two types plus Archer.
    if (probability == 0.0f || tier == LandUnitTire::None || units == nullptr || units->empty()) {
      mayComeUpEmpty = true;
      continue;
    }
    for (UnitTypeEnum type : *units) {
      // Tiers may share types; each is listed once, at its first place.
      if (std::find(result.begin(), result.end(), type) == result.end()) result.push_back(type);
    }
  }
  if (mayComeUpEmpty && std::find(result.begin(), result.end(), UnitTypeEnum::Archer) == result.end()) {
    result.push_back(UnitTypeEnum::Archer);
  }
  return result;
}

std::pair<CityRewardPerDestroyRules::UnitTypeEnum, Tile> CityRewardPerDestroyRules::CreateChampion(
    const GameState& gameState, const PlayerId&, const Common::Guid& cityId, UnitTypeEnum championType) {
  // Looks among the land bot's cities only, so the id must belong to one of them. Nothing is
  // created here: the result is the given type paired with a free tile beside the city.
  const auto& city =
      PlayersCitiesManagment::GetCity(*GameStateExtention::GetPlayer(gameState, PlayerId::LandBotPlayer()), cityId);
  return {championType, GetFreeTile(gameState, city->Position)};
}

Tile CityRewardPerDestroyRules::GetFreeTile(const GameState& gameState, const Tile& cityPosition) {
  auto candidates = GetListAroundTiles(*gameState.Map, cityPosition);
  // Shuffling first and then taking the first free tile varies the place instead of favouring the
  // top left.
  Torvane::Core::ListExtention::Shuffle(candidates);
  for (const Tile& tile : candidates) {
    if (IsFreeTile(gameState, tile)) return tile;
  }
  // Reached when all eight neighbours are occupied or off the map.
  throw std::runtime_error("No free tile");
}

std::vector<Tile> CityRewardPerDestroyRules::GetListAroundTiles(const CommonsEntity::Map::MapData& map,
                                                                const Tile& position) {
  // Holds eight entries, row by row and without the centre, even for a city at the edge; callers
  // must filter them with IsFreeTile.
  return {TileExtension::TopLeft(position),       TileExtension::Top(position),
          TileExtension::TopRight(position, map), TileExtension::Left(position),
          TileExtension::Right(position, map),    TileExtension::BottomLeft(position, map),
          TileExtension::Bottom(position, map),   TileExtension::BottomRight(position, map)};
}

void CityRewardPerDestroyRules::ChangeUnitTypeIfNeeded(const GameState& gameState, const Tile& position, Unit& unit) {
  // A unit placed as a reward makes no move, so the change that follows a move onto water is run
  // here by hand. The position must lie on the map, since its cell is read directly.
  if (CellExtention::IsWater(*gameState.Map->MapCells.Get(position))) {
    ChangeTypeUnitAfterMoveRules::ChangeTypeAfterMove(gameState, unit);
  }
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Cities
