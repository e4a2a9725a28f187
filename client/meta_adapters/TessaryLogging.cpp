/*
 * Turns match events into lines of the crash reporter's log. SetMatch stores the match and Start
 * allows listening; whichever of the two comes second makes Follow subscribe to the match's five
 * channels. Each channel has its own handler, which writes a fixed prefix and the value's name
 * from ValueName. All subscriptions sit in subs_, which is emptied before every new subscription,
 * so one event never gives two lines. The match is held by a bare pointer and must be alive
 * whenever Start or SetMatch makes Follow read it.
 */
#include "meta_adapters/TessaryLogging.h"

#include <any>
#include <memory>

#include "match_client/CorePlay.h"
#include "platform_services/CrashReporter.h"

namespace Torvane::Core::Adapters {

using MatchClient::CorePlayState;
using MatchClient::DayPart;
using MatchClient::MapEventType;
using MatchClient::UnitsEventType;

// Each case writes its enumerator's own spelling; a switch without a default fails to compile
// when a vocabulary gains a value this table lacks.
#define TORVANE_VALUE_NAME(TYPE, VALUE) \
  case TYPE::VALUE:                     \
    return #VALUE;

// The name is the enumerator's spelling turned into text by the macro, so renaming an enumerator
// also changes the lines in the log.
std::string TessaryLogging::ValueName(MapEventType value) {
  switch (value) {
    TORVANE_VALUE_NAME(MapEventType, Init)
    TORVANE_VALUE_NAME(MapEventType, ChangeTerrain)
    TORVANE_VALUE_NAME(MapEventType, ChangeResource)
    TORVANE_VALUE_NAME(MapEventType, ChangeEnvResource)
    TORVANE_VALUE_NAME(MapEventType, CreateBuilding)
    TORVANE_VALUE_NAME(MapEventType, DestroyBuilding)
    TORVANE_VALUE_NAME(MapEventType, ChangedCityLevel)
    TORVANE_VALUE_NAME(MapEventType, SeenCity)
    TORVANE_VALUE_NAME(MapEventType, HideCity)
    TORVANE_VALUE_NAME(MapEventType, BlackOutTiles)
    TORVANE_VALUE_NAME(MapEventType, SeenBuilding)
    TORVANE_VALUE_NAME(MapEventType, StartedCapturingCity)
    TORVANE_VALUE_NAME(MapEventType, FinishedCaptureCity)
    TORVANE_VALUE_NAME(MapEventType, CanceledCaptureCity)
    TORVANE_VALUE_NAME(MapEventType, StartedDestroyingBuilding)
    TORVANE_VALUE_NAME(MapEventType, StartTerraformingTile)
    TORVANE_VALUE_NAME(MapEventType, CanceledTerraformingTile)
    TORVANE_VALUE_NAME(MapEventType, CreateRoad)
    TORVANE_VALUE_NAME(MapEventType, SelectTile)
    TORVANE_VALUE_NAME(MapEventType, UpdateCityTerritory)
    TORVANE_VALUE_NAME(MapEventType, SeenTiles)
    TORVANE_VALUE_NAME(MapEventType, ProjectileAttack)
    TORVANE_VALUE_NAME(MapEventType, ProjectileAttackComplete)
    TORVANE_VALUE_NAME(MapEventType, ChangeHill)
    TORVANE_VALUE_NAME(MapEventType, PlayerCaptureCity)
    TORVANE_VALUE_NAME(MapEventType, PlayerLostCity)
    TORVANE_VALUE_NAME(MapEventType, HideRoads)
    TORVANE_VALUE_NAME(MapEventType, FinishedDestroyCity)
    TORVANE_VALUE_NAME(MapEventType, CanceledDestroyCity)
    TORVANE_VALUE_NAME(MapEventType, HideIndicator)
    TORVANE_VALUE_NAME(MapEventType, ShowIndicator)
    TORVANE_VALUE_NAME(MapEventType, UpdateUnitAnglePosition)
    TORVANE_VALUE_NAME(MapEventType, FinishMeleeBattle)
    TORVANE_VALUE_NAME(MapEventType, ResourceGathering)
    TORVANE_VALUE_NAME(MapEventType, TerraformTile)
    TORVANE_VALUE_NAME(MapEventType, BonusForCitySelected)
    TORVANE_VALUE_NAME(MapEventType, CitySelected)
    TORVANE_VALUE_NAME(MapEventType, CityLevelUpRewardSelected)
    TORVANE_VALUE_NAME(MapEventType, CityBonusAction)
    TORVANE_VALUE_NAME(MapEventType, StartMeleeBattle)
  }
  // Reached only by a number that matches no case, as one cast into the enumeration can be.
  // std::to_string needs a plain number, hence the cast.
  return std::to_string(static_cast<std::int32_t>(value));
}

// DestroyBuilding, HideIndicator and ShowIndicator are names in the map table too. The bare name
// is therefore ambiguous, and only the prefix the handler writes tells the two kinds of event
// apart.
std::string TessaryLogging::ValueName(UnitsEventType value) {
  switch (value) {
    TORVANE_VALUE_NAME(UnitsEventType, SyncUnit)
    TORVANE_VALUE_NAME(UnitsEventType, SeenUnit)
    TORVANE_VALUE_NAME(UnitsEventType, HideUnit)
    TORVANE_VALUE_NAME(UnitsEventType, CreateUnit)
    TORVANE_VALUE_NAME(UnitsEventType, UnitArrivedToTile)
    TORVANE_VALUE_NAME(UnitsEventType, DestroyUnit)
    TORVANE_VALUE_NAME(UnitsEventType, UnitLeaveTile)
    TORVANE_VALUE_NAME(UnitsEventType, ChangeUnitType)
    TORVANE_VALUE_NAME(UnitsEventType, RangeAttack)
    TORVANE_VALUE_NAME(UnitsEventType, WildSwing)
    TORVANE_VALUE_NAME(UnitsEventType, UnitArrivedToDestination)
    TORVANE_VALUE_NAME(UnitsEventType, FirstVisibleCreatedUnitFormFog)
    TORVANE_VALUE_NAME(UnitsEventType, HideIndicator)
    TORVANE_VALUE_NAME(UnitsEventType, ShowIndicator)
    TORVANE_VALUE_NAME(UnitsEventType, ReceiveSafeDamage)
    TORVANE_VALUE_NAME(UnitsEventType, ExploreRuins)
    TORVANE_VALUE_NAME(UnitsEventType, DestroyBuilding)
    TORVANE_VALUE_NAME(UnitsEventType, KillUnitInGap)
    TORVANE_VALUE_NAME(UnitsEventType, StartMoveAnimation)
    TORVANE_VALUE_NAME(UnitsEventType, FinishMoveAnimation)
    TORVANE_VALUE_NAME(UnitsEventType, UnitBeginMovement)
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

// The spelling PlaningPhase is the enumerator's own, so a search of the log has to use it as it
// stands.
std::string TessaryLogging::ValueName(CorePlayState value) {
  switch (value) {
    TORVANE_VALUE_NAME(CorePlayState, Initialize)
    TORVANE_VALUE_NAME(CorePlayState, LoadingScreen)
    TORVANE_VALUE_NAME(CorePlayState, WaitingOtherPlayer)
    TORVANE_VALUE_NAME(CorePlayState, PlaningPhase)
    TORVANE_VALUE_NAME(CorePlayState, MovePhase)
    TORVANE_VALUE_NAME(CorePlayState, GapPhase)
    TORVANE_VALUE_NAME(CorePlayState, RangePhase)
    TORVANE_VALUE_NAME(CorePlayState, MeleePhase)
    TORVANE_VALUE_NAME(CorePlayState, Upkeep)
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

// The case labels name the type DayPart, while in Follow the same word after `play.` is the
// match's channel.
std::string TessaryLogging::ValueName(DayPart value) {
  switch (value) {
    TORVANE_VALUE_NAME(DayPart, Day)
    TORVANE_VALUE_NAME(DayPart, Sunset)
    TORVANE_VALUE_NAME(DayPart, Night)
    TORVANE_VALUE_NAME(DayPart, Sunrise)
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

// These phases are a separate vocabulary from the match states above: the gap is written "Gap"
// here but "GapPhase" there, and Planning has two n's here.
std::string TessaryLogging::ValueName(PhaseBattleEnum value) {
  switch (value) {
    TORVANE_VALUE_NAME(PhaseBattleEnum, Planning)
    TORVANE_VALUE_NAME(PhaseBattleEnum, MoveAndSync)
    TORVANE_VALUE_NAME(PhaseBattleEnum, Gap)
    TORVANE_VALUE_NAME(PhaseBattleEnum, GapReceiveAndMeleeAndUpkeep)
  }
  return std::to_string(static_cast<std::int32_t>(value));
}

#undef TORVANE_VALUE_NAME

// The listeners hold a bare `this`, so they are dropped before the object goes.
TessaryLogging::~TessaryLogging() { subs_.Clear(); }

// The flag is set even when no match is known yet; a later SetMatch then follows its match by
// itself. A second Start only renews the subscriptions.
void TessaryLogging::Start() {
  started_ = true;
  Follow();
}

// The old match's subscriptions go before the pointer changes, also when the new one is null, so
// nothing of the old match is written after this call.
void TessaryLogging::SetMatch(MatchClient::CorePlay* play) {
  subs_.Clear();
  corePlay_ = play;
  // Before Start the match is only remembered, and Start picks it up.
  if (started_) Follow();
}

// Clears again although SetMatch has just done so, because Start comes here directly and could
// otherwise subscribe twice to the same match.
void TessaryLogging::Follow() {
  subs_.Clear();
  if (corePlay_ == nullptr) return;
  auto& play = *corePlay_;
  // The payload is left out of the line, so the log tells what kind of event came but not which
  // tile or city it concerned.
  subs_.Add(play.MapEvents, [this](const MapEventType& type, const std::any&) { OnMapEvents(type); });
  // The listener also gets the previous state, which is not written: it is the state in the line
  // before, if the log has one.
  subs_.Add(play.State, [this](auto&, const CorePlayState& now, const CorePlayState&) { OnStateChange(now); });
  subs_.Add(play.DayPart, [this](auto&, const DayPart& now, const DayPart&) { OnDayPartChanged(now); });
  subs_.Add(play.UnitEvents, [this](const UnitsEventType& type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>&) {
    OnUnitsEvent(type);
  });
  // This channel carries the phase whose drawing has ended, so its line can come apart from the
  // state change logged by OnStateChange.
  subs_.Add(play.FinishedDrawUIState, [this](const PhaseBattleEnum& phase) { OnFinishedUIStateChange(phase); });
}

// MapEventType::Init, for example, is written as "OnMapEvents: Init". The prefix is the handler's
// name in each of the five handlers.
void TessaryLogging::OnMapEvents(MapEventType type) { Api::CrashReporter::Log("OnMapEvents: " + ValueName(type)); }

void TessaryLogging::OnStateChange(CorePlayState now) { Api::CrashReporter::Log("OnStateChange: " + ValueName(now)); }

void TessaryLogging::OnDayPartChanged(DayPart now) { Api::CrashReporter::Log("OnDayPartChanged: " + ValueName(now)); }

void TessaryLogging::OnUnitsEvent(UnitsEventType type) { Api::CrashReporter::Log("OnUnitsEvent: " + ValueName(type)); }

// The longest prefix, but the same form: the phase Gap gives "OnFinishedUIStateChange: Gap".
void TessaryLogging::OnFinishedUIStateChange(PhaseBattleEnum phase) {
  Api::CrashReporter::Log("OnFinishedUIStateChange: " + ValueName(phase));
}

}  // namespace Torvane::Core::Adapters
