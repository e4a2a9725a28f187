#pragma once
// What the game preferences screen asks of the single-player match host: the bot count and map
// size of the next start, the start itself, and the one stored single-player match it can resume.
// The game gives it through MenuServices; the screen's buttons do nothing without it.
#include <cstdint>
#include <string>

#include "model/enums/GameTypeEnum.h"
#include "model/enums/MapSizeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"

namespace Torvane::Quarn::View::Menus {

class OfflineGameStarts {
 public:
  using GameTypeEnum = CommonsEntity::CoreGame::Enums::GameTypeEnum;
  using SingleGameDifficultyEnum = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum;
  using MapSizeEnum = CommonsEntity::GameSettings::Map::MapSizeEnum;

  virtual ~OfflineGameStarts() = default;
  virtual void SetBotNumber(std::int32_t count) = 0;
  virtual void SetMapSize(MapSizeEnum size) = 0;
  // The map preset of the next start, by name.
  virtual void SetMapType(const std::string& presetName) = 0;
  // Shows the loading transition and starts a match of this type; the host owns what follows.
  virtual void StartGame(GameTypeEnum type, SingleGameDifficultyEnum difficulty) = 0;
  // Resumes the stored single-player match.
  virtual void LoadConquestGame() = 0;
  virtual bool IsExistConquestState() const = 0;
  // The stored match's title, as the load button shows it.
  virtual std::string GetConquestGameTitle() const = 0;
};

}  // namespace Torvane::Quarn::View::Menus
