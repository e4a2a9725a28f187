/*
 * Builds the implementers of a match, wires them into a fixed slot table and drives them through
 * start and quit. The offline and test starts prepare a client state and a transport, then meet in
 * StartGame, which starts each filled slot in order and the transport last. A failed start is
 * undone by RollBack, and QuitGame ends a match that did start. The two serial numbers tell which
 * match a deferred action belongs to, and MatchTasks keeps the delayed tasks so that they can be
 * cancelled with it.
 */
#include "match_client/CorePlay.h"

#include <stdexcept>

#include "data_keepers/ValidateCondition.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "match_client/ActionHandler.h"
#include "match_client/ActionPhaseManager.h"
#include "match_client/AudioController.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CityPillageController.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "match_client/Actualizers.h"
#include "match_client/CoreUnitsToasts.h"
#include "match_client/DayPartSwitcher.h"
#include "match_client/EndOfGame.h"
#include "match_client/GapTargeting.h"
#include "match_client/ICorePlayController.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/InspirationController.h"
#include "match_client/PhaseEventManager.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/PhaseTimeBonus.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "turn_engine/fog/CalculateFilterGameState.h"
#include "app/ViewRequests.h"

namespace Torvane::MatchClient {

using Core::View::ViewLayer;
using Core::View::ViewType;

namespace {
// Indexed by the value of ImplementerSlot, so the names must stay in the enum's order:
// ActionHandler has the value 3 and is the fourth name. A new slot needs its name at the same
// position and a larger kImplementerSlots.
constexpr std::string_view kSlotNames[kImplementerSlots] = {
    "GameStateActualizer", "PhaseController", "UserInteraction", "ActionHandler", "PhaseTimeBonusActionHandler",
    "DayPartSwitcher", "CameraCinematic", "SelectionImplementer", "SelectedUnitAvailableTiles", "InitCorePlayLogic",
    "ActionPhaseManager", "CoreUnitsToasts", "AudioController", "GAPPhaseController", "TipsController",
    "FinishGameHandler", "EndGamePopupsController", "CoreEmojiUnits", "EndGameController", "InspirationController",
    "CityPillageController", "ScenarioController", "TriggerController", "UiComponentsVisibleController", "RailsChains",
    "AnimationController", "PhaseEventManager", "ActionsBarController", "CityMenuController"};
}  // namespace

std::string_view ImplementerSlotName(ImplementerSlot slot) { return kSlotNames[static_cast<int>(slot)]; }

// Usable from the first StartGame on, since CoreController is null until then. A quit leaves the
// pointer set.
ICorePlayController& CorePlayImplementer::controller() const { return *corePlay.CoreController; }

// ---- MatchTasks ----

IScheduler::Handle MatchTasks::ScheduleAfterSec(std::function<void()> action, float delaySeconds) {
  // Forget the tasks that are done, so a long match does not keep them all.
  std::erase_if(tasks_, [this](const IScheduler::Handle& t) { return !scheduler_.IsScheduled(t); });
  auto task = scheduler_.ScheduleAfterSec(std::move(action), delaySeconds);
  tasks_.push_back(task);
  return task;
}

void MatchTasks::Cancel(const IScheduler::Handle& task) {
  // An empty handle is ignored. The cancelled handle stays in tasks_ until the next
  // ScheduleAfterSec sweeps it out or CancelAll empties the list.
  if (task) scheduler_.Cancel(task);
}

void MatchTasks::CancelAll() {
  // The handles are moved to a local list first, so the loop does not depend on tasks_ if that
  // changes during a cancel. The newest task is cancelled first.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  for (auto it = tasks.rbegin(); it != tasks.rend(); ++it) scheduler_.Cancel(*it);
}

int MatchTasks::Pending() const {
  int n = 0;
  // The scheduler is asked about each handle because tasks_ may still hold finished ones.
  for (const auto& t : tasks_) n += scheduler_.IsScheduled(t) ? 1 : 0;
  return n;
}

// ---- CorePlay ----

CorePlay::CorePlay(MatchServices services) : services_(services), tasks_(*services.Scheduler) {
  if (!services_.Views || !services_.Main || !services_.Scheduler) {
    throw std::invalid_argument("a match needs views, the main-thread queue and a scheduler");
  }
  // Each constructor receives a CorePlay whose later members are still null, so constructors must
  // not reach for implementers built further down.
  PhaseController = std::make_unique<MatchClient::PhaseController>(*this);
  InitLogic = std::make_unique<InitCorePlayLogic>(*this);
  DayPartSwitcher = std::make_unique<MatchClient::DayPartSwitcher>(*this);
  CoreUnitsToasts = std::make_unique<MatchClient::CoreUnitsToasts>(*this);
  FinishGameHandler = std::make_unique<MatchClient::FinishGameHandler>(*this);
  EndGamePopupsController = std::make_unique<MatchClient::EndGamePopupsController>(*this);
  EndGameController = std::make_unique<MatchClient::EndGameController>(*this);
  InspirationController = std::make_unique<MatchClient::InspirationController>(*this);
  AnimationController = std::make_unique<MatchClient::AnimationController>(*this);
  Interaction = std::make_unique<UserInteraction>(*this);
  Selection = std::make_unique<SelectionImplementer>(*this);
  AvailableTiles = std::make_unique<SelectedUnitAvailableTiles>(*this);
  GAPPhaseController = std::make_unique<MatchClient::GAPPhaseController>(*this);
  RailsChains = std::make_unique<MatchClient::RailsChains>(*this);
  Actualizer = std::make_unique<GameStateActualizer>(*this);
  PhaseEvents = std::make_unique<PhaseEventManager>(*this);
  ActionHandler = std::make_unique<MatchClient::ActionHandler>(*this);
  PhaseTimeBonus = std::make_unique<PhaseTimeBonusActionHandler>(*this);
  CameraCinematic = std::make_unique<MatchClient::CameraCinematic>(*this);
  ActionPhaseManager = std::make_unique<MatchClient::ActionPhaseManager>(*this);
  AudioController = std::make_unique<MatchClient::AudioController>(*this);
  CityPillageController = std::make_unique<MatchClient::CityPillageController>(*this);
  CoreEmojiUnits = std::make_unique<MatchClient::CoreEmojiUnits>(*this);
  ActionsBar = std::make_unique<MatchClient::ActionsBarController>(*this);
  CityMenu = std::make_unique<MatchClient::CityMenuController>(*this);
  // PhaseEvents is built after AnimationController, so the link is made here, once both exist. The
  // lambda looks PhaseEvents up at each call.
  AnimationController->IsEmptyPhase = [this](CorePlayState state) { return PhaseEvents->IsEmptyPhase(state); };

  // The table holds plain pointers, while the unique_ptr members own the objects. The slot number
  // decides the order of later calls, not the order of these lines. Slots that are not put here,
  // such as TipsController, stay null, which is why each loop over slots_ tests the pointer.
  const auto put = [this](ImplementerSlot slot, ICorePlayImplementer* implementer) {
    slots_[static_cast<std::size_t>(slot)] = implementer;
  };
  put(ImplementerSlot::PhaseController, PhaseController.get());
  put(ImplementerSlot::DayPartSwitcher, DayPartSwitcher.get());
  put(ImplementerSlot::InitCorePlayLogic, InitLogic.get());
  put(ImplementerSlot::CoreUnitsToasts, CoreUnitsToasts.get());
  put(ImplementerSlot::FinishGameHandler, FinishGameHandler.get());
  put(ImplementerSlot::EndGamePopupsController, EndGamePopupsController.get());
  put(ImplementerSlot::EndGameController, EndGameController.get());
  put(ImplementerSlot::InspirationController, InspirationController.get());
  put(ImplementerSlot::AnimationController, AnimationController.get());
  put(ImplementerSlot::UserInteraction, Interaction.get());
  put(ImplementerSlot::SelectionImplementer, Selection.get());
  put(ImplementerSlot::SelectedUnitAvailableTiles, AvailableTiles.get());
  put(ImplementerSlot::GAPPhaseController, GAPPhaseController.get());
  put(ImplementerSlot::RailsChains, RailsChains.get());
  put(ImplementerSlot::GameStateActualizer, Actualizer.get());
  put(ImplementerSlot::PhaseEventManager, PhaseEvents.get());
  put(ImplementerSlot::ActionHandler, ActionHandler.get());
  put(ImplementerSlot::PhaseTimeBonusActionHandler, PhaseTimeBonus.get());
  put(ImplementerSlot::CameraCinematic, CameraCinematic.get());
  put(ImplementerSlot::ActionPhaseManager, ActionPhaseManager.get());
  put(ImplementerSlot::AudioController, AudioController.get());
  put(ImplementerSlot::CityPillageController, CityPillageController.get());
  put(ImplementerSlot::CoreEmojiUnits, CoreEmojiUnits.get());
  put(ImplementerSlot::ActionsBarController, ActionsBar.get());
  put(ImplementerSlot::CityMenuController, CityMenu.get());

  // Init waits until the whole table is filled, so it may use other implementers. It runs once per
  // CorePlay, whereas UnInit runs at each quit.
  for (ICorePlayImplementer* implementer : slots_) {
    if (implementer) implementer->Init();
  }
}

CorePlay::~CorePlay() {
  // A match still playing is ended here while the members are alive. Exceptions are swallowed
  // because one leaving a destructor would terminate the program.
  if (Playing.Get()) {
    try {
      QuitGame();
    } catch (...) {
      // Going away: nothing left to report to.
    }
  }
}

const std::shared_ptr<CommonsEntity::Map::MapData>& CorePlay::MapData() const { return GameState->Map; }

const CommonsEntity::GameSettings::GameStateSettings& CorePlay::Settings() const { return *GameState->GameSettings; }

ICameraCinematic& CorePlay::Camera() const {
  // A camera given with the services takes precedence over the match's own queue.
  if (services_.Camera != nullptr) return *services_.Camera;
  return *CameraCinematic;
}

CommonsEntity::CoreGame::Player& CorePlay::UserPlayer() const { return *GameState->Players.At(PlayerId); }

int CorePlay::SubscriptionCount() const {
  int n = 0;
  for (const ICorePlayImplementer* implementer : slots_) n += implementer ? implementer->Subscribed() : 0;
  return n;
}

void CorePlay::RunNextFrame(std::function<void()> action) {
  // The action carries the serial of the match that queued it. Queued in match 3, it is dropped
  // after a quit, because quitSerial_ is then 3, and after a new start, because serial_ is then 4.
  // Before the first start both numbers are 0, so an action queued then is dropped as well unless
  // it is queued again later.
  services_.Main->RunNextTime([this, serial = serial_, action = std::move(action)] {
    if (serial == serial_ && quitSerial_ != serial) action();
  });
}

void CorePlay::StartOfflineGame(const std::shared_ptr<ServerGameState>& authoritative,
                                const CommonsEntity::CoreGame::PlayerId& player, const TransportMaker& makeTransport) {
  // The filter is on unless TestMode is set. The serialized copy gives the client objects of its
  // own, so its changes do not reach the authoritative state.
  auto client = Utils::Serializable::BinarySerialization::GetCopy(
      CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(*authoritative, player, !services_.TestMode));
  // The engine's copy keeps the tables' freed slots: a resumed match then makes its new units in
  // the slots the uninterrupted one does, and walks them in the same order.
  auto own = Utils::Serializable::BinarySerialization::GetCopyKeepingSlots(authoritative);
  StartGame(player, std::move(client), makeTransport(std::move(own)));
}

void CorePlay::StartTestGame(const CommonsEntity::CoreGame::PlayerId& player, std::shared_ptr<ServerGameState> authoritative,
                             const TransportMaker& makeTransport) {
  // The client's copy has to be taken before the call below, which moves `authoritative` into the
  // transport.
  auto client = Utils::Serializable::BinarySerialization::GetCopy(
      CoreGameLogic::CoreRules::CalculateFilterGameState::Calculate(*authoritative, player, !services_.TestMode));
  StartGame(player, std::move(client), makeTransport(std::move(authoritative)));
}

void CorePlay::StartGame(const CommonsEntity::CoreGame::PlayerId& player,
                         std::shared_ptr<CommonsEntity::CoreGame::GameState> state,
                         std::shared_ptr<ICorePlayController> controller) {
  // Tested before any member is changed, so a refused start leaves the running match as it was.
  if (Playing.Get()) {
    auto popup = std::make_shared<Core::ErrorPopupData>();
    popup->IsLocalError = true;
    popup->Title = "can't run game";
    popup->Stacktrace = "Previous game doesn't finish";
    services_.Views->Show(ViewType::Popup_ErrorPopupView, popup, ViewLayer::Toast, true);
    Common::Utils::ValidateCondition::Throw("Previous game doesn't finish");
  }
  GameState = std::move(state);
  PlayerId = player;
  CoreController = std::move(controller);
  // Raised before the implementers start, so next-frame actions they queue while starting already
  // belong to the new match.
  ++serial_;
  Loading.Set(false);
  // Emptied before the slots start, so that notices added by an OnStartGame are kept.
  Notifications.Clear();
  // The transport is attached before the slots start, as they can reach it through controller().
  CoreController->AttachTo(*this);
  // Counts slots passed, empty ones included. On a failure it is the index of the slot that threw,
  // or kImplementerSlots when the transport's own start threw.
  int started = 0;
  try {
    for (; started < kImplementerSlots; ++started) {
      if (slots_[static_cast<std::size_t>(started)]) slots_[static_cast<std::size_t>(started)]->OnStartGame();
    }
    // Comes last, so the implementers' listeners are in place before the transport begins.
    CoreController->OnStartGame();
  } catch (...) {
    // Nothing of a failed start may stay subscribed: the next start would double it.
    RollBack(started);
    // Marks the failed match as quit, so the next-frame actions it queued are dropped.
    quitSerial_ = serial_;
    throw;
  }
  // The flags are set before the event fires, so its listeners see a match that is playing and not
  // finished.
  Playing.Set(true);
  Finished.Set(false);
  GameEvents.Fire(GameEventType::StartGame);
}

void CorePlay::RollBack(int startedUpTo) {
  // The implementer that failed is rolled back too: it may have subscribed before failing.
  const int last = startedUpTo < kImplementerSlots ? startedUpTo : kImplementerSlots - 1;
  // The transport is told to quit only if its OnStartGame was reached. A failure in slot 5 gives
  // startedUpTo 5 and undoes slots 5 to 0; a failure in the transport gives 29, so the transport
  // quits first and then slots 28 to 0.
  if (startedUpTo >= kImplementerSlots) {
    try {
      CoreController->OnQuitGame();
    } catch (...) {
    }
  }
  // Walks backwards, unlike QuitGame, so the latest started goes first. Each call has its own try,
  // so one failing quit does not keep the rest subscribed.
  for (int i = last; i >= 0; --i) {
    if (!slots_[static_cast<std::size_t>(i)]) continue;
    try {
      slots_[static_cast<std::size_t>(i)]->OnQuitGame();
    } catch (...) {
      // The start's own failure is the one the caller gets.
    }
  }
  // Done last, to catch tasks scheduled by the OnQuitGame calls too.
  tasks_.CancelAll();
}

void CorePlay::QuitGame() {
  // Set first, so next-frame actions that are pending, or get queued during the quit itself, do
  // not run.
  quitSerial_ = serial_;
  if (services_.MapScene) services_.MapScene->ResetBlockingUserAction();
  // Turned off before the implementers quit, so they and the flag's listeners see the match as
  // over.
  Playing.Set(false);
  services_.Views->HidePopup();
  for (ICorePlayImplementer* implementer : slots_) {
    if (implementer) implementer->OnQuitGame();
  }
  // Null when no match was ever started. The transport quits after the implementers, which can
  // still reach it in their OnQuitGame.
  if (CoreController) CoreController->OnQuitGame();
  services_.Views->RemoveNotMainLayerViews();
  // A second pass, so that no implementer is uninitialised while another is still handling
  // OnQuitGame.
  for (ICorePlayImplementer* implementer : slots_) {
    if (implementer) implementer->UnInit();
  }
  // Only the match's own tasks: the application's other timers go on.
  tasks_.CancelAll();
}

}  // namespace Torvane::MatchClient
