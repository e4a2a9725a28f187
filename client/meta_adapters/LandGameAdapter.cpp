/*
 * Sends the land and raid calls to the meta server and keeps the list of land models in step with
 * its answers. A copy of the lands passes through SaveLands, which rebuilds and sorts LandsList;
 * changes to one land then fire UpdateLandByPositionEvent, so listeners look the land up in a list
 * that is already current. Calls made through NetworkInteraction give the caller no answer when
 * offline, while the lands' sync and the searches report false. The local queries below read only
 * LandsList and the settings, so their results are as fresh as the last sync.
 */
#include "meta_adapters/LandGameAdapter.h"

#include <algorithm>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta_adapters/LandsHelper.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RaidGameAdapter.h"
#include "meta_client/SynchronizedTime.h"
#include "persistence/binary/BinarySerializer.h"
#include "rules/lands/LandStateConvertor.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(LandGameAdapter, void);

namespace W = Api::Wire;
using Status = CommonsEntity::Lands::Enums::PlayerRaidLandStatusEnum;

namespace {

// Requests and records are built through MakeRecord and not plain make_shared; AddDebugLands
// writes into nested records of the result without creating them.
template <class T>
std::shared_ptr<T> Make() {
  return Common::IO::Serialize::MakeRecord<T>();
}

// The three bands of the list: empty (or unknown) lands, lands in use, attacked lands.
int Band(const LandsHelper::LandModel& model) {
  // Lands with status None fall into band 0 together with the empty ones, so the front of the
  // sorted list is not sure to be an empty land. Code that needs one must test the status, as
  // GetEmptyLandPosition does.
  switch (LandsHelper::GetLandStatus(model)) {
    case Status::Normal:
    case Status::Destroyed: return 1;
    case Status::Attacked: return 2;
    default: return 0;
  }
}

}  // namespace

void LandGameAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::LandGameFile file;
  file.LandsList.RawList() = LandsList.List();
  serializer.WriteSelf(writer, file);
}

void LandGameAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::LandGameFile file;
  serializer.ReadSelf(reader, file);
  LandsList.Clear();
  // Null entries are dropped here because the queries and the sort dereference each model without
  // a check. The stored order is kept; no sort runs.
  for (const auto& model : file.LandsList)
    if (model) LandsList.Add(model);
}

void LandGameAdapter::Load() {
  // A copy fired by a view rebuilds the list but does not fire UpdateLandByPositionEvent, unlike
  // the answers to unlock, restore, remove and collect.
  UpdateLandsEvent.AddListener([this](const std::shared_ptr<PlayerLands>& lands) { SaveLands(lands); });
}

// ---- Offline, toasts, time, settings ----

bool LandGameAdapter::Online() const {
  // Not a plain query: a false answer has already shown the failure toast, so callers must not
  // show another.
  if (metaServerApi != nullptr) return true;
  Log::Warn("A land call needs the meta server: offline");
  ShowFailed();
  return false;
}

void LandGameAdapter::ShowFailed() const {
  View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
  if (queue != nullptr) queue->ShowToast(LangIds::TXT_FAILED);
}

void LandGameAdapter::ShowToast(const std::string& text) const {
  View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
  if (queue != nullptr) queue->ShowToast(text);
}

Common::DateTime LandGameAdapter::Now() const {
  // The server's clock is preferred because the time decides whether a land's profit can be
  // collected.
  return synchronizedTime != nullptr ? synchronizedTime->GetSynchronizedTime() : Common::DateTime::UtcNow();
}

const CommonsEntity::GameSettings::Land::LandsGameSettings* LandGameAdapter::LandSettings() const {
  // Null without presets or while the holder is empty, so callers must check. The raw pointer owns
  // nothing: use it within the call and do not keep it.
  return presets != nullptr ? presets->LandGameSettings.Get().get() : nullptr;
}

// ---- The meta server's calls ----

void LandGameAdapter::GetLandData(LandsCallback callback) {
  // Leaves LandsList untouched; a caller that wants the list updated uses GetLandModelData. A true
  // answer says only that the server replied, and the lands passed with it are not checked for
  // null.
  if (!Online()) {
    if (callback) callback(false, nullptr);
    return;
  }
  metaServerApi->SyncLandsData(
      Make<W::GetRaidLandsDataRequest>(),
      [callback](const std::shared_ptr<W::GetRaidLandsDataResponse>& reply) {
        if (callback) callback(true, reply->Data);
      },
      [callback](const Api::ServerError&) {
        if (callback) callback(false, nullptr);
      });
}

void LandGameAdapter::GetLandModelData(ModelsCallback callback) {
  GetLandData([this, callback](bool ok, const std::shared_ptr<PlayerLands>& lands) {
    if (ok) SaveLands(lands);
    // A reply without lands is reported as false with a null list, and LandsList keeps its earlier
    // content because SaveLands ignores null. On success the pointer leads to the adapter's own
    // list, not to a copy, so later syncs change what it shows.
    const bool present = ok && lands != nullptr;
    if (callback) callback(present, present ? &LandsList : nullptr);
  });
}

void LandGameAdapter::SaveBaseState(const GameState& state, Position position, std::function<void(bool)> callback) {
  if (!Online()) return;
  auto request = Make<W::SaveRaidLandDataRequest>();
  request->Data = CoreGameLogic::LandsRules::LandStateConvertor::GameStateConvertor(state);
  request->Position = position;
  NetworkInteraction::Create(views)->StartConnection<W::SaveRaidLandDataRequest, W::SaveRaidLandDataResponse>(
      *metaServerApi, &Api::MetaServerApi::SaveRaidLandData, request,
      [this, position, callback](const std::shared_ptr<W::SaveRaidLandDataResponse>& reply) {
        // A refusal ends here: no reload is made, and CachedGameState stays for another try.
        if (reply->Result != W::SaveRaidLandDataResultEnum::Ok) {
          if (callback) callback(false);
          return;
        }
        // The base is saved; the caller hears true once the list shows it. A failed reload
        // tells the caller false and keeps the match, so that it may be saved again.
        GetLandModelData([this, position, callback](bool present, const auto*) {
          if (!present) {
            if (callback) callback(false);
            return;
          }
          // The list already holds the new base, so listeners can look it up. The cached match is
          // cleared last, which lets the event's listeners and the callback still read it.
          UpdateLandByPositionEvent.Fire(position);
          if (callback) callback(true);
          CachedGameState.Set(nullptr);
        });
      });
}

// The callback runs before the list is rebuilt: inside it GetLandDataByPosition still gives the
// old model, so the caller should use the lands passed to it. On Ok the rebuild and the position
// event follow; on another result the list stays as it was. RestoreLand, RemoveLand and
// CollectProfit keep the same order.
void LandGameAdapter::UnlockLand(Position position, ActionCallback callback) {
  if (!Online()) return;
  auto request = Make<W::UnLockRaidLandRequest>();
  request->Position = position;
  NetworkInteraction::Create(views)->StartConnection<W::UnLockRaidLandRequest, W::UnLockRaidLandResponse>(
      *metaServerApi, &Api::MetaServerApi::UnLockRaidLand, request,
      [this, position, callback](const std::shared_ptr<W::UnLockRaidLandResponse>& reply) {
        if (callback) callback(reply->Result, reply->Lands);
        if (reply->Result == LandAction::Ok) UpdateAllLandsAndUpdateByPosition(position, reply->Lands);
      });
}

void LandGameAdapter::RestoreLand(Position position, RestoreCallback callback) {
  if (!Online()) return;
  auto request = Make<W::RestoreLandRequest>();
  request->Position = position;
  NetworkInteraction::Create(views)->StartConnection<W::RestoreLandRequest, W::RestoreLandResponse>(
      *metaServerApi, &Api::MetaServerApi::RestoreLand, request,
      [this, position, callback](const std::shared_ptr<W::RestoreLandResponse>& reply) {
        // The price is passed on whatever the result, so a refused restore can still show it.
        if (callback) callback(reply->Result, reply->Lands, reply->ScrollsPrice);
        if (reply->Result == LandAction::Ok) UpdateAllLandsAndUpdateByPosition(position, reply->Lands);
      });
}

void LandGameAdapter::RemoveLand(Position position, ActionCallback callback) {
  if (!Online()) return;
  auto request = Make<W::RemoveRaidLandRequest>();
  request->Position = position;
  NetworkInteraction::Create(views)->StartConnection<W::RemoveRaidLandRequest, W::RemoveRaidLandResponse>(
      *metaServerApi, &Api::MetaServerApi::RemoveRaidLand, request,
      [this, position, callback](const std::shared_ptr<W::RemoveRaidLandResponse>& reply) {
        if (callback) callback(reply->Result, reply->Lands);
        if (reply->Result == LandAction::Ok) UpdateAllLandsAndUpdateByPosition(position, reply->Lands);
      });
}

void LandGameAdapter::CollectProfit(Position position, CollectCallback callback) {
  if (!Online()) return;
  auto request = Make<W::CollectProfitRaidLandRequest>();
  request->Position = position;
  // Called directly, without NetworkInteraction. A failure is only logged and the callback stays
  // silent, so a caller must not rely on it to end a waiting state.
  metaServerApi->CollectLandProfit(
      request,
      [this, position, callback](const std::shared_ptr<W::CollectProfitRaidLandResponse>& reply) {
        if (callback) callback(reply->Result, reply->Lands, reply->Reward);
        if (reply->Result == LandAction::Ok) UpdateAllLandsAndUpdateByPosition(position, reply->Lands);
      },
      [](const Api::ServerError&) { Log::Warn("Collecting a land's profit failed"); });
}

// The three searches differ in request and server call but share one contract: true means the
// server replied, with its data passed on unchecked, and false comes with null. None of them
// changes the adapter's state.
void LandGameAdapter::FindGame(CommonsEntity::RankSystem::RankIdEnum rank, FindCallback callback) {
  if (!Online()) {
    if (callback) callback(false, nullptr);
    return;
  }
  auto request = Make<W::FindRaidLandsForAttackRequest>();
  request->TargetRank = rank;
  metaServerApi->FindLandsByRank(
      request,
      [callback](const std::shared_ptr<W::FindRaidLandsForAttackResponse>& reply) {
        if (callback) callback(true, reply->Data);
      },
      [callback](const Api::ServerError&) {
        if (callback) callback(false, nullptr);
      });
}

void LandGameAdapter::FindGame(const PlayerId& player, FindCallback callback) {
  if (!Online()) {
    if (callback) callback(false, nullptr);
    return;
  }
  auto request = Make<W::FindRaidLandsCurrentPlayerForAttackRequest>();
  request->TargetPlayer = player;
  metaServerApi->FindPlayerLands(
      request,
      [callback](const std::shared_ptr<W::FindRaidLandsCurrentPlayerForAttackResponse>& reply) {
        if (callback) callback(true, reply->Data);
      },
      [callback](const Api::ServerError&) {
        if (callback) callback(false, nullptr);
      });
}

void LandGameAdapter::FindGame(Position ownLand, const PlayerId& player, FindCallback callback) {
  if (!Online()) {
    if (callback) callback(false, nullptr);
    return;
  }
  auto request = Make<W::RetributionLandAttackRequest>();
  // The own land that was raided, not the land to attack; the target is named by the player alone.
  request->MeAttackedLand = ownLand;
  request->TargetPlayer = player;
  metaServerApi->RetributionLandAttack(
      request,
      [callback](const std::shared_ptr<W::RetributionLandAttackResponse>& reply) {
        if (callback) callback(true, reply->Data);
      },
      [callback](const Api::ServerError&) {
        if (callback) callback(false, nullptr);
      });
}

void LandGameAdapter::AttackLand(const PlayerId& owner, Position position, std::shared_ptr<Army> army, AttackCallback callback) {
  if (!Online()) return;
  auto request = Make<W::AttackRaidLandRequest>();
  request->Player = owner;
  request->Position = position;
  request->LandArmy = std::move(army);
  NetworkInteraction::Create(views)->StartConnection<W::AttackRaidLandRequest, AttackReply>(
      *metaServerApi, &Api::MetaServerApi::StartAttackLand, request,
      [this, callback](const std::shared_ptr<AttackReply>& reply) {
        // The deck is emptied only once the raid has started, so a refused start leaves the
        // player's selection in place.
        if (reply->Result == AttackResult::Ok && raidGameAdapter != nullptr) raidGameAdapter->ClearSelectedDeck();
        if (reply->RaidUnits) {
          // Synced before the callback and outside the Ok test, so the caller sees the server's
          // unit counts after a refusal too.
          if (profile != nullptr) profile->RaidUnitsPool->Sync(*reply->RaidUnits);
        } else {
          ShowToast("result raidUnits == null");
        }
        if (callback) callback(reply->Result, reply, reply->IdBattle);
      });
}

void LandGameAdapter::EndGame(std::shared_ptr<RaidReport> report, EndCallback callback) {
  // The report is tested first, so a null one returns without the offline toast. In both cases the
  // callback does not run.
  if (!report || !Online()) return;
  auto request = Make<W::ResultAttackRaidLandRequest>();
  // Owner and position are copied before the move two lines down, which leaves the report pointer
  // empty.
  request->Player = report->PlayerOwner;
  request->Position = report->LandPosition;
  request->ResultAttack = std::move(report);
  NetworkInteraction::Create(views)->StartConnection<W::ResultAttackRaidLandRequest, W::ResultAttackRaidLandResponse>(
      *metaServerApi, &Api::MetaServerApi::FinishAttackLand, request,
      [callback](const std::shared_ptr<W::ResultAttackRaidLandResponse>& reply) {
        // The flag is true for each answer that arrives, a refusal included; the caller must read
        // the result to learn how the raid was settled. LandsList is not changed here.
        if (callback) callback(true, reply->Result, reply->Reward, reply->MetaReward, reply->PlayerMeta);
      });
}

// ---- Local ----

void LandGameAdapter::SaveLands(const std::shared_ptr<PlayerLands>& lands) {
  // Null means no news and keeps the list, while a record with no lands empties it. After a
  // rebuild a model pointer held from before may no longer be the one in the list, so look it up
  // again by position.
  if (!lands) return;
  LandsList.Clear();
  for (const auto& [position, land] : lands->Lands) LandsList.Add(LandsHelper::GetModelLand(position, land));
  SortLands();
  DirtySet();
}

void LandGameAdapter::SortLands() {
  // The difference of bands gives the order: Attacked against Empty is 2 - 0 = 2, so the attacked
  // land goes after. Lands of one band compare as equal, which means position plays no part.
  LandsList.Sort([](const LandModelPtr& a, const LandModelPtr& b) { return Band(*a) - Band(*b); });
}

void LandGameAdapter::UpdateAllLandsAndUpdateByPosition(Position position, const std::shared_ptr<PlayerLands>& lands) {
  // The rebuild must precede the event, or listeners would read the old land. The event fires even
  // when the lands are null and the list did not change.
  SaveLands(lands);
  UpdateLandByPositionEvent.Fire(position);
}

LandGameAdapter::LandModelPtr LandGameAdapter::GetLandDataByPosition(Position position) const {
  // Null when the list has no such position, for example before the first sync, so callers must
  // check.
  for (const auto& model : LandsList)
    if (model->LandPositionEnum == position) return model;
  return nullptr;
}

LandGameAdapter::Position LandGameAdapter::GetEmptyLandPosition() const {
  // The whole list is scanned because sorting orders bands and not positions. With empty lands at
  // enum values 5, 3 and 7, the value kept goes from 5 to 3 and stays there.
  std::optional<Position> lowest;
  for (const auto& model : LandsList) {
    if (LandsHelper::GetLandStatus(*model) != Status::Empty) continue;
    if (!lowest || static_cast<std::int32_t>(model->LandPositionEnum) < static_cast<std::int32_t>(*lowest))
      lowest = model->LandPositionEnum;
  }
  return lowest.value_or(Position::None);
}

bool LandGameAdapter::IsExistNotBlockLandPosition() const {
  // Status None counts as blocked, while an empty land is enough for true.
  for (const auto& model : LandsList)
    if (LandsHelper::GetLandStatus(*model) != Status::None) return true;
  return false;
}

void LandGameAdapter::InsertItem(LandModelPtr model) {
  // Read before the model is moved into the list, since the pointer is empty afterwards and the
  // event still needs the position. The model must not be null.
  const Position position = model->LandPositionEnum;
  // Starts as the append index. In a list of None, Empty, Normal the loop sets it to 1; in a list
  // of three without an empty land it stays 3.
  int at = LandsList.Count();
  for (int i = 0; i < LandsList.Count(); ++i) {
    if (LandsHelper::GetLandStatus(*LandsList.Get(i)) == Status::Empty) {
      at = i;
      break;
    }
  }
  LandsList.Insert(at, std::move(model));
  UpdateLandByPositionEvent.Fire(position);
}

LandGameAdapter::LandModelPtr LandGameAdapter::GetMinStatsLand() const {
  if (LandsList.Count() == 0) return nullptr;
  // The first pass settles the rank, the second compares earnings within it. With ranks 4, 2, 2
  // and sums 10, 30, 20, the first pass picks the second land, and the second pass moves to the
  // third because 20 is below 30; the first land's 10 is ignored since its rank differs.
  LandModelPtr candidate = LandsList.Get(0);
  for (const auto& model : LandsList) {
    if (LandsHelper::GetLandStatus(*model) != Status::None && LandsHelper::GetRankInt(*model) < LandsHelper::GetRankInt(*candidate))
      candidate = model;
  }
  const auto* settings = LandSettings();
  // Earnings cannot be summed without the settings, so the rank alone decides.
  if (settings == nullptr) return candidate;
  const std::int32_t rank = LandsHelper::GetRankInt(*candidate);
  std::int32_t lowest = LandsHelper::GetStatsSum(*candidate, *settings);
  for (const auto& model : LandsList) {
    if (LandsHelper::GetRankInt(*model) != rank) continue;
    const std::int32_t sum = LandsHelper::GetStatsSum(*model, *settings);
    if (sum < lowest) {
      candidate = model;
      lowest = sum;
    }
  }
  return candidate;
}

bool LandGameAdapter::IsAvailableCollectRes(const Tile& tile) const {
  for (const auto& model : LandsList) {
    // Matches the map tile, not the position enum the other lookups use. The first land on the
    // tile decides the answer; no land there, or no settings, gives false.
    if (model->LandPosition != tile) continue;
    const auto* settings = LandSettings();
    return settings != nullptr && LandsHelper::IsAvailableCollectRes(*model, *settings, Now());
  }
  return false;
}

void LandGameAdapter::AddDebugLands(const GameState&) {
  const Position position = GetEmptyLandPosition();
  // With no empty land the command ends without a toast or an event.
  if (position == Position::None) return;
  auto land = Make<CommonsEntity::MetaGame::PlayerLand>();
  land->Position = position;
  land->Status = Status::Normal;
  land->LandInfo->StateStatistic->PlayerRank = CommonsEntity::RankSystem::RankIdEnum::ChieftainI;
  // InsertItem adds just this one model and fires its event. The next SaveLands rebuilds the list
  // from the server's lands, so the debug land does not outlast it.
  InsertItem(LandsHelper::GetModelLand(position, land));
}

}  // namespace Torvane::Core::Adapters
