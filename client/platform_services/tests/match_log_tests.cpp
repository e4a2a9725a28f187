// The client's multiplayer match log, uploaded to the real meta server and read back there
// through the developer tools' --print-match-logs: what goes up for which game type and call.
#include <gtest/gtest.h>

#include <sstream>

#include "ServiceTestSupport.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "platform_services/ClientGameStateLoggerApi.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
using Api::ClientGameStateLoggerApi;
using CommonsEntity::CoreGame::GameState;
using CommonsEntity::CoreGame::PhaseBattleEnum;
using CommonsEntity::CoreGame::Enums::GameTypeEnum;

std::shared_ptr<GameState> State(GameTypeEnum type, std::int32_t turn) {
  auto state = std::make_shared<GameState>();
  state->GameInfo = std::make_shared<CommonsEntity::CoreGame::GameInfoEntity>();
  state->GameInfo->TypeGame = type;
  state->TurnInfo = std::make_shared<CommonsEntity::CoreGame::TurnInfoEntity>();
  state->TurnInfo->TurnNumber = turn;
  return state;
}

TEST(ClientMatchLog, OnlyAMultiplayerStateGoesUpAndARefusedIntentNothing) {
  const fs::path dir = MetaTests::TempFolder("client-match-log");
  {
    MetaTests::ServerProcess server(dir / "data");
    MetaTests::TestClient client(server.Url());
    ASSERT_TRUE(client.SignIn());
    std::vector<std::string> warnings;
    ClientGameStateLoggerApi logger(&client.api, [&](const std::string& line) { warnings.push_back(line); });
    const Common::Guid battle = Common::Guid::NewGuid();
    const auto phase = static_cast<PhaseBattleEnum>(2);
    logger.LogState(State(GameTypeEnum::Singleplayer, 3), phase, "p");
    logger.LogState(State(GameTypeEnum::Multiplayer, 4), phase, "p");
    logger.LogPhaseEvent({}, battle, 5, phase, "p");
    logger.LogSendIntent(std::make_shared<CommonsEntity::Intents::IntentContainer>(), "p", battle, 6, phase);
    logger.LogSendIntentOkResult(Common::Guid::NewGuid(), "p", battle, 7, phase);
    logger.LogSendIntentErrorResult(Api::ServerError(Api::ErrorApiCodeEnum::ErrorParams, "refused"), Common::Guid::NewGuid(),
                                    "p", battle);
    // The uploads queue behind one another on the network thread: the last answered, all are.
    auto sync = client.Call<Api::Wire::GetServerTimerResponse>("GetServerTimer", std::make_shared<Api::Wire::GetServerTimerRequest>());
    ASSERT_TRUE(sync.reply);
    client.threads.PumpUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_TRUE(warnings.empty());

    std::istringstream lines(CommandOutput(server, "--print-match-logs " + client.host.userId.ToString()));
    std::vector<std::string> heads;
    std::string stateText;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string turn, phaseText, kind, data;
      fields >> turn >> phaseText >> kind >> data;
      heads.push_back(turn + " " + phaseText + " " + kind);
      if (kind == "1") stateText = data;
    }
    EXPECT_EQ(heads, (std::vector<std::string>{"4 2 1", "5 2 2", "6 2 3", "7 2 5"}));
    // The state is the packed object-graph text of the match state.
    auto read = Utils::Serializable::BinarySerialization::Deserialization<std::shared_ptr<GameState>>(stateText, true);
    ASSERT_TRUE(read && read->TurnInfo);
    EXPECT_EQ(read->TurnInfo->TurnNumber, 4);
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::ServiceTests
