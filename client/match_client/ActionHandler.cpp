/*
 * Applies the phase events of a match to the local game state and tells the map, the popups and
 * the animations about them. Entering MovePhase or Upkeep replays the main event list, while a
 * ready signal from the phase manager replays the pre-phase list. Both go through
 * `PerformBaseEvent`, which chooses by the event's dynamic type and either does the work itself or
 * passes it to one of the specialised handlers. Movement is played separately by the move phase
 * manager, started after the replay in MovePhase.
 */
#include "match_client/ActionHandler.h"

#include "app/Log.h"
#include "app/ViewRequests.h"
#include "match_client/CameraCinematic.h"
#include "match_client/EndOfGame.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/UserInteraction.h"
#include "model/phase_events/items/BuildPhaseEvent.h"
#include "model/phase_events/items/CaptureCityPhaseEvent.h"
#include "model/phase_events/items/CreateAutoRoadPhaseEvent.h"
#include "model/phase_events/items/CreateRoadPhaseEvent.h"
#include "model/phase_events/items/DestroyBuildingPhaseEvent.h"
#include "model/phase_events/items/DestroyCityPhaseEvent.h"
#include "model/phase_events/items/DisassembleBuildingPhaseEvent.h"
#include "model/phase_events/items/ErrorServerPhaseEvent.h"
#include "model/phase_events/items/ExploreRuinsPhaseEvent.h"
#include "model/phase_events/items/HealPhaseEvent.h"
#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/phase_events/items/PlayerResultGamePhaseEvent.h"
#include "model/phase_events/items/PrepareCaptureCityPhaseEvent.h"
#include "model/phase_events/items/PrepareTerraformingPhaseEvent.h"
#include "model/phase_events/items/ResourceGatheringPhaseEvent.h"
#include "model/phase_events/items/RewardPerDestroyCityPhaseEvent.h"
#include "model/phase_events/items/SeenTilesContentsPhaseEvent.h"
#include "model/phase_events/items/TerraformingPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/state/city/CityExtension.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/buildings/DestroyBuildingRules.h"
#include "rules/buildings/DisassembleBuildingRules.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/tiles/ResourceGatheringRules.h"
#include "rules/units/HealUnitRules.h"

namespace Torvane::MatchClient {

namespace Items = CommonsEntity::PhaseEvents::Items;
using namespace CommonsEntity::CoreGame;
using CommonsEntity::PhaseEvents::BasePhaseEvent;
using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {
// Gives null for another type, but also matches classes derived from `E`, so a derived event must
// be tested before its base in the chain below. The result does not own the event.
template <class E>
const E* As(const std::shared_ptr<BasePhaseEvent>& event) {
  return dynamic_cast<const E*>(event.get());
}
void Warn(const std::string& text) {
  // Without a logger the text is dropped, so callers need no check of their own.
  if (Core::Log::Logger() != nullptr) Core::Log::Warn(text);
}
}  // namespace

ActionHandler::ActionHandler(class CorePlay& corePlay)
    : ListeningImplementer(corePlay),
      buildActionHandler_(corePlay),
      seenActionHandler_(corePlay),
      captureActionHandler_(corePlay),
      terraformingActionHandler_(corePlay),
      exploreRuinsActionHandler_(corePlay),
      exploreRoadsActionHandler_(corePlay),
      movePhaseManager_(corePlay) {
  // The playback sits behind a replaceable function, and `OnStateChanged` skips it when empty. It
  // captures `this`, so a copied handler would still drive the original's manager.
  HandleMovePhases = [this] { movePhaseManager_.HandleMovePhases(); };
}

void ActionHandler::Init() {
  seenActionHandler_.Init();
  movePhaseManager_.Init();
}

// The move playback is told to quit before the base class does its own part.
void ActionHandler::OnQuitGame() {
  movePhaseManager_.OnQuitGame();
  ListeningImplementer::OnQuitGame();
}

void ActionHandler::OnStartGame() {
  // Only the first of the two states passed on is used.
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) { OnStateChanged(state); });
  // The pre-phase list is tied to the manager's signal and not to a state change, so it can be
  // replayed in whatever state the match is in.
  subs_.Add(corePlay.PhaseEvents->Events, [this](const PhaseManagerEventType& type) {
    if (type == PhaseManagerEventType::PrePhaseEventReady) ShowPrePhaseEvent();
  });
  seenActionHandler_.OnStartGame();
}

const PhaseEventList& ActionHandler::PhaseEvents() const { return corePlay.PhaseEvents->PhaseEvents; }
const PhaseEventList& ActionHandler::PrePhaseEvents() const { return corePlay.PhaseEvents->PrePhaseEvents; }

void ActionHandler::OnStateChanged(CorePlayState state) {
  if (state == CorePlayState::MovePhase) {
    // The replay comes first, so the playback and the cameras start from a game state that already
    // contains its results.
    ShowEvents();
    if (HandleMovePhases) HandleMovePhases();
    corePlay.CameraCinematic->StartCameraMovements();
    // The camera service is optional, while the match's own `CameraCinematic` is used unchecked
    // and must exist by the first MovePhase.
    if (ICameraCinematic* camera = corePlay.Services().Camera) camera->StartCameraMovements();
  } else if (state == CorePlayState::Upkeep) {
    ShowEvents();
  }
}

void ActionHandler::Replay(const PhaseEventList& events) {
  // Works on a copy: a handler may cause the manager's list to change, which would invalidate the
  // iteration. The copy also keeps each event alive until the loop ends.
  const PhaseEventList list = events;
  for (const auto& event : list) PerformBaseEvent(event);
}

void ActionHandler::ShowEvents() { Replay(PhaseEvents()); }

void ActionHandler::ShowPrePhaseEvent() { Replay(PrePhaseEvents()); }

// The first matching branch wins, and a `return` inside a branch ends only this event; `Replay`
// goes on with the next. A non-null event needs an existing game state, even if it only reports a
// server error.
void ActionHandler::PerformBaseEvent(const std::shared_ptr<BasePhaseEvent>& event) {
  if (!event) return;
  auto& state = *corePlay.GameState;
  const PlayerId& user = corePlay.PlayerId;
  if (const auto* error = As<Items::ErrorServerPhaseEvent>(event)) {
    OnServerError(error->Error, error->StackTrace);
  } else if (const auto* gathering = As<Items::ResourceGatheringPhaseEvent>(event); gathering && gathering->PlayerId != user) {
    // Set by the rule to tell which kind of change took place. An environment change fires
    // ChangeEnvResource, plus ChangeHill for the same tile when a hill was demolished; anything
    // else fires ChangeResource alone. The state is updated before the map hears of it.
    bool environment = false;
    CoreGameLogic::CoreRules::Terraforming::ResourceGatheringRules::UpdateMapData(state, gathering->Tile,
                                                                                 gathering->ResourceGatheringType, environment);
    if (environment) {
      corePlay.MapEvents.Fire(MapEventType::ChangeEnvResource, std::any(gathering->Tile));
      if (gathering->ResourceGatheringType == CoreGameEnums::ResourceGatheringTypeEnum::DemolishHill) {
        corePlay.MapEvents.Fire(MapEventType::ChangeHill, std::any(gathering->Tile));
      }
    } else {
      corePlay.MapEvents.Fire(MapEventType::ChangeResource, std::any(gathering->Tile));
    }
  } else if (gathering) {
    // The user's own gathering was applied when it was given.
  } else if (const auto* disassemble = As<Items::DisassembleBuildingPhaseEvent>(event)) {
    std::shared_ptr<Player> owner;
    // An unknown building ends the event here, with neither a map event nor a state change.
    const auto building = GameStateExtention::GetBuilding(state, disassemble->BuildingId, owner);
    if (BuildingExt::IsNull(building)) return;
    // Fired while the building is still in the state, the reverse of the destroy branch below.
    corePlay.MapEvents.Fire(MapEventType::DestroyBuilding, std::any(building));
    CoreGameLogic::CoreRules::Buildings::DisassembleBuildingRules::DisassembleBuilding(state, disassemble->BuildingId);
  } else if (const auto* destroy = As<Items::DestroyBuildingPhaseEvent>(event)) {
    // Validated and applied first; the map is told only of a destruction that took place.
    namespace B = CoreGameLogic::CoreRules::Buildings;
    // Fetched before the destruction, since the map event afterwards still needs the building that
    // stood here.
    const auto onTile = GameStateExtention::GetBuildingInTile(state, destroy->Tile);
    const auto& destroyer = state.Players.At(destroy->PlayerId);
    const auto& owner = state.Players.At(destroy->DestroyingBuildingOwner);
    B::DestroyBuildingBlockReason reason{};
    if (!B::DestroyBuildingRules::Validate(state, *destroyer, destroy->UnitId, *owner, destroy->BuildingId, reason)) return;
    // The food correction applies only to the user's own building and runs while that building
    // still exists.
    if (destroy->DestroyingBuildingOwner == user && !BuildingExt::IsNull(onTile)) {
      B::DestroyBuildingRules::RemoveFoodForDestroyingBuilding(onTile->Id, *owner);
    }
    B::DestroyBuildingRules::DestroyBuilding(state, *destroyer, *owner, destroy->BuildingId);
    if (!BuildingExt::IsNull(onTile)) corePlay.MapEvents.Fire(MapEventType::DestroyBuilding, std::any(onTile));
  } else if (const auto* build = As<Items::BuildPhaseEvent>(event)) {
    buildActionHandler_.Handle(*build);
  } else if (As<Items::SeenTilesContentsPhaseEvent>(event)) {
    // The second argument is the main phase list, even when the event itself came from the
    // pre-phase list. The cast is sound because `As` has just confirmed the type.
    seenActionHandler_.Handle(std::static_pointer_cast<Items::SeenTilesContentsPhaseEvent>(event), PhaseEvents());
  } else if (const auto* capture = As<Items::CaptureCityPhaseEvent>(event)) {
    captureActionHandler_.Handle(*capture);
  } else if (const auto* prepareCapture = As<Items::PrepareCaptureCityPhaseEvent>(event)) {
    captureActionHandler_.HandlePrepare(*prepareCapture);
  } else if (const auto* prepareTerraform = As<Items::PrepareTerraformingPhaseEvent>(event)) {
    terraformingActionHandler_.HandlePrepare(*prepareTerraform);
  } else if (const auto* terraform = As<Items::TerraformingPhaseEvent>(event)) {
    terraformingActionHandler_.Handle(*terraform);
  } else if (const auto* bonus = As<Items::PlayerMeetEnemyBonusPhaseEvent>(event)) {
    // Bonuses of other players are skipped entirely: no reward is applied to them here and no
    // popup appears.
    if (bonus->PlayerId != user || !bonus->Bonus) return;
    CoreGameLogic::CoreRules::ApplyRewardRules::Apply(corePlay.UserPlayer(), *bonus->Bonus, *state.GameSettings);
    // The popup takes the bonus event itself (a model of the base type would not bind).
    corePlay.Services().Views->Show(ViewType::Popup_MeetEnemyBonusPopup,
                                    std::static_pointer_cast<Items::PlayerMeetEnemyBonusPhaseEvent>(event), ViewLayer::Popups, false);
    auto& income = corePlay.AnimationController->AnimationIncomeEvent;
    // At most one income animation plays, and coins take precedence. A bonus of 5 coins and 1
    // token applies in full above but fires only CoinsIncome with 5; 0 coins and 2 tokens fire
    // SummonTokensIncome with 2. `Tile::None` is passed because the income belongs to no tile.
    if (bonus->Bonus->Coins >= 1) {
      income.Fire(AnimationIncomeEventType::CoinsIncome, std::any(IncomeFromTile{Tile::None, bonus->Bonus->Coins}));
    } else if (bonus->Bonus->SummonToken >= 1) {
      income.Fire(AnimationIncomeEventType::SummonTokensIncome, std::any(IncomeFromTile{Tile::None, bonus->Bonus->SummonToken}));
    }
  } else if (const auto* ruins = As<Items::ExploreRuinsPhaseEvent>(event)) {
    exploreRuinsActionHandler_.Handle(*ruins);
  } else if (const auto* heal = As<Items::HealPhaseEvent>(event)) {
    if (heal->PlayerId != user) return;
    const auto* unit = state.Players.At(heal->PlayerId)->Units.Find(heal->UnitId);
    // A unit no longer among the player's units is passed over. Otherwise the heal is applied
    // before the event fires, so listeners read the new health.
    if (unit == nullptr) return;
    CoreGameLogic::CoreRules::HealUnitRules::HealUnit(state, **unit);
    (*unit)->Events.Fire(UnitEventType::Heal, std::any());
  } else if (const auto* road = As<Items::CreateRoadPhaseEvent>(event)) {
    exploreRoadsActionHandler_.Handle(*road);
  } else if (const auto* autoRoad = As<Items::CreateAutoRoadPhaseEvent>(event)) {
    exploreRoadsActionHandler_.Handle(*autoRoad);
  } else if (const auto* result = As<Items::PlayerResultGamePhaseEvent>(event)) {
    corePlay.FinishGameHandler->Handle(*result);
  } else if (const auto* pillage = As<Items::DestroyCityPhaseEvent>(event)) {
    // Nothing is changed for this event. It only logs a pillage that failed while a city still
    // stands on the tile; a failure on a tile without a city stays silent.
    if (!pillage->IsSuccess && !CityExtension::IsNull(GameStateExtention::GetCityInTile(state, pillage->Tile))) {
      Warn("Pillage DestroyCityPhaseEvent is not success");
    }
  }
  // Every other kind (moves, teleports, shots, swings, recruits, the rest) is the playback's or
  // nobody's.
}

// The message serves as the popup's title, the log text and the analytics event. The stack trace
// is neither shown nor logged.
void ActionHandler::OnServerError(const std::string& error, const std::string& stacktrace) {
  (void)stacktrace;
  auto popup = std::make_shared<Core::ErrorPopupData>();
  popup->Title = error;
  popup->IsLocalError = false;
  corePlay.Services().Views->Show(ViewType::Popup_ErrorPopupView, popup, ViewLayer::Popups, true);
  Warn("OnServerError " + error);
  // Analytics is optional; popup and log entry do not depend on it.
  if (IAnalytics* analytics = corePlay.Services().Analytics) analytics->LogTessaryEvent(error);
}

}  // namespace Torvane::MatchClient
