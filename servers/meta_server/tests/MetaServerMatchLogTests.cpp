// The match log entries the client uploads: kept per player in the order they came, and read
// back by the developer tools through the server's --print-match-logs.
#include <gtest/gtest.h>

#include <cstdio>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

namespace W = Api::Wire;

// Runs the server binary a second time, through the shell, on the data folder and store options of
// the given server, and collects what it prints. If the pipe cannot be opened the text stays
// empty, so a comparison with expected lines fails. Only the options are quoted, so the paths and
// the player id must hold no spaces or shell characters.
std::string PrintedMatchLog(const ServerProcess& server, const std::string& player) {
  std::string command = std::string(TORVANE_META_SERVER_PATH) + " --data " + server.Data().string();
  for (const auto& option : StoreOptions(server.Data())) command += " '" + option + "'";
  command += " --print-match-logs " + player;
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

TEST(MetaServerMatchLog, EachPlayersEntriesAreKeptInOrderForTheDeveloperTools) {
  const auto dir = TempFolder("match-log");
  {
    ServerProcess server(dir / "data");
    TestClient first(server.Url()), second(server.Url());
    ASSERT_TRUE(first.SignIn());
    ASSERT_TRUE(second.SignIn());
    struct Entry {
      TestClient* client;
      std::int32_t turn;
      W::TypeClientLogEnum kind;
      const char* data;
    };
    // The second player's entry sits between the first player's two, so entries mixed between
    // players or out of order would show in the printed text.
    const std::vector<Entry> entries{{&first, 1, W::TypeClientLogEnum::State, "AAAA"},
                                     {&second, 1, W::TypeClientLogEnum::Intent, "BBBB"},
                                     {&first, 2, W::TypeClientLogEnum::OkSendIntent, "CCCC"}};
    for (const auto& e : entries) {
      auto request = std::make_shared<W::SendBattleLogDataRequest>();
      request->NumberTurn = e.turn;
      request->TypeLog = e.kind;
      request->Data = e.data;
      auto outcome = e.client->Call<W::SendBattleLogDataResponse>("SendBattleLogData", request);
      ASSERT_TRUE(outcome.reply) << e.data;
      EXPECT_TRUE(outcome.reply->Result) << e.data;
    }
    auto tooLarge = std::make_shared<W::SendBattleLogDataRequest>();
    // This is 131,073 characters, one more than 128 KiB. The expected answer is an error, not a
    // reply with a false Result.
    tooLarge->Data = std::string(128 * 1024 + 1, 'A');
    EXPECT_TRUE(first.Call<W::SendBattleLogDataResponse>("SendBattleLogData", tooLarge).error);
    // The turn is printed first and the kind's number third: State shows as 1 and OkSendIntent as
    // 5. Exact equality also proves that the oversized entry was not kept.
    EXPECT_EQ(PrintedMatchLog(server, first.host.userId.ToString()), "1 0 1 AAAA\n2 0 5 CCCC\n");
    EXPECT_EQ(PrintedMatchLog(server, second.host.userId.ToString()), "1 0 3 BBBB\n");
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
