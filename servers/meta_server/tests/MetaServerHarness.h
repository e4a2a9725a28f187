#pragma once
// The real meta server as a child process on loopback, and the meta client driven by a test:
// its network work on one worker thread, its main-thread work pumped by the test.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "ChildProcess.h"
#include "meta_client/LoginMechanic.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/AdjustmentRecords.h"
#include "meta_wire/ShopRecords.h"

namespace Torvane::MetaTests {

namespace fs = std::filesystem;

inline fs::path TempFolder(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("torvane-meta-" + name + "-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// With TORVANE_META_TEST_POSTGRES set (the connection text of a test cluster, as
// scripts/pg-test-cluster.sh prints it), every server keeps its store in a database of its own
// there, one per data folder, so a server started again on a folder finds its store.
inline const char* TestPostgres() {
  const char* conninfo = std::getenv("TORVANE_META_TEST_POSTGRES");
  return conninfo && *conninfo ? conninfo : nullptr;
}

// Runs one statement on the test cluster's database `conninfo` with psql; true when it ran.
inline bool RunOnTestCluster(const std::string& conninfo, const std::string& sql) {
  const pid_t child = fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    execlp("psql", "psql", conninfo.c_str(), "-qAtc", sql.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The store options for a server on this data folder: none for SQLite (the store lives in the
// folder), or the folder's own database on the test cluster, made when missing.
inline std::vector<std::string> StoreOptions(const fs::path& data) {
  const char* cluster = TestPostgres();
  if (!cluster) return {};
  char name[32];
  std::snprintf(name, sizeof name, "t_%016zx", std::hash<std::string>{}(fs::absolute(data).string()));
  // The name is ours (hex digits); a database made before (a server started again) stays.
  RunOnTestCluster(cluster, std::string("CREATE DATABASE ") + name);
  return {"--postgres", std::string(cluster) + " dbname=" + name};
}

class ServerProcess {
 public:
  ServerProcess(fs::path data, std::vector<std::string> extra = {}) : data_(std::move(data)), extra_(std::move(extra)) { Start(); }
  ~ServerProcess() { Stop(SIGTERM); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  void Start(int port = 0) {
    std::vector<std::string> args{TORVANE_META_SERVER_PATH, "--data", data_.string(), "--port", std::to_string(port), "--quiet"};
    for (const std::string& option : StoreOptions(data_)) args.push_back(option);
    args.insert(args.end(), extra_.begin(), extra_.end());
    int out = -1;
    pid_ = TestProcesses::StartWithOutputPipe(std::move(args), out);
    const std::string line = TestProcesses::ReadFirstLine(out);
    close(out);
    if (std::sscanf(line.c_str(), "listening on %d", &port_) != 1) {
      Stop(SIGKILL);
      throw std::runtime_error(line.empty() ? "the meta server did not start" : "unexpected: " + line);
    }
  }
  // Ends the process with the signal and waits for it (see StopChild).
  void Stop(int signal) {
    if (pid_ <= 0) return;
    const int status = TestProcesses::StopChild(pid_, signal, "the meta server");
    if (signal != SIGKILL && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) ADD_FAILURE() << "the meta server had to be killed";
    pid_ = -1;
  }
  void Restart(int signal = SIGTERM) {
    int port = port_;
    Stop(signal);
    Start(port);
  }
  int Port() const { return port_; }
  std::string Url(const std::string& host = "127.0.0.1") const { return "http://" + host + ":" + std::to_string(port_) + "/"; }
  const fs::path& Data() const { return data_; }
  // Runs the program once more on the same data folder with these options (an admin command).
  int RunCommand(const std::vector<std::string>& options) const {
    std::string command = std::string(TORVANE_META_SERVER_PATH) + " --data " + data_.string();
    for (const auto& o : StoreOptions(data_)) command += " '" + o + "'";
    for (const auto& o : options) command += " " + o;
    command += " > /dev/null";
    return std::system(command.c_str());
  }

 private:
  fs::path data_;
  std::vector<std::string> extra_;
  pid_t pid_ = -1;
  int port_ = 0;
};

// A serial worker for the network work and a queue for the main-thread work, pumped by Pump.
class TestThreads : public Api::IMetaThreads {
 public:
  TestThreads() : worker_([this] { Work(); }) {}
  ~TestThreads() override { Shutdown(); }
  // Lets the worker finish what is queued and stop; the owner calls it before the client the
  // work refers to goes away.
  void Shutdown() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
  }
  void RunNetwork(std::function<void()> work) override {
    {
      std::lock_guard lock(mutex_);
      network_.push_back(std::move(work));
    }
    wake_.notify_all();
  }
  void RunInMain(std::function<void()> work) override {
    std::lock_guard lock(mutex_);
    main_.push_back(std::move(work));
  }
  // Runs the main-thread work queued so far (one frame of a client that also pumps other things).
  void PumpOnce() {
    std::deque<std::function<void()>> batch;
    {
      std::lock_guard lock(mutex_);
      batch.swap(main_);
    }
    for (auto& work : batch) work();
  }
  // Runs the main-thread work until `done` holds; false after the time-out.
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
    auto end = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::deque<std::function<void()>> batch;
      {
        std::lock_guard lock(mutex_);
        batch.swap(main_);
      }
      for (auto& work : batch) work();
      if (batch.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

 private:
  void Work() {
    while (true) {
      std::function<void()> work;
      {
        std::unique_lock lock(mutex_);
        wake_.wait(lock, [this] { return stop_ || !network_.empty(); });
        if (network_.empty()) return;
        work = std::move(network_.front());
        network_.pop_front();
      }
      work();
    }
  }
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> network_;
  std::deque<std::function<void()>> main_;
  bool stop_ = false;
  std::thread worker_;
};

// The rest of the client as the login sees it: a stored account, a network switch, a timer.
class FakeLoginHost : public Api::ILoginHost {
 public:
  bool network = true;
  bool registered = false;
  CommonsEntity::CoreGame::PlayerId userId;
  std::string password;
  std::string version = "1.0";
  int logins = 0;
  int updatePopups = 0;
  std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta> meta;
  std::vector<std::pair<double, std::function<void()>>> scheduled;

  bool IsNetworkAvailable() override { return network; }
  bool IsRegisteredUser() override { return registered; }
  CommonsEntity::CoreGame::PlayerId UserId() override { return userId; }
  std::string StoredPassword() override { return password; }
  void OnRegistered(const CommonsEntity::CoreGame::PlayerId& id, const std::string& pass) override {
    userId = id;
    password = pass;
    registered = true;
  }
  void OnLogined(const std::shared_ptr<Api::Wire::ServerConfigsData>&, const std::shared_ptr<Api::Wire::MetaGameSettings>&,
                 const std::shared_ptr<CommonsEntity::MetaGame::PlayerMeta>& m) override {
    ++logins;
    meta = m;
  }
  void ShowUpdatePopup() override { ++updatePopups; }
  void Schedule(double seconds, std::function<void()> work) override { scheduled.emplace_back(seconds, std::move(work)); }
  std::string AppVersion() override { return version; }
  // Runs the scheduled work due first.
  void RunScheduled() {
    auto due = std::move(scheduled);
    scheduled.clear();
    for (auto& [delay, work] : due) work();
  }
};

// A client of one account: API, clock, login.
struct TestClient {
  TestThreads threads;
  std::shared_ptr<Api::IMetaTransport> transport;
  Api::MetaServerApi api;
  Api::SynchronizedTime time;
  FakeLoginHost host;
  Api::LoginMechanic login;

  explicit TestClient(const std::string& url, Api::HttpOptions options = {})
      : transport(std::make_shared<Api::HttpMetaTransport>(url, options)),
        api(transport, threads),
        time(&api),
        login(api, time, host) {
    api.SetErrorLog([](const std::string&) {});
  }
  ~TestClient() { threads.Shutdown(); }
  // Registers (or logs in) and waits for the outcome.
  bool SignIn() {
    login.StartLogin();
    return threads.PumpUntil([this] { return !login.Loggining(); }) && login.Logined();
  }
  template <class Res, class Req>
  struct Outcome {
    std::shared_ptr<Res> reply;
    std::optional<Api::ServerError> error;
  };
  // Sends one call and waits for its outcome.
  template <class Res, class Req>
  Outcome<Res, Req> Call(const std::string& path, std::shared_ptr<Req> request) {
    Outcome<Res, Req> outcome;
    bool done = false;
    api.SendRequest<Res>(
        path, request,
        [&](const std::shared_ptr<Res>& reply) {
          outcome.reply = reply;
          done = true;
        },
        [&](const Api::ServerError& error) {
          outcome.error.emplace(error);
          done = true;
        },
        path != "RegisterUser" && path != "Login");
    threads.PumpUntil([&] { return done; });
    return outcome;
  }
};

// A test with its own server process on a fresh folder whose clock the test moves (the
// server's --clock-offset-file).
// The account buys its first daily deal with the currency the developer calls add (it gets
// the developer role): the units the account has opened then.
inline std::vector<Api::Wire::UnitTypeEnum> OpenDealUnits(const ServerProcess& server, TestClient& c) {
  namespace W = Api::Wire;
  EXPECT_EQ(server.RunCommand({"--grant-developer", c.host.userId.ToString()}), 0);
  auto sync = [&] { return c.Call<W::GetPlayerMetaDataResponse>("SyncPlayerMeta", std::make_shared<W::GetPlayerMetaDataRequest>()).reply; };
  auto before = sync();
  if (!before || !before->MetaData->DailyDeals || before->MetaData->DailyDeals->Deals.empty()) return {};
  const auto deal = before->MetaData->DailyDeals->Deals[0];
  if (deal->PriceDeal->Gold > 0) {
    auto r = std::make_shared<W::AddGoldRequest>();
    r->Value = deal->PriceDeal->Gold;
    EXPECT_TRUE(c.Call<W::AddGoldResponse>("AddGold", r).reply);
  } else {
    auto r = std::make_shared<W::AddGemsRequest>();
    r->Value = deal->PriceDeal->Gems;
    EXPECT_TRUE(c.Call<W::AddGemsResponse>("AddGems", r).reply);
  }
  auto buy = std::make_shared<W::PurchaseDailyDealsRequest>();
  buy->IdDD = deal->Id;
  EXPECT_TRUE(c.Call<W::PurchaseDailyDealsResponse>("PurchaseDailyDeals", buy).reply);
  auto after = sync();
  return after ? after->MetaData->OpenUnits : std::vector<W::UnitTypeEnum>{};
}

class ClockedServerTest : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::unique_ptr<ServerProcess> server;
  void SetUp() override {
    server = std::make_unique<ServerProcess>(dir / "data", std::vector<std::string>{"--clock-offset-file", clock.string()});
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }
};

// A test with its own server process on a fresh folder, served over TLS with a certificate for
// localhost made for the test, whose clock the test moves; its clients trust that certificate.
class TlsClockedServerTest : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  fs::path clock = dir / "clock-offset";
  std::unique_ptr<ServerProcess> server;
  Api::HttpOptions trusting;
  void SetUp() override {
    ASSERT_EQ(std::system((std::string(TORVANE_META_CERT_SCRIPT) + " " + dir.string() + " localhost > /dev/null").c_str()), 0);
    const std::string cert = (dir / "meta-cert.pem").string();
    trusting.CaFile = cert;
    server = std::make_unique<ServerProcess>(
        dir / "data", std::vector<std::string>{"--cert", cert, "--key", (dir / "meta-key.pem").string(),
                                               "--clock-offset-file", clock.string()});
  }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  void MoveClock(std::int64_t seconds) { std::ofstream(clock) << seconds << "\n"; }
  std::unique_ptr<TestClient> SignedIn() {
    auto client = std::make_unique<TestClient>("https://localhost:" + std::to_string(server->Port()) + "/", trusting);
    EXPECT_TRUE(client->SignIn());
    return client;
  }
};

// A test with its own server process on a fresh folder, its stored secrets sealed with a key
// file of the test's (the server's --store-key-file).
class KeyedServerTest : public ::testing::Test {
 protected:
  fs::path dir = TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::string keyFile = WriteKeyFile(dir);
  std::unique_ptr<ServerProcess> server;
  void SetUp() override { server = std::make_unique<ServerProcess>(dir / "data", std::vector<std::string>{"--store-key-file", keyFile}); }
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
  std::unique_ptr<TestClient> SignedIn() {
    auto client = std::make_unique<TestClient>(server->Url());
    EXPECT_TRUE(client->SignIn());
    return client;
  }
  void MakeDeveloper(TestClient& client) { ASSERT_EQ(server->RunCommand({"--grant-developer", client.host.userId.ToString()}), 0); }

 private:
  static std::string WriteKeyFile(const fs::path& dir) {
    fs::path file = dir / "store.key";
    std::ofstream(file) << std::string(48, 'k') << "\n";
    chmod(file.c_str(), 0600);
    return file.string();
  }
};

}  // namespace Torvane::MetaTests
