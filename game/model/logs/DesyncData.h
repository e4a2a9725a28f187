#pragma once
// Differences found between the client's copy of a player and the authoritative player.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data_keepers/serialize/Record.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::SingleGameLogger {

class DesyncData {
 public:
  // A copy of the client's player.
  std::shared_ptr<CoreGame::Player> LP;
  // The authoritative player.
  std::shared_ptr<CoreGame::Player> SP;
  // The differences found; absent until set.
  std::optional<std::vector<std::string>> Data;

  template <class V>
  static void Reflect(V& v) {
    v.Field("LP", &DesyncData::LP);
    v.Field("SP", &DesyncData::SP);
    v.Field("Data", &DesyncData::Data);
  }
};

TORVANE_RECORD(DesyncData, void, "Torvane.CommonsEntity.SingleGameLogger.DesyncData", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::SingleGameLogger
