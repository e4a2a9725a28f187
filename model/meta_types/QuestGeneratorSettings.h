#pragma once
// The quest generation settings that the meta settings part holds: the refresh periods of
// completed and ended quests. The per-quest-type table and the start quests belong with the
// quest records of the meta game and are added there.
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"

namespace Torvane::CommonsEntity::GameQuests {

class QuestGeneratorSettings {
 public:
  Common::TimeSpan TimeUpdateCompleteQuest;
  Common::TimeSpan TimeUpdateEndQuest;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TimeUpdateCompleteQuest", &QuestGeneratorSettings::TimeUpdateCompleteQuest);
    v.Field("TimeUpdateEndQuest", &QuestGeneratorSettings::TimeUpdateEndQuest);
  }
};
TORVANE_RECORD(QuestGeneratorSettings, void, "Torvane.CommonsEntity.GameQuests.QuestGeneratorSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameQuests
