/*
 * Decides when registered tutorial triggers are complete and runs their callbacks. OnStartGame
 * subscribes handlers to clicks, views and the match; each handler maps an event to a trigger kind
 * and hands CheckTriggers a test built on the matching IsComplete form. Those forms compare the
 * event with the trigger's settings and pass the result to one shared counting step, so testing a
 * trigger can change it. Kinds that describe a situation rather than an event are tested against
 * the running match, mostly when the phase changes. Registration has to come after OnStartGame,
 * because starting empties the registry.
 */
#include "tutorial/TriggerController.h"

#include <algorithm>
#include <initializer_list>

#include "rules/buildings/CreateBuildingRules.h"
#include "rules/cities/CityCaptureRules.h"
#include "rules/combat/RangeAttackRules.h"
#include "match_client/CorePlay.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/ResourceGatheringIntent.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/SceneObject.h"
#include "rules/ruins/ExploreRuinRules.h"
#include "rules/tiles/ActionBlockReason.h"
#include "rules/tiles/TileActionAvailableChecker.h"
#include "rules/tiles/TileActionFactory.h"
#include "rules/tiles/UserAction.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Project::Scripts::Torvane::Core::CorePlay::Triggers {

namespace Rules = ::Torvane::CoreGameLogic::CoreRules;
using ::Torvane::MatchClient::CorePlayState;
using ::Torvane::MatchClient::MapEventType;
using ::Torvane::MatchClient::RailsUserActions;
using ::Torvane::MatchClient::UnitsEventType;
using PlayPtr = ::Torvane::MatchClient::CorePlay;

namespace {

// Asked by the tile form of IsComplete, so a none tile never counts, even when the tile parameters
// accept any tile.
bool IsOnBoard(const Game::Tile& tile) { return !tile.IsNone(); }

// Wraps the coordinates in the record type the settings store, so its equality can be used to
// search the allowed and refused lists.
TileTrigger TriggerOf(const Game::Tile& tile) { return TileTrigger{IntPair{tile.X, tile.Y}}; }

// The user player's units that have not acted this round.
std::vector<std::shared_ptr<Game::Unit>> IdleUnits(const Game::Player& player) {
  std::vector<std::shared_ptr<Game::Unit>> units;
  for (const auto& [id, unit] : player.Units) {
    // A unit without RoundData counts as idle. Null entries are dropped here, which lets callers
    // dereference the result without a check.
    if (unit && !(unit->RoundData && unit->RoundData->IsDoneAction())) units.push_back(unit);
  }
  return units;
}

}  // namespace

// ---- one trigger ----

bool Trigger::UpCountAndGetIsCountCallsCompleted(bool matched) {
  // Leaves before counting, so even a Count of 0 needs one matching event to complete.
  if (!matched) return false;
  ++CountTriggered;
  // With Count 3, the first two matches return false and the third returns true. The counter is
  // not reset afterwards, so a further match would answer true again.
  return CountTriggered >= Settings->Count;
}

bool Trigger::TileMatches(const Game::Tile& tile) const { return Settings->TileParameters.IsEqualsForComplete(TriggerOf(tile)); }

bool Trigger::UnitMatches(const Game::Unit& unit) const {
  // A unit without RealAttribute is compared as technology None: it passes when the tech
  // parameters accept anything, otherwise only if the lists let None through.
  const auto tech = unit.RealAttribute ? unit.RealAttribute->TechnologyType : Enums::TechnologyEnum::None;
  return TileMatches(unit.Position) && Settings->UnitParameters.IsEqualsForComplete(unit.UnitType) &&
         Settings->TechParameters.IsEqualsForComplete(tech);
}

// Only the two lists decide here; the Any flag is not read. Both must agree when both are filled:
// with Allowed 5 to 10 and NotAllowed 7 to 7, 8 passes while 4 and 7 fail. Two empty lists accept
// every value.
bool Trigger::ValueMatches(std::int32_t value) const {
  const auto& ranges = Settings->RangeParameters;
  const auto inside = [&](const std::vector<FloatPair>& list) {
    return std::any_of(list.begin(), list.end(), [&](const FloatPair& r) { return r.Contains(static_cast<float>(value)); });
  };
  if (!ranges.Allowed.empty() && !inside(ranges.Allowed)) return false;
  if (!ranges.NotAllowed.empty() && inside(ranges.NotAllowed)) return false;
  return true;
}

// For events that carry nothing to compare. CheckTriggers already picks triggers by kind, so in
// practice each such event counts.
bool Trigger::IsComplete(TriggerEnum kind) { return UpCountAndGetIsCountCallsCompleted(Settings->TriggerType == kind); }
// The payload forms do not look at TriggerType; they rely on CheckTriggers having chosen the list
// of the right kind.
bool Trigger::IsComplete(const Game::Unit& unit) { return UpCountAndGetIsCountCallsCompleted(UnitMatches(unit)); }
bool Trigger::IsComplete(const Game::Building& building) {
  return UpCountAndGetIsCountCallsCompleted(TileMatches(building.Position) &&
                                            Settings->BuildingParameters.IsEqualsForComplete(building.TypeBuilding));
}
bool Trigger::IsComplete(const Game::Tile& tile) { return UpCountAndGetIsCountCallsCompleted(IsOnBoard(tile) && TileMatches(tile)); }
bool Trigger::IsComplete(const Game::City& city) { return UpCountAndGetIsCountCallsCompleted(TileMatches(city.Position)); }
bool Trigger::IsComplete(const Intents::CaptureIntent& intent) { return UpCountAndGetIsCountCallsCompleted(TileMatches(intent.TileCity)); }
bool Trigger::IsComplete(const Intents::ResourceGatheringIntent& intent) {
  return UpCountAndGetIsCountCallsCompleted(TileMatches(intent.Tile) &&
                                            Settings->ResourceParameters.IsEqualsForComplete(intent.ResourceGatheringType));
}
bool Trigger::IsComplete(ViewType view) { return UpCountAndGetIsCountCallsCompleted(Settings->ViewParameters.IsEqualsForComplete(view)); }
// Tests the whole set of known technologies, not the newest one. With two allowed technologies,
// learning the first counts nothing and learning the second counts once.
bool Trigger::IsComplete(const std::vector<Enums::TechnologyEnum>& technologies) {
  return UpCountAndGetIsCountCallsCompleted(Settings->TechParameters.IsEqualsForComplete(technologies));
}
bool Trigger::IsComplete(std::int32_t value) { return UpCountAndGetIsCountCallsCompleted(ValueMatches(value)); }

// Each matching unit adds to the counter, and the same unit can count again in a later check. With
// Count 3 and two matching units, the first check reaches 2 and the next completes on its first
// unit, leaving the second untested.
template <class Units>
bool Trigger::AnyUnitCompletes(const Units& units) {
  for (const auto& unit : units) {
    if (unit && IsComplete(*unit)) return true;
  }
  return false;
}

bool Trigger::IsComplete(const PlayPtr& play) {
  // Must come before UserPlayer and the state reads below, which need a loaded game.
  if (!play.GameState) return false;
  const auto& state = *play.GameState;
  const auto& user = play.UserPlayer();
  switch (Settings->TriggerType) {
    case TriggerEnum::CanMoveUnit:
      return AnyUnitCompletes(IdleUnits(user));
    case TriggerEnum::CoinsChange:
      return IsComplete(static_cast<std::int32_t>(user.Coins.GetValue()));
    case TriggerEnum::TokenChange:
      return IsComplete(static_cast<std::int32_t>(user.SummonToken.Get()));
    case TriggerEnum::EnemyUnitOnSight: {
      std::vector<std::shared_ptr<Game::Unit>> seen;
      for (const auto& [id, player] : state.Players) {
        // Every player other than the user is treated as an enemy here.
        if (!player || player->Id == user.Id) continue;
        for (const auto& [uid, unit] : player->Units) {
          if (unit && user.VisibleTerritory.Contains(unit->Position)) seen.push_back(unit);
        }
      }
      return AnyUnitCompletes(seen);
    }
    case TriggerEnum::RuinsOnSight:
      for (const auto& tile : user.VisibleTerritory) {
        // The ruin test stands first because IsComplete counts: visible tiles without ruins must
        // not advance the counter. No unit is given, as seeing the ruins is enough.
        if (Rules::ExploreRuinRules::IsRuinsInTile(state, &user, nullptr, tile) && IsComplete(tile)) return true;
      }
      return false;
    case TriggerEnum::CityCaptureAvailable: {
      auto units = IdleUnits(user);
      // Units that cannot capture are removed before the counting pass; otherwise any idle unit on
      // a matching tile would advance the counter.
      std::erase_if(units, [&](const auto& u) { return !Rules::Cities::CityCaptureRules::IsAllowCapture(state, *u); });
      return AnyUnitCompletes(units);
    }
    case TriggerEnum::RuinsExploreAvailable: {
      auto units = IdleUnits(user);
      // Unlike RuinsOnSight, this asks about a particular unit on the tile where it stands.
      std::erase_if(units, [&](const auto& u) { return !Rules::ExploreRuinRules::IsRuinsInTile(state, &user, u.get(), u->Position); });
      return AnyUnitCompletes(units);
    }
    case TriggerEnum::BuildBuildingAvailable: {
      // Coin changes can bring this check about in any phase, so the phase is tested here, before
      // anything is counted.
      if (play.State.Get() != CorePlayState::PlaningPhase) return false;
      const auto& b = Settings->BuildingParameters;
      std::vector<Enums::BuildingTypeEnum> types;
      // A filled Allowed list is taken as it is and NotAllowed is then not consulted. Otherwise
      // the candidates are the types from Farm to Armory without the refused ones.
      if (!b.Allowed.empty()) {
        types = b.Allowed;
      } else {
        // Walks the enum by number, so a building type placed outside the Farm to Armory values
        // would not be tried.
        for (int t = static_cast<int>(Enums::BuildingTypeEnum::Farm); t <= static_cast<int>(Enums::BuildingTypeEnum::Armory); ++t) {
          const auto type = static_cast<Enums::BuildingTypeEnum>(t);
          if (!b.IsExistNotAllowed(type)) types.push_back(type);
        }
      }
      for (const auto type : types) {
        for (const auto& tile : user.OwnedTerritory) {
          Rules::ActionBlockReason reason{};
          // Validation precedes counting. Each valid pair of type and tile counts, so one matching
          // tile open to two types adds 2.
          if (Rules::BuildingRules::CreateBuildingRules::ValidateBuilding(state, user.Id, type, tile, reason) && IsComplete(tile)) return true;
        }
      }
      return false;
    }
    case TriggerEnum::FireInGapAvailable: {
      if (play.State.Get() != CorePlayState::GapPhase) return false;
      std::vector<std::shared_ptr<Game::Unit>> shooters;
      // Goes over all the user's units rather than the idle ones; the range attack rule alone
      // decides who can shoot.
      for (const auto& [id, unit] : user.Units) {
        Rules::RangeAttack::RangeAttackReasonBlock reason{};
        if (unit && Rules::RangeAttack::RangeAttackRules::IsUnitCanRangeAttack(state, *unit, reason)) shooters.push_back(unit);
      }
      return AnyUnitCompletes(shooters);
    }
    case TriggerEnum::RunActionPhase:
      // Holds in every phase but planning, and counts once per check.
      return UpCountAndGetIsCountCallsCompleted(play.State.Get() != CorePlayState::PlaningPhase);
    default:
      return false;
  }
}

// ---- the registry ----

TriggerController::TriggerController(::Torvane::Core::View::IViews* views, PlayPtr* play) : views_(views), play_(play) {}

// Files the trigger under the kind its settings have at this moment. The settings stay shared with
// the caller, but each registration has its own counter, so registering the same settings twice
// gives two independent triggers.
Guid TriggerController::AddCompleteTrigger(std::shared_ptr<TriggerSettings> settings,
                                           std::function<void(const TriggerSettings&)> callback) {
  auto trigger = std::make_shared<Trigger>();
  trigger->Id = Guid::NewGuid();
  trigger->OnComplete = std::move(callback);
  // Null settings become default ones of kind Non, which no handler here ever checks.
  trigger->Settings = settings ? std::move(settings) : std::make_shared<TriggerSettings>();
  const auto kind = static_cast<std::size_t>(trigger->Settings->TriggerType);
  // A kind outside the array is not stored, and a negative one becomes a huge index and fails the
  // same test. The caller still gets an id, and removing that id does nothing.
  if (kind < triggerActions_.size()) triggerActions_[kind].push_back(trigger);
  return trigger->Id;
}

// The ids come back in the order of the settings, and each trigger gets its own copy of the
// callback.
std::vector<Guid> TriggerController::AddDeviantsTriggers(const std::vector<std::shared_ptr<TriggerSettings>>& settings,
                                                         const std::function<void(const TriggerSettings&)>& callback) {
  std::vector<Guid> ids;
  for (const auto& s : settings) ids.push_back(AddCompleteTrigger(s, callback));
  return ids;
}

void TriggerController::RemoveTriggerById(const Guid& id) {
  // An id does not tell its kind, so every list is searched. An unknown or already removed id
  // changes nothing.
  for (auto& list : triggerActions_) std::erase_if(list, [&](const auto& t) { return t->Id == id; });
}

void TriggerController::RemoveTriggerByIds(const std::vector<Guid>& ids) {
  for (const auto& id : ids) RemoveTriggerById(id);
}

void TriggerController::CheckTriggers(TriggerEnum kind, const std::function<bool(Trigger&)>& test) {
  // The index is not checked, so kind must be one of the enum's values below kTriggerKinds.
  auto& list = triggerActions_[static_cast<std::size_t>(kind)];
  // Shared pointers keep a completed trigger alive while its callback runs, even if that callback
  // removes it or restarts the registry. Testing ends before the first callback, so a trigger
  // added by a callback is not tested against the event that caused it.
  std::vector<std::shared_ptr<Trigger>> done;
  for (const auto& t : std::vector<std::shared_ptr<Trigger>>(list)) {
    if (test(*t)) done.push_back(t);
  }
  for (const auto& t : done) {
    if (t->OnComplete) t->OnComplete(*t->Settings);
    // Erases by pointer, which is harmless when the callback has already removed the trigger.
    // While its callback runs, the trigger is still registered and included in Count.
    std::erase(triggerActions_[static_cast<std::size_t>(kind)], t);
  }
}

// The groups are joined by AND: coins, technologies, units, buildings and resources must each hold
// when present. Inside the three tile groups one fitting entry is enough, whereas every listed
// technology is required.
bool TriggerController::IsCompleteConditions(const ScenarioStepStartConditions& c) const {
  const bool empty = !c.IsCoinsCondition && c.HasTechnology.empty() && c.HasUnitInTile.empty() && c.HasBuildingInTile.empty() &&
                     c.HasResourceInTile.empty();
  // Answered before the match is looked at, so a step without conditions can start with no game
  // loaded.
  if (empty) return true;
  if (play_ == nullptr || !play_->GameState) return false;
  const auto& state = *play_->GameState;
  const auto& user = play_->UserPlayer();
  const auto at = [](const TileTrigger& t) { return Game::Tile(t.Tile.x, t.Tile.y); };
  // An empty Allowed list in a tile condition matches nothing, unlike TriggerParameter, where two
  // empty lists mean anything.
  const auto allowed = [](const auto& list, const auto& item) { return std::find(list.begin(), list.end(), item) != list.end(); };

  if (c.IsCoinsCondition && !c.HasCoins.Contains(static_cast<float>(user.Coins.GetValue()))) return false;
  for (const auto tech : c.HasTechnology) {
    if (!allowed(user.Technologies, tech)) return false;
  }
  if (!c.HasUnitInTile.empty()) {
    const bool any = std::any_of(c.HasUnitInTile.begin(), c.HasUnitInTile.end(), [&](const UnitTileCondition& e) {
      // Units of all players are searched, so a condition can also name an enemy unit on a tile.
      for (const auto& [pid, player] : state.Players) {
        if (!player) continue;
        for (const auto& [uid, unit] : player->Units) {
          if (unit && Game::Tile(unit->Position) == at(e.Tile) && allowed(e.Allowed, unit->UnitType)) return true;
        }
      }
      return false;
    });
    if (!any) return false;
  }
  if (!c.HasBuildingInTile.empty()) {
    const bool any = std::any_of(c.HasBuildingInTile.begin(), c.HasBuildingInTile.end(), [&](const BuildingTileCondition& e) {
      for (const auto& [pid, player] : state.Players) {
        if (!player) continue;
        // Buildings are reached through the cities that hold them, again for all players.
        for (const auto& [cid, city] : player->Cities) {
          if (!city) continue;
          for (const auto& [bid, building] : city->Buildings) {
            if (building && building->Position == at(e.Tile) && allowed(e.Allowed, building->TypeBuilding)) return true;
          }
        }
      }
      return false;
    });
    if (!any) return false;
  }
  if (!c.HasResourceInTile.empty()) {
    const bool any = std::any_of(c.HasResourceInTile.begin(), c.HasResourceInTile.end(), [&](const ResourceTileCondition& e) {
      // The resource is judged by what the user could do on the tile: there must be a gathering
      // action of an allowed type that is available now. The reason filled in by the checker is
      // not used.
      for (const auto& action : Rules::TileActionFactory::GetResourceGatheringActions(state, user.Id, at(e.Tile))) {
        const auto* gather = dynamic_cast<const Rules::TileResourceGatheringAction*>(action.get());
        if (gather == nullptr || gather->Action != Rules::TileAvailableActionsEnum::ResourceGatheringResource) continue;
        if (!allowed(e.Allowed, gather->ResourceGatheringType)) continue;
        Rules::ActionBlockReason reason{};
        if (Rules::TileActionAvailableChecker::IsAvailableAction(*action, state, user.Id, reason, false)) return true;
      }
      return false;
    });
    if (!any) return false;
  }
  return true;
}

void TriggerController::OnStartGame() {
  // Dropping the old subscriptions first keeps a second start from handling, and so counting, each
  // event twice.
  subs_.Clear();
  for (auto& list : triggerActions_) list.clear();
  using Common::Quarn::Utils::ViewsUtils;
  subs_.Add(ViewsUtils::OnClickListeners, [this](::Torvane::Platform::SceneObject* const& clicked) {
    // The click comes from the button's own object, which may sit inside the named one (the
    // phase button's is its child "Button").
    bool endsPhase = false;
    // Climbs from the clicked object to the root and stops at the first matching name, so one
    // click leads to at most one check. A null click skips the loop.
    for (const auto* t = clicked != nullptr ? &clicked->GetTransform() : nullptr; t != nullptr && !endsPhase; t = t->Parent()) {
      endsPhase = t->Object().Name() == "PhaseButton" || t->Object().Name() == "SkipButton";
    }
    if (endsPhase) {
      CheckTriggers(TriggerEnum::TapEndPhase, [](Trigger& t) { return t.IsComplete(TriggerEnum::TapEndPhase); });
    }
  });
  if (views_ != nullptr) {
    subs_.Add(views_->Events, [this](const ::Torvane::Core::View::ViewsEventType& e, const ViewType& view) {
      // Any view event other than OpenView is handled as a closing.
      const auto kind = e == ::Torvane::Core::View::ViewsEventType::OpenView ? TriggerEnum::OpenView : TriggerEnum::CloseView;
      CheckTriggers(kind, [view](Trigger& t) { return t.IsComplete(view); });
    });
  }
  // Without a match, only the click and view subscriptions above are active.
  if (play_ == nullptr) return;
  auto& play = *play_;
  if (play.Selection) {
    subs_.Add(play.Selection->SelectedUnit, [this](auto&, const std::shared_ptr<Game::Unit>& unit, const auto&) {
      // The lambda may capture by reference because CheckTriggers runs the test before it returns
      // and does not keep it.
      if (unit && unit->RealAttribute) CheckTriggers(TriggerEnum::SelectUnit, [&](Trigger& t) { return t.IsComplete(*unit); });
    });
    subs_.Add(play.Selection->SelectedCity, [this](auto&, const std::shared_ptr<Game::City>& city, const auto&) {
      if (city) CheckTriggers(TriggerEnum::SelectEmptyCity, [&](Trigger& t) { return t.IsComplete(*city); });
    });
    subs_.Add(play.Selection->SelectedTile, [this](auto&, const Game::Tile& tile, const auto&) {
      CheckTriggers(TriggerEnum::SelectTile, [&](Trigger& t) { return t.IsComplete(tile); });
    });
  }
  subs_.Add(play.UnitEvents, [this](const UnitsEventType& e, const std::shared_ptr<Game::Unit>& unit) {
    if (!unit) return;
    const auto check = [&](TriggerEnum kind) { CheckTriggers(kind, [&](Trigger& t) { return t.IsComplete(*unit); }); };
    switch (e) {
      case UnitsEventType::CreateUnit:
        // One creation event feeds one of two kinds: water units go to DeployShip, and the rest,
        // including units without RealAttribute, to DeployUnit.
        check(unit->RealAttribute && unit->RealAttribute->IsWaterUnit() ? TriggerEnum::DeployShip : TriggerEnum::DeployUnit);
        break;
      case UnitsEventType::DestroyUnit:
      // Both ways of losing a unit feed KillUnit. The owner is not compared, so the user's own
      // losses count too if the parameters match.
      case UnitsEventType::KillUnitInGap:
        check(TriggerEnum::KillUnit);
        break;
      case UnitsEventType::RangeAttack:
        check(TriggerEnum::RangedAttack);
        break;
      case UnitsEventType::UnitArrivedToDestination:
        check(TriggerEnum::MoveToTile);
        break;
      default:
        break;
    }
  });
  if (play.GameState) {
    auto& user = play.UserPlayer();
    subs_.Add(user.Technologies, [this, &user](const auto& type, const auto&) {
      // Reacts only once the technology has been added, so the list copied below already contains
      // it.
      if (type != ::Common::DataKeepers::ObsEventType::AddAfter) return;
      const std::vector<Enums::TechnologyEnum> all(user.Technologies.begin(), user.Technologies.end());
      CheckTriggers(TriggerEnum::Research, [&](Trigger& t) { return t.IsComplete(all); });
    });
  }
  if (play.Interaction) {
    subs_.Add(play.Interaction->Events, [this](const std::shared_ptr<::Torvane::CommonsEntity::Intents::IIntent>& intent) {
      // Intents of other types match neither cast and are ignored.
      if (const auto* capture = dynamic_cast<const Intents::CaptureIntent*>(intent.get())) {
        CheckTriggers(TriggerEnum::CaptureButtonPressed, [&](Trigger& t) { return t.IsComplete(*capture); });
      } else if (const auto* gather = dynamic_cast<const Intents::ResourceGatheringIntent*>(intent.get())) {
        CheckTriggers(TriggerEnum::HarvestResources, [&](Trigger& t) { return t.IsComplete(*gather); });
      }
    });
  }
  subs_.Add(play.MapEvents, [this](const MapEventType& e, const std::any& payload) {
    if (e == MapEventType::CreateRoad) {
      // The pointer form of any_cast gives null for a payload of another type instead of throwing,
      // so such an event is skipped.
      if (const auto* tile = std::any_cast<Game::Tile>(&payload)) {
        CheckTriggers(TriggerEnum::BuildRoads, [&](Trigger& t) { return t.IsComplete(*tile); });
      }
    } else if (e == MapEventType::ChangedCityLevel) {
      CheckTriggers(TriggerEnum::LevelUp, [](Trigger& t) { return t.IsComplete(TriggerEnum::LevelUp); });
    } else if (e == MapEventType::CreateBuilding) {
      // A building event without its building matches nothing.
      const auto* building = std::any_cast<std::shared_ptr<Game::Building>>(&payload);
      if (building != nullptr && *building) {
        CheckTriggers(TriggerEnum::BuildBuilding, [&](Trigger& t) { return t.IsComplete(**building); });
      }
    }
  });
  subs_.Add(play.State, [this](auto&, const CorePlayState&, const CorePlayState&) { OnState(); });
  if (play.GameState) {
    auto& user = play.UserPlayer();
    subs_.Add(user.Coins, [this](auto&, int, int) {
      // BuildBuildingAvailable is checked from here and not from OnState, so entering the planning
      // phase does not test it by itself; a coin change does.
      for (const auto kind : {TriggerEnum::CoinsChange, TriggerEnum::BuildBuildingAvailable}) {
        CheckTriggers(kind, [this](Trigger& t) { return t.IsComplete(*play_); });
      }
    });
    subs_.Add(user.SummonToken, [this](auto&, const int&, const int&) {
      CheckTriggers(TriggerEnum::TokenChange, [this](Trigger& t) { return t.IsComplete(*play_); });
    });
  }
  subs_.Add(play.RailsUserActionsEvent, [this](const RailsUserActions& action, const std::any&) {
    TriggerEnum kind = TriggerEnum::Non;
    switch (action) {
      case RailsUserActions::OpenDevelopCityMenu: kind = TriggerEnum::OpenDevelopCityMenu; break;
      case RailsUserActions::OpenDeployCityMenu: kind = TriggerEnum::OpenDeployCityMenu; break;
      case RailsUserActions::OpenSummonCityMenu: kind = TriggerEnum::OpenSummonCityMenu; break;
      case RailsUserActions::RestUnit: kind = TriggerEnum::RestUnit; break;
      case RailsUserActions::ShowedDevelopmentTile: kind = TriggerEnum::ShowedDevelopmentTile; break;
      case RailsUserActions::OpenCityMenu: kind = TriggerEnum::OpenCityMenu; break;
      // Actions without a trigger kind leave here, so Non never reaches CheckTriggers.
      default: return;
    }
    CheckTriggers(kind, [kind](Trigger& t) { return t.IsComplete(kind); });
  });
}

void TriggerController::OnState() {
  // play_ is used without a null check because this runs from a subscription made only when a
  // match was given.
  const auto state = play_->State.Get();
  const auto byState = [this](TriggerEnum kind) { CheckTriggers(kind, [this](Trigger& t) { return t.IsComplete(*play_); }); };
  if (state == CorePlayState::PlaningPhase) {
    // The kinds are checked one after another, so a trigger that a callback registers under a
    // later kind in this list is still tested in the same pass.
    for (const auto kind : {TriggerEnum::CanMoveUnit, TriggerEnum::EnemyUnitOnSight, TriggerEnum::RuinsOnSight,
                            TriggerEnum::CityCaptureAvailable, TriggerEnum::RuinsExploreAvailable}) {
      byState(kind);
    }
    return;
  }
  // Runs on every change to a phase other than planning, so a Count of 2 is reached after two such
  // changes. Its callbacks finish before the gap check below.
  byState(TriggerEnum::RunActionPhase);
  if (state == CorePlayState::GapPhase) byState(TriggerEnum::FireInGapAvailable);
}

// The destructor calls this too, because the handlers capture this object and must not be called
// after it is gone.
void TriggerController::OnQuitGame() { subs_.Clear(); }

}  // namespace Project::Scripts::Torvane::Core::CorePlay::Triggers
