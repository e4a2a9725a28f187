#pragma once
// A meta-game reward as the list of items its screens show: one per currency, one per chest and
// crate, one per group of like units and of like shards, in a fixed order. Each caller makes
// its own factory; the list belongs to the factory and is emptied by its next parse. Main
// thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "model/meta_types/ChestType.h"
#include "ui_toolkit/rewards/RewardItem.h"

namespace Torvane::CommonsEntity::MetaGame {
class MetaReward;
}

namespace Torvane::Quarn::View::Shared {

// What the chests a reward counts (not names) are dealt from: the settings' cycle of chest
// types and the profile's position in it.
struct ChestSequenceSource {
  std::function<const std::vector<CommonsEntity::RewardContainers::ChestType>*()> ChestsSequence;
  std::function<std::int32_t()> SequenceIndex;
};

class MetaRewardItemFactory {
 public:
  explicit MetaRewardItemFactory(ChestSequenceSource chests = {}) : chests_(std::move(chests)) {}

  // A counted chest needs a non-empty sequence and a position of 0 or more: otherwise
  // std::out_of_range, and the list holds the items before the chests.
  const std::vector<RewardItem>& ParseRewardsList(const CommonsEntity::MetaGame::MetaReward& reward);
  // The summary of the last parse, a line break and "Total rewards count is: <n>".
  std::string GetDebugString() const;

 private:
  void AddChests(std::int32_t count);
  std::string debugString_;
  std::vector<RewardItem> rewards;
  ChestSequenceSource chests_;
};

}  // namespace Torvane::Quarn::View::Shared
