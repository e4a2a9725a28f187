#pragma once
// What kind of match this is, how long it lasts, its rules and its raid or campaign context.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data_keepers/serialize/Record.h"
#include "model/enums/GameTypeEnum.h"
#include "model/enums/RankIdEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/settings/GameRulesEntity.h"
#include "model/state/PlayerId.h"
#include "model/state/game/LandTypeGameInfo.h"

namespace Torvane::CommonsEntity::CoreGame {

class GameInfoEntity {
 public:
  GameInfoEntity();  // out of line: its owned records are made in one source, not in every caller
  Enums::GameTypeEnum TypeGame = Enums::GameTypeEnum::Singleplayer;
  // The turn at which this run of the match began.
  std::int32_t RoundOnBeginGame = 0;
  std::int32_t MaxCountStep = 0;
  std::int32_t MaxPlayers = 0;
  bool IsTestRoom = false;
  // The end of the match is not tested before this turn.
  std::int32_t DoNotCheckEndGameBerforeTurn = 0;
  bool IsTutorialAllow = false;
  std::shared_ptr<GameRulesEntity> Rules;
  bool IsCustomStateGame = false;
  bool DisabledFog = false;
  CoreGameEnums::SingleGameDifficultyEnum SingleGameDifficulty = CoreGameEnums::SingleGameDifficultyEnum::None;
  RankSystem::RankIdEnum RankId = RankSystem::RankIdEnum::None;
  PlayerId RaiderPlayerId;
  std::shared_ptr<LandTypeGameInfo> Land = Common::IO::Serialize::MakeRecord<LandTypeGameInfo>();
  std::optional<std::string> JourneyId;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TypeGame", &GameInfoEntity::TypeGame);
    v.Field("RoundOnBeginGame", &GameInfoEntity::RoundOnBeginGame);
    v.Field("MaxCountStep", &GameInfoEntity::MaxCountStep);
    v.Field("MaxPlayers", &GameInfoEntity::MaxPlayers);
    v.Field("IsTestRoom", &GameInfoEntity::IsTestRoom);
    v.Field("DoNotCheckEndGameBerforeTurn", &GameInfoEntity::DoNotCheckEndGameBerforeTurn);
    v.Field("IsTutorialAllow", &GameInfoEntity::IsTutorialAllow);
    v.Field("Rules", &GameInfoEntity::Rules);
    v.Field("IsCustomStateGame", &GameInfoEntity::IsCustomStateGame);
    v.Field("DisabledFog", &GameInfoEntity::DisabledFog);
    v.Field("SingleGameDifficulty", &GameInfoEntity::SingleGameDifficulty);
    v.Field("RankId", &GameInfoEntity::RankId);
    v.Field("RaiderPlayerId", &GameInfoEntity::RaiderPlayerId);
    v.Field("Land", &GameInfoEntity::Land);
    v.Field("JourneyId", &GameInfoEntity::JourneyId);
  }
};

TORVANE_RECORD(GameInfoEntity, void, "Torvane.CommonsEntity.CoreGame.GameInfoEntity", "Torvane.CommonsEntity");

struct GameTypeEnumExtension {
  // True for every game type: the turn count is always shown against MaxCountStep.
  static bool IsLimitedByTerns(Enums::GameTypeEnum) { return true; }
};

}  // namespace Torvane::CommonsEntity::CoreGame
