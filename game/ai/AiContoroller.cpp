#include "ai/AiContoroller.h"

#include <optional>
#include <utility>

#include "ai/core/AiGapPhase.h"
#include "ai/core/AiLogger.h"
#include "ai/core/AiPlaningPhase.h"
#include "ai/core/UnchangedStateCheck.h"
#include "ai/raid/AiRaidsAttackPhase.h"
#include "ai/raid/AiRaidsPlaningPhase.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/CheckedBuild.h"
#include "model/state/game/GameState.h"
#include "model/state/game/WorkingCopy.h"

namespace Torvane::CoreGameLogic::AILogic {

using CommonsEntity::CoreGame::Enums::GameTypeEnum;

namespace {
constexpr bool kCheckGapCallReadsOnly = Common::kCheckedBuild;
constexpr bool kCheckPlanningLeavesTheSource = Common::kCheckedBuild;
}  // namespace

AiContoroller::AiContoroller(const GameState& gameState, const PlayerId& playerId) {
  const auto& player = gameState.Players.At(playerId);
  aiPlayer.PlayerAlliances.InitAllliances(gameState, *player);
}

std::shared_ptr<AiContoroller::ServerGameState> AiContoroller::PrepareCopy(const ServerGameState& srcGameState,
                                                                            const PlayerId& playerId) {
  // The match settings are read-only for the whole match (nothing the bots or the rules they ask
  // does writes them), so the working copy shares them with the source.
  auto copy = CommonsEntity::CoreGame::WorkingCopy::Make(srcGameState, &keptCells_);
  auto player = copy->Players.At(playerId);
  Core::AiLogger::SetPlayer(player);
  aiPlayer.SetPlayerAfterTurn(player);
  return copy;
}

Core::IntentList AiContoroller::DoPlaningPhase(const ServerGameState& srcGameState, const PlayerId& playerId) {
  auto copy = PrepareCopy(srcGameState, playerId);
  Core::IntentList intents;
  if constexpr (kCheckPlanningLeavesTheSource) {
    // The copy shares what it has not written yet with the source (tile lists, settings): every
    // write of the planning must still reach the copy alone. Taken and verified while the copy
    // lives, so both packed forms see the same sharing.
    const Core::UnchangedStateCheck unchanged(srcGameState);
    intents = Plan(*copy, srcGameState, playerId);
    unchanged.Verify("the planning phase on its working copy");
  } else {
    intents = Plan(*copy, srcGameState, playerId);
  }
  CommonsEntity::CoreGame::WorkingCopy::Release(std::move(copy), keptCells_);
  return intents;
}

Core::IntentList AiContoroller::Plan(ServerGameState& copy, const ServerGameState& srcGameState,
                                     const PlayerId& playerId) {
  // A journey bot draws from a stream of its own for the call, seeded by turn and seat, so the
  // same turn of the same state plans the same way; the match's stream is left where it was.
  std::optional<Torvane::Core::RandomExtension> special;
  std::optional<Torvane::Core::MatchRandom::Scope> scope;
  if (const auto seed = SpecialRandomSeed(copy, *aiPlayer.Player)) {
    special.emplace(*seed);
    scope.emplace(*special);
  }
  switch (ChoosePlanningLogic(srcGameState, playerId)) {
    case PlanningLogic::Regular:
      return Core::AiPlaningPhase(copy, aiPlayer).DoPlaningPhase();
    case PlanningLogic::LandDefence:
      return Core::AiRaidsPlaningPhase(copy, aiPlayer).DoPlaningPhase();
    case PlanningLogic::LandAttack:
      return Core::AiRaidsAttackPhase(copy, aiPlayer).DoPlaningPhase();
  }
  return {};
}

Core::IntentList AiContoroller::DoGapPhase(const ServerGameState& srcGameState, const PlayerId& playerId) {
  // The gap phase only reads (range-attack questions), so it answers from the source itself. The
  // id source moves on as the working copy it used to make would have moved it, so every later
  // id of the match stays the same. The bot's memory keeps its planning record.
  CommonsEntity::CoreGame::WorkingCopy::SkipIds(srcGameState);
  const auto& player = srcGameState.Players.At(playerId);
  Core::AiLogger::SetPlayer(player);
  if constexpr (kCheckGapCallReadsOnly) {
    const Core::UnchangedStateCheck unchanged(srcGameState);
    auto intents = Core::AiGapPhase(srcGameState, *player).DoGapPhase();
    unchanged.Verify("the gap phase");
    return intents;
  }
  return Core::AiGapPhase(srcGameState, *player).DoGapPhase();
}

bool AiContoroller::IsLandDefenceLogic(const GameState& srcGameState, const PlayerId& playerId) {
  return srcGameState.GameInfo->TypeGame == GameTypeEnum::AttackLand && srcGameState.GameInfo->RaiderPlayerId != playerId;
}

bool AiContoroller::IsLandAttackLogic(const GameState& srcGameState, const PlayerId& playerId) {
  return srcGameState.GameInfo->TypeGame == GameTypeEnum::AttackLand && srcGameState.GameInfo->RaiderPlayerId == playerId;
}

AiContoroller::PlanningLogic AiContoroller::ChoosePlanningLogic(const GameState& srcGameState,
                                                                const PlayerId& playerId) {
  if (IsLandDefenceLogic(srcGameState, playerId)) return PlanningLogic::LandDefence;
  if (IsLandAttackLogic(srcGameState, playerId)) return PlanningLogic::LandAttack;
  return PlanningLogic::Regular;
}

std::optional<std::int32_t> AiContoroller::SpecialRandomSeed(const GameState& gameState,
                                                             const CommonsEntity::CoreGame::Player& player) {
  if (gameState.GameInfo->TypeGame != GameTypeEnum::Journey) return std::nullopt;
  return gameState.TurnInfo->TurnNumber + GetPlayerIndex(gameState, player) * 1000;
}

std::int32_t AiContoroller::GetPlayerIndex(const GameState& gameState, const CommonsEntity::CoreGame::Player& player) {
  std::int32_t index = 0;
  for (const auto& [id, record] : gameState.Players) {
    if (record.get() == &player) return index;
    ++index;
  }
  return -1;
}

}  // namespace Torvane::CoreGameLogic::AILogic
