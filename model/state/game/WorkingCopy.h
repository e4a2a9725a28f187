#pragma once
// A private copy of a match state for one caller that plans on it and may change it (a bot's
// planning call): every record is its own, but the settings are shared with the source and the
// map's cells are copied into one block instead of one allocation each.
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
};

}  // namespace Torvane::CommonsEntity::CoreGame
