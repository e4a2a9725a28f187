/*
 * Listens to the match's event channels and turns chosen events into calls to the sound service.
 * OnStartGame wires each channel to a handler; a handler filters by event type, and where needed
 * by owner or by the tile's cell, and then calls Play, the single way out to the service. Tile
 * selection is split over two channels that complement each other, one for plain tiles and one for
 * tiles with a living resource. Two flags limit the capture and loss sounds and are cleared by the
 * finished-turn subscription.
 */
#include "match_client/AudioController.h"

#include "match_client/PhaseSequencer.h"
#include "match_client/Selection.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/map/MapQueries.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::Building;
using CommonsEntity::CoreGame::City;
using CommonsEntity::CoreGame::CityExtension;
using CommonsEntity::CoreGame::SelectionEventType;
using CommonsEntity::CoreGame::Tile;
using CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using Gathering = CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum;

namespace {
// Uses the pointer form of any_cast, so an argument of another type gives null instead of
// throwing, and so does Tile::None. The returned pointer is borrowed from the map and is meant for
// immediate use.
const CommonsEntity::Map::Cell* CellOf(const CorePlay& play, const std::any& argument) {
  const auto* tile = std::any_cast<Tile>(&argument);
  if (tile == nullptr || *tile == Tile::None) return nullptr;
  const auto& cell = play.GameState->Map->MapCells.Get(*tile);
  return cell.get();
}
// These three types must match the cases in OnSelectionEvents. They get their own sound there, so
// SelectTile stays silent for them; a fish tile gives Fishing and not SelectWater on top.
bool IsLiving(ResourceTypeEnum type) {
  return type == ResourceTypeEnum::Fruits || type == ResourceTypeEnum::Animals || type == ResourceTypeEnum::Fish;
}
}  // namespace

void AudioController::OnStartGame() {
  // The handlers capture this, so the subscriptions in subs_ must not outlive the controller.
  subs_.Add(corePlay.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
    OnUnitsEvents(type, unit);
  });
  subs_.Add(corePlay.MapEvents, [this](const MapEventType& type, const std::any& argument) { OnMapEvents(type, argument); });
  // Both flag values are ignored, so a change in either direction allows the capture and loss
  // sounds again.
  subs_.Add(corePlay.PhaseController->FinishedTurn, [this](auto&, const bool&, const bool&) {
    isPlayedCaptureSoundOnceAtPhase = false;
    isPlayedLostSoundOnceAtPhase = false;
  });
  subs_.Add(corePlay.Selection->SelectionEvents,
            [this](const SelectionEventType& type, const std::any& argument) { OnSelectionEvents(type, argument); });
  subs_.Add(corePlay.MetaGameEvents, [this](const MetaGameEventType& type) { OnMetaEvents(type); });
  subs_.Add(corePlay.ActionPhaseEvent, [this](const ActionPhaseEventType& type) { OnActionPhaseEvent(type); });
  subs_.Add(corePlay.RailsUserActionsEvent, [this](const RailsUserActions& type, const std::any&) { OnRailsUserActionsEvent(type); });
  subs_.Add(corePlay.Selection->SelectedCity,
            [this](auto&, const std::shared_ptr<City>& city, const std::shared_ptr<City>& old) {
              // Clearing the selection, choosing the same city again or getting a city that counts
              // as null makes no sound.
              if (city && city != old && !CityExtension::IsNull(city)) Play(SoundType::SelectCity);
            });
}

void AudioController::Play(SoundType sound) {
  // The service is looked up on each call, and without one the request is dropped silently.
  if (auto* sounds = corePlay.Services().Sounds) sounds->PlaySound(sound);
}

void AudioController::PlayTimerTickingOutSound() { Play(SoundType::NegativeNotif01); }

void AudioController::OnUnitsEvents(UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  // Only the user's own units are heard; events of other players' units end here.
  if (!unit || unit->PlayerId != corePlay.PlayerId) return;
  // A unit without attributes counts as group None: its creation is silent and its move gets the
  // walking sound.
  const UnitGroupEnum group = unit->Attribute ? unit->Attribute->UnitGroup : UnitGroupEnum::None;
  switch (type) {
    case UnitsEventType::CreateUnit:
      // Units of the remaining groups are created without a sound.
      if (group == UnitGroupEnum::Champions) Play(SoundType::ChampionRising);
      if (group == UnitGroupEnum::Ships) Play(SoundType::BoatBuilt);
      break;
    case UnitsEventType::DestroyUnit: Play(SoundType::UnitDeath01); break;
    case UnitsEventType::UnitLeaveTile: Play(group == UnitGroupEnum::Ships ? SoundType::UnitWaterMove : SoundType::UnitWalk); break;
    case UnitsEventType::RangeAttack: Play(SoundType::GapAttack02); break;
    case UnitsEventType::ReceiveSafeDamage: Play(SoundType::GapHit01); break;
    default: break;
  }
}

void AudioController::OnMapEvents(MapEventType type, const std::any& argument) {
  switch (type) {
    case MapEventType::CreateBuilding: {
      const auto& building = std::any_cast<const std::shared_ptr<Building>&>(argument);
      if (!building || building->PlayerId != corePlay.PlayerId) return;
      switch (building->TypeBuilding) {
        case BuildingTypeEnum::Port: Play(SoundType::PortBuilt); break;
        case BuildingTypeEnum::WaterTemple:
        case BuildingTypeEnum::EarthTemple:
        case BuildingTypeEnum::WoodsTemple: Play(SoundType::TempleBuilt); break;
        // A building type with no case of its own still gets the general sound, so a new type
        // needs no change here.
        default: Play(SoundType::BuildingBuilt); break;
      }
      break;
    }
    case MapEventType::DestroyBuilding: {
      // An argument of another type is ignored here, whereas the reference cast in CreateBuilding
      // above throws.
      const auto* building = std::any_cast<std::shared_ptr<Building>>(&argument);
      if (building != nullptr && *building && (*building)->PlayerId == corePlay.PlayerId) Play(SoundType::Demolition);
      break;
    }
    // The argument is not read, so there is no owner check: the sound follows the event whichever
    // city it concerns.
    case MapEventType::ChangedCityLevel: Play(SoundType::LevelUpCity); break;
    case MapEventType::SelectTile: {
      const auto* cell = CellOf(corePlay, argument);
      // Living resources are left to OnSelectionEvents, which keeps one tap from sounding twice.
      if (cell == nullptr || IsLiving(cell->ResourceType)) return;
      Play(CommonsEntity::CoreGame::CellExtention::IsWater(*cell) ? SoundType::SelectWater : SoundType::TilePick);
      break;
    }
    case MapEventType::PlayerCaptureCity:
      // With three captures before the finished-turn flag changes, the first one plays and the
      // other two return here. The loss sound below has its own flag, so one does not silence the
      // other.
      if (isPlayedCaptureSoundOnceAtPhase) return;
      isPlayedCaptureSoundOnceAtPhase = true;
      Play(SoundType::CityCaptured);
      break;
    case MapEventType::PlayerLostCity:
      if (isPlayedLostSoundOnceAtPhase) return;
      isPlayedLostSoundOnceAtPhase = true;
      Play(SoundType::CityLost);
      break;
    case MapEventType::ResourceGathering: {
      const auto* gathering = std::any_cast<Gathering>(&argument);
      if (gathering == nullptr) return;
      switch (*gathering) {
        case Gathering::HarvestFruit: Play(SoundType::Forage); break;
        case Gathering::HarvestFish: Play(SoundType::Fishing); break;
        case Gathering::HarvestAnimals: Play(SoundType::Hunting); break;
        // The three terrain works share one sound, which OnRailsUserActionsEvent also uses for
        // ShowedDevelopmentTile.
        case Gathering::DemolishHill:
        case Gathering::DemolishMountain:
        case Gathering::ChopForest: Play(SoundType::DevelopTileSelect); break;
        default: break;
      }
      break;
    }
    case MapEventType::BonusForCitySelected: Play(SoundType::LevelUpCityBonus); break;
    case MapEventType::CitySelected: Play(SoundType::SelectCity); break;
    default: break;
  }
}

void AudioController::OnSelectionEvents(SelectionEventType type, const std::any& argument) {
  // Other selection events carry no sound here; a selected city is handled by the SelectedCity
  // subscription.
  if (type != SelectionEventType::TileSelected) return;
  const auto* cell = CellOf(corePlay, argument);
  if (cell == nullptr) return;
  switch (cell->ResourceType) {
    case ResourceTypeEnum::Fruits: Play(SoundType::Forage); break;
    case ResourceTypeEnum::Animals: Play(SoundType::Hunting); break;
    case ResourceTypeEnum::Fish: Play(SoundType::Fishing); break;
    // A tile without a living resource is silent here because SelectTile in OnMapEvents already
    // sounds for it.
    default: break;
  }
}

void AudioController::OnMetaEvents(MetaGameEventType type) {
  switch (type) {
    case MetaGameEventType::SurviveSingleGame:
    // Surviving has a sound of its own, distinct from both victory and DefeatGame; single and
    // multiplayer games share it.
    case MetaGameEventType::SurviveMultiplayerGame: Play(SoundType::Defeat02); break;
    case MetaGameEventType::WinSingleGame:
    case MetaGameEventType::WinMultiplayerGame: Play(SoundType::Victory01); break;
    case MetaGameEventType::DefeatGame: Play(SoundType::Defeat01); break;
    default: break;
  }
}

void AudioController::OnActionPhaseEvent(ActionPhaseEventType type) {
  if (type == ActionPhaseEventType::InspirationAvaliable) Play(SoundType::ShamanAttackFired);
}

void AudioController::OnRailsUserActionsEvent(RailsUserActions type) {
  // The two tests exclude each other, so one action gives at most one sound.
  if (type == RailsUserActions::ShowedDevelopmentTile) Play(SoundType::DevelopTileSelect);
  if (type == RailsUserActions::FetchTaxes) Play(SoundType::CityTax);
}

}  // namespace Torvane::MatchClient
