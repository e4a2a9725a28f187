// Chests and crates: the contents are rolled by the server when a container is made and kept
// in the stored profile; opening runs on the server clock; every gem price is the server's own.
#include "meta_server/MetaServiceDetail.h"
#include "meta_server/ServerRewards.h"
#include "meta/rules/EconomyRules.h"

namespace Torvane::MetaServer {

using namespace Detail;
using Wire::PlayerMeta;
using ChestType = CommonsEntity::RewardContainers::ChestType;
using Collection = Wire::ResultChangeCollectionEnum;

namespace {
// A null pointer and a chest of type EmptyChest both count as no chest. Handlers run this test
// before they read any field of a chest, since the null case could not be dereferenced.
bool IsEmpty(const std::shared_ptr<Wire::Chest>& chest) { return !chest || chest->Type == ChestType::EmptyChest; }
}  // namespace

// The handlers share one pattern. The reply starts with a refusing result, and the function given
// to Mutate replaces it only where a check or the change itself decides otherwise. Returning false
// declines the change, so its checks come before anything is taken or paid. That function may run
// more than once, so it assigns to the reply and does not accumulate.
void MetaService::RegisterChests() {
  using S = const Session&;
  // The settings are checked on each call, not at registration: a server without them still
  // registers these calls and refuses them with ServiceDontInited. Handlers call this first,
  // because they dereference the same options later.
  auto rewards = [this] {
    Require(options_.GameState && options_.MetaSettings, Code::ServiceDontInited, "chests and crates are not served");
    return ServerRewards(*options_.GameState);
  };
  // Throws before the profile is touched. Valid slots run from 0 to MaxSlotCount - 1.
  auto requireSlot = [](std::int32_t slot) {
    Require(slot >= 0 && slot < CommonsEntity::MetaGame::ChestPool::MaxSlotCount, Code::ErrorParams, "no such chest slot");
  };

  // ---- Chest slots ----
  Serve<Calls::OpenChestInSlot>([this, rewards, requireSlot](S session, auto& request) {
    auto grant = rewards();
    requireSlot(request.Slot);
    auto reply = std::make_shared<Wire::OpenChestInSlotResponse>();
    reply->Result = Collection::ElementNotFound;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& pool = *m.Chests;
      auto chest = pool.GetChestAtIndex(request.Slot);
      if (pool.IsIncorrectIndex(request.Slot) || IsEmpty(chest)) return false;
      // One chest opens at a time, so a running countdown elsewhere refuses this one, as does a
      // chest that is open already. Both answer UnsuccessfulCheck, while an empty slot keeps
      // ElementNotFound.
      if (chest->Openned || pool.IsHaveOpenningChest()) {
        reply->Result = Collection::UnsuccessfulCheck;
        return false;
      }
      auto now = Now();
      chest->StartUnlockTime = now;
      // The seconds are widened to 64 bits before the multiplication: three hours are 10,800 s, or
      // 108,000,000,000 ticks, far beyond a 32-bit integer.
      chest->UnlockTime = now + Common::TimeSpan(static_cast<std::int64_t>(grant.ChestSeconds(chest->Type)) * kTicksPerSecond);
      pool.OpeningChestIndex.Set(request.Slot);
      pool.UpdateOpenningStatus(now);  // a chest without opening time is open at once
      reply->Result = Collection::Ok;
      return true;
    });
    reply->ResultValue = meta->Chests;
    return reply;
  });

  Serve<Calls::SpeedUpChestOpening>([this, rewards, requireSlot](S session, auto& request) {
    auto grant = rewards();
    requireSlot(request.Slot);
    auto reply = std::make_shared<Wire::SpeedUpChestOpeningResponse>();
    reply->Result = Wire::SpeedUpChestOpeningResultEnum::None;
    reply->Data = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& pool = *m.Chests;
      auto chest = pool.GetChestAtIndex(request.Slot);
      // An open chest is refused here, so gems are not charged for it again.
      if (pool.IsIncorrectIndex(request.Slot) || IsEmpty(chest) || chest->Openned) return false;
      // The opening chest costs the time it has left; any other the whole of its time.
      bool opening = pool.OpeningChestIndex.Get() == request.Slot;
      auto now = Now();
      // SecondsUntil rounds up and never goes below 0: 90.2 s left are priced as 91 s, and a
      // countdown that has run out as 0 s.
      std::int32_t seconds = opening ? SecondsUntil(now, chest->UnlockTime) : grant.ChestSeconds(chest->Type);
      std::int32_t price = Meta::Rules::ConvertRules::SecondToGemsChest(seconds, *options_.MetaSettings);
      if (m.Gems < price) {
        reply->Result = Wire::SpeedUpChestOpeningResultEnum::NotEnoughGems;
        return false;
      }
      m.Gems -= price;
      // A chest already opening keeps its real start time; one that never started gets a start
      // equal to its end.
      if (!opening) chest->StartUnlockTime = now;
      chest->UnlockTime = now;
      chest->Openned = true;
      // Frees the opening position, as -1 matches no valid slot. When another chest is the one
      // opening, the index stays and its countdown goes on.
      if (opening) pool.OpeningChestIndex.Set(-1);
      reply->Result = Wire::SpeedUpChestOpeningResultEnum::Ok;
      return true;
    });
    return reply;
  });

  Serve<Calls::ClaimChestInSlot>([this, rewards, requireSlot](S session, auto& request) {
    auto grant = rewards();
    requireSlot(request.Slot);
    auto reply = std::make_shared<Wire::ClaimChestInSlotResponse>();
    reply->Result = Wire::ClaimChestInSlotResultEnum::None;
    reply->ResultValue = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& pool = *m.Chests;
      auto chest = pool.GetChestAtIndex(request.Slot);
      // The Openned flag alone decides here; UnlockTime is not compared with the clock.
      if (pool.IsIncorrectIndex(request.Slot) || IsEmpty(chest) || !chest->Openned) return false;
      // The local shared pointer keeps the chest alive after its removal from the slot. Removal
      // and reward belong to one change, so a repeated claim finds the slot empty and answers
      // None.
      pool.chests.Remove(request.Slot);
      if (chest->Reward) grant.Apply(m, *chest->Reward);
      reply->Result = Wire::ClaimChestInSlotResultEnum::Ok;
      return true;
    });
    return reply;
  });

  // ---- The pending chest: a won chest that found no free slot ----
  Serve<Calls::BuyPendingChest>([this, rewards](S session, auto&) {
    auto grant = rewards();
    auto reply = std::make_shared<Wire::BuyPendingChestResponse>();
    reply->Result = Wire::BuyPendingChestResultEnum::None;
    // The list is present but empty when the purchase is refused.
    reply->RewardList.emplace();
    reply->Data = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& pool = *m.Chests;
      if (!pool.IsHavePendingChest()) return false;
      auto chest = pool.PendingChests.Get(0);
      if (IsEmpty(chest)) return false;
      // A pending chest has had no countdown, so its whole opening time is priced. Too few gems
      // leave the result at None.
      std::int32_t price = Meta::Rules::ConvertRules::SecondToGemsChest(grant.ChestSeconds(chest->Type), *options_.MetaSettings);
      if (m.Gems < price) return false;
      m.Gems -= price;
      pool.PendingChests.RemoveAt(0);
      chest->Openned = true;
      if (chest->Reward) grant.Apply(m, *chest->Reward);
      reply->RewardList.emplace(1, chest);  // set, not added: a change may run twice
      reply->Result = Wire::BuyPendingChestResultEnum::Ok;
      return true;
    });
    return reply;
  });

  // Drops the first pending chest with no payment or reward, so this call needs no reward
  // settings.
  Serve<Calls::DeniedPendingChest>([this](S session, auto&) {
    auto reply = std::make_shared<Wire::DeniedPendingChestResponse>();
    reply->Result = Wire::DeniedPendingChestResultEnum::None;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      if (!m.Chests->IsHavePendingChest()) return false;
      m.Chests->PendingChests.RemoveAt(0);
      reply->Result = Wire::DeniedPendingChestResultEnum::Ok;
      return true;
    });
    reply->Data = meta->Chests;
    return reply;
  });

  // ---- Crates ----
  Serve<Calls::OpenCrate>([this, rewards](S session, auto& request) {
    auto grant = rewards();
    auto reply = std::make_shared<Wire::OpenCrateResponse>();
    reply->Result = Collection::ElementNotFound;
    // An unknown id is answered with a blank crate, not a null one.
    reply->ResultValue = std::make_shared<Wire::Crate>();
    reply->PlayerMeta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      auto& crates = m.Crates->Values;
      auto it = std::find_if(crates.begin(), crates.end(), [&](const auto& c) { return c && c->Id == request.IdCrate; });
      if (it == crates.end()) return false;
      // The pointer is copied out first, because erase invalidates the iterator.
      auto crate = *it;
      crates.erase(it);
      if (crate->Reward) grant.Apply(m, *crate->Reward);
      reply->ResultValue = crate;
      reply->Result = Collection::Ok;
      return true;
    });
    return reply;
  });

  // ---- Developer: containers of the server's making (a client names the kind only) ----
  Serve<Calls::AddChest>([this, rewards](const Session& session, auto& request) {
    auto grant = rewards();
    auto reply = std::make_shared<Wire::AddChestResponse>();
    reply->Result = Wire::AddNextChestResultEnum::ValidationError;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // With false, a chest that finds no free slot is not sent to the pending ones, and the reply
      // stays ValidationError.
      if (!ServerRewards::PlaceChest(m, grant.MakeChest(m, request.Type), false)) return false;
      reply->Result = Wire::AddNextChestResultEnum::Ok;
      return true;
    });
    reply->ResultValue = meta->Chests;
    return reply;
  });

  Serve<Calls::AddNextChest>([this, rewards](const Session& session, auto&) {
    auto grant = rewards();
    // Read only after rewards() has confirmed that GameState is set.
    const auto& sequence = options_.GameState->RewardsContainers->ChestsSequence;
    auto reply = std::make_shared<Wire::AddNextChestResponse>();
    reply->Result = Wire::AddNextChestResultEnum::ValidationError;
    auto meta = Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // Also keeps the remainder below from dividing by zero.
      if (sequence.empty()) return false;
      auto& index = m.Chests->SequenceIndex;
      // The stored index wraps around the sequence and a negative one counts as 0. With five
      // entries, a stored 4 takes entry 4 and stores 5; the next call takes 5 % 5 = 0 and stores
      // 1.
      std::int32_t at = std::max(0, index.Get()) % static_cast<std::int32_t>(sequence.size());
      // A full row of slots sends the chest to the pending ones, as a won chest would go.
      if (!ServerRewards::PlaceChest(m, grant.MakeChest(m, sequence[static_cast<std::size_t>(at)]), true)) return false;
      // Advanced only once the chest is placed, so a failed call retries the same entry.
      index.Set(at + 1);
      reply->Result = Wire::AddNextChestResultEnum::Ok;
      return true;
    });
    reply->Data = meta->Chests;
    return reply;
  });

  Serve<Calls::AddToCrateCollection>([this, rewards](const Session& session, auto& request) {
    auto grant = rewards();
    Require(request.Value != nullptr, Code::ErrorParams, "no crate");
    // Only the type is taken from the client's crate; its other contents are ignored.
    auto type = request.Value->CrateType;
    auto reply = std::make_shared<Wire::AddToCrateCollectionResponse>();
    reply->Result = Collection::ValidationError;
    Mutate(session, [&](PlayerMeta& m, IProfileTransaction&) {
      // Throws out of the change, so a full collection gives an error reply, not ValidationError.
      // With 255 crates one more fits; with 256 it is refused.
      Require(m.Crates->Values.size() < kMaxListItems, Code::ErrorParams, "too many crates");
      auto crate = grant.MakeCrate(m, type);
      if (!crate) return false;
      m.Crates->Values.push_back(crate);
      reply->Result = Collection::Ok;
      return true;
    });
    return reply;
  });
}

}  // namespace Torvane::MetaServer
