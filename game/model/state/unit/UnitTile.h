#pragma once
// The tile a unit stands on (Unit::Position) or began the round on (UnitRoundData::
// StartRoundPosition): a Tile in every form and every read, whose assignment tells the index of
// units by tile that holds the unit (TileUnitIndex), so that the index follows a move without
// being told by the mover. Copies carry the tile, never the link to
// an index: a copied unit is indexed by the table it is put in.
#include <cstdint>
#include <memory>
#include <string>

#include "data_keepers/serialize/CodecEngines.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::CoreGame {

class UnitTile;

// What a unit's tile tells of a move: the tile now holds its new value, `from` is the old one.
class UnitTileWatcher {
 public:
  virtual void Moved(const UnitTile& tile, const Tile& from) = 0;

 protected:
  ~UnitTileWatcher() = default;
};

class UnitTile : public Tile {
 public:
  UnitTile() = default;
  UnitTile(const Tile& tile) : Tile(tile) {}  // NOLINT: implicit on purpose, a Tile member takes a Tile
  UnitTile(const UnitTile& other) : Tile(other) {}
  UnitTile& operator=(const UnitTile& other) { return *this = static_cast<const Tile&>(other); }
  UnitTile& operator=(const Tile& tile) {
    const Tile from = *this;
    Tile::operator=(tile);
    if (!(from == tile)) {
      if (auto watcher = watcher_.lock()) watcher->Moved(*this, from);
    }
    return *this;
  }
  ~UnitTile() = default;

  // The link to the index that holds the unit, set by that index when it is built; the rank is
  // the index's own number for the unit.
  void Watch(const std::shared_ptr<UnitTileWatcher>& watcher, std::int32_t rank) const {
    // Built again, an index links the tiles it already watches: no new reference for those.
    if (watcher_.owner_before(watcher) || watcher.owner_before(watcher_)) watcher_ = watcher;
    rank_ = rank;
  }
  std::int32_t WatchRank() const { return rank_; }

 private:
  mutable std::weak_ptr<UnitTileWatcher> watcher_;
  mutable std::int32_t rank_ = -1;
};

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Common::IO::Serialize {

// Every form is the tile's.
template <>
struct Codec<::Torvane::CommonsEntity::CoreGame::UnitTile, void> {
  using Tile = ::Torvane::CommonsEntity::CoreGame::Tile;
  using UnitTile = ::Torvane::CommonsEntity::CoreGame::UnitTile;
  static constexpr bool Defined = true;
  static void WriteJson(const UnitTile& v, JsonOut& out) { WriteJsonValue(static_cast<const Tile&>(v), out); }
  static void ReadJson(UnitTile& v, const Json& j, JsonIn& in) {
    Tile value{};
    ReadJsonValue(value, j, in, false);
    v = value;
  }
  static void WriteBinary(const UnitTile& v, BinOut& out) { WriteBinValue(static_cast<const Tile&>(v), out); }
  static void ReadBinary(UnitTile& v, BinIn& in) {
    Tile value{};
    ReadBinValue(value, in);
    v = value;
  }
  static void Copy(const UnitTile& from, UnitTile& to, CopyContext&) { to = from; }
  static std::string TypeName() { return TypeNameOf<Tile>(); }
  static bool IsNull(const UnitTile& v) { return IsNullValue(static_cast<const Tile&>(v)); }
};

}  // namespace Common::IO::Serialize
