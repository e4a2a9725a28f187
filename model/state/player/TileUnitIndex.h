#pragma once
// A player's units by the tile they stand on: the answer to "which of this player's units stand
// here" without a walk over the units. It is derived from the player's unit table and never
// stored or copied: it is built at the first question after the table changed (an added,
// replaced or removed unit, a read, a copy: the table's revision moves on), and between two
// changes of the table it follows every unit's moves itself, since a unit's tile (UnitTile)
// tells the index that holds it. Within a tile the units come in table order.
//
// Questions may come from several threads at once while nobody writes the state; the first of
// them after a change builds the index under a lock.
#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "data_keepers/Guid.h"
#include "data_keepers/ObsDictionary.h"
#include "model/state/Tile.h"
#include "model/state/unit/Unit.h"

namespace Torvane::CommonsEntity::CoreGame {

class TileUnitIndex {
 public:
  using Table = Common::DataKeepers::ObsDictionary<Common::Guid, std::shared_ptr<Unit>>;

  TileUnitIndex() = default;
  // A copy starts unbuilt: it indexes the table of its own holder.
  TileUnitIndex(const TileUnitIndex&) {}
  // The holder's table was assigned too, and its revision moved on: nothing to take over.
  TileUnitIndex& operator=(const TileUnitIndex&) { return *this; }
  ~TileUnitIndex() = default;

  // Calls `f(const std::shared_ptr<Unit>&)` for the table's units on the tile, in table order,
  // until it answers true; answers whether it did.
  template <class F>
  bool Find(const Table& table, const Tile& tile, F&& f) const {
    const Core& core = Ready(table);
    const auto& entries = core.entries;
    const std::int64_t key = Key(tile);
    for (auto it = core.First(key); it != entries.end() && it->key == key; ++it) {
      if (f(*core.units[static_cast<std::size_t>(it->rank)])) return true;
    }
    return false;
  }

 private:
  struct Entry {
    std::int64_t key;
    std::int32_t rank;
  };
  static std::int64_t Key(const Tile& tile) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::uint32_t>(tile.X)) << 32 |
                                     static_cast<std::uint32_t>(tile.Y));
  }

  class Core final : public UnitTileWatcher {
   public:
    void Build(const Table& table, const std::shared_ptr<Core>& self);
    void Moved(const UnitTile& tile, const Tile& from) override;
    std::vector<Entry>::const_iterator First(std::int64_t key) const;

    // Sorted by tile key, then rank (the unit's place in the table).
    std::vector<Entry> entries;
    // By rank: the table's entries and the units' tiles (no reference of their own: the packed
    // form of a state tells records held more than once apart). Valid while the table keeps
    // the revision the index was built at.
    std::vector<const std::shared_ptr<Unit>*> units;
    std::vector<const UnitTile*> tiles;
    const Table* table = nullptr;
    std::uint64_t revision = 0;
  };

  const Core& Ready(const Table& table) const;

  static constexpr std::uint64_t kUnbuilt = std::numeric_limits<std::uint64_t>::max();
  mutable std::mutex mutex_;
  mutable std::shared_ptr<Core> core_;
  mutable std::atomic<std::uint64_t> built_{kUnbuilt};
};

}  // namespace Torvane::CommonsEntity::CoreGame
