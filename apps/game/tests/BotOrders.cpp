#include "BotOrders.h"

#include <exception>
#include <memory>

#include "ai/CalculateAI.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/BuildIntent.h"
#include "model/intents/items/CaptureIntent.h"
#include "model/intents/items/CreateUnitIntent.h"
#include "model/intents/items/ExploreRuinsIntent.h"
#include "model/intents/items/MoveIntent.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/logs/AiLogs.h"
#include "model/state/game/GameState.h"
#include "model/state/game/WorkingCopy.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerGameData.h"

namespace Torvane::Apps::Game::Testing {

namespace Items = CommonsEntity::Intents::Items;

BotOrders AskTheBot(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::PlayerId& player,
                    std::uint32_t seed) {
  BotOrders orders;
  if (!state.Players.ContainsKey(player)) {
    orders.Errors.push_back("the player is not in the match");
    return orders;
  }
  // The bot's draws and the ids of the intents it makes come from a stream of the caller's.
  Core::RandomExtension stream(static_cast<std::int32_t>(seed & 0x7fffffff));
  Core::MatchRandom::Scope scope(stream);
  // The bot plans on a copy of its own, in which the player is a hard bot: the easier ones sit
  // most turns out.
  const auto copy = CommonsEntity::CoreGame::WorkingCopy::Make(*CommonsEntity::CoreGame::ServerGameStateExtension::ToServerState(state));
  auto& self = *copy->Players.At(player);
  self.BotData = Common::IO::Serialize::MakeRecord<CommonsEntity::CoreGame::BotPlayer>();
  self.BotData->BotComplexity = CommonsEntity::CoreGame::CoreGameEnums::SingleGameDifficultyEnum::Hard;
  CoreGameLogic::AILogic::CalculateAI bot;
  CommonsEntity::AiLogsEntities::AiLogList logs;
  CoreGameLogic::CoreRules::ICalculateAI::ErrorChannel errors;
  errors.AddListener([&orders](const std::exception& e) { orders.Errors.emplace_back(e.what()); });
  for (const auto& intent : bot.DoPlaningPhase(*copy, player, logs, errors)) {
    if (intent == nullptr) continue;
    if (const auto* move = dynamic_cast<const Items::MoveIntent*>(intent.get())) {
      orders.Units.push_back({move->UnitId, move->Target});
    } else if (const auto* capture = dynamic_cast<const Items::CaptureIntent*>(intent.get())) {
      orders.Units.push_back({capture->UnitId, CommonsEntity::CoreGame::Tile::None});
    } else if (const auto* ruins = dynamic_cast<const Items::ExploreRuinsIntent*>(intent.get())) {
      orders.Units.push_back({ruins->UnitId, CommonsEntity::CoreGame::Tile::None});
    } else if (const auto* recruit = dynamic_cast<const Items::CreateUnitIntent*>(intent.get())) {
      orders.Recruits.push_back({recruit->CityId, recruit->UnitType});
    } else if (const auto* build = dynamic_cast<const Items::BuildIntent*>(intent.get())) {
      orders.Builds.push_back({build->Tile, build->BuildingType});
    } else if (const auto* research = dynamic_cast<const Items::ResearchTechnologyIntent*>(intent.get())) {
      orders.Research.push_back(research->Technology);
    } else {
      ++orders.Skipped[std::string(Common::IO::Serialize::EnumName(intent->GetType()))];
    }
  }
  return orders;
}

}  // namespace Torvane::Apps::Game::Testing
