#pragma once
// A player's units by the tile they stand on and by the tile they began the round on: the answer
// to "which of this player's units stand here" (or "began the round here", or "stand in this
// rectangle") without a walk over the units. It is derived from the player's unit table and
// never stored or copied. It follows every change as it happens: the table tells it of added,
// replaced and removed units and of a clear (ObsDictionary::Index), and a unit's two tiles
// (UnitTile) tell it of their moves. A change it was not told of (a read or a copy filling the
// table, an assignment of the table) moves the table's revision on, and the index is built
// again at the next question. Within a tile the units come in table order.
//
// Questions may come from several threads at once while nobody writes the state; the first of
// them after an untold change builds the index under a lock.
#include <array>
#include <atomic>
#include <cstddef>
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

  TileUnitIndex() : core_(std::make_shared<Core>()) {}
  // A copy starts unbuilt: it indexes the table of its own holder.
  TileUnitIndex(const TileUnitIndex&) : TileUnitIndex() {}
  // The holder's table was assigned too, and its revision moved on: nothing to take over.
  TileUnitIndex& operator=(const TileUnitIndex&) { return *this; }
  ~TileUnitIndex();

  // Calls `f(const std::shared_ptr<Unit>&)` for the table's units on the tile, in table order,
  // until it answers true; answers whether it did.
  template <class F>
  bool Find(const Table& table, const Tile& tile, F&& f) const {
    const Core& core = Ready(table);
    const std::int64_t key = Key(tile);
    // Most tiles asked about are empty: their bucket tells so without a search.
    if (core.standing[Bucket(key)] == 0) return false;
    return core.FindIn(core.at, key, f);
  }
  // The same for the units that began the round on the tile (UnitRoundData::StartRoundPosition).
  template <class F>
  bool FindStarted(const Table& table, const Tile& tile, F&& f) const {
    const Core& core = Ready(table);
    return core.FindIn(core.started, Key(tile), f);
  }
  // Calls `f(const Tile&, const std::shared_ptr<Unit>&)` for the table's units standing in the
  // rectangle of `width` columns and `height` rows from (x0, y0), column by column, each column
  // by row, each tile in table order; ForEachStartedIn the same by the round's start tiles.
  template <class F>
  void ForEachIn(const Table& table, std::int32_t x0, std::int32_t y0, std::int32_t width, std::int32_t height,
                 F&& f) const {
    const Core& core = Ready(table);
    core.ForEachIn(core.at, x0, y0, width, height, f);
  }
  template <class F>
  void ForEachStartedIn(const Table& table, std::int32_t x0, std::int32_t y0, std::int32_t width,
                        std::int32_t height, F&& f) const {
    const Core& core = Ready(table);
    core.ForEachIn(core.started, x0, y0, width, height, f);
  }
  // Counts the builds and every change followed since: while it stays the same, so does every
  // answer of the index.
  std::uint64_t Changes(const Table& table) const { return Ready(table).changes; }

 private:
  struct Entry {
    std::int64_t key;
    std::int32_t slot;
  };
  static constexpr std::int64_t kNoKey = std::numeric_limits<std::int64_t>::min();
  static constexpr std::uint64_t kUnbuilt = std::numeric_limits<std::uint64_t>::max();
  // Column major, rows in order within a column (the row is biased so that the order of the
  // keys is that of the signed coordinates).
  static std::int64_t Key(const Tile& tile) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(tile.X)) << 32 |
                                     (static_cast<std::uint32_t>(tile.Y) ^ 0x80000000u));
  }
  // Tiles share a bucket of the standing counts by a hash of their key.
  static constexpr std::size_t kBuckets = 1024;
  static std::size_t Bucket(std::int64_t key) {
    const auto k = static_cast<std::uint64_t>(key) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::size_t>(k >> 54);
  }
  static Tile TileOf(std::int64_t key) {
    return Tile(static_cast<std::int32_t>(key >> 32),
                static_cast<std::int32_t>(static_cast<std::uint32_t>(key) ^ 0x80000000u));
  }

  class Core final : public UnitTileWatcher, public Table::Index {
   public:
    void Build(const Table& table, const std::shared_ptr<Core>& self);
    void Moved(const UnitTile& tile, const Tile& from) override;
    void Added(const Table& dictionary, std::size_t slot) override;
    void Removing(const Table& dictionary, std::size_t slot) override;
    void Cleared(const Table& dictionary) override;

    template <class F>
    bool FindIn(const std::vector<Entry>& entries, std::int64_t key, F& f) const {
      for (auto it = First(entries, key); it != entries.end() && it->key == key; ++it) {
        if (f(UnitAt(it->slot))) return true;
      }
      return false;
    }
    template <class F>
    void ForEachIn(const std::vector<Entry>& entries, std::int32_t x0, std::int32_t y0, std::int32_t width,
                   std::int32_t height, F& f) const {
      if (width <= 0 || height <= 0) return;
      // One search for the first corner, then the entries in key order up to the last corner:
      // those of the columns' other rows are passed over (a column holds few units).
      const auto y1 = static_cast<std::int32_t>(std::int64_t(y0) + height - 1);
      const std::int64_t last = Key(Tile(static_cast<std::int32_t>(std::int64_t(x0) + width - 1), y1));
      for (auto it = First(entries, Key(Tile(x0, y0))); it != entries.end() && it->key <= last; ++it) {
        const Tile tile = TileOf(it->key);
        if (tile.Y >= y0 && tile.Y <= y1) f(tile, UnitAt(it->slot));
      }
    }

    // Whether the index is current for the table (its revision is the one built or followed).
    bool Current(const Table& dictionary) const {
      return built.load(std::memory_order_acquire) == dictionary.Revision() && table == &dictionary;
    }

    const Table* table = nullptr;
    std::atomic<std::uint64_t> built{kUnbuilt};
    // Sorted by key, then slot: by the tile a unit stands on, and by the tile it began the round on.
    std::vector<Entry> at, started;
    // Per bucket: how many units stand on its tiles.
    std::array<std::uint32_t, kBuckets> standing{};
    std::uint64_t changes = 0;

   private:
    friend class TileUnitIndex;
    static std::vector<Entry>::const_iterator First(const std::vector<Entry>& entries, std::int64_t key);
    const std::shared_ptr<Unit>& UnitAt(std::int32_t slot) const {
      return table->RawDictionary().SlotAt(static_cast<std::size_t>(slot))->second;
    }
    // Whether the told change follows the state the index holds (else it is built again anyway).
    bool Follows(const Table& dictionary) const;
    void Insert(std::size_t slot);
    void Erase(std::size_t slot);
    static void Place(std::vector<Entry>& entries, std::vector<std::int64_t>& keys, std::size_t slot,
                      std::int64_t key);
    static void Unplace(std::vector<Entry>& entries, std::vector<std::int64_t>& keys, std::size_t slot);
    // Place and Unplace for the tiles units stand on, with their buckets' counts.
    void PlaceStanding(std::size_t slot, std::int64_t key);
    void UnplaceStanding(std::size_t slot);

    // Per slot: the key each list holds for it (kNoKey: none).
    std::vector<std::int64_t> atKey_, startedKey_;
    std::weak_ptr<Core> self_;
  };

  const Core& Ready(const Table& table) const;

  mutable std::mutex mutex_;
  const std::shared_ptr<Core> core_;
};

}  // namespace Torvane::CommonsEntity::CoreGame
