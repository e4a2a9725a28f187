#pragma once
// The rules of one match kind (phase timers and end-of-game rules) and of one map size, as the
// core settings hold them and a match state points to them.
#include <cstdint>
#include <memory>

#include "data_keepers/serialize/Record.h"

namespace Torvane::CommonsEntity::GameSettings::Core {

// Phase durations and room waiting times, in seconds.
class TimeSettings {
 public:
  float TimePlanningPhase = 0.0f;
  float TimeGapPhase = 0.0f;
  float TimeMoveAndSyncPhase = 0.0f;
  float TimeGapReceiveAndMeleeAndUpkeepPhase = 0.0f;
  float TimeWaitingPlayersNewRoom = 0.0f;
  float TimeWaitingPlayersNewTestRoom = 0.0f;
  float TimeWaitingGenerateWorld = 0.0f;
  float TimeoutEmptyRoom = 0.0f;

  template <class V>
  static void Reflect(V& v) {
    v.Field("TimePlanningPhase", &TimeSettings::TimePlanningPhase);
    v.Field("TimeGapPhase", &TimeSettings::TimeGapPhase);
    v.Field("TimeMoveAndSyncPhase", &TimeSettings::TimeMoveAndSyncPhase);
    v.Field("TimeGapReceiveAndMeleeAndUpkeepPhase", &TimeSettings::TimeGapReceiveAndMeleeAndUpkeepPhase);
    v.Field("TimeWaitingPlayersNewRoom", &TimeSettings::TimeWaitingPlayersNewRoom);
    v.Field("TimeWaitingPlayersNewTestRoom", &TimeSettings::TimeWaitingPlayersNewTestRoom);
    v.Field("TimeWaitingGenerateWorld", &TimeSettings::TimeWaitingGenerateWorld);
    v.Field("TimeoutEmptyRoom", &TimeSettings::TimeoutEmptyRoom);
  }
};
TORVANE_RECORD(TimeSettings, void, "Torvane.CommonsEntity.GameSettings.Core.TimeSettings", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::GameSettings::Core

namespace Torvane::CommonsEntity::CoreGame {

// The turn limit and the conditions that eliminate a player or end the match.
class EndGameRulesEntity {
 public:
  std::int32_t CountSteps = 0;
  bool IsLostCapital = false;
  bool IsLostAllCities = false;
  bool IsLostLeader = false;
  bool IsEndCountRounds = false;
  bool IsLostAllUnits = false;
  bool IsDestroyedAllCities = false;

  template <class V>
  static void Reflect(V& v) {
    v.Field("CountSteps", &EndGameRulesEntity::CountSteps);
    v.Field("IsLostCapital", &EndGameRulesEntity::IsLostCapital);
    v.Field("IsLostAllCities", &EndGameRulesEntity::IsLostAllCities);
    v.Field("IsLostLeader", &EndGameRulesEntity::IsLostLeader);
    v.Field("IsEndCountRounds", &EndGameRulesEntity::IsEndCountRounds);
    v.Field("IsLostAllUnits", &EndGameRulesEntity::IsLostAllUnits);
    v.Field("IsDestroyedAllCities", &EndGameRulesEntity::IsDestroyedAllCities);
  }
};
TORVANE_RECORD(EndGameRulesEntity, void, "Torvane.CommonsEntity.CoreGame.EndGameRulesEntity", "Torvane.CommonsEntity");

// The rules of one match kind.
class GameRulesEntity {
 public:
  GameRulesEntity();  // out of line: its owned records are made in one source, not in every caller
  std::shared_ptr<EndGameRulesEntity> EndGameRules = Common::IO::Serialize::MakeRecord<EndGameRulesEntity>();
  std::shared_ptr<GameSettings::Core::TimeSettings> Timers =
      Common::IO::Serialize::MakeRecord<GameSettings::Core::TimeSettings>();
  // Coins granted when the player first meets another player.
  std::int32_t FirstSeenPlayerBonus = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("EndGameRules", &GameRulesEntity::EndGameRules);
    v.Field("Timers", &GameRulesEntity::Timers);
    v.Field("FirstSeenPlayerBonus", &GameRulesEntity::FirstSeenPlayerBonus);
  }
};
TORVANE_RECORD(GameRulesEntity, void, "Torvane.CommonsEntity.CoreGame.GameRulesEntity", "Torvane.CommonsEntity");

// The rules of one map size: the coins a player starts with.
class GameMapRules {
 public:
  std::int32_t StartCoins = 0;

  template <class V>
  static void Reflect(V& v) {
    v.Field("StartCoins", &GameMapRules::StartCoins);
  }
};
TORVANE_RECORD(GameMapRules, void, "Torvane.CommonsEntity.CoreGame.GameMapRules", "Torvane.CommonsEntity");

}  // namespace Torvane::CommonsEntity::CoreGame
