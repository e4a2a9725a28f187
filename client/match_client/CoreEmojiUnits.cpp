/*
 * Translates unit and map events of a match into emoji requests. Both channels are subscribed at
 * the start of a match, each handler maps an event to a unit and a trigger, and Request fires the
 * pair on one outgoing channel. Events without a matching trigger, or without a unit to show it
 * on, end here silently.
 */
#include "match_client/CoreEmojiUnits.h"

#include "model/queries/GameStateExtention.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/unit/Unit.h"

namespace Torvane::MatchClient {

using CommonsEntity::CoreGame::GameStateExtention;
using CommonsEntity::CoreGame::Tile;

// The result points into `entries`, so it holds only as long as that vector is neither changed nor
// destroyed. Order matters: of two enabled entries for one trigger, the earlier wins.
const EmojiTriggerData* EmojiTriggerData::Pick(const std::vector<EmojiTriggerData>& entries, EmojiTriggerEnum trigger) {
  for (const auto& entry : entries) {
    if (entry.TypeTrigger == trigger && entry.IsEnable) return &entry;
  }
  return nullptr;
}

void CoreEmojiUnits::OnStartGame() {
  subs_.Add(corePlay.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
    OnUnitsEvent(type, unit);
  });
  subs_.Add(corePlay.MapEvents, [this](const MapEventType& type, const std::any& argument) { OnMapEvent(type, argument); });
}

void CoreEmojiUnits::Request(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit, EmojiTriggerEnum trigger) {
  corePlay.EmojiActionDataEvent.Fire(std::make_shared<EmojiActionData>(unit, trigger));
}

void CoreEmojiUnits::OnUnitsEvent(UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit) {
  if (!unit) return;
  switch (type) {
    case UnitsEventType::CreateUnit: Request(unit, EmojiTriggerEnum::DeployUnit); break;
    case UnitsEventType::ReceiveSafeDamage: Request(unit, EmojiTriggerEnum::GetShotUnit); break;
    case UnitsEventType::ExploreRuins: Request(unit, EmojiTriggerEnum::CaptureRuin); break;
    case UnitsEventType::DestroyBuilding: Request(unit, EmojiTriggerEnum::CaptureBuilding); break;
    case UnitsEventType::KillUnitInGap: Request(unit, EmojiTriggerEnum::KillInGap); break;
    default: break;
  }
}

void CoreEmojiUnits::OnMapEvent(MapEventType type, const std::any& argument) {
  const auto& state = *corePlay.GameState;
  if (type == MapEventType::FinishedCaptureCity) {
    // The pointer form of any_cast gives null for an argument of another type instead of throwing;
    // the second test covers a held but null city.
    const auto* city = std::any_cast<std::shared_ptr<CommonsEntity::CoreGame::City>>(&argument);
    if (city == nullptr || !*city) return;
    const auto units = GameStateExtention::GetUnitsInTile(state, (*city)->Position);
    // The event names a city, not a unit, so the first unit found on the city's tile stands for
    // the capture.
    if (!units.empty()) Request(units.front(), EmojiTriggerEnum::CaptureCity);
  } else if (type == MapEventType::FinishMeleeBattle) {
    const auto* tile = std::any_cast<Tile>(&argument);
    if (tile == nullptr) return;
    std::shared_ptr<CommonsEntity::CoreGame::Unit> survivor;
    int alive = 0;
    for (const auto& unit : GameStateExtention::GetUnitsInTile(state, *tile)) {
      // Units without health may still be listed on the tile, so they are skipped. With healths 0
      // and 5, alive ends at 1 and survivor is the second unit; with 3 and 5 alive is 2 and no
      // emoji is requested.
      if (unit->RealAttribute->Health <= 0) continue;
      ++alive;
      survivor = unit;
    }
    if (alive == 1) Request(survivor, EmojiTriggerEnum::StandingLastUnitAfterMelee);
  }
}

}  // namespace Torvane::MatchClient
