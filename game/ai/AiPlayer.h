#pragma once
// A bot's memory between AI calls of one match: its record in its latest planning copy, its
// enemies and its cities' recruiting pauses.
#include <cstdint>
#include <map>
#include <memory>

#include "ai/PlayerAlliances.h"
#include "data_keepers/Guid.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/state/player/Player.h"

namespace Torvane::CoreGameLogic::AILogic {

class AiPlayer {
 public:
  // The bot's record in the working copy of its latest planning call; null before the first one.
  std::shared_ptr<CommonsEntity::CoreGame::Player> Player;
  AILogic::PlayerAlliances PlayerAlliances;
  // Per city id, the turns the city has skipped recruiting since its last recruit.
  std::map<Common::Guid, std::int32_t> CityRecruirmentSkip;

  auto& Cities() const { return Player->Cities; }
  const CommonsEntity::CoreGame::PlayerId& Id() const { return Player->Id; }

  void SetPlayerAfterTurn(std::shared_ptr<CommonsEntity::CoreGame::Player> newPlayer) {
    Player = std::move(newPlayer);
  }
};

struct AiPlayerExtension {
  static bool HasTechnology(const AiPlayer& player, CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology);
};

struct BotDifficultyExtension {
  using Difficulty = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
  static bool IsEasyBot(Difficulty difficulty) { return difficulty == Difficulty::Easy; }
  static bool IsMediumBot(Difficulty difficulty) { return difficulty == Difficulty::Medium; }
};

}  // namespace Torvane::CoreGameLogic::AILogic
