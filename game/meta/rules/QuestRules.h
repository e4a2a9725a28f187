#pragma once
// The start quests a new player sees before the server has made quests of its own.
#include <functional>
#include <memory>
#include <vector>

#include "data_keepers/serialize/DateTime.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Meta::Rules {

struct StartGameQuestsGenerator {
  using Clock = std::function<Common::DateTime()>;
  // Copies of the settings' start quests (the settings stay as they are), each starting at the
  // current UTC half-day: today 00:00 before noon, today 12:00 from noon. `utcNow` is the
  // system's UTC clock when empty.
  static std::vector<std::shared_ptr<CommonsEntity::GameQuests::GameQuestParameters>> GetStartGameQuests(
      const CommonsEntity::GameSettings::Meta::MetaGameSettings& settings, const Clock& utcNow = {});
};

}  // namespace Torvane::Meta::Rules
