/*
 * Implements the game mode mapping and the lookups in the single-player difficulty table. Each
 * lookup finds a row by difficulty or walks the rows by fame, then reads one field of it. The
 * methods differ on a missing or null row: the score and survival lookups return a neutral value,
 * the base scroll lookup throws, and the fame walk skips it.
 */
#include "model/settings/MetaGameSettings.h"

#include <vector>

namespace Torvane::CommonsEntity::GameSettings::Meta {

GameModeEnum GameModeEnumExtention::GetGameMode(CoreGame::Enums::GameTypeEnum type, std::int32_t playersCount) {
  if (playersCount < 2 || playersCount > 4) return GameModeEnum::None;
  // Relies on the numbering of GameModeEnum: 2 to 4 players become 4 to 6, Multiplayer2 to
  // Multiplayer4.
  if (type == CoreGame::Enums::GameTypeEnum::Multiplayer) return static_cast<GameModeEnum>(playersCount + 2);
  // Likewise 2 to 4 players become 1 to 3.
  if (type == CoreGame::Enums::GameTypeEnum::Singleplayer) return static_cast<GameModeEnum>(playersCount - 1);
  return GameModeEnum::None;
}

float SingleGameDifficultyData::GetScorePowerForSingleGame(SingleGameDifficultyEnum difficulty) const {
  const auto* entry = DifficultyData.Find(difficulty);
  return entry != nullptr && *entry ? (*entry)->ScoreModifier : 1.0f;
}

std::int32_t SingleGameDifficultyData::GetBaseScrolls(SingleGameDifficultyEnum difficulty, std::int32_t playersCount,
                                                      std::int32_t place) const {
  // Keeps place inside the arrays below: with three players, place 3 returns 0 here instead of
  // reading past the third element.
  if (playersCount < 2 || playersCount > 4 || place < 0 || place >= playersCount) return 0;
  const auto& entry = DifficultyData.At(difficulty);
  // An entry a stream left null counts as missing.
  if (!entry) throw std::out_of_range("The given key was not present in the dictionary.");
  const SingleGameDifficultyDataItem& e = *entry;
  switch (playersCount) {
    case 2:
      return place == 0 ? e.SP2PRewardScrolls1st : e.SP2PRewardScrolls2nd;
    case 3: {
      const std::int32_t scrolls[] = {e.SP3PRewardScrolls1st, e.SP3PRewardScrolls2nd, e.SP3PRewardScrolls3rd};
      return scrolls[place];
    }
    // Four players, since the guard above leaves no other count.
    default: {
      const std::int32_t scrolls[] = {e.SP4PRewardScrolls1st, e.SP4PRewardScrolls2nd, e.SP4PRewardScrolls3rd,
                                      e.SP4PRewardScrolls4th};
      return scrolls[place];
    }
  }
}

std::int32_t SingleGameDifficultyData::GetSurvivalScrolls(SingleGameDifficultyEnum difficulty,
                                                          std::int32_t playersCount) const {
  const auto* entry = DifficultyData.Find(difficulty);
  if (entry == nullptr || !*entry) return 0;
  switch (playersCount) {
    case 2:
      return (*entry)->SP2PSurvivalbonus;
    case 3:
      return (*entry)->SP3PSurvivalBonus;
    case 4:
      return (*entry)->SP4PSurvivalBonus;
    default:
      return 0;
  }
}

SingleGameDifficultyEnum SingleGameDifficultyData::GetDifficultyForFame(std::int32_t fame) const {
  // Collects plain pointers so the table can be walked backwards; the table keeps ownership.
  std::vector<const SingleGameDifficultyDataItem*> entries;
  for (const auto& [type, item] : DifficultyData) {
    if (item) entries.push_back(item.get());
  }
  // With Fame values 0, 100 and 300 in that order, a fame of 150 skips 300 and takes the 100 row.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if ((*it)->Fame <= fame) return (*it)->Type;
  }
  return SingleGameDifficultyEnum::VeryHard;
}

MetaGameSettings::MetaGameSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Meta
