#pragma once
// The player's raid lands and every land and raid call to the meta server. The server owns the
// lands: each answer's copy rebuilds the list of land models here (the lands screen's list,
// the only stored state, kept in the lands file), ordered empty lands first, then lands in use,
// then attacked ones. The adapter saves a finished match as a base, unlocks, restores, removes
// and collects lands, finds lands to raid (by rank, by player, or the revenge on a raider of an
// own land), starts a raid with the raid deck's army and reports its result; the server settles
// every reward and the raid's result, and the raid is fought on the server's copy of the land.
//
// The overlay calls (save, unlock, restore, remove, start, finish) wait behind the blocking
// overlay and call back only on an answer; the direct ones (the lands' sync, the searches,
// collecting) call back false on a failure (collecting: not at all). Without the meta server
// (offline) every call is refused with the "TXT_FAILED" toast, and the direct ones call back
// false. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/GameAdapter.h"
#include "data_keepers/Events.h"
#include "data_keepers/Holder.h"
#include "data_keepers/ObsList.h"
#include "meta_client/MetaServerApi.h"
#include "meta_files/LandsFile.h"
#include "model/state/Tile.h"
#include "model/state/game/GameState.h"

namespace Torvane::Api {
class SynchronizedTime;
}
namespace Torvane::Core::View {
class Toasts;
class IViews;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Adapters {

class Profile;
class PresetsHolder;
class RaidGameAdapter;

enum class LandEventType : std::int32_t { None = 0, New = 1, Replace = 2, Collect = 3 };

class LandGameAdapter final : public GameAdapter {
 public:
  using LandModel = CommonsEntity::Lands::LandModel;
  using LandModelPtr = std::shared_ptr<LandModel>;
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
  using PlayerLands = CommonsEntity::MetaGame::PlayerLands;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Tile = CommonsEntity::CoreGame::Tile;
  using LandAction = Api::Wire::RaidLandActionResultEnum;
  using FindResult = CommonsEntity::Lands::FindRaidLandsForAttackResult;
  using Army = CommonsEntity::Lands::Army::AttackRaidArmyData;
  using AttackReply = Api::Wire::AttackRaidLandResponse;
  using AttackResult = Api::Wire::StartAttackRaidLandResultEnum;
  using RaidReport = CommonsEntity::Lands::ResultAttackRaidLandData;
  using RaidResult = Api::Wire::ResultAttackRaidLandResultEnum;
  using RaidRewards = CommonsEntity::Lands::ResultAttackRaidRewards;
  using AppliedReward = Api::Wire::AppliedMetaReward;
  using PlayerMeta = CommonsEntity::MetaGame::PlayerMeta;
  using MetaReward = CommonsEntity::MetaGame::MetaReward;

  using LandsCallback = std::function<void(bool, const std::shared_ptr<PlayerLands>&)>;
  using ModelsCallback = std::function<void(bool, const Common::DataKeepers::ObsList<LandModelPtr>*)>;
  using ActionCallback = std::function<void(LandAction, const std::shared_ptr<PlayerLands>&)>;
  using RestoreCallback = std::function<void(LandAction, const std::shared_ptr<PlayerLands>&, std::int32_t)>;
  using CollectCallback = std::function<void(LandAction, const std::shared_ptr<PlayerLands>&, const std::shared_ptr<MetaReward>&)>;
  using FindCallback = std::function<void(bool, const std::shared_ptr<FindResult>&)>;
  using AttackCallback = std::function<void(AttackResult, const std::shared_ptr<AttackReply>&, const Common::Guid&)>;
  using EndCallback = std::function<void(bool, RaidResult, const std::shared_ptr<RaidRewards>&,
                                         const std::shared_ptr<AppliedReward>&, const std::shared_ptr<PlayerMeta>&)>;

  // Injected.
  RaidGameAdapter* raidGameAdapter = nullptr;
  PresetsHolder* presets = nullptr;
  Profile* profile = nullptr;
  template <class V>
  static void InjectFields(V& v) {
    v.Field(&LandGameAdapter::raidGameAdapter);
    v.Field(&LandGameAdapter::presets);
    v.Field(&LandGameAdapter::profile);
  }
  // Set by whoever connects the client to the meta server (null: offline, the device's clock).
  Api::MetaServerApi* metaServerApi = nullptr;
  Api::SynchronizedTime* synchronizedTime = nullptr;
  // Null: the toast queue and the navigation that live.
  View::Toasts* toasts = nullptr;
  View::IViews* views = nullptr;

  // The lands as land models; the stored state.
  Common::DataKeepers::ObsList<LandModelPtr> LandsList;
  // A finished match waiting to be saved as a base (memory only).
  Common::DataKeepers::Holder<std::shared_ptr<GameState>> CachedGameState;
  // The own, attacked land a revenge raid starts from.
  Common::DataKeepers::Holder<LandModelPtr> CurrentRaidLand;
  Common::DataKeepers::Events<Position> UpdateLandByPositionEvent;
  // The views fire a server copy of the lands; the list is rebuilt from it.
  Common::DataKeepers::Events<std::shared_ptr<PlayerLands>> UpdateLandsEvent;
  // Channels between the lands views; the adapter only holds them.
  Common::DataKeepers::Events<LandEventType, LandModelPtr> ChangeLandEvent;
  Common::DataKeepers::Events<Tile> SelectedLandEvent;

  bool IsPersistent() const override { return true; }
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;
  void Load() override;

  // ---- The meta server's calls ----
  void GetLandData(LandsCallback callback);
  // The lands' sync into the list; called back with the list when the server sent lands.
  void GetLandModelData(ModelsCallback callback);
  // Ok: the lands are synced, then UpdateLandByPositionEvent, the callback (true) and the cached
  // match cleared, in that order. A refusal, or a failed sync after the save, calls back false
  // and keeps the cached match.
  void SaveBaseState(const GameState& state, Position position, std::function<void(bool)> callback);
  void UnlockLand(Position position, ActionCallback callback);
  void RestoreLand(Position position, RestoreCallback callback);
  void RemoveLand(Position position, ActionCallback callback);
  void CollectProfit(Position position, CollectCallback callback);
  void FindGame(CommonsEntity::RankSystem::RankIdEnum rank, FindCallback callback);
  void FindGame(const PlayerId& player, FindCallback callback);
  // The revenge search: the lands of the player who raided the own land at `ownLand`.
  void FindGame(Position ownLand, const PlayerId& player, FindCallback callback);
  // Ok: the raid deck is emptied. Whatever the result, the raid-unit pool takes the server's
  // (a reply without one shows "result raidUnits == null"); then the callback.
  void AttackLand(const PlayerId& owner, Position position, std::shared_ptr<Army> army, AttackCallback callback);
  void EndGame(std::shared_ptr<RaidReport> report, EndCallback callback);

  // ---- Local ----
  // None changes nothing; else the list is rebuilt from the lands, sorted and stored.
  void SaveLands(const std::shared_ptr<PlayerLands>& lands);
  void SortLands();
  void UpdateAllLandsAndUpdateByPosition(Position position, const std::shared_ptr<PlayerLands>& lands);
  void SaveCacheState(std::shared_ptr<GameState> state) { CachedGameState.Set(std::move(state)); }
  LandModelPtr GetLandDataByPosition(Position position) const;
  // The lowest empty position; None when no land is empty.
  Position GetEmptyLandPosition() const;
  bool IsExistNotBlockLandPosition() const;
  // Before the first empty land (or last), then UpdateLandByPositionEvent; not re-sorted.
  void InsertItem(LandModelPtr model);
  // The land a new base replaces when no land is empty: the lowest rank among the lands in use,
  // then the smallest hourly earnings among the lands of that rank; ties keep the earlier.
  LandModelPtr GetMinStatsLand() const;
  bool IsAvailableCollectRes(const Tile& tile) const;
  // Developer tool: a local land in use at the empty position, sent nowhere.
  void AddDebugLands(const GameState& state);

 private:
  // Offline: the failure toast; answers whether the call may go.
  bool Online() const;
  void ShowFailed() const;
  void ShowToast(const std::string& text) const;
  Common::DateTime Now() const;
  const CommonsEntity::GameSettings::Land::LandsGameSettings* LandSettings() const;
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(LandGameAdapter, 12);
}  // namespace Torvane::Core::Adapters
