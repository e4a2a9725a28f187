/*
 * Reads and changes chest slots, with one shared chest standing in for empty ones.
 * UpdateOpenningStatus and Sync work on the pool's holders directly, and Sync alone fires an event
 * through Events.
 */
#include "model/meta_types/Chest.h"

namespace Torvane::CommonsEntity::RewardContainers {

const std::shared_ptr<Chest>& Chest::EmptyChest() {
  static const std::shared_ptr<Chest> empty = Common::IO::Serialize::MakeRecord<Chest>();
  return empty;
}

}  // namespace Torvane::CommonsEntity::RewardContainers

namespace Torvane::CommonsEntity::MetaGame {

ChestPool::ChestPtr ChestPool::GetChestAtIndex(std::int32_t slot) const {
  ChestPtr chest;
  // A slot that holds a null pointer reads the same as a missing one.
  if (chests.TryGetValue(slot, chest) && chest) return chest;
  return RewardContainers::Chest::EmptyChest();
}

bool ChestPool::SetChestAtIndex(std::int32_t slot, ChestPtr chest) {
  if (IsIncorrectIndex(slot)) return false;
  chests.Set(slot, std::move(chest));
  return true;
}

void ChestPool::UpdateOpenningStatus(Common::DateTime now) {
  const int index = OpeningChestIndex.Get();
  if (index < 0) return;
  const ChestPtr chest = GetChestAtIndex(index);
  // The shared empty chest is never marked.
  const bool open = chest->UnlockTime <= now;
  if (chest != RewardContainers::Chest::EmptyChest()) chest->Openned = open;
  // With -1 stored, IsHaveOpenningChest turns false and later calls return early.
  if (open) OpeningChestIndex.Set(-1);
}

void ChestPool::Sync(const ChestPool& other) {
  PendingChests.Clear();
  for (int i = 0; i < other.PendingChests.Count(); ++i) PendingChests.Add(other.PendingChests.Get(i));
  OpeningChestIndex.Set(other.OpeningChestIndex.Get());
  SequenceIndex.Set(other.SequenceIndex.Get());
  chests.Clear();
  for (const auto& [slot, chest] : other.chests) chests.Add(slot, chest);
  // Fired last, so its listeners find the copied slots in place.
  Events.Fire(ChestEventType::Synced, ChestEventData{});
}

}  // namespace Torvane::CommonsEntity::MetaGame
