// The real meta server as a separate process on loopback, driven by the meta client: accounts
// and sessions, maintenance and forced update, offline mode, restarts and a kill mid-request,
// and TLS. The served calls' round trips are in MetaServerCallsTests.cpp.
#include <gtest/gtest.h>
#include <httplib.h>

#include "MetaServerHarness.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
namespace W = Api::Wire;

// The server's own process with a store key of its own.
class MetaServerProcess : public KeyedServerTest {};

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

TEST_F(MetaServerProcess, RegisterThenLogInAgainFromStoredCredentials) {
  auto first = SignedIn();
  ASSERT_TRUE(first->host.registered);
  EXPECT_FALSE(first->host.password.empty());
  ASSERT_TRUE(first->host.meta);
  EXPECT_EQ(first->host.meta->Id.value_or(""), first->host.userId.ToString());
  EXPECT_TRUE(first->time.IsSynchronized());
  EXPECT_LT(std::llabs(first->time.GetTimeShift()), 10LL * 10000000);  // same machine: within seconds
  EXPECT_FALSE(first->login.IsMustUpdate());

  auto again = std::make_unique<TestClient>(server->Url());
  again->host.registered = true;
  again->host.userId = first->host.userId;
  again->host.password = first->host.password;
  ASSERT_TRUE(again->SignIn());
  EXPECT_EQ(again->host.meta->Id, first->host.meta->Id);
  EXPECT_NE(again->api.Token(), first->api.Token());

  auto wrong = std::make_unique<TestClient>(server->Url());
  wrong->host.registered = true;
  wrong->host.userId = first->host.userId;
  wrong->host.password = "not-the-password";
  EXPECT_FALSE(wrong->SignIn());
  EXPECT_FALSE(wrong->login.Logined());
}

TEST_F(MetaServerProcess, AnUnknownTokenGets401ThenTheClientLogsInAndRepeatsTheCall) {
  auto client = SignedIn();
  client->api.SetToken(std::string(64, 'a'));
  auto outcome = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(outcome.reply) << (outcome.error ? outcome.error->ToString() : "");
  EXPECT_EQ(outcome.reply->MetaData->Id, client->host.meta->Id);
  EXPECT_NE(client->api.Token(), std::string(64, 'a'));
}

TEST_F(MetaServerProcess, MaintenanceAndForcedUpdate) {
  EXPECT_FALSE(Api::IsMaintenanceServer(server->Url()));
  ServerProcess down(dir / "maintenance", {"--maintenance"});
  EXPECT_TRUE(Api::IsMaintenanceServer(down.Url()));
  TestClient refused(down.Url());
  EXPECT_FALSE(refused.SignIn());
  ServerProcess strict(dir / "strict", {"--min-version", "9.1"});
  TestClient old(strict.Url());
  ASSERT_TRUE(old.SignIn());
  EXPECT_TRUE(old.login.IsMustUpdate());
  EXPECT_EQ(old.host.updatePopups, 1);
  old.login.StartLogin();  // no further login once an update is demanded
  EXPECT_FALSE(old.login.Loggining());
  strict.Stop(SIGTERM);
  EXPECT_TRUE(Api::IsMaintenanceServer(strict.Url()));  // unanswerable: maintenance
}

TEST_F(MetaServerProcess, WithTheServerDownTheClientGoesOfflineAndComesBack) {
  auto client = SignedIn();
  server->Stop(SIGTERM);
  auto down = client->Call<W::GetServerTimerResponse>("GetServerTimer", Make<W::GetServerTimerRequest>());
  ASSERT_TRUE(down.error);
  EXPECT_EQ(down.error->Status, ErrorApiCodeEnum::ConnectionFailed);

  TestClient fresh(server->Url());
  fresh.host.registered = true;
  fresh.host.userId = client->host.userId;
  fresh.host.password = client->host.password;
  EXPECT_FALSE(fresh.SignIn());
  EXPECT_TRUE(fresh.login.OfflineMode());
  EXPECT_FALSE(fresh.login.Loggining());
  ASSERT_FALSE(fresh.host.scheduled.empty());
  server->Start(server->Port());
  fresh.host.RunScheduled();
  ASSERT_TRUE(fresh.threads.PumpUntil([&] { return fresh.login.Logined(); }));
  EXPECT_FALSE(fresh.login.OfflineMode());
}

TEST_F(MetaServerProcess, AProfileSurvivesARestartAndAKillMidRequest) {
  auto client = SignedIn();
  MakeDeveloper(*client);
  auto add = Make<W::AddGoldRequest>();
  add->Value = 7;
  ASSERT_TRUE(client->Call<W::AddGoldResponse>("AddGold", add).reply);
  server->Restart(SIGTERM);
  auto after = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(after.reply) << after.error->ToString();
  std::int32_t gold = after.reply->MetaData->Gold;
  EXPECT_EQ(gold % 7, 0);

  // Many changes in flight from another connection while the server is killed.
  std::atomic<bool> stop{false};
  std::atomic<int> answered{0};
  std::string token = client->api.Token();
  const int port = server->Port();  // the restart below keeps it; read once, before the writer runs
  std::thread writer([&] {
    while (!stop) {
      httplib::Client raw("127.0.0.1", port);
      raw.set_connection_timeout(1, 0);
      auto r = raw.Post("/AddGold", {{"Authorization", "Bearer " + token}}, "{\"Value\":7}", "application/json");
      if (r && r->status == 200) ++answered;
    }
  });
  while (answered < 20) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  server->Restart(SIGKILL);
  stop = true;
  writer.join();
  auto survived = client->Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", Make<W::GetPlayerMetaDataRequest>());
  ASSERT_TRUE(survived.reply) << survived.error->ToString();
  // Every change is whole: the gold is the old amount plus a whole number of additions, at
  // least those that were answered.
  EXPECT_EQ(survived.reply->MetaData->Gold % 7, 0);
  EXPECT_GE(survived.reply->MetaData->Gold, gold + 7 * 20);
  EXPECT_EQ(survived.reply->MetaData->Id, client->host.meta->Id);
}

TEST(MetaServerTls, HttpsWithCertificateAndHostNameChecks) {
  auto dir = TempFolder("tls");
  ASSERT_EQ(std::system((std::string(TORVANE_META_CERT_SCRIPT) + " " + dir.string() + " localhost > /dev/null").c_str()), 0);
  std::string cert = (dir / "meta-cert.pem").string();
  ServerProcess server(dir / "data", {"--cert", cert, "--key", (dir / "meta-key.pem").string()});
  std::string port = std::to_string(server.Port());
  Api::HttpOptions trusting;
  trusting.CaFile = cert;
  TestClient good("https://localhost:" + port + "/", trusting);
  EXPECT_TRUE(good.SignIn());
  TestClient untrusted("https://localhost:" + port + "/");
  auto refused = untrusted.Call<W::RegisterUserResponse>("RegisterUser", std::make_shared<W::RegisterUserRequest>());
  ASSERT_TRUE(refused.error);
  EXPECT_EQ(refused.error->Status, ErrorApiCodeEnum::ConnectionFailed);
  TestClient wrongName("https://127.0.0.1:" + port + "/", trusting);  // the certificate names localhost only
  auto mismatch = wrongName.Call<W::RegisterUserResponse>("RegisterUser", std::make_shared<W::RegisterUserRequest>());
  ASSERT_TRUE(mismatch.error);
  EXPECT_EQ(mismatch.error->Status, ErrorApiCodeEnum::ConnectionFailed);
  // Plain HTTP is not served on the TLS port.
  httplib::Client plain("127.0.0.1", server.Port());
  EXPECT_FALSE(plain.Post("/GetServerTimer", "{}", "application/json"));
  fs::remove_all(dir);
}

}  // namespace
}  // namespace Torvane::MetaTests
