#include "model/state/game/WorkingCopy.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "data_keepers/CheckedBuild.h"
#include "data_keepers/Guid.h"

#include "data_keepers/serialize/BinarySerialization.h"
#include "model/state/game/GameState.h"
#include "model/state/map/MapData.h"

namespace Torvane::CommonsEntity::CoreGame {

using Common::IO::Serialize::CopyContext;
using Map::Cell;
using Map::MapCells;
using Map::MapData;

namespace {

// Whether one of the gathered cells (those referenced more than once) stands at two positions.
bool AnyCellTwice(std::vector<const Cell*>& shared) {
  std::sort(shared.begin(), shared.end());
  return std::adjacent_find(shared.begin(), shared.end()) != shared.end();
}

// Whether every position of the grid holds a cell of its own: no null, and no cell at two
// positions (only a cell referenced more than once can be).
bool CellsStandAlone(const MapCells& cells) {
  std::vector<const Cell*> shared;
  for (const auto& cell : cells.MapTile) {
    if (!cell) return false;
    if (cell.use_count() > 1) shared.push_back(cell.get());
  }
  return !AnyCellTwice(shared);
}

// The record copy of every member of a map but its cells.
struct MapWithoutCellsCopy {
  const MapData& From;
  MapData& To;
  CopyContext& Ctx;
  template <class C, class M>
  void Field(std::string_view, M C::*member, Common::IO::Serialize::Member flags = Common::IO::Serialize::Member::Default) {
    if constexpr (!std::is_same_v<M, MapCells>) {
      if (!Common::IO::Serialize::HasFlag(flags, Common::IO::Serialize::Member::NotSerialized)) {
        Common::IO::Serialize::CopyValue(From.*member, To.*member, Ctx);
      }
    }
  }
  template <class G>
  void Property(std::string_view, G) {}
};

// The copy's cells: plain values in one block, each position an aliasing reference into it.
void CopyCellsAsBlock(const MapCells& from, MapCells& to) {
  const std::size_t n = from.MapTile.size();
  std::shared_ptr<Cell[]> block(new Cell[n]);
  to.MapTile.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    block[i] = *from.MapTile[i];
    to.MapTile[i] = std::shared_ptr<Cell>(block, &block[i]);
  }
  to.width = from.width;
  to.height = from.height;
}

// Counts records made once each: a record the source holds once is met once; the others are
// gathered and counted by identity.
struct DistinctRecordCount {
  std::uint64_t Single = 0;
  std::vector<const void*> Shared;
  template <class R>
  void Add(const std::shared_ptr<R>& record) {
    if (!record) return;
    if (record.use_count() > 1) {
      Shared.push_back(record.get());
    } else {
      ++Single;
    }
  }
  std::uint64_t Total() {
    std::sort(Shared.begin(), Shared.end());
    return Single + static_cast<std::uint64_t>(std::unique(Shared.begin(), Shared.end()) - Shared.begin());
  }
};

struct CountingIds final : Common::Guid::IdSource {
  std::uint64_t Drawn = 0;
  std::uint64_t Next64() noexcept override { return ++Drawn; }
  void Skip(std::uint64_t count) noexcept override { Drawn += count; }
};

// Whether the grid is a block copy held by nothing else: every position refers to its own cell
// of one block, and the block's count is exactly those references.
bool IsUnsharedBlock(const std::vector<std::shared_ptr<Cell>>& tiles) {
  if (tiles.empty() || !tiles[0] || tiles[0].use_count() != static_cast<long>(tiles.size())) return false;
  const Cell* base = tiles[0].get();
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    const auto& cell = tiles[i];
    if (cell.get() != base + i || cell.owner_before(tiles[0]) || tiles[0].owner_before(cell)) return false;
  }
  return true;
}

// Compares two cells member by member, each member's bytes as stored.
struct SameCellMembers {
  const Cell& A;
  const Cell& B;
  bool Same = true;
  template <class C, class M, class F = int>
  void Field(std::string_view, M C::*member, F = {}) {
    Same = Same && std::memcmp(&(A.*member), &(B.*member), sizeof(M)) == 0;
  }
  template <class G>
  void Property(std::string_view, G) {}
};

// The kept block (of the grid's cell count) refilled from `from` with the values a new block
// would get, at the same positions, in the same walk that tells whether every position holds a
// cell of its own (as CellsStandAlone). When one does not, the block is let go of (it is part
// refilled) and the answer is false: the grid is then copied record by record.
bool RefillStandAloneCells(const MapCells& from, std::vector<std::shared_ptr<Cell>>& kept) {
  std::vector<const Cell*> shared;
  const std::size_t n = from.MapTile.size();
  for (std::size_t i = 0; i < n; ++i) {
    const auto& cell = from.MapTile[i];
    if (!cell) {
      kept.clear();
      return false;
    }
    if (cell.use_count() > 1) shared.push_back(cell.get());
    *kept[i] = *cell;
  }
  if (AnyCellTwice(shared)) {
    kept.clear();
    return false;
  }
  return true;
}

// The refilled block handed to the copy's grid.
void TakeRefilledCells(const MapCells& from, MapCells& to, std::vector<std::shared_ptr<Cell>>& kept) {
  to.MapTile.swap(kept);
  kept.clear();
  to.width = from.width;
  to.height = from.height;
  if constexpr (Common::kCheckedBuild) {
    for (std::size_t i = 0; i < from.MapTile.size(); ++i) {
      SameCellMembers same{*from.MapTile[i], *to.MapTile[i]};
      Cell::Reflect(same);
      if (!same.Same || to.MapTile[i].get() != to.MapTile[0].get() + i) {
        throw std::logic_error("a refilled cell block differs from its source at cell " + std::to_string(i));
      }
    }
  }
}

}  // namespace

void WorkingCopy::Release(std::shared_ptr<ServerGameState>&& copy, KeptCells& kept) {
  std::shared_ptr<ServerGameState> held = std::move(copy);
  if (held && held.use_count() == 1 && held->Map && held->Map.use_count() == 1 &&
      IsUnsharedBlock(held->Map->MapCells.MapTile)) {
    kept.tiles_.clear();
    kept.tiles_.swap(held->Map->MapCells.MapTile);
  }
}

std::uint64_t WorkingCopy::IdDraws(const ServerGameState& source) {
  DistinctRecordCount units, intents;
  for (const auto& [id, player] : source.Players) {
    if (!player) continue;
    for (const auto& [unitId, unit] : player->Units) units.Add(unit);
  }
  if (source.StepIntents) {
    for (const auto& [id, list] : source.StepIntents->Items) {
      for (const auto& intent : list) intents.Add(intent);
    }
  }
  return units.Total() + intents.Total();
}

void WorkingCopy::SkipIds(const ServerGameState& source) {
  const std::uint64_t draws = IdDraws(source);
  if constexpr (Common::kCheckedBuild) {
    CountingIds made, skipped;
    {
      Common::Guid::DrawScope scope(made);
      Make(source);
    }
    {
      Common::Guid::DrawScope scope(skipped);
      Common::Guid::SkipNewGuids(draws);
    }
    if (made.Drawn != skipped.Drawn) {
      throw std::logic_error("a working copy takes " + std::to_string(made.Drawn) + " id draws, its count " +
                             std::to_string(skipped.Drawn));
    }
  }
  Common::Guid::SkipNewGuids(draws);
}

std::shared_ptr<ServerGameState> WorkingCopy::Make(const ServerGameState& source, KeptCells* kept) {
  ServerGameState view = source;
  view.GameSettings = nullptr;
  const MapData* map = source.Map.get();
  const bool shaped = map != nullptr && map->MapCells.ShapeError().empty();
  const bool refill =
      shaped && kept != nullptr && !kept->tiles_.empty() && kept->tiles_.size() == map->MapCells.MapTile.size();
  const bool refilled = refill && RefillStandAloneCells(map->MapCells, kept->tiles_);
  const bool blockCells = refilled || (shaped && !refill && CellsStandAlone(map->MapCells));
  // The map goes through the record copy but for its cells, which follow as values.
  if (blockCells) view.Map = nullptr;
  // Never packed, so records may be copied with what they own in shared pieces of memory.
  CopyContext context;
  context.Private = true;
  auto copy = std::make_shared<ServerGameState>();
  Common::IO::Serialize::CopyValue(view, *copy, context);
  if (blockCells) {
    copy->Map = std::make_shared<MapData>();
    MapWithoutCellsCopy members{*map, *copy->Map, context};
    MapData::Reflect(members);
    copy->Map->OnDeserialized();
    if (refilled) {
      TakeRefilledCells(map->MapCells, copy->Map->MapCells, kept->tiles_);
    } else {
      CopyCellsAsBlock(map->MapCells, copy->Map->MapCells);
    }
  }
  context.RunAfterRead();
  copy->GameSettings = source.GameSettings;
  return copy;
}

}  // namespace Torvane::CommonsEntity::CoreGame
