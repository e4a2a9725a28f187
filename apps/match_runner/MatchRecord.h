#pragma once
// What the runner reports of a match: one summary per turn and the result with the counts a
// balance review needs.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/CompleteStatusEnum.h"
#include "model/enums/DefeatReasonEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResultGameActionTypeEnum.h"
#include "model/enums/SingleGameDifficultyEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitTypeEnum.h"

namespace Torvane::Apps::MatchRunner {

struct PlayerTurn {
  std::int32_t Seat = 0;
  std::int32_t Cities = 0;
  std::int32_t Units = 0;
  std::int32_t Coins = 0;
  std::int32_t Score = 0;
  bool InMatch = true;  // false once defeated
};

struct TurnSummary {
  std::int32_t Turn = 0;
  std::vector<PlayerTurn> Players;  // by seat
  std::int32_t Events = 0;          // phase events of the turn's two computations
  std::uint64_t StateHash = 0;      // of the state's packed form after the turn
  // "turn 3 | P1 c2 u5 $12 s340 | ... | events 57 | state 1a2b3c4d5e6f7788"
  std::string Line() const;
};

struct PlayerOutcome {
  std::int32_t Seat = 0;
  CommonsEntity::CoreGame::TribesEnum Tribe = CommonsEntity::CoreGame::TribesEnum::Non;
  CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum Difficulty{};
  CommonsEntity::CoreGame::Enums::ResultGameActionTypeEnum Result{};
  CommonsEntity::CoreGame::EndGame::DefeatReasonEnum Reason{};
  std::int32_t Place = 0;
  std::int32_t Score = 0;
  std::int32_t Cities = 0;  // held at the end
  std::int32_t Coins = 0;   // held at the end
  std::int32_t Income = 0;  // coins a turn at the end (the upkeep's own sum)
};

struct MatchCounts {
  std::map<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, std::int32_t> Recruited;
  std::map<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum, std::int32_t> Researched;
  std::map<CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum, std::int32_t> Built;
  std::map<CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum, std::int32_t> Gathered;
  std::map<std::int32_t, std::int32_t> CityLevels;  // the players' cities at the end, by level (1 the first)
  std::int32_t CitiesCaptured = 0;    // taken from another tribe
  std::int32_t VillagesCaptured = 0;  // taken from the neutral cities
  std::int32_t Refused = 0;           // intents the engine refused
  // The refused intents by "kind: reason" ("Move: NoPath"; the reason is left out when empty).
  std::map<std::string, std::int32_t> RefusedBy;
};

struct MatchResult {
  std::int32_t Seed = 0;
  std::string Plan;
  std::string Map;  // the size row ("M") or the fixed side ("40x40")
  std::int32_t Side = 0;
  std::int32_t Turns = 0;  // turns played
  CommonsEntity::CoreGame::CoreGameEnums::CompleteStatusEnum Status{};
  std::vector<PlayerOutcome> Places;  // by place, best first
  MatchCounts Counts;
  std::vector<std::uint64_t> StepHashes;  // of every computed step's packed result, in order
  std::vector<std::string> Errors;        // failures of a computation or of a bot
  // The set-up or the match itself failed (the map could not be made, no end by the turn cap).
  std::string Failure;

  // The winner's outcome, or null without one.
  const PlayerOutcome* Winner() const;
  // "result: ExistWinner after 17 turns" and one line per place.
  std::string Text() const;
};

}  // namespace Torvane::Apps::MatchRunner
