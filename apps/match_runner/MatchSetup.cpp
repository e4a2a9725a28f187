// The set-up names its own namespace inside the controller namespace: it comes first.
#include "turn_engine/setup/GameStateInitializer.h"
// (keep this order)
#include "match_runner/MatchSetup.h"

#include <algorithm>
#include <stdexcept>

#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "map_generator/MapPresetConverter.h"
#include "model/enums/FractalMapUiType.h"
#include "model/enums/GameTypeEnum.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/state/game/GameState.h"
#include "turn_engine/setup/DefaultBotStartBattleDataCreator.h"

namespace Torvane::Apps::MatchRunner {

using namespace CommonsEntity::CoreGame;
using Common::IO::Serialize::EnumName;

MatchSetup MatchSetup::Build(const CommonsEntity::GameSettings::TorvaneGameSettings& settings, const MatchPlan& plan,
                             const CoreGameLogic::CoreRules::IClock& clock) {
  const auto players = static_cast<std::int32_t>(plan.Bots.size());
  if (players < MatchPlan::MinBots || players > MatchPlan::MaxBots) {
    throw std::invalid_argument("a match takes 2 to 8 bots");
  }
  const auto& maps = *settings.MapSettings;
  if (!maps.Size || !maps.Presets) throw std::out_of_range("map settings without sizes or presets");
  const auto* row = maps.Size->Find(plan.Size);
  const auto* preset = maps.Presets->Find(plan.Preset);
  if (row == nullptr || !*row) throw std::out_of_range("no map size " + EnumName(plan.Size));
  if (preset == nullptr || !*preset) throw std::out_of_range("no map preset " + plan.Preset);

  Core::RandomExtension stream(plan.Seed);
  const Core::MatchRandom::Scope scope(stream);
  auto params = CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      **row, **preset, CommonsEntity::Map::FractalMapUiType::Irregular, players, plan.Size, plan.Preset);
  if (plan.Side > 0) CoreGameLogic::MapGeneratorLogic::MapPresetConverter::SetSide(params, plan.Side);
  auto info = std::make_shared<GameInfoEntity>();
  info->TypeGame = Enums::GameTypeEnum::AITest;
  info->MaxPlayers = players;
  // A private copy: nothing a match writes into its settings reaches another match.
  auto gameSettings = Utils::Serializable::BinarySerialization::GetCopy(settings.GetDefaultGameSettings());
  CoreGameLogic::CoreRules::CoreGameController::GameStateInitializer builder(&clock);
  builder.Init(params, gameSettings, info);
  // Bots set up as for a match between players: each brings the technologies every new profile
  // owns and buys more from its difficulty's fame budget. (A single-player bot keeps only what
  // the human opponent's rank allows, and there is no human here.)
  for (const BotSeat& seat : plan.Bots) {
    const auto data = CoreGameLogic::DataForGameStateGenerator::DefaultBotStartBattleDataCreator(
                          seat.Difficulty, 0, seat.Tribe, gameSettings, false)
                          .Create();
    builder.CreateBotPlayer(data, seat.Difficulty);
  }
  // Every seat is taken: this only finishes the map.
  builder.GenerateResultStateForStartGame(CoreGameEnums::SingleGameDifficultyEnum::Hard, 0);
  info->MaxCountStep = plan.TurnLimit > 0 ? plan.TurnLimit : info->Rules->EndGameRules->CountSteps;
  // The engine's stream starts apart from the set-up's, so its ids never repeat the set-up's.
  return MatchSetup{builder.GameState(), stream.NextRaw()};
}

}  // namespace Torvane::Apps::MatchRunner
