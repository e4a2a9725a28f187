#pragma once
// A private copy of a match state for one caller that plans on it and may change it (a bot's
// planning call): every record is its own, but the settings are shared with the source and the
// map's cells are copied into one block instead of one allocation each.
#include <cstdint>
#include <memory>
#include <vector>

namespace Torvane::CommonsEntity::Map {
class Cell;
}

namespace Torvane::CommonsEntity::CoreGame {

class ServerGameState;

class WorkingCopy {
 public:
  // The cell block of an earlier working copy, for a caller that copies states of one map again
  // and again (a bot, every turn): the next copy refills those cells in place (every value
  // assigned from the source, as a fresh block would be) instead of allocating a block,
  // referencing each cell and freeing it all again. One caller at a time.
  class KeptCells {
   public:
    bool Empty() const { return tiles_.empty(); }

   private:
    friend class WorkingCopy;
    std::vector<std::shared_ptr<Map::Cell>> tiles_;
  };

  // The copy of `source` without its settings, which it then shares with the source: they are
  // read-only for the whole match. Its cells are plain values in one block, each cell still
  // its own object; they are not referenced more than once, so a copy that would need that
  // (one cell at two places of the grid) is made record by record instead. A working copy is
  // never packed: its cells' reference counts are the block's.
  // With `kept` holding the cells of a map of the same cell count, the copy takes them over
  // (`kept` is then empty); otherwise it makes its block as above. Checked builds compare the
  // refilled cells with the source's (std::logic_error when one differs).
  static std::shared_ptr<ServerGameState> Make(const ServerGameState& source, KeptCells* kept = nullptr);
  // Lets `copy` go, keeping its cell block in `kept` when nothing else can reach it: the copy
  // and its map are held only here, and the block's cells only by the map's grid, each at its
  // own position. Otherwise the block simply dies with the copy.
  static void Release(std::shared_ptr<ServerGameState>&& copy, KeptCells& kept);

  // The ids Make(source) draws (Common::Guid::NewGuid) while it makes the copy's records: one
  // per unit (its IdClassObj) and one per queued intent (its Id), each record counted once
  // however often the graph refers to it. No other record of a match state draws when made.
  static std::uint64_t IdDraws(const ServerGameState& source);
  // Moves this thread's id source on exactly as Make(source) would, without making a copy: a
  // caller that only reads the source answers from it and leaves every later id unchanged.
  // Checked builds also make the copy with a counting source and fail (std::logic_error) when
  // its draws differ from IdDraws.
  static void SkipIds(const ServerGameState& source);
};

}  // namespace Torvane::CommonsEntity::CoreGame
