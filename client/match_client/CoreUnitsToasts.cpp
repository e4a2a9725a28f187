/*
 * Turns two match signals, a unit's arrival and a state change, into toast records on one channel
 * of the shared match object. Both listeners are registered at game start and held in subs_. Each
 * decides which bonuses apply and ends in Toast, which looks up the texts and fires the record.
 * The game state is only read here.
 */
#include "match_client/CoreUnitsToasts.h"

#include "app/LangIds.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"

namespace Torvane::MatchClient {

using Core::LangIds;
using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Unit;
using CommonsEntity::Map::EnviromentResourceTypeEnum;

namespace {
// Key 0 stands for an absent text: Toast turns it into an empty string without asking the locale.
constexpr std::int32_t kNoText = 0;

// The flag is a member pointer, so one null-checked test serves every ability. A missing attribute
// or ability counts as not having it.
bool Has(const std::shared_ptr<CommonsEntity::CoreGame::UnitAttribute>& attribute,
         bool CommonsEntity::CoreGame::AbilityParameters::*flag) {
  return attribute && attribute->Ability && (*attribute->Ability).*flag;
}

// A ranged defence share as the whole percentage it shows, truncated in float arithmetic as the
// combat rules compute their shares (0.7 shows 70).
std::int32_t Percent(const std::shared_ptr<CommonsEntity::GameSettings::Core::DefenceAttributesEntityItem>& item) {
  // Keep the factor a float: the float product for 0.7 rounds to exactly 70, while in double it
  // stays just under 70 and would truncate to 69. A missing item gives 0.
  return item ? static_cast<std::int32_t>(item->Ranged * 100.0f) : 0;
}
}  // namespace

void CoreUnitsToasts::OnStartGame() {
  subs_.Add(corePlay.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<Unit>& unit) {
    if (type == UnitsEventType::UnitArrivedToDestination && unit && unit->PlayerId == corePlay.PlayerId) OnUnitArrived(*unit);
  });
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state == CorePlayState::MovePhase) OnMovePhase();
  });
}

// The fired record takes the postfix text before the message text, the reverse of the parameter
// order. Without a locale both texts are empty, but the toast still fires with its value.
void CoreUnitsToasts::Toast(const CommonsEntity::CoreGame::Tile& tile, std::int32_t msg, std::int32_t value,
                            std::int32_t postfix, bool percent) {
  const ILocale* locale = corePlay.Services().Locale;
  const auto text = [locale](std::int32_t key) {
    return key == kNoText || locale == nullptr ? std::string() : locale->Get(static_cast<std::uint32_t>(key));
  };
  corePlay.ToastGameActionDataEvent.Fire({tile, value, text(postfix), text(msg), percent});
}

// The checks are independent, so one arrival can fire several toasts: a charging unit that moved
// onto a hill gets the charge toast, then the vision one.
void CoreUnitsToasts::OnUnitArrived(const Unit& unit) {
  const auto& state = *corePlay.GameState;
  const auto& tile = unit.Position;
  using Ability = CommonsEntity::CoreGame::AbilityParameters;
  if (Has(unit.Attribute, &Ability::IsCharge) && unit.RoundData && unit.RoundData->IsMoved) {
    Toast(tile, LangIds::TXT_CHARGE, 1, LangIds::TXT_STRIKE_MSG, false);
  }
  const auto& cell = state.Map->MapCells.Get(tile);
  const auto& defence = state.GameSettings->Core->CommandCoreParameters->DefenceAttributes;
  if (cell && cell->EnviromentResourceType == EnviromentResourceTypeEnum::Hill) {
    Toast(tile, kNoText, 1, LangIds::TXT_VISION, false);
  }
  if (cell && cell->EnviromentResourceType == EnviromentResourceTypeEnum::Forest && defence) {
    Toast(tile, LangIds::TXT_RANGE_DEFENCE, Percent(defence->Forest), kNoText, true);
  }
  const auto city = GameStateExtention::GetCityInTile(state, tile);
  // The owner must match, so a unit entering another player's walled city gets no toast from it.
  if (city && city->PlayerId == unit.PlayerId && city->HasWalls.Get()) {
    Toast(tile, LangIds::TXT_FORTIFY, 1, LangIds::TXT_STRIKE_MSG, false);
  }
  const auto building = GameStateExtention::GetBuildingInTile(state, tile);
  if (building && building->TypeBuilding == CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Fort &&
      building->PlayerId == unit.PlayerId) {
    Toast(tile, LangIds::TXT_FORTIFY, 1, LangIds::TXT_STRIKE_MSG, false);
    // A fort's own ranged defence, not a city's.
    if (defence) Toast(tile, kNoText, Percent(defence->Fort), LangIds::TXT_RANGE_DEFENCE, false);
  }
}

void CoreUnitsToasts::OnMovePhase() {
  using Ability = CommonsEntity::CoreGame::AbilityParameters;
  const auto& units = corePlay.UserPlayer().Units;
  // A unit without round data counts as not having moved.
  const auto still = [](const Unit& unit) { return !(unit.RoundData && unit.RoundData->IsMoved); };
  for (const auto& [id, unit] : units) {
    if (still(*unit) && Has(unit->RealAttribute, &Ability::IsFortify)) {
      Toast(unit->Position, LangIds::TXT_FORTIFY, 1, LangIds::TXT_STRIKE_MSG, false);
    }
  }
  // A second pass keeps all fortify toasts ahead of these; a unit with both abilities gets one
  // from each pass.
  for (const auto& [id, unit] : units) {
    if (still(*unit) && Has(unit->RealAttribute, &Ability::IsRapidFire)) {
      Toast(unit->Position, LangIds::TXT_FORTIFY, 1, LangIds::TXT_RANGE_ATTACK, false);
    }
  }
}

}  // namespace Torvane::MatchClient
