#pragma once
// An observable, ordered list of tiles that keeps each tile once, with the set operations of
// territories, visible areas, city ranges and attack areas.
//
// Membership does not scan the list: beyond a few tiles a hash index of the members (TileCounts) is kept in
// step by every change (notifying or Set). The index also copes with a list that holds a tile
// twice (as the readers may produce): it counts occurrences. Reads never write, so several
// threads may read one set: only changes build or update the index. A change through RawList()
// (the codecs) drops the index; until Reindex() or the next change, look-ups scan the list.
//
// Copies share the tile list and the index copy-on-write: a copy of a map-sized set takes the
// source's list (ObsList's CowVector) and index instead of copying every tile and hashing it
// again. The shared index is never written; the first change of
// either set that touches its index gives that set an index of its own first (see
// WritableIndex), so a copy behaves exactly as an independent one, and threads may copy and read
// one source together.
//
// Clear keeps the index's room (a fresh table of that room when a copy shares it), since a set is
// mostly cleared to be filled again.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/state/TileCounts.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class TileSet : public Common::DataKeepers::ObsList<Tile> {
 public:
  using Base = Common::DataKeepers::ObsList<Tile>;

  TileSet() = default;
  // An exact copy of the elements (duplicates included) that shares the index; listeners are not
  // copied.
  TileSet(const TileSet& other);
  TileSet& operator=(const TileSet& other);
  // A new set holding the tiles of `set` in its order, each once; null gives an empty set.
  explicit TileSet(const TileSet* set);

  static TileSet InitWithTile(const Tile& tile);
  // A new set holding the tiles of a plain list in order, each once.
  static TileSet FromList(const std::vector<Tile>& list);

  // Appends the tile unless an equal tile is present; nothing happens (no event) otherwise.
  void Add(const Tile& tile);
  // Add of each tile of `set`, in its order.
  void Add(const TileSet& set);
  // ObsList::Add of each tile in order, duplicates and tiles already present included (as
  // AddRange). With no listener to tell, the list and its index grow in one step.
  void AppendEach(std::span<const Tile> tiles);
  // For each tile of `set`, in its order, removes it from this set when present.
  void Remove(const TileSet& set);
  // Removes the first occurrence of the tile; false when absent.
  bool Remove(const Tile& tile) { return Base::Remove(tile); }
  // Keeps only the tiles that `set` contains: walks from the last index down to 0 and removes,
  // by index, each tile that `set` lacks; the survivors keep their order.
  void Intersect(const TileSet& set);
  // Replaces the element at `index` without notification.
  void Set(int index, Tile value);

  bool Contains(const Tile& tile) const;
  // Builds the membership index again (after the codecs filled the list through RawList()); an
  // index that describes the list as it is now is kept.
  void Reindex();
  // For the copy codec, right after it made this set's list a copy of `source`'s: takes the
  // source's index (shared) instead of building one. Nothing happens when the sizes differ.
  void ShareIndexOf(const TileSet& source);

  // With fewer than 2 tiles the tile at index 0 (an empty set fails with std::out_of_range);
  // otherwise the middle, the minimum and the maximum corner of the tiles' bounds.
  Tile GetMiddleTile() const;
  Tile GetMinTile() const;
  Tile GetMaxTile() const;
  // The tile nearest to `from` (the earliest among equals); (0, 0) for an empty set.
  Tile NearestTile(const Tile& from) const;

  // Union: the tiles of a in order, then those of b not yet present.
  static TileSet Compose(const TileSet& a, const TileSet& b);
  // Difference: the tiles of a that b lacks, in a's order.
  static TileSet Substruct(const TileSet& a, const TileSet& b);
  // Symmetric difference: the tiles of a that b lacks, then the tiles of b that a lacks.
  static TileSet SimmetricSubstruct(const TileSet& a, const TileSet& b);
  // The tiles of a that b contains, in a's order.
  static TileSet Intersect(const TileSet& a, const TileSet& b);
  // True when both hold the same tiles, whatever their order.
  static bool IsEqual(const TileSet& a, const TileSet& b);

  // The sum over positions i of (i * 10 + tile.Hash), in 32-bit arithmetic: depends on order.
  std::int32_t GetHashCode() const;
  // "{ " then "Tile x,y; " for each tile, then " }".
  std::string ToString() const;

  // Codec access (see ObsList): a change made through it is picked up by the next look-up.
  std::vector<Tile>& RawList() {
    DropIndex();
    return Base::RawList();
  }
  const std::vector<Tile>& RawList() const { return Base::RawList(); }

 protected:
  void ClearInternal() override;
  void AddInternal(const Tile& item, int index) override;
  void RemoveInternal(const Tile& item, int index) override;

 private:
  // Below this many tiles a scan is cheaper than the index.
  static constexpr std::size_t kIndexFrom = 16;
  // The index when it describes the list as it is now, else null.
  const TileCounts* CurrentIndex() const;
  // Takes `other`'s index when it describes `other`'s list (the lists are equal), else builds one.
  void ShareOrBuildIndex(const TileSet& other);
  // Builds the index when the list is long enough and has none.
  void EnsureIndex();
  void DropIndex();
  // The index to change, this set's own: a shared one is cloned first.
  TileCounts& WritableIndex();

  // Null when there is no index. Possibly shared with copies of this set, so only written
  // through WritableIndex.
  std::shared_ptr<TileCounts> index_;
  std::size_t indexedCount_ = 0;
};

}  // namespace Torvane::CommonsEntity::CoreGame

// The keepers of these members are compiled once, in TileSet.cpp, rather than in every source that
// includes this header.
extern template class Common::DataKeepers::ObsList<Torvane::CommonsEntity::CoreGame::Tile>;
