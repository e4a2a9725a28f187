#pragma once
// Chests and the player's chest slots: the slots in use, the chests won while every slot was
// full, and the slot whose chest is opening.
#include <cstdint>
#include <memory>

#include "data_keepers/Events.h"
#include "data_keepers/IntHolder.h"
#include "data_keepers/ObsDictionary.h"
#include "data_keepers/ObsList.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/Record.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/MetaReward.h"

namespace Torvane::CommonsEntity::RewardContainers {

class Chest : public RewardContainer {
 public:
  ChestType Type = ChestType::EmptyChest;
  bool Openned = false;
  Common::DateTime StartUnlockTime;
  Common::DateTime UnlockTime;

  // The one chest of kind EmptyChest that stands for an empty slot (shared; never changed).
  static const std::shared_ptr<Chest>& EmptyChest();

  template <class V>
  static void Reflect(V& v) {
    RewardContainer::Reflect(v);
    v.Field("Type", &Chest::Type);
    v.Field("Openned", &Chest::Openned);
    v.Field("StartUnlockTime", &Chest::StartUnlockTime);
    v.Field("UnlockTime", &Chest::UnlockTime);
  }
};
TORVANE_RECORD(Chest, RewardContainer, "Torvane.CommonsEntity.RewardContainers.Chest", "Torvane.CommonsEntity");

// Journey and tutorial chests may be sped up for free.
inline bool IsFreeFreeSpeedUpChest(ChestType type) {
  return type == ChestType::JourneyChest || type == ChestType::TutorialChest1 || type == ChestType::TutorialChest2;
}

}  // namespace Torvane::CommonsEntity::RewardContainers

namespace Torvane::CommonsEntity::MetaGame {

enum class ChestEventType : std::int32_t { Set = 0, StartOpenning = 1, Claimed = 2, Synced = 3 };

// Which slot an event concerns and its chest; a sync carries slot 0 and no chest.
struct ChestEventData {
  std::int32_t Slot = 0;
  std::shared_ptr<RewardContainers::Chest> Chest;
};

// A chest together with the slot it sits in.
struct ChestWithSlot {
  std::shared_ptr<RewardContainers::Chest> Chest;
  std::int32_t Slot = 0;
};

class ChestPool {
 public:
  using ChestPtr = std::shared_ptr<RewardContainers::Chest>;
  static constexpr int StartSlotCount = 4;
  static constexpr int MaxSlotCount = 5;

  Common::DataKeepers::ObsDictionary<std::int32_t, ChestPtr> chests;
  Common::DataKeepers::ObsList<ChestPtr> PendingChests;
  Common::DataKeepers::IntHolder SequenceIndex{0};
  Common::DataKeepers::IntHolder OpeningChestIndex{-1};
  Common::DataKeepers::IntHolder SlotCount{StartSlotCount};
  // Tells listeners of slot changes made by the chest screens and of a sync; no part of the
  // stored or sent forms, and a copy starts without listeners.
  Common::DataKeepers::Events<ChestEventType, ChestEventData> Events;

  bool IsIncorrectIndex(std::int32_t slot) const { return slot < 0 || slot >= SlotCount.Get(); }
  // The chest in the slot, or the shared empty chest.
  ChestPtr GetChestAtIndex(std::int32_t slot) const;
  // Stores the chest in a slot of 0..SlotCount-1; false and nothing stored for another slot.
  bool SetChestAtIndex(std::int32_t slot, ChestPtr chest);
  bool IsHaveOpenningChest() const { return OpeningChestIndex.Get() >= 0; }
  bool IsHavePendingChest() const { return PendingChests.Count() > 0; }
  // Marks the opening chest opened once its unlock time is at or before `now` (a moment on the
  // clock that set the unlock time, the server's) and then clears the opening slot.
  void UpdateOpenningStatus(Common::DateTime now);
  // Takes over the other pool's pending chests, opening and sequence index and slots; keeps
  // its own slot count. Fires Synced afterwards.
  void Sync(const ChestPool& other);

  template <class V>
  static void Reflect(V& v) {
    v.Field("chests", &ChestPool::chests);
    v.Field("PendingChests", &ChestPool::PendingChests);
    v.Field("SequenceIndex", &ChestPool::SequenceIndex);
    v.Field("OpeningChestIndex", &ChestPool::OpeningChestIndex);
    v.Field("SlotCount", &ChestPool::SlotCount);
  }
};
TORVANE_RECORD(ChestPool, void, "Torvane.CommonsEntity.MetaGame.ChestPool", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
