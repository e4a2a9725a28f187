#pragma once
// One room of the log server's list: the room whose battle log the server keeps.
#include "data_keepers/Guid.h"
#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEditor::GameLogApi {

class BattleLogItem {
 public:
  Common::Guid IdRoom;

  template <class V>
  static void Reflect(V& v) {
    v.Field("IdRoom", &BattleLogItem::IdRoom);
  }
};

TORVANE_RECORD(BattleLogItem, void, "Torvane.CommonsEditor.GameLogApi.BattleLogItem", "Torvane.CommonsEditor");

}  // namespace Torvane::CommonsEditor::GameLogApi
