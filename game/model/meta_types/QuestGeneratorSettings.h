#pragma once
// The quest generation settings that the meta settings part holds: the refresh periods of
// completed and ended quests, the generation table per quest kind and the start quests that a
// new player sees before the server has made quests.
#include <memory>
#include <vector>

#include "data_keepers/OrderedDictionary.h"
#include "data_keepers/serialize/Record.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "model/meta_types/GameQuests.h"

namespace Torvane::CommonsEntity::GameQuests {

class QuestGeneratorSettings {
 public:
  Common::TimeSpan TimeUpdateCompleteQuest;
  Common::TimeSpan TimeUpdateEndQuest;
  Common::DataKeepers::OrderedDictionary<TypeGameQuestEnum, std::shared_ptr<QuestItemGeneratorSettings>> Quests;
  std::vector<std::shared_ptr<GameQuestParameters>> StartQuests;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TimeUpdateCompleteQuest", &QuestGeneratorSettings::TimeUpdateCompleteQuest);
    v.Field("TimeUpdateEndQuest", &QuestGeneratorSettings::TimeUpdateEndQuest);
    v.Field("Quests", &QuestGeneratorSettings::Quests);
    v.Field("StartQuests", &QuestGeneratorSettings::StartQuests);
  }
};
TORVANE_RECORD(QuestGeneratorSettings, void, "Torvane.CommonsEntity.GameQuests.QuestGeneratorSettings",
               "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameQuests
