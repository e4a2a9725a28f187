#pragma once
// What matches and purchases announce to the meta game: wins, defeats and survivals by kind of
// match, unlocks and quest progress. The meta-game adapter carries the channel; the end-of-game
// handling, the shop and the quests fire it, the quests and the match audio listen. The payload
// depends on the kind: the user's end-of-match line for the match results, an
// UnlockTaskEntityType for Unlock, the quest's parameters for QuestProgressMax and
// QuestRewardClaimed, the quest object for QuestStateUpdated. The numbers are fixed.
#include <any>
#include <cstdint>

#include "data_keepers/Events.h"

namespace Torvane::Core::Adapters {

enum class MetaGameEventType : std::int32_t {
  None = 0,
  SurviveSingleGame = 1,
  SurviveMultiplayerGame = 2,
  Unlock = 3,
  WinSingleGame = 4,
  WinMultiplayerGame = 5,
  QuestCompleted = 6,
  QuestRewardClaimed = 7,
  QuestProgressMax = 8,
  QuestStateUpdated = 9,
  DefeatGame = 10,
  SurviveTutorialGame = 11,
  SurviveJourneyGame = 12,
  WinTutorialGame = 13,
  WinJourneyGame = 14,
  SurviveSandboxGame = 15,
  WinSandboxGame = 16,
  SurviveAiTestGame = 17,
  WinAiTestGame = 18,
  SurviveAttackLandGame = 19,
  WinAttackLandGame = 20,
};

using MetaGameEvents = Common::DataKeepers::Events<MetaGameEventType, std::any>;

}  // namespace Torvane::Core::Adapters
