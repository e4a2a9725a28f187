#pragma once
// The client's model of the one match that is running: its copy of the match state, the local
// player, the transport to the authoritative side, the observable flags and the event channels
// through which the match, the map scene, the HUD and the tutorial talk, and the implementers,
// each owning one aspect of a running match. Made once per process; StartGame ... QuitGame per
// match. Main thread only.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsList.h"
#include "match_client/CorePlayEnums.h"
#include "match_client/MatchServices.h"
#include "match_client/Subscriptions.h"
#include "model/enums/PhaseBattleEnum.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class ServerGameState;
class Player;
class Unit;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::Map {
class MapData;
}
namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
}

namespace Torvane::MatchClient {

class ICorePlayController;
class PhaseController;
class AnimationController;
class DayPartSwitcher;
class InitCorePlayLogic;
class FinishGameHandler;
class EndGamePopupsController;
class EndGameController;
class InspirationController;
class CoreUnitsToasts;
class UserInteraction;
class SelectionImplementer;
class SelectedUnitAvailableTiles;
class GAPPhaseController;
class RailsChains;
class GameStateActualizer;
class ActionHandler;
class PhaseTimeBonusActionHandler;
class PhaseEventManager;
class CameraCinematic;
class ActionPhaseManager;
class AudioController;
class CityPillageController;
class CoreEmojiUnits;
struct EmojiActionData;
struct CityMessageActionData;
class ActionsBarController;
class CityMenuController;

// One entry of the HUD's notification strip.
class CorePlayNotification {
 public:
  CorePlayNotification(CorePlayNotificationType type, std::function<void()> action)
      : Type(type), Action(std::move(action)) {}
  virtual ~CorePlayNotification() = default;
  CorePlayNotificationType Type;
  std::function<void()> Action;
  void DoAction() const {
    if (Action) Action();
  }
};

// A unit toast over a tile.
struct ToastGameActionData {
  CommonsEntity::CoreGame::Tile Tile;
  std::int32_t Value = 0;
  std::string ValuePostfix;
  std::string Msg;
  bool Percent = false;
  bool operator==(const ToastGameActionData&) const = default;
};

// One player's room status in a network match.
struct PlayerStatus {
  std::string PlayerId;
  std::int32_t PlayerIndex = 0;
  bool IsOnline = false;
  bool IsEndRound = false;
  bool IsBot = false;
  std::string PlayerName;
  bool IsDefeat = false;
  bool operator==(const PlayerStatus&) const = default;
};

// A camera move by a shift.
struct CameraShift {
  float X = 0, Y = 0;
};

class ICorePlayImplementer {
 public:
  virtual ~ICorePlayImplementer() = default;
  virtual void Init() {}
  virtual void UnInit() {}
  virtual void OnQuitGame() {}
  virtual void OnStartGame() {}
  // Listeners this implementer holds on channels, holders and lists (0 outside a match).
  virtual int Subscribed() const { return 0; }
};

class CorePlayImplementer : public ICorePlayImplementer {
 public:
  explicit CorePlayImplementer(class CorePlay& corePlay) : corePlay(corePlay) {}

 protected:
  ICorePlayController& controller() const;
  class CorePlay& corePlay;
};

// An implementer that listens for the length of a match: what it adds to subs_ in OnStartGame
// is removed at quit (an override of OnQuitGame calls this one or clears subs_ itself).
class ListeningImplementer : public CorePlayImplementer {
 public:
  using CorePlayImplementer::CorePlayImplementer;
  void OnQuitGame() override { subs_.Clear(); }
  int Subscribed() const override { return subs_.Count(); }

 protected:
  Subscriptions subs_;
};

// The 29 aspects of a running match in their fixed registration order: every OnStartGame,
// OnQuitGame and UnInit call goes through them in this order, so listeners of one channel are
// called in this order too.
enum class ImplementerSlot : std::int32_t {
  GameStateActualizer = 0,
  PhaseController,
  UserInteraction,
  ActionHandler,
  PhaseTimeBonusActionHandler,
  DayPartSwitcher,
  CameraCinematic,
  SelectionImplementer,
  SelectedUnitAvailableTiles,
  InitCorePlayLogic,
  ActionPhaseManager,
  CoreUnitsToasts,
  AudioController,
  GAPPhaseController,
  TipsController,
  FinishGameHandler,
  EndGamePopupsController,
  CoreEmojiUnits,
  EndGameController,
  InspirationController,
  CityPillageController,
  ScenarioController,
  TriggerController,
  UiComponentsVisibleController,
  RailsChains,
  AnimationController,
  PhaseEventManager,
  ActionsBarController,
  CityMenuController,
};
inline constexpr int kImplementerSlots = 29;
std::string_view ImplementerSlotName(ImplementerSlot slot);

// The delayed actions of one match. Every task a match schedules goes through here, so a quit
// cancels exactly the match's own tasks and leaves the rest of the application's alone.
class MatchTasks {
 public:
  explicit MatchTasks(IScheduler& scheduler) : scheduler_(scheduler) {}
  IScheduler::Handle ScheduleAfterSec(std::function<void()> action, float delaySeconds);
  void Cancel(const IScheduler::Handle& task);
  // Cancels every task of the match still scheduled and forgets them all.
  void CancelAll();
  // Tasks of the match still scheduled.
  int Pending() const;

 private:
  IScheduler& scheduler_;
  std::vector<IScheduler::Handle> tasks_;
};

class CorePlay {
 public:
  template <class... A>
  using Events = Common::DataKeepers::Events<A...>;
  using ServerGameState = CommonsEntity::CoreGame::ServerGameState;
  using PhaseBattleEnum = CommonsEntity::CoreGame::PhaseBattleEnum;
  // Makes the transport of an offline match on its own copy of the authoritative state.
  using TransportMaker =
      std::function<std::shared_ptr<ICorePlayController>(std::shared_ptr<ServerGameState> authoritative)>;

  // Creates the holders, channels and implementers and registers and initialises the
  // implementers (the process-start hook).
  explicit CorePlay(MatchServices services);
  ~CorePlay();
  CorePlay(const CorePlay&) = delete;
  CorePlay& operator=(const CorePlay&) = delete;

  std::shared_ptr<CommonsEntity::CoreGame::GameState> GameState;
  CommonsEntity::CoreGame::PlayerId PlayerId;

  Events<ActionUserBlockReason> ActionBlockReasonEvent;
  Common::DataKeepers::Holder<CorePlayState> State{CorePlayState::Initialize};
  // The client has finished presenting (or has nothing to present for) a server phase.
  Events<PhaseBattleEnum> FinishedDrawUIState;
  Events<RailsUserActions, std::any> RailsUserActionsEvent;
  Common::DataKeepers::Holder<MatchClient::DayPart> DayPart{MatchClient::DayPart::Day};
  Events<MapEventType, std::any> MapEvents;
  Events<UnitsEventType, std::shared_ptr<CommonsEntity::CoreGame::Unit>> UnitEvents;
  Events<ActionPhaseEventType> ActionPhaseEvent;
  Events<CameraShift> ScrollMapEvent;
  Events<ToastGameActionData> ToastGameActionDataEvent;
  // Replaced whole on each room update of a network match; emptied by an offline transport's start.
  Common::DataKeepers::ObsList<PlayerStatus> PlayerStatuses;
  Common::DataKeepers::IntHolder TurnNumber;
  Events<GameEventType> GameEvents;
  Events<GameTurnEventType> GameTurnEvents;
  Events<CustomEvent, std::any> CustomEvents;
  Common::DataKeepers::BoolHolder Playing;
  Common::DataKeepers::BoolHolder Loading;
  Common::DataKeepers::BoolHolder Finished;
  std::shared_ptr<ICorePlayController> CoreController;
  Common::DataKeepers::ObsList<std::shared_ptr<CorePlayNotification>> Notifications;
  // Emoji bubbles over units and message bubbles over cities, for the HUD to show.
  Events<std::shared_ptr<EmojiActionData>> EmojiActionDataEvent;
  Events<std::shared_ptr<CityMessageActionData>> CityActionDataEvent;
  // The meta-game events of the match's end, as they go to the meta game.
  Events<MetaGameEventType> MetaGameEvents;

  // The implementers built so far; the other slots of the registration order are empty.
  std::unique_ptr<class PhaseController> PhaseController;
  std::unique_ptr<class DayPartSwitcher> DayPartSwitcher;
  std::unique_ptr<InitCorePlayLogic> InitLogic;
  std::unique_ptr<class CoreUnitsToasts> CoreUnitsToasts;
  std::unique_ptr<class FinishGameHandler> FinishGameHandler;
  std::unique_ptr<class EndGamePopupsController> EndGamePopupsController;
  std::unique_ptr<class EndGameController> EndGameController;
  std::unique_ptr<class InspirationController> InspirationController;
  std::unique_ptr<class AnimationController> AnimationController;
  // The player's actions, the selection, what the selected unit can reach, the gap phase's
  // targeting and the rails bar's chains.
  std::unique_ptr<UserInteraction> Interaction;
  std::unique_ptr<SelectionImplementer> Selection;
  std::unique_ptr<SelectedUnitAvailableTiles> AvailableTiles;
  std::unique_ptr<class GAPPhaseController> GAPPhaseController;
  std::unique_ptr<class RailsChains> RailsChains;
  // The round results: their store, the dispatcher that applies them, the state actualizer and
  // the speed bonus of ending the planning early.
  std::unique_ptr<class GameStateActualizer> Actualizer;
  std::unique_ptr<class PhaseEventManager> PhaseEvents;
  std::unique_ptr<class ActionHandler> ActionHandler;
  std::unique_ptr<class PhaseTimeBonusActionHandler> PhaseTimeBonus;
  // The camera's queue of scripted moves, the playback of the action phases, the sounds, the
  // raid's pillage notices and the emoji requests.
  std::unique_ptr<class CameraCinematic> CameraCinematic;
  std::unique_ptr<class ActionPhaseManager> ActionPhaseManager;
  std::unique_ptr<class AudioController> AudioController;
  std::unique_ptr<class CityPillageController> CityPillageController;
  std::unique_ptr<class CoreEmojiUnits> CoreEmojiUnits;

  // The camera flights the match asks for: the services' camera when one is given, else the
  // match's own queue (which arrives at once while no map scene plays it).
  ICameraCinematic& Camera() const;
  // What the HUD's actions bar and city menu offer for the selection.
  std::unique_ptr<class ActionsBarController> ActionsBar;
  std::unique_ptr<class CityMenuController> CityMenu;

  // The implementers of the registration order; null where the slot's aspect is not built.
  const std::array<ICorePlayImplementer*, kImplementerSlots>& Implementers() const { return slots_; }

  // A single-player match: the client state is a copy of what the local player may see of
  // `authoritative` (the whole map with the settings' TestMode on), and the transport runs on
  // its own copy of `authoritative`, which keeps the tables' freed slots.
  void StartOfflineGame(const std::shared_ptr<ServerGameState>& authoritative, const CommonsEntity::CoreGame::PlayerId& player, const TransportMaker& makeTransport);
  // As StartOfflineGame, but the transport runs on `authoritative` itself.
  void StartTestGame(const CommonsEntity::CoreGame::PlayerId& player, std::shared_ptr<ServerGameState> authoritative,
                     const TransportMaker& makeTransport);
  // The common start: a match already playing shows the "can't run game" popup and fails. An
  // implementer that fails its start rolls the started ones back (and itself), and the failure
  // goes on to the caller with Playing false.
  void StartGame(const CommonsEntity::CoreGame::PlayerId& player, std::shared_ptr<CommonsEntity::CoreGame::GameState> state,
                 std::shared_ptr<ICorePlayController> controller);
  void QuitGame();

  const std::shared_ptr<CommonsEntity::Map::MapData>& MapData() const;
  const CommonsEntity::GameSettings::GameStateSettings& Settings() const;
  // The local player's record; std::out_of_range when the state lacks it.
  CommonsEntity::CoreGame::Player& UserPlayer() const;

  // Listeners the implementers hold (0 outside a match).
  int SubscriptionCount() const;

  const MatchServices& Services() const { return services_; }
  MatchTasks& Tasks() { return tasks_; }
  // Runs `action` on the next frame unless the match has been quit (or another started) by
  // then.
  void RunNextFrame(std::function<void()> action);
  // Counts one match: 0 before the first start.
  std::uint64_t MatchSerial() const { return serial_; }

 private:
  void RollBack(int startedUpTo);

  MatchServices services_;
  MatchTasks tasks_;
  std::array<ICorePlayImplementer*, kImplementerSlots> slots_{};
  std::uint64_t serial_ = 0;
  std::uint64_t quitSerial_ = 0;
};

}  // namespace Torvane::MatchClient
