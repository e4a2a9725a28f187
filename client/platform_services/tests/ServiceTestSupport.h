#pragma once
// A meta client whose transport can lose replies: the server handles the call, the client
// hears a broken connection (a reply lost in transit).
#include <atomic>
#include <cstdio>
#include <memory>
#include <string>

#include "MetaServerHarness.h"

namespace Torvane::ServiceTests {

class LossyTransport final : public Api::IMetaTransport {
 public:
  explicit LossyTransport(const std::string& url) : inner_(url) {}
  // The replies of the next `count` calls to `path` are lost.
  void LoseReplies(const std::string& path, int count) {
    lostPath_ = path;
    toLose_ = count;
  }
  Api::HttpAnswer Post(const std::string& path, const std::string& body, const std::string& token,
                       const std::string& requestId) override {
    auto answer = inner_.Post(path, body, token, requestId);
    if (path == lostPath_ && toLose_ > 0) {
      --toLose_;
      throw Api::HttpExchangeError(Api::HttpExchangeError::Kind::Connection, "reply lost");
    }
    return answer;
  }

 private:
  Api::HttpMetaTransport inner_;
  std::string lostPath_;
  std::atomic<int> toLose_{0};
};

struct LossyClient {
  MetaTests::TestThreads threads;
  std::shared_ptr<LossyTransport> transport;
  Api::MetaServerApi api;
  Api::SynchronizedTime time;
  MetaTests::FakeLoginHost host;
  Api::LoginMechanic login;

  explicit LossyClient(const std::string& url)
      : transport(std::make_shared<LossyTransport>(url)), api(transport, threads), time(&api), login(api, time, host) {
    api.SetErrorLog([](const std::string&) {});
  }
  ~LossyClient() { threads.Shutdown(); }
  bool SignIn() {
    login.StartLogin();
    return threads.PumpUntil([this] { return !login.Loggining(); }) && login.Logined();
  }
  // Runs an upload that reports through done(bool) and waits for it.
  template <class Start>
  bool Await(Start start) {
    bool finished = false, outcome = false;
    start([&](bool ok) {
      outcome = ok;
      finished = true;
    });
    EXPECT_TRUE(threads.PumpUntil([&] { return finished; }));
    return outcome;
  }
};

// What an admin command of the server prints.
inline std::string CommandOutput(const MetaTests::ServerProcess& server, const std::string& options) {
  const std::string command = std::string(TORVANE_META_SERVER_PATH) + " --data " + server.Data().string() + " " + options;
  std::string text;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

}  // namespace Torvane::ServiceTests
