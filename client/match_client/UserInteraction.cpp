// The frame of the player's actions (the send path, the tutorial gate, the move bookkeeping of
// one planning phase) and the unit actions.
#include "match_client/UserInteraction.h"
#include "match_client/ICorePlayController.h"
#include "meta/rules/LandRules.h"
#include "match_client/RuleFamilies.h"

#include <cmath>

#include "match_client/PhaseSequencer.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/TypeTeleportEnum.h"
#include "model/intents/CityIntent.h"
#include "model/intents/IntentContainer.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/DestroyBuildingIntent.h"
#include "model/intents/items/DestroyCityIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/HealUnitIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/RangeAttackIntent.h"
#include "model/intents/items/TeleportIntent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "rules/buildings/DestroyBuildingRules.h"
#include "rules/cities/CityDestroyRules.h"
#include "rules/combat/RangeAttackRules.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/ruins/RuinsRewardRules.h"
#include "rules/technologies/TechnologyTable.h"
#include "rules/units/MoveUnitRules.h"
#include "rules/units/TeleportUnitRules.h"
#include "rules/units/UnitAvailablePaths.h"
#include "turn_engine/handlers/units/NewUnitId.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::MatchClient {

using namespace CommonsEntity::CoreGame;
using namespace CommonsEntity::Intents;
using namespace CommonsEntity::Intents::Items;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;

// CountSacks is a stored function that SetRaidSacksValue calls. It gives nullopt while the land or
// its statistics are absent, and the player's present sack value is then kept.
UserInteraction::UserInteraction(class CorePlay& corePlay)
    : ListeningImplementer(corePlay),
      CountSacks([](const CommonsEntity::CoreGame::GameState& state) -> std::optional<float> {
        // The land's figures (its rank, cities and buildings) come with a raid's start.
        if (!state.GameInfo || !state.GameInfo->Land || !state.GameInfo->Land->LandStatistic) return std::nullopt;
        return Meta::Rules::CalculateCountSackRules::CalculateCountSack(state, false).CountNow;
      }) {}
UserInteraction::~UserInteraction() = default;

void UserInteraction::OnStartGame() {
  // Each entry into the planning phase empties the bookkeeping. Without this, a move in the new
  // phase would try to cancel an intent of the previous one and could reuse its old first-move
  // time.
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    if (state != CorePlayState::PlaningPhase) return;
    moveUnitIntents_.clear();
    teleportIntents_.clear();
    fistUnitMoveIntentTime_.clear();
  });
}

void UserInteraction::OnQuitGame() {
  // This listener hangs on the Views service and is removed by its own key. The reset makes a
  // second call skip the removal.
  if (inspirationListener_) {
    corePlay.Services().Views->Events.RemoveListener(*inspirationListener_);
    inspirationListener_.reset();
  }
  ListeningImplementer::OnQuitGame();
}

namespace {
// The unit or city an intent acts with, when it names one.
bool NamesMissingActor(const IIntent& intent) {
  // The casts test for base kinds, so one check covers the intents derived from UnitIntent or
  // CityIntent. An intent that matches none of the three casts counts as complete and is sent.
  if (const auto* u = dynamic_cast<const UnitIntent*>(&intent)) return u->UnitId.IsEmpty();
  if (const auto* c = dynamic_cast<const CityIntent*>(&intent)) return c->CityId.IsEmpty();
  if (const auto* r = dynamic_cast<const ExploreRuinsIntent*>(&intent)) return r->UnitId.IsEmpty();
  return false;
}
}  // namespace

// Drops a null intent or one with an empty actor id silently; callers get no result and go on with
// their local changes. The PlayerId is stamped here for whatever is sent, and Events fires after
// the controller has been given the intent.
void UserInteraction::SendIntent(const std::shared_ptr<IIntent>& intent) {
  if (!intent || NamesMissingActor(*intent)) return;
  IntentContainer container;
  container.Intent = intent;
  intent->PlayerId = corePlay.PlayerId;
  controller().SendIntent(container);
  Events.Fire(intent);
}

bool UserInteraction::IsBlockTileByTutorial(const Tile& actionTile) const {
  const auto* scenario = corePlay.Services().Scenario;
  // Without a scenario no tile is blocked.
  return scenario && scenario->IsBlockTileByTutorial(actionTile);
}

std::shared_ptr<Unit> UserInteraction::SelectedUnit() const { return corePlay.Selection->SelectedUnit.Get(); }

void UserInteraction::Deselect() { corePlay.Selection->DeSelectAll(); }

std::int32_t UserInteraction::IssuedRewardSeed() const { return corePlay.UserPlayer().RoundData->SeedReward; }

Common::Guid UserInteraction::NewUnitId() const {
  for (;;) {
    const Common::Guid id = Common::Guid::NewGuid();
    // Draws again until the id is neither empty nor already taken in the client's GameState.
    if (!id.IsEmpty() && !CoreGameLogic::CoreRules::NewUnitId::IsTaken(*corePlay.GameState, id)) return id;
  }
}

Common::Guid UserInteraction::NewBuildingId() const {
  for (;;) {
    const Common::Guid id = Common::Guid::NewGuid();
    std::shared_ptr<Player> holder;
    // GetBuilding serves here as a test for a taken id; `holder` is just its output argument and
    // is not used.
    if (!id.IsEmpty() && !GameStateExtention::GetBuilding(*corePlay.GameState, id, holder)) return id;
  }
}

// ---- move bookkeeping ----

void UserInteraction::CancelOldTeleportIntent(const Unit& unit) {
  // The map holds at most one teleport order per unit, for the current planning phase. The kept
  // intent's Id is what the controller cancels by, so the entry has to be the very object that was
  // sent.
  const auto it = teleportIntents_.find(unit.Id);
  if (it == teleportIntents_.end()) return;
  controller().CancelIntent(it->second->Id);
  teleportIntents_.erase(it);
}

void UserInteraction::CancelOldMoveIntent(const Unit& unit) {
  // Both MoveUnit and TeleportUnit call this and its teleport twin first, so a unit that moves and
  // then teleports leaves just the later order standing.
  const auto it = moveUnitIntents_.find(unit.Id);
  if (it == moveUnitIntents_.end()) return;
  controller().CancelIntent(it->second->Id);
  moveUnitIntents_.erase(it);
}

// True when the unit has already moved this round, began it in a city of its own player, and one
// of the user's units now stands on that starting tile. It must be asked before the move rules run
// for the new order, since it judges by the IsMoved left from the earlier move.
bool UserInteraction::IsUnitReMovedFromCityWhereCreateNewUnit(const Unit& unit) const {
  if (!unit.RoundData->IsMoved) return false;
  const Tile start = unit.RoundData->StartRoundPosition;
  const auto city = GameStateExtention::GetCityInTile(*corePlay.GameState, start);
  if (!city || city == City::None() || city->PlayerId != unit.PlayerId) return false;
  std::shared_ptr<Unit> standing;
  return GameStateExtention::HasUnitOnTile(*corePlay.GameState, start, standing) && standing &&
         standing->PlayerId == corePlay.PlayerId;
}

void UserInteraction::HandleCaseWhenUnitBackToStartPoint(Unit& unit, const Tile& tile) {
  // Runs after the move or teleport rules, so that its false is the value that remains: a unit
  // back on its starting tile counts as not moved.
  if (tile == unit.RoundData->StartRoundPosition) unit.RoundData->IsMoved = false;
}

template <class I>
void UserInteraction::SendMoveOrder(Unit& unit, const Tile& tile, std::unordered_map<Common::Guid, std::shared_ptr<I>>& kept,
                                    const std::function<std::shared_ptr<I>()>& make) {
  // Going back needs no order, because the caller has already cancelled the earlier one. A unit
  // that starts at (2,3), goes to (2,4) and returns to (2,3) ends with no intent at all.
  if (tile == unit.RoundData->StartRoundPosition) return;
  auto intent = make();
  // The engine applies a player's intents by creation time: a repeated move of a unit that left
  // the city where a unit was created since keeps the place of its first move, ahead of the
  // creation.
  if (IsUnitReMovedFromCityWhereCreateNewUnit(unit)) intent->TimeCreateIntent = fistUnitMoveIntentTime_.at(unit.Id);
  // Sent after the creation time is settled, then kept under the unit's id so that a later move
  // can cancel it.
  SendIntent(intent);
  kept[unit.Id] = intent;
}

namespace {
// The unit's change between land and water form shows when its move animation ends.
void HandleChangeType(CorePlay& play, const std::shared_ptr<Unit>& unit) {
  // An optional, because the key is filled in only after AddListener returns, while the listener
  // already holds the shared slot. The weak pointer stops a listener stored in the unit's Events
  // from keeping that unit alive.
  auto key = std::make_shared<std::optional<Common::DataKeepers::ListenerKey>>();
  std::weak_ptr<Unit> weak = unit;
  *key = unit->Events.AddListener([&play, weak, key](const UnitEventType& type, const std::any&) {
    if (type != UnitEventType::FinishMoveAnimation) return;
    const auto u = weak.lock();
    if (!u) return;
    if (*key) u->Events.RemoveListener(**key);
    key->reset();
    play.UnitEvents.Fire(UnitsEventType::ChangeUnitType, u);
  });
}
}  // namespace

// Replaces the unit's earlier order, sends the new one and then plays the move on the client's
// copy without waiting for a reply. A blocked tile or the null unit stops it before anything is
// cancelled.
void UserInteraction::MoveUnit(const std::shared_ptr<Unit>& unit, const Tile& tile) {
  if (IsBlockTileByTutorial(tile) || UnitExt::IsNull(unit)) return;
  CancelOldTeleportIntent(*unit);
  CancelOldMoveIntent(*unit);
  // try_emplace keeps the time of the first move in this phase, and SendMoveOrder's at() relies on
  // the entry. Say the first move is at second 5, a unit is created in the city at second 20 and
  // the first unit moves again at second 40: the new intent carries second 5.
  fistUnitMoveIntentTime_.try_emplace(unit->Id, Common::DateTime::UtcNow());
  corePlay.UnitEvents.Fire(UnitsEventType::UnitBeginMovement, unit);
  SendMoveOrder<MoveIntent>(*unit, tile, moveUnitIntents_, [&] {
    auto intent = std::make_shared<MoveIntent>();
    intent->UnitId = unit->Id;
    intent->Target = tile;
    return intent;
  });
  // The search uses the type and position the unit had at the start of the round, not its present
  // ones, so a repeated move gets a path from the round's starting tile. It runs before the rules
  // change the model.
  const UnitPaths paths = UnitAvailablePaths().GetAllPathsForUnit(
      *corePlay.GameState, *unit, unit->RoundData->StartRoundTypeUnit, unit->RoundData->StartRoundPosition);
  const auto* found = paths.GetPathToTile(tile);
  // The event carries an optional path, empty when the search does not reach the tile. A std::any
  // is read back by its exact type, so a change of this type has to be matched in the listeners.
  std::optional<CommonsEntity::PathFinder::FoundPath> path;
  if (found) path = *found;
  const UnitMoveDetail detail = MoveUnitRules::Move(*corePlay.GameState, corePlay.PlayerId, unit->Id, tile);
  corePlay.MapEvents.Fire(MapEventType::UpdateUnitAnglePosition, std::any(detail.StartPos));
  HandleCaseWhenUnitBackToStartPoint(*unit, tile);
  // The listener has to be attached before Move is fired below, or it could miss the end of the
  // animation.
  if (unit->RoundData->IsChangeType) HandleChangeType(corePlay, unit);
  unit->Events.Fire(UnitEventType::Move, std::any(path));
}

void UserInteraction::TeleportUnit(const std::shared_ptr<Unit>& unit, const Tile& tile) {
  if (IsBlockTileByTutorial(tile) || UnitExt::IsNull(unit)) return;
  CancelOldTeleportIntent(*unit);
  CancelOldMoveIntent(*unit);
  fistUnitMoveIntentTime_.try_emplace(unit->Id, Common::DateTime::UtcNow());
  // The intent is kept in the teleport map, apart from the moves, but shares their first-move time
  // and the rule that a return to the starting tile sends nothing.
  SendMoveOrder<TeleportIntent>(*unit, tile, teleportIntents_, [&] {
    return std::make_shared<TeleportIntent>(unit->Id, tile, Enums::TypeTeleportEnum::Unit);
  });
  std::optional<CommonsEntity::PathFinder::FoundPath> path;
  for (const auto& p :
       TeleportUnitRules::GetAvaliableTeleportPosForUnit(*corePlay.GameState, *unit, unit->RoundData->StartRoundPosition)) {
    // Takes the offered teleport that ends on the chosen tile; the path stays empty when none
    // does. The options are read before Teleport changes the state.
    if (p.EndPoint == tile) {
      path = p;
      break;
    }
  }
  TeleportUnitRules::Teleport(*corePlay.GameState, corePlay.PlayerId, unit->Id, tile);
  HandleCaseWhenUnitBackToStartPoint(*unit, tile);
  if (unit->RoundData->IsChangeType) HandleChangeType(corePlay, unit);
  unit->Events.Fire(UnitEventType::Teleport, std::any(path));
  // Unlike MoveUnit, a teleport passes the selection on to the next unit or city.
  corePlay.RailsChains->SelectNextUnitOrCity();
}

void UserInteraction::RangeAttack(const std::shared_ptr<Unit>& attackerUnit, const Tile& tile) {
  if (IsBlockTileByTutorial(tile) || UnitExt::IsNull(attackerUnit)) return;
  auto intent = std::make_shared<RangeAttackIntent>();
  intent->UnitId = attackerUnit->Id;
  intent->TargetTile = tile;
  SendIntent(intent);
  // The shot is played on the client's copy right after the intent is sent, and the resulting
  // detail is what the unit's listeners receive.
  RangeAttackDetail detail = RangeAttackRules::Attack(*corePlay.GameState, corePlay.PlayerId, attackerUnit->Id, tile, nullptr);
  attackerUnit->Events.Fire(UnitEventType::RangeAttack, std::any(std::move(detail)));
  // Compared after the attack rules have run. With a limit of 2, a count of 1 keeps the range
  // tiles for another shot and a count of 2 clears them.
  if (attackerUnit->RoundData->RangeAttackCount >=
      RangeAttackRules::GetMaxRangeAttackCount(*corePlay.GameState, *attackerUnit)) {
    corePlay.AvailableTiles->ClearRangeTiles();
  }
}

void UserInteraction::CaptureCity() {
  const auto unit = SelectedUnit();
  if (UnitExt::IsNull(unit)) return;
  // Capturing just marks the unit and announces the start; the city's owner is not touched here.
  // The flag is set before the events so that their listeners can read it.
  unit->RoundData->IsCaptureCity = true;
  unit->Events.Fire(UnitEventType::CaptureCity, std::any());
  corePlay.MapEvents.Fire(MapEventType::StartedCapturingCity,
                          std::any(GameStateExtention::GetCityInTile(*corePlay.GameState, unit->Position)));
  std::shared_ptr<IIntent> intent;
  // In an AttackLand game the same action sends an intent to destroy the city instead of capturing
  // it. Both kinds name the city by the tile the unit stands on.
  if (corePlay.GameState->GameInfo->TypeGame == Enums::GameTypeEnum::AttackLand) {
    auto destroy = std::make_shared<DestroyCityIntent>();
    destroy->UnitId = unit->Id;
    destroy->TileCity = unit->Position;
    intent = destroy;
  } else {
    auto capture = std::make_shared<CaptureIntent>();
    capture->UnitId = unit->Id;
    capture->TileCity = unit->Position;
    intent = capture;
  }
  SendIntent(intent);
  corePlay.RailsChains->SelectNextUnitOrCity();
  Deselect();
}

void UserInteraction::DestroyBuilding() {
  const auto unit = SelectedUnit();
  if (UnitExt::IsNull(unit)) return;
  unit->Events.Fire(UnitEventType::DestroyBuilding, std::any());
  const auto building = GameStateExtention::GetBuildingInTile(*corePlay.GameState, unit->Position);
  corePlay.MapEvents.Fire(MapEventType::StartedDestroyingBuilding, std::any(building));
  // The intent names the holder of the territory under the unit beside the unit and the building.
  // The acting player is added by SendIntent.
  const auto owner = GameStateExtention::GetPlayerByOwnerTerritory(*corePlay.GameState, unit->Position);
  auto intent = std::make_shared<DestroyBuildingIntent>(owner->Id, unit->Id, building->Id);
  SendIntent(intent);
  // The client's copy is prepared with the same intent object that was sent, after SendIntent has
  // stamped its PlayerId.
  DestroyBuildingRules::PrepareDestroyBuilding(*corePlay.GameState, corePlay.UserPlayer(), intent);
  corePlay.RailsChains->SelectNextUnitOrCity();
  Deselect();
}

void UserInteraction::DestroyCity() {
  const auto unit = SelectedUnit();
  if (UnitExt::IsNull(unit)) return;
  unit->Events.Fire(UnitEventType::DestroyCity, std::any());
  const auto city = GameStateExtention::GetCityInTile(*corePlay.GameState, unit->Position);
  // A missing city can come back as null or as the City::None sentinel, so both are tested.
  if (!city || city == City::None()) return;
  auto intent = std::make_shared<DestroyCityIntent>();
  intent->UnitId = unit->Id;
  intent->TileCity = city->Position;
  SendIntent(intent);
  // Unlike CaptureCity, this destroys the city in the client's copy at once. The local `city`
  // pointer keeps the object alive for the event and the popup that follow.
  CityDestroyRules::DestroyCity(*corePlay.GameState, corePlay.PlayerId, unit->Id, city->Position);
  corePlay.MapEvents.Fire(MapEventType::FinishedDestroyCity, std::any(city));
  // Has to follow DestroyCity: the recount reads the changed state, and the gain is its difference
  // from the value stored before.
  SetRaidSacksValue();
  // The model is the city's id as a value, as the pillage notification gives it.
  corePlay.Services().Views->Show(ViewType::Popup_PillageBonusPopup, ViewModel::Value(city->Id()), ViewLayer::Popups, false);
  Deselect();
}

std::int32_t UserInteraction::SackGain(float oldValue, float newValue) {
  const float gain = newValue - oldValue;
  // The negated test turns a loss, no change and NaN into 0. A small gain still shows as 1: from
  // 3.0 to 3.4 gives 1. Larger gains are rounded: 2.5 gives 2 and 3.5 gives 4.
  if (!(gain > 0)) return 0;
  if (gain <= 1) return 1;
  return static_cast<std::int32_t>(std::nearbyint(gain));  // the default rounding: halves to even
}

void UserInteraction::SetRaidSacksValue() {
  Player& player = corePlay.UserPlayer();
  const float old = player.Sack.Get();
  // With no function or no count the old value stands; the event is then still fired, with a gain
  // of 0.
  const float now = CountSacks ? CountSacks(*corePlay.GameState).value_or(old) : old;
  player.Sack.Set(now);
  corePlay.AnimationController->AnimationEvent.Fire(AnimationsEventType::RaidLootReward, std::any(SackGain(old, now)));
}

void UserInteraction::FireIncome(AnimationIncomeEventType type, const Tile& tile, std::int32_t count) {
  corePlay.AnimationController->AnimationIncomeEvent.Fire(type, std::any(IncomeFromTile{tile, count}));
}

void UserInteraction::ExploreRuins() {
  // One seed serves both the local draw and the intent, so the reward shown here and the one sent
  // for come from the same number. It is read before anything in this method changes the player.
  const std::int32_t seed = IssuedRewardSeed();
  const auto unit = SelectedUnit();
  if (UnitExt::IsNull(unit)) return;
  Player& player = corePlay.UserPlayer();
  // As the engine draws it: the first None entry of the technologies goes first.
  CoreGameLogic::CoreRules::Technology::TechnologyTable::RemoveFirstNone(player);
  RewardTypeEnum type{};
  // Drawn before Apply, because the draw takes the player's present state as input and Apply
  // changes it.
  const auto reward = RuinsRewardRules::GetRuinReward(*corePlay.GameState, player, seed, type);
  corePlay.Services().Views->Show(ViewType::Popup_ExploreRuinsRewardPopup, reward, ViewLayer::Popups, false);
  ApplyRewardRules::Apply(player, *reward, corePlay.Settings());
  auto intent = std::make_shared<ExploreRuinsIntent>();
  intent->UnitId = unit->Id;
  intent->Target = unit->Position;
  intent->SeedReward = seed;
  SendIntent(intent);
  std::shared_ptr<Unit> own;
  if (player.Units.TryGetValue(unit->Id, own)) own->RoundData->IsExploreRuins = true;
  // The cell is cleared before ChangeResource is fired, so that a listener that looks up the tile
  // finds no resource there.
  corePlay.MapData()->MapCells.Get(unit->Position)->ResourceType = CommonsEntity::Map::ResourceTypeEnum::None;
  corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(unit->Position));
  unit->Events.Fire(UnitEventType::ExploreRuins, std::any());
  // An amount below 1 gets no animation: a reward of 5 coins and 0 summon tokens fires just the
  // coin income.
  if (reward->Coins >= 1) FireIncome(AnimationIncomeEventType::CoinsIncome, unit->Position, reward->Coins);
  if (reward->SummonToken >= 1) FireIncome(AnimationIncomeEventType::SummonTokensIncome, unit->Position, reward->SummonToken);
  Deselect();
}

void UserInteraction::RestUnit() {
  const auto* scenario = corePlay.Services().Scenario;
  // The tutorial blocks this action by the name of its button, not by a tile as it does for moves
  // and shots.
  if (scenario && scenario->IsBlockedByTutorial("restBtn")) return;
  // The sentinel stands for nothing selected: no intent names it.
  const auto unit = SelectedUnit();
  if (UnitExt::IsNull(unit)) return;
  PrepareHealIntent(unit);
  corePlay.RailsChains->SelectNextUnitOrCity();
  Deselect();
}

// Takes the unit as an argument instead of reading the selection, so it repeats the null check
// that RestUnit has made.
void UserInteraction::PrepareHealIntent(const std::shared_ptr<Unit>& unit) {
  if (UnitExt::IsNull(unit)) return;
  auto intent = std::make_shared<HealUnitIntent>();
  intent->UnitId = unit->Id;
  intent->PlayerId = corePlay.PlayerId;
  SendIntent(intent);
  std::shared_ptr<Unit> own;
  // The intent has gone out by now; a unit that is not among the user's own gets no local mark and
  // no events.
  if (!corePlay.UserPlayer().Units.TryGetValue(unit->Id, own)) return;
  // Marks the unit as rested; no health is changed in this method. The flag is set before Rested
  // is fired, so listeners can rely on it.
  own->RoundData->IsRested = true;
  unit->Events.Fire(UnitEventType::Rested, std::any());
  corePlay.RailsUserActionsEvent.Fire(RailsUserActions::RestUnit, std::any());
}

}  // namespace Torvane::MatchClient
