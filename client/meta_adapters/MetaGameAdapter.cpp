/*
 * Stores what finished battles brought and passes the server's profile on to Profile::Sync. PvP
 * rewards arrive through the room service's listener, or straight through the second
 * UpdateBattleRewards, and raid results go into a separate dictionary. Both are keyed by the
 * battle's Guid and keep the first entry, so a battle's result can be replaced only after it has
 * been removed. UpdatePlayerMeta is independent of both stores: its answer goes to the profile
 * alone.
 */
#include "meta_adapters/MetaGameAdapter.h"

#include <stdexcept>
#include <string>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "app/TaskApi.h"
#include "data_keepers/serialize/JsonSerialization.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "room_client/RoomApis.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

namespace {

// The failure as one JSON object: its status, text and additional text.
std::string ErrorJson(const Api::ServerError& error) {
  using Json = Utils::Serializable::JsonSerialization;
  // Status goes out as its number and missing additional data as a bare null, so a status of 5
  // without it gives {"Status":5,"Data":...,"AdditionalData":null}.
  std::string text = "{\"Status\":" + std::to_string(static_cast<std::int32_t>(error.Status)) +
                     ",\"Data\":" + Json::Serialization(error.Data) + ",\"AdditionalData\":";
  text += error.AdditionalData ? Json::Serialization(*error.AdditionalData) : std::string("null");
  return text + "}";
}

}  // namespace

// The listener holds a raw `this`, so it has to go before the adapter does. A client pointer that
// is still set here must point to a live client.
MetaGameAdapter::~MetaGameAdapter() {
  if (listening_ && torvaneProtocolApi != nullptr) torvaneProtocolApi->OnApplyMetaRewardPerBattleEvent.RemoveListener(pushListener_);
}

// Without a client `listening_` stays false, so a later call can still subscribe. Once subscribed,
// further calls add no second listener.
void MetaGameAdapter::Start() {
  if (torvaneProtocolApi == nullptr || listening_) return;
  pushListener_ = torvaneProtocolApi->OnApplyMetaRewardPerBattleEvent.AddListener(
      [this](const std::shared_ptr<RewardPush>& response) { UpdateBattleRewards(response); });
  listening_ = true;
}

// The reward is stored before the sync, so whatever reacts to the new profile already finds it. A
// repeated push skips the storing but still syncs its profile.
void MetaGameAdapter::UpdateBattleRewards(const std::shared_ptr<RewardPush>& response) {
  if (!response) return;
  std::shared_ptr<RankResult> rank = response->RankResult;
  UpdateBattleRewards(response->IdBattle, response->Reward, rank);
  if (response->PlayerData && profile != nullptr) profile->Sync(response->PlayerData);
}

void MetaGameAdapter::UpdateBattleRewards(const Common::Guid& battle, const std::shared_ptr<AppliedMetaReward>& reward,
                                          const std::shared_ptr<RankResult>& rank) {
  if (BattleReward.ContainsKey(battle)) return;
  BattleReward.Add(battle, PvpReward{reward, rank});
}

// The reference points into the dictionary's entry: copy the pointer if it is needed after
// RemoveBattleReward.
const std::shared_ptr<MetaGameAdapter::AppliedMetaReward>& MetaGameAdapter::GetAppliedMetaReward(const Common::Guid& battle) const {
  const PvpReward* found = BattleReward.Find(battle);
  if (found == nullptr) throw std::out_of_range("no reward for the battle " + battle.ToString());
  return found->AppliedMetaReward;
}

const std::shared_ptr<MetaGameAdapter::RankResult>& MetaGameAdapter::GetRankResult(const Common::Guid& battle) const {
  const PvpReward* found = BattleReward.Find(battle);
  if (found == nullptr) throw std::out_of_range("no reward for the battle " + battle.ToString());
  return found->RankResult;
}

void MetaGameAdapter::RemoveBattleReward(const Common::Guid& battle) {
  if (BattleReward.ContainsKey(battle)) BattleReward.Remove(battle);
}

void MetaGameAdapter::UpdateRaidRewards(const Common::Guid& battle, const std::shared_ptr<RaidResult>& result) {
  if (raidRewards.ContainsKey(battle)) return;
  raidRewards.Add(battle, result);
}

// Returned by value, so the result outlives RemoveRaidRewards.
std::shared_ptr<MetaGameAdapter::RaidResult> MetaGameAdapter::GetResultAttackRaidReward(const Common::Guid& battle) const {
  const auto* found = raidRewards.Find(battle);
  return found != nullptr ? *found : nullptr;
}

void MetaGameAdapter::RemoveRaidRewards(const Common::Guid& battle) {
  if (raidRewards.ContainsKey(battle)) raidRewards.Remove(battle);
}

void MetaGameAdapter::UpdatePlayerMeta() {
  if (metaServerApi == nullptr) throw std::logic_error("the meta-game adapter has no meta-server client");
  metaServerApi->SyncPlayerMeta(
      std::make_shared<Api::Wire::GetPlayerMetaDataRequest>(),
      [this](const std::shared_ptr<Api::Wire::GetPlayerMetaDataResponse>& reply) {
        // An answer without a profile leaves the current one as it is.
        if (profile != nullptr && reply && reply->MetaData) profile->Sync(reply->MetaData);
      },
      [this](const Api::ServerError& error) {
        if (Log::Logger() != nullptr) {
          Log::Warn("Server error fail get player meta data: " + ErrorJson(error));
          Log::Warn("Sheduled tasks count " + std::to_string(taskApi != nullptr ? taskApi->GetSheduledTasksCount() : 0));
        }
        if (toast == nullptr) return;
        // With no locale service or no text for the key, the toast is given the key itself.
        const std::string* text = localeApi != nullptr ? localeApi->Get(LangIds::TXT_FAILED) : nullptr;
        if (text != nullptr) {
          toast->ShowToast(*text);
        } else {
          toast->ShowToast(LangIds::TXT_FAILED);
        }
      });
}

// The registry fills the fields InjectFields lists only for a registered class.
TORVANE_INJECT(MetaGameAdapter, void);

}  // namespace Torvane::Core::Adapters
