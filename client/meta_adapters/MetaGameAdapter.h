#pragma once
// The meta game's side of finished battles. It keeps the rewards that battles brought until the
// result screens have shown them, by battle: the PvP reward and rating change the room server
// pushes after a match (and the single-player reward the meta server answers with), and the
// raid result the raid flow stores. It carries the meta-game event channel on which matches and
// purchases announce wins, defeats, unlocks and quest progress (it fires none itself), and it
// re-reads the whole profile from the meta server on request (UpdatePlayerMeta).
//
// Nothing here is stored: a process restart forgets the rewards not yet shown. Main thread only
// (room-service events and meta-server answers are delivered there).
#include <any>
#include <memory>

#include "app/GameAdapter.h"
#include "data_keepers/Events.h"
#include "data_keepers/Guid.h"
#include "data_keepers/ObsDictionary.h"
#include "meta_adapters/MetaGameEvents.h"
#include "meta_wire/LobbyRecords.h"
#include "model/meta_types/AppliedMetaReward.h"
#include "model/meta_types/PlayerLand.h"
#include "room_wire/RoomRecords.h"

namespace Torvane::Api {
class MetaServerApi;
}
namespace Torvane::Core {
class TaskApi;
}
namespace Torvane::Core::View {
class Toasts;
}
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}
namespace Torvane::RoomClient {
class TorvaneProtocolApi;
}

namespace Torvane::Core::Adapters {

class Profile;

class MetaGameAdapter final : public GameAdapter {
 public:
  using AppliedMetaReward = CommonsEntity::MetaGame::Rewards::AppliedMetaReward;
  using RankResult = CommonsEntity::MetaGame::RankResult;
  using RaidResult = CommonsEntity::Lands::ResultAttackRaidRewards;
  using RewardPush = CommonsEntity::NetworkCommunication::RoomEntities::OnApplyMetaRewardPerBattleResponse;

  // What one battle brought: the reward applied and, after a PvP match, the rating change.
  struct PvpReward {
    std::shared_ptr<CommonsEntity::MetaGame::Rewards::AppliedMetaReward> AppliedMetaReward;
    std::shared_ptr<CommonsEntity::MetaGame::RankResult> RankResult;
  };

  MetaGameAdapter() = default;
  ~MetaGameAdapter() override;

  // Set by the wiring (none of them is an adapter); `profile` and `taskApi` are injected.
  Api::MetaServerApi* metaServerApi = nullptr;
  Profile* profile = nullptr;
  TaskApi* taskApi = nullptr;
  View::Toasts* toast = nullptr;
  Common::Quarn::Api::L10n::LocaleApi* localeApi = nullptr;
  RoomClient::TorvaneProtocolApi* torvaneProtocolApi = nullptr;

  Common::DataKeepers::ObsDictionary<Common::Guid, PvpReward> BattleReward;
  Common::DataKeepers::Events<MetaGameEventType, std::any> MetaGameEvents;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&MetaGameAdapter::profile);
    v.Field(&MetaGameAdapter::taskApi);
  }

  // Listens to the room service's per-battle rewards (when a room-service client is set).
  void Start() override;

  // Keeps the push's reward and rating change unless the battle has one already (the first
  // stays), then takes the push's profile when it carries one (every push's).
  void UpdateBattleRewards(const std::shared_ptr<RewardPush>& response);
  // The same for a reward the meta server answered with (a single-player match's end).
  void UpdateBattleRewards(const Common::Guid& battle, const std::shared_ptr<AppliedMetaReward>& reward,
                           const std::shared_ptr<RankResult>& rank);
  bool IsAppliedMetaRewardPresent(const Common::Guid& battle) const { return BattleReward.ContainsKey(battle); }
  // The stored values; std::out_of_range for a battle without a reward.
  const std::shared_ptr<AppliedMetaReward>& GetAppliedMetaReward(const Common::Guid& battle) const;
  const std::shared_ptr<RankResult>& GetRankResult(const Common::Guid& battle) const;
  void RemoveBattleReward(const Common::Guid& battle);

  // Keeps the raid's result unless the battle has one already (a later one is ignored).
  void UpdateRaidRewards(const Common::Guid& battle, const std::shared_ptr<RaidResult>& result);
  bool IsResultAttackRaidRewardPresent(const Common::Guid& battle) const { return raidRewards.ContainsKey(battle); }
  // Null for a battle without a raid result.
  std::shared_ptr<RaidResult> GetResultAttackRaidReward(const Common::Guid& battle) const;
  void RemoveRaidRewards(const Common::Guid& battle);

  // Asks the meta server for the whole profile, without the blocking overlay and without a
  // retry: the answer's profile goes to Profile::Sync; a failure is logged (the error and the
  // number of tasks waiting in the scheduler) and toasted once, and changes nothing.
  void UpdatePlayerMeta();

  bool IsPersistent() const override { return false; }

 private:
  Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<RaidResult>> raidRewards;
  Common::DataKeepers::ListenerKey pushListener_;
  bool listening_ = false;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(MetaGameAdapter, 18);
}  // namespace Torvane::Core::Adapters
