// The shipped journey levels load and start, and matches built by the set-up run through the
// turn engine.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SetupFixture.h"
#include "app_base/MatchRandom.h"
#include "app_base/RandomExtension.h"
#include "map_generator/MapPresetConverter.h"
#include "model/meta_types/RoomPlayerData.h"
#include "model/settings/MapSettings.h"
#include "model/settings/JourneyGameSettings.h"
#include "model/settings/TorvaneGameSettings.h"
#include "model/start_data/InitialGameStateData.h"
#include "turn_engine/controller/CoreGameController.h"
#include "turn_engine/setup/JourneyLevelReader.h"

namespace SetupTests {
namespace {

// A path that cannot be opened gives an empty string rather than an exception, so the caller has
// to test the text before it parses it.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Time stands still until a test assigns Now, which keeps phase deadlines independent of how fast
// the test runs.
class MovingClock final : public IClock {
 public:
  ::Common::DateTime Now = ::Common::DateTime(2026, 5, 1, 12, 0, 0);
  ::Common::DateTime UtcNow() const override { return Now; }
};

// Runs the match from its start until `turns` turns have begun or it ends: the human finishes
// every phase at once and the clock jumps past every deadline.
struct MatchRun {
  // The controller's options get this same object, so assigning Now in Play changes the time the
  // controller reads.
  std::shared_ptr<MovingClock> clock = std::make_shared<MovingClock>();
  std::vector<std::string> errors;
  // Gives the turn number at which the loop stopped. It falls short of `turns` when the match ends
  // early or the tick limit runs out, so callers compare the result with their target.
  std::int32_t Play(const std::shared_ptr<ServerGameState>& state, const PlayerId& human, std::int32_t turns) {
    CoreGameControllerOptions options;
    options.Clock = clock;
    options.Seed = 5;
    Torvane::CoreGameLogic::CoreRules::CoreGameController::CoreGameController controller(state, options);
    // Attached before StartGame, so errors raised while starting are recorded too.
    controller.OnError.AddListener([this](const std::exception& e) { errors.push_back(e.what()); });
    controller.StartGame();
    // The limit of 400 ticks keeps a match that stops advancing from hanging the test; it then
    // shows up as a turn number that is too low.
    for (int tick = 0; tick < 400 && state->TurnInfo->TurnNumber < turns &&
                       state->CompleteStatus == CoreGameEnums::CompleteStatusEnum::None;
         ++tick) {
      controller.ForceFinishPhase(human, state->TurnInfo->TurnNumber, state->PhaseData->Phase);
      // The deadline is read after the forced finish, because that call may already have changed
      // the phase data. One second beyond it makes the deadline past at the next tick.
      clock->Now = state->PhaseData->TimeEndPhase + ::Common::TimeSpan::FromSeconds(1);
      controller.OnTick();
    }
    return state->TurnInfo->TurnNumber;
  }
};

TEST(JourneyLevels, EveryLevelOfTheSettingsLoadsAndStarts) {
  const auto& journey = *Shipped().JourneySettings;
  int levels = 0;
  for (const auto& [chapterId, chapter] : journey.Chapters) {
    for (const auto& [levelId, level] : chapter->Levels) {
      SCOPED_TRACE(levelId);
      // A tutorial level is a script of the offline host, not a state file.
      if (level->LevelType != Torvane::CommonsEntity::GameSettings::Journey::JourneyLevelType::Challenge) continue;
      // The count also seeds the level's random stream: the first challenge level gets 1, the
      // twelfth gets 12. Reordering the settings therefore changes the draws a level is tested
      // with.
      ++levels;
      const std::string text = ReadFile("resources/" + level->StatePath.value_or("") + ".json");
      ASSERT_FALSE(text.empty()) << "no start file at " << level->StatePath.value_or("");
      const auto data = JourneyLevelReader::GetChallengeBattleGameState(text);
      ASSERT_TRUE(data && data->Map);
      ASSERT_FALSE(data->BotsData.empty());
      Torvane::Core::RandomExtension stream(levels);
      // Declared after the stream it refers to, so it is destroyed first at the end of each pass.
      Torvane::Core::MatchRandom::Scope scope(stream);
      GameStateInitializer builder;
      builder.BotComplexity = SingleGameDifficultyEnum::Hard;
      const auto state = builder.InitJourney(*data, FreshSettings(), Profile(), *level->AiStartSettings, level->TurnsLimit,
                                             false, chapterId, levelId);
      // The two extra players are the human and the city bot; a level with one scripted bot gives
      // three players.
      EXPECT_EQ(state->Players.size(), data->BotsData.size() + 2);
      EXPECT_EQ(state->GameInfo->MaxCountStep, level->TurnsLimit);
      for (const auto& [id, player] : state->Players) {
        // The city bot holds one city for each city position of the map, and it is excused from
        // the unit check below.
        if (player->TypePlayer == TypePlayerEnum::CityBot) {
          EXPECT_EQ(static_cast<std::size_t>(player->Cities.Count()), data->Map->CityPositions.size());
          continue;
        }
        EXPECT_GT(player->Cities.Count(), 0) << id.ToString();
        EXPECT_GT(player->Units.Count(), 0) << id.ToString();
        if (player->TypePlayer != TypePlayerEnum::Bot) continue;
        // The scripted orders survive the file: every bot unit has some.
        for (const auto& [unitId, unit] : player->Units) EXPECT_TRUE(unit->DefinedBehaviour->IsSetBehaviour());
      }
      MatchRun run;
      EXPECT_GE(run.Play(state, PlayerId("5A3F"), 2), 2);
      // The message is evaluated only when the expectation fails, so front() is never called on an
      // empty list.
      EXPECT_TRUE(run.errors.empty()) << run.errors.front();
    }
  }
  // Without this total, a settings file whose levels were all skipped would pass with nothing
  // checked.
  EXPECT_EQ(levels, 12);
}

TEST(BuiltMatches, ASinglePlayerMatchOnAGeneratedMapRunsSeveralTurns) {
  Torvane::Core::RandomExtension stream(9);
  Torvane::Core::MatchRandom::Scope scope(stream);
  auto settings = FreshSettings();
  const auto& map = *settings->Map;
  auto params = Torvane::CoreGameLogic::MapGeneratorLogic::MapPresetConverter::GetParameters(
      *map.Size->At(GameSettings::Map::MapSizeEnum::S), *map.Presets->At("Default"), Map::FractalMapUiType::Irregular, 2,
      GameSettings::Map::MapSizeEnum::S, "Default");
  auto info = std::make_shared<GameInfoEntity>();
  info->TypeGame = Enums::GameTypeEnum::Singleplayer;
  info->MaxPlayers = 2;
  // Well above the four turns played, so the step limit does not end the match during the run.
  info->MaxCountStep = 30;
  info->SingleGameDifficulty = SingleGameDifficultyEnum::Medium;
  GameStateInitializer builder;
  // Init comes first, then the human is added, and only then is the start state generated; the
  // state returned here is the one those later calls fill.
  const auto state = builder.Init(params, settings, info);
  Lobby::RoomPlayerData room;
  room.PlayerId = PlayerId("5A3F");
  builder.AddRealPlayerToGameState(room, Profile());
  builder.GenerateResultStateForStartGame(SingleGameDifficultyEnum::Medium, 0);
  // MaxPlayers is 2, yet the state holds three players, since the city bot comes on top of the
  // human and the opponent.
  ASSERT_EQ(state->Players.size(), 3u);

  MatchRun run;
  EXPECT_GE(run.Play(state, PlayerId("5A3F"), 4), 4);
  EXPECT_TRUE(run.errors.empty()) << run.errors.front();
  // Shows that the loop stopped on the turn number and not because the match was over.
  EXPECT_EQ(state->CompleteStatus, CoreGameEnums::CompleteStatusEnum::None);
}

}  // namespace
}  // namespace SetupTests
