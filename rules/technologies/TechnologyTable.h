#pragma once
// Lookups in the match's technology table, shared by the technology, inspiration and economy
// rules.
#include <memory>

#include "model/enums/TechnologyEnum.h"

namespace Torvane::CommonsEntity::GameSettings {
class GameStateSettings;
namespace Core {
class TechnologySettings;
}
}  // namespace Torvane::CommonsEntity::GameSettings

namespace Torvane::CoreGameLogic::CoreRules::Technology {

class TechnologyTable {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TechnologySettings = CommonsEntity::GameSettings::Core::TechnologySettings;

  TechnologyTable() = delete;

  // The technology's row; null when the table or the row is missing.
  static const TechnologySettings* Find(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                        TechnologyEnum technology);
  // The technology's row; std::out_of_range when it is missing.
  static const TechnologySettings& Get(const CommonsEntity::GameSettings::GameStateSettings& settings,
                                       TechnologyEnum technology);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
