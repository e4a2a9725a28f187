#pragma once
// The client-side object of one game quest: it counts the events of its kind into its quest
// record (the very record the quests adapter keeps and saves), has the adapter report the new
// progress to the meta server, and claims the reward there. The server decides what a quest is
// worth and whether it was claimed; the object only counts.
//
// Match kinds (below CoreGameQuest) count the match model's map, unit and coin changes from the
// start of a match until the player leaves it; meta kinds count the meta game's events whether or
// not a match runs. A quest reaches its services through its adapter (QuestsAdapter), which the
// adapter sets with the record. Main thread only.
#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "match_client/CorePlayEnums.h"
#include "match_client/Subscriptions.h"
#include "meta_adapters/MetaGameEvents.h"
#include "model/meta_types/GameQuests.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/state/end_game/PlayerEndGame.h"

namespace Torvane::CommonsEntity::NetworkCommunication::ServerClientDataEntities {
class CompleteGameQuestResponse;
}
namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Core::Adapters {
class QuestsAdapter;
}

namespace Torvane::Core::QuestsEntity {

using GameQuestParameters = CommonsEntity::GameQuests::GameQuestParameters;
using CompleteGameQuestResponse = CommonsEntity::NetworkCommunication::ServerClientDataEntities::CompleteGameQuestResponse;

class BaseGameQuest : public std::enable_shared_from_this<BaseGameQuest> {
 public:
  BaseGameQuest() = default;
  BaseGameQuest(const BaseGameQuest&) = delete;
  BaseGameQuest& operator=(const BaseGameQuest&) = delete;
  virtual ~BaseGameQuest();

  // The quest record, set by the adapter right after construction, with the adapter.
  std::shared_ptr<GameQuestParameters> Params;
  Adapters::QuestsAdapter* Adapter = nullptr;

  // Start and stop listening to what the kind counts.
  virtual void OnInit() {}
  virtual void OnUnload() {}
  // The record as text for the developer screen; every kind overrides it (std::logic_error
  // "Must override method" here).
  virtual std::string GetDebugDescription() const;

  bool IsQuestProgressMax() const { return Params->Value >= Params->TargetValue; }
  // The reward was claimed.
  bool IsQuestCompleted() const { return Params->IsCompleted; }
  std::int32_t GetQuestProgress() const { return Params->Value; }
  std::int32_t GetProgressTargetValue() const { return Params->TargetValue; }

  // Adds to the progress, held at the target (QuestProgressMax fires on every step that ends at
  // the target), marks the adapter dirty and has it report the progress.
  void ProgressQuest(std::int32_t amount);
  // Progress 0, marked and reported as above; no event.
  void ResetProgressQuest();

  // The quests screen's claim: sent only for a quest at its target whose reward is unclaimed.
  void OnQuestRewardRequest();
  // Sends the claim behind the blocking overlay (which retries on failure).
  void RequestServerReward();
  // Ok: the reward, the server's profile, QuestRewardClaimed and the server's quest list, in that
  // order. Any other result: one toast and no change.
  void OnRequestRewardResponse(const std::shared_ptr<CompleteGameQuestResponse>& response);

  // Developer operations.
  void CheatAddProgress() { ProgressQuest(1); }
  void OnQuestCheatComplete();

  // Drops the listeners without taking them back, when their sources may have gone already.
  virtual void Forget() { listening_.Forget(); }

 protected:
  // The lines every kind's debug text starts with, up to and including the separator line.
  std::string CommonDebugLines(bool separatorNewLine = true) const;
  // The user's tribe condition of a quest: any tribe, or the tribe of the user's player in the
  // current match (no match, or no such player: no count).
  bool TribeMatches() const;
  // The progress toast (none for an empty text) and one step of progress.
  void CountOne(const char* toast);
  void LogMissingPayload(const char* line) const;
  MatchClient::CorePlay* Play() const;
  // A listener that runs `body` only while this quest lives: the sources it listens to may
  // outlive it (the adapter forgets its quests' listeners at its end instead of taking them back).
  template <class F>
  auto WhileAlive(F body) {
    return [weak = weak_from_this(), body = std::move(body)](auto&&... args) {
      if (auto self = weak.lock()) body(std::forward<decltype(args)>(args)...);
    };
  }

  // What the quest listens to from OnInit to OnUnload.
  MatchClient::Subscriptions listening_;
};

// The outcome of a claim as the reward rules take it.
struct EndQuestResult {
  CommonsEntity::GameQuests::ResultEndGameTaskEnum Result = CommonsEntity::GameQuests::ResultEndGameTaskEnum::None;
  std::shared_ptr<CommonsEntity::MetaGame::MetaReward> Reward;
  std::shared_ptr<BaseGameQuest> Quest;
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> NewPlayerMeta;
};

// A quest of the match: counts only while the match model's Playing is on (from the next start
// of a match after OnInit until the player leaves it).
class CoreGameQuest : public BaseGameQuest {
 public:
  void OnInit() override;
  void OnUnload() override;
  // Playing turned on: subscribe the kind's handler; off: unsubscribe it.
  virtual void OnPlayingChange(bool playing, bool previous);
  void Forget() override {
    match_.Forget();
    BaseGameQuest::Forget();
  }

 protected:
  // Adds the kind's listeners of the running match to `match`.
  virtual void ListenToMatch(MatchClient::Subscriptions& match, MatchClient::CorePlay& play) = 0;
  MatchClient::Subscriptions match_;
};

namespace Items {

using Payload = std::any;

// A match kind counting one kind of map or unit event: the test of every event-driven kind
// (the event, not claimed, a payload, the tribe) and then the kind's own conditions.
class MatchEventGameQuest : public CoreGameQuest {
 protected:
  void ListenToMatch(MatchClient::Subscriptions& match, MatchClient::CorePlay& play) override;
  // The map event counted, or the unit event when IsUnitEvent.
  virtual MatchClient::MapEventType MapEvent() const { return MatchClient::MapEventType::Init; }
  virtual MatchClient::UnitsEventType UnitEvent() const { return MatchClient::UnitsEventType::SyncUnit; }
  virtual bool IsUnitEvent() const { return false; }
  // False for a missing payload (a null pointer or a value of another type).
  virtual bool HasPayload(const Payload& payload) const = 0;
  virtual bool Counts(const Payload& payload, MatchClient::CorePlay& play) const = 0;
  virtual const char* ToastText() const = 0;
  virtual const char* MissingPayloadLine() const = 0;
  void OnEvent(const Payload& payload, MatchClient::CorePlay& play);
};

class CaptureCityGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::PlayerCaptureCity; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Capture city progress +1"; }
  const char* MissingPayloadLine() const override { return "No captured city for quest sended"; }
};

class CreateBuildingGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::CreateBuilding; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Create building progress +1"; }
  const char* MissingPayloadLine() const override { return "No created building for quest sended"; }
};

class CreateUnitGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  bool IsUnitEvent() const override { return true; }
  MatchClient::UnitsEventType UnitEvent() const override { return MatchClient::UnitsEventType::CreateUnit; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Create unit progress +1"; }
  const char* MissingPayloadLine() const override { return "No created unit for quest"; }
};

class DestroyBuildingGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::DestroyBuilding; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Destroy building progress +1"; }
  const char* MissingPayloadLine() const override { return "No destroyed building for quest sended"; }
};

class KillUnitGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  bool IsUnitEvent() const override { return true; }
  MatchClient::UnitsEventType UnitEvent() const override { return MatchClient::UnitsEventType::DestroyUnit; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Kill unit progress +1"; }
  const char* MissingPayloadLine() const override { return "No created unit for quest"; }
};

class LevelUpCityGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::ChangedCityLevel; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "\u0421ity levelup progress +1"; }
  const char* MissingPayloadLine() const override { return "No leveluped city for quest sended"; }
};

class ResourceGatheringGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::ResourceGathering; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Resourse gathering progress +1"; }
  const char* MissingPayloadLine() const override { return "No obj for quest sended"; }
};

class TerraformGameQuest final : public MatchEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  MatchClient::MapEventType MapEvent() const override { return MatchClient::MapEventType::TerraformTile; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload, MatchClient::CorePlay& play) const override;
  const char* ToastText() const override { return "Terraform progress +1"; }
  const char* MissingPayloadLine() const override { return "No obj for quest sended"; }
};

// Counts the coins the user spends in a match of the quest's game type: a fall of the user's
// coins to a value of at least 1 counts the difference.
class SpendCoinsGameQuest final : public CoreGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  void ListenToMatch(MatchClient::Subscriptions& match, MatchClient::CorePlay& play) override;
};

// A meta kind: listens to the meta game's events from OnInit to OnUnload, with the same test as
// the match kinds.
class MetaEventGameQuest : public BaseGameQuest {
 public:
  void OnInit() override;
  void OnUnload() override;

 protected:
  virtual Adapters::MetaGameEventType Event() const = 0;
  virtual bool HasPayload(const Payload& payload) const = 0;
  virtual bool Counts(const Payload& payload) const = 0;
  virtual const char* ToastText() const = 0;
  virtual const char* MissingPayloadLine() const = 0;
  void OnEvent(Adapters::MetaGameEventType type, const Payload& payload);
};

class UnlockGameQuest final : public MetaEventGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  Adapters::MetaGameEventType Event() const override { return Adapters::MetaGameEventType::Unlock; }
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload) const override;
  const char* ToastText() const override { return "Unlocking progress +1"; }
  const char* MissingPayloadLine() const override { return "No unlocked item for quest sended"; }
};

// The four match-result kinds: the user's own end-of-match line (the payload), its status, and
// the match's opponents and difficulty as the quest asks.
class MatchResultGameQuest : public MetaEventGameQuest {
 protected:
  bool HasPayload(const Payload& payload) const override;
  bool Counts(const Payload& payload) const override;
  virtual bool WinOnly() const = 0;
  // 0: any number of opponents.
  virtual std::int32_t TargetCountOpponents() const = 0;
  // None: any difficulty; multiplayer kinds ask none.
  virtual CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum TargetDifficulty() const;
};

class WinSingleplayerGameGameQuest final : public MatchResultGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  Adapters::MetaGameEventType Event() const override { return Adapters::MetaGameEventType::WinSingleGame; }
  bool WinOnly() const override { return true; }
  std::int32_t TargetCountOpponents() const override { return Params->WinSingleplayerGameTargetCountOpponents; }
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum TargetDifficulty() const override {
    return Params->WinSingleplayerGameTargetDifficulty;
  }
  const char* ToastText() const override { return "Win SP game progress +1"; }
  const char* MissingPayloadLine() const override { return "No SP wingame endgame result for quest sended"; }
};

class SurviveSingleplayerGameGameQuest final : public MatchResultGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  Adapters::MetaGameEventType Event() const override { return Adapters::MetaGameEventType::SurviveSingleGame; }
  bool WinOnly() const override { return false; }
  std::int32_t TargetCountOpponents() const override { return Params->SurviveSingleplayerGameTargetCountOpponents; }
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum TargetDifficulty() const override {
    return Params->SurviveSingleplayerGameTargetDifficulty;
  }
  const char* ToastText() const override { return "Survive SP game progress +1"; }
  const char* MissingPayloadLine() const override { return "No survive SP endgame result for quest sended"; }
};

class WinMultiplayerGameGameQuest final : public MatchResultGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  Adapters::MetaGameEventType Event() const override { return Adapters::MetaGameEventType::WinMultiplayerGame; }
  bool WinOnly() const override { return true; }
  std::int32_t TargetCountOpponents() const override { return Params->WinMultiplayerGameTargetCountOpponents; }
  const char* ToastText() const override { return "Battle Quest progress +1"; }
  const char* MissingPayloadLine() const override { return "No MP wingame endgame result for quest sended"; }
};

class SurviveMultiplayerGameGameQuest final : public MatchResultGameQuest {
 public:
  std::string GetDebugDescription() const override;

 protected:
  Adapters::MetaGameEventType Event() const override { return Adapters::MetaGameEventType::SurviveMultiplayerGame; }
  bool WinOnly() const override { return false; }
  std::int32_t TargetCountOpponents() const override { return Params->SurviveMultiplayerGameTargetCountOpponents; }
  const char* ToastText() const override { return "Survive MP game progress +1"; }
  const char* MissingPayloadLine() const override { return "No MP survive endgame result for quest sended"; }
};

// Follows the number of days in a row the player has logged in: the progress is that number
// (held at the target); a broken run starts it again.
class LoginDaysRunningGameGameQuest final : public BaseGameQuest {
 public:
  void OnInit() override;
  void OnUnload() override;
  std::string GetDebugDescription() const override { return CommonDebugLines(); }

 private:
  void OnDaysInRow(std::int32_t days);
};

// Counts once the first journey battle's tutorial is among the profile's completed tutorials.
class EndTutorialBattleGameGameQuest final : public BaseGameQuest {
 public:
  void OnInit() override;
  void OnUnload() override;
  std::string GetDebugDescription() const override { return CommonDebugLines(); }

 private:
  void OnTutorialsChange();
};

}  // namespace Items

// The object of a quest record's kind (std::out_of_range for a kind outside the sixteen).
std::shared_ptr<BaseGameQuest> MakeGameQuest(CommonsEntity::GameQuests::TypeGameQuestEnum type);

}  // namespace Torvane::Core::QuestsEntity
