#pragma once
// A private copy of a match state for one caller that plans on it and may change it (a bot's
// planning call): every record is its own, but the settings are shared with the source and the
// map's cells are copied into one block instead of one allocation each.
#include <cstdint>
#include <memory>

namespace Torvane::CommonsEntity::CoreGame {

class ServerGameState;

class WorkingCopy {
 public:
  // The copy of `source` without its settings, which it then shares with the source: they are
  // read-only for the whole match. Its cells are plain values in one block, each cell still
  // its own object; they are not referenced more than once, so a copy that would need that
  // (one cell at two places of the grid) is made record by record instead. A working copy is
  // never packed: its cells' reference counts are the block's.
  static std::shared_ptr<ServerGameState> Make(const ServerGameState& source);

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
