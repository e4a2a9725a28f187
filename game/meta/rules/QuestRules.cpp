/*
 * Hands out a copy of each configured start quest, stamped with the beginning of the half-day the
 * clock falls in.
 */
#include "meta/rules/QuestRules.h"

#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Meta::Rules {

using Common::DateTime;

std::vector<std::shared_ptr<CommonsEntity::GameQuests::GameQuestParameters>> StartGameQuestsGenerator::GetStartGameQuests(
    const CommonsEntity::GameSettings::Meta::MetaGameSettings& settings, const Clock& utcNow) {
  std::vector<std::shared_ptr<CommonsEntity::GameQuests::GameQuestParameters>> quests;
  if (!settings.GameQuestSettings) return quests;
  const DateTime now = utcNow ? utcNow() : DateTime::UtcNow();
  // The clock was read once, so date and hour belong to the same instant: 13:45 gives 12:00 of
  // that day, 11:59 gives 00:00.
  const DateTime start(now.Year(), now.Month(), now.Day(), now.Hour() < 12 ? 0 : 12, 0, 0, 0, Common::DateTimeKind::Utc);
  for (const auto& quest : settings.GameQuestSettings->StartQuests) {
    if (!quest) continue;
    auto copy = Utils::Serializable::BinarySerialization::GetCopy(quest);
    copy->DateStart = start;
    quests.push_back(std::move(copy));
  }
  return quests;
}

}  // namespace Torvane::Meta::Rules
