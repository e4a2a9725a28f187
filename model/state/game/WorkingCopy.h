#pragma once
// A private copy of a match state for one caller that plans on it and may change it (a bot's
// planning call): every record is its own, but the settings are shared with the source and the
// map's cells are copied into one block instead of one allocation each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "data_keepers/serialize/KeptRecords.h"

namespace Torvane::CommonsEntity::Map {
class Cell;
}

namespace Torvane::CommonsEntity::CoreGame {

class Player;
class ServerGameState;

class WorkingCopy {
 public:
  // What is left of an earlier working copy, for a caller that copies states of one map again
  // and again (a bot, every turn): its cell block, which the next copy refills in place (every
  // value assigned from the source, as a fresh block would be) instead of allocating a block,
  // referencing each cell and freeing it all again; and its units that nothing else holds, which
  // the next copy refreshes in place (every member assigned from a source unit, as a new unit
  // gets it) instead of making each unit and its attributes anew. One caller at a time.
  class Kept {
   public:
    bool HasCells() const { return !tiles_.empty(); }
    std::size_t Units() const { return records_.Count(); }

   private:
    friend class WorkingCopy;
    std::vector<std::shared_ptr<Map::Cell>> tiles_;
    Common::IO::Serialize::KeptRecords records_;
    std::vector<std::shared_ptr<Player>> players_;  // held elsewhere when their copy went
    bool refreshed_ = false;  // whether the last copy refreshed kept units
  };

  // The copy of `source` without its settings, which it then shares with the source: they are
  // read-only for the whole match. Its cells are plain values in one block, each cell still
  // its own object; they are not referenced more than once, so a copy that would need that
  // (one cell at two places of the grid) is made record by record instead. A working copy is
  // never packed: its cells' reference counts are the block's.
  // With `kept` holding the cells of a map of the same cell count, the copy takes them over;
  // otherwise it makes its block as above. Its units are `kept`'s units, as many as there are,
  // refreshed, and new ones for the rest; the ids drawn are the same either way. Checked builds
  // compare the refilled cells with the source's, and a copy with refreshed units with a new
  // copy's packed form (std::logic_error when one differs).
  static std::shared_ptr<ServerGameState> Make(const ServerGameState& source, Kept* kept = nullptr);
  // Lets `copy` go, keeping in `kept` its cell block when nothing else can reach it (the copy
  // and its map are held only here, and the block's cells only by the map's grid, each at its
  // own position), and the units of its players that nothing else holds once the copy is gone.
  // A player of the copy that something else holds is kept until the next Release, which keeps
  // its units when nothing else holds it by then. The rest dies with the copy.
  static void Release(std::shared_ptr<ServerGameState>&& copy, Kept& kept);

  // The ids Make(source) draws (Common::Guid::NewGuid) while it makes the copy's records: one
  // per unit (its IdClassObj) and one per queued intent (its Id), each record counted once
  // however often the graph refers to it. No other record of a match state draws when made.
  static std::uint64_t IdDraws(const ServerGameState& source);
  // Moves this thread's id source on exactly as Make(source) would, without making a copy: a
  // caller that only reads the source answers from it and leaves every later id unchanged.
  // Checked builds also make the copy with a counting source and fail (std::logic_error) when
  // its draws differ from IdDraws.
  static void SkipIds(const ServerGameState& source);

 private:
  static std::shared_ptr<ServerGameState> MakeCopy(const ServerGameState& source, Kept* kept);
  // Throws std::logic_error when `copy` and a new copy of `source` differ in their packed form.
  static void CheckAsNewCopy(const ServerGameState& source, const ServerGameState& copy);
};

}  // namespace Torvane::CommonsEntity::CoreGame
