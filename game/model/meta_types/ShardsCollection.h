#pragma once
// Shards per unit kind: the count of each kind that has any. A kind whose count falls below 1
// loses its entry. `Events` tells listeners of each change (before and after); it is no part of
// the stored or sent forms.
#include <cstdint>
#include <vector>

#include "data_keepers/Events.h"
#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

enum class ShardsCollectionEventType : std::int32_t {
  BeforeUpdate = 0,
  AfterUpdate = 1,
  BeforeAddShards = 2,
  AfterAddShards = 3,
  BeforeRemoveShards = 4,
  AfterRemoveShards = 5,
};

class ShardsCollection {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  static constexpr char ItemSeparator = ',';
  static constexpr char SeparatorDataInItem = ':';

  Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::int32_t> Values;
  // The payload is the kind changed (None for a whole update).
  Common::DataKeepers::Events<ShardsCollectionEventType, UnitTypeEnum> Events;

  std::int32_t Get(UnitTypeEnum type) const {
    const std::int32_t* count = Values.Find(type);
    return count != nullptr ? *count : 0;
  }
  bool Contains(UnitTypeEnum type) const { return Values.ContainsKey(type); }
  std::vector<UnitTypeEnum> GetExistTypes() const {
    std::vector<UnitTypeEnum> types;
    types.reserve(Values.size());
    for (const auto& [type, count] : Values) types.push_back(type);
    return types;
  }
  // Adds the count (any sign) to the kind's entry, making it when absent; wraps at 32 bits.
  void Add(UnitTypeEnum type, std::int32_t count) {
    Events.Fire(ShardsCollectionEventType::BeforeAddShards, type);
    if (std::int32_t* existing = Values.Find(type)) {
      *existing = static_cast<std::int32_t>(static_cast<std::uint32_t>(*existing) + static_cast<std::uint32_t>(count));
    } else {
      Values.Set(type, count);
    }
    Events.Fire(ShardsCollectionEventType::AfterAddShards, type);
  }
  // One shard per entry of the list.
  void Add(const std::vector<UnitTypeEnum>& types) {
    for (UnitTypeEnum type : types) Add(type, 1);
  }
  // Takes the count from the kind's entry, dropping it below 1; false when the kind has none.
  // Both remove events fire either way.
  bool Sub(UnitTypeEnum type, std::int32_t count) {
    Events.Fire(ShardsCollectionEventType::BeforeRemoveShards, type);
    std::int32_t* existing = Values.Find(type);
    const bool found = existing != nullptr;
    if (found) {
      *existing = static_cast<std::int32_t>(static_cast<std::uint32_t>(*existing) - static_cast<std::uint32_t>(count));
      if (*existing < 1) Values.Remove(type);
    }
    Events.Fire(ShardsCollectionEventType::AfterRemoveShards, type);
    return found;
  }
  // Takes over the other collection's entries.
  void Sync(const ShardsCollection& other) {
    Events.Fire(ShardsCollectionEventType::BeforeUpdate, UnitTypeEnum::None);
    Values.Clear();
    for (const auto& [type, count] : other.Values) Values.Set(type, count);
    Events.Fire(ShardsCollectionEventType::AfterUpdate, UnitTypeEnum::None);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Values", &ShardsCollection::Values);
  }
};
TORVANE_RECORD(ShardsCollection, void, "Torvane.CommonsEntity.MetaGame.ShardsCollection", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
