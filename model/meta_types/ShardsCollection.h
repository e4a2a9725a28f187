#pragma once
// Shards per unit kind: the count of each kind that has any. A kind whose count falls below 1
// loses its entry.
#include <cstdint>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::CommonsEntity::MetaGame {

class ShardsCollection {
 public:
  using UnitTypeEnum = CoreGame::CoreGameEnums::UnitTypeEnum;
  static constexpr char ItemSeparator = ',';
  static constexpr char SeparatorDataInItem = ':';

  Common::DataKeepers::OrderedDictionary<UnitTypeEnum, std::int32_t> Values;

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
    if (std::int32_t* existing = Values.Find(type)) {
      *existing = static_cast<std::int32_t>(static_cast<std::uint32_t>(*existing) + static_cast<std::uint32_t>(count));
    } else {
      Values.Set(type, count);
    }
  }
  // One shard per entry of the list.
  void Add(const std::vector<UnitTypeEnum>& types) {
    for (UnitTypeEnum type : types) Add(type, 1);
  }
  // Takes the count from the kind's entry, dropping it below 1; false when the kind has none.
  bool Sub(UnitTypeEnum type, std::int32_t count) {
    std::int32_t* existing = Values.Find(type);
    if (existing == nullptr) return false;
    *existing = static_cast<std::int32_t>(static_cast<std::uint32_t>(*existing) - static_cast<std::uint32_t>(count));
    if (*existing < 1) Values.Remove(type);
    return true;
  }
  // Takes over the other collection's entries.
  void Sync(const ShardsCollection& other) {
    Values.Clear();
    for (const auto& [type, count] : other.Values) Values.Set(type, count);
  }

  template <class V>
  static void Reflect(V& v) {
    v.Field("Values", &ShardsCollection::Values);
  }
};
TORVANE_RECORD(ShardsCollection, void, "Torvane.CommonsEntity.MetaGame.ShardsCollection", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::MetaGame
