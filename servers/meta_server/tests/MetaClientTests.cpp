// The meta client against a scripted transport: what goes on the wire, how each outcome maps to
// a status, the re-login, the order of calls, the server clock and the login's fall-backs.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

#include "MetaServerHarness.h"
#include "meta_client/PlayerTextServices.h"

namespace Torvane::MetaTests {
namespace {

using Api::ErrorApiCodeEnum;
using Api::HttpAnswer;
using Api::HttpExchangeError;
namespace W = Api::Wire;

// One post as the transport received it. Post fills it with the brace list {path, body, token,
// id}, and all four members are strings, so reordering them here would still compile and only mix
// up the values the tests compare.
struct Sent {
  std::string path, body, token, id;
};

// Answers each post with the next scripted outcome (an answer, or a failure to throw); the
// reply echoes the request id unless told otherwise.
class ScriptedTransport : public Api::IMetaTransport {
 public:
  struct Step {
    // Left implicit so that a test can write a step as {200, "{}"} in a list. Passing false as the
    // third argument leaves the reply's RequestId unset, which plays a reply that belongs to
    // another request.
    Step(int status, std::string body, bool echo = true) : echoId(echo) {
      answer.Status = status;
      answer.Body = std::move(body);
    }
    // A step that throws instead of answering; its answer member is never looked at, because Post
    // throws before it would return one.
    explicit Step(HttpExchangeError::Kind kind) : failure(kind) {}
    HttpAnswer answer;
    std::optional<HttpExchangeError::Kind> failure;
    bool echoId = true;
  };
  // Step n answers the nth post whatever its path, so a login sent in between uses up a step too.
  // Tests assign the list without the lock, so it has to be complete before the first call is
  // made.
  std::vector<Step> steps;
  std::atomic<int> inFlight{0};
  std::atomic<int> maxInFlight{0};

  HttpAnswer Post(const std::string& path, const std::string& body, const std::string& token,
                  const std::string& id) override {
    int now = ++inFlight;
    maxInFlight = std::max(maxInFlight.load(), now);
    // Holds each post open for a moment. If the client sent two calls at once, the second would
    // enter while the first still sleeps and maxInFlight would reach 2.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Posts beyond the script get this plain success, so a test that only looks at what was sent
    // needs no steps.
    Step step(200, "{}");
    {
      // Posts come from the network threads while the test reads what was sent.
      std::lock_guard lock(mutex_);
      sent_.push_back({path, body, token, id});
      // This post is already in sent_, so the size is its number counted from one: the first post
      // sees size 1 and takes steps[0], and with three steps a fourth post keeps the default.
      if (sent_.size() <= steps.size()) step = steps[sent_.size() - 1];
    }
    // Counted down before the throw below, so that a scripted failure does not leave the count
    // raised for the posts after it.
    --inFlight;
    if (step.failure) throw HttpExchangeError(*step.failure, "scripted failure");
    if (step.echoId) step.answer.RequestId = id;
    return step.answer;
  }
  // What was posted so far, in order.
  std::vector<Sent> Posted() const {
    // Hands out a copy made under the lock, so the caller can walk through it while network
    // threads go on adding posts.
    std::lock_guard lock(mutex_);
    return sent_;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Sent> sent_;
};

// A client on the scripted transport. The api is built from the transport and the threads, so both
// must be declared before it. The destructor's body runs before any member is destroyed, which
// means the threads shut down while the api and the transport still exist.
struct ScriptedClient {
  TestThreads threads;
  std::shared_ptr<ScriptedTransport> transport = std::make_shared<ScriptedTransport>();
  Api::MetaServerApi api{transport, threads};
  // Failures are scripted on purpose in these tests; the empty handler drops what the api would
  // log about them.
  ScriptedClient() { api.SetErrorLog([](const std::string&) {}); }
  ~ScriptedClient() { threads.Shutdown(); }
};

TEST(MetaClient, CallBeforeLoginFailsAtOnceAndSendsNothing) {
  ScriptedClient c;
  std::optional<ErrorApiCodeEnum> status;
  std::string text;
  c.api.SyncPlayerMeta(std::make_shared<W::GetPlayerMetaDataRequest>(), {}, [&](const Api::ServerError& e) {
    status = e.Status;
    text = e.Data;
  });
  ASSERT_TRUE(status.has_value());  // before the operation returned
  EXPECT_EQ(*status, ErrorApiCodeEnum::NotLogin);
  EXPECT_EQ(text, "start request before login");
  // The condition is never met, so this pumps for the whole 30 ms and gives a post that was queued
  // by mistake time to reach the transport before the check.
  c.threads.PumpUntil([] { return false; }, std::chrono::milliseconds(30));
  EXPECT_TRUE(c.transport->Posted().empty());
}

TEST(MetaClient, WritesRecordsWithoutTypeNamesOrEmptyMembersAndLoginWithoutToken) {
  ScriptedClient c;
  // Set before the login so that the login has a token it could send. Its post must carry none,
  // while the name change after it carries this one.
  c.api.SetToken("secret-token");
  auto login = std::make_shared<W::LoginRequest>();
  login->PlayerId = W::PlayerId(std::string("1A"));
  login->Password = "pw";
  bool done = false;
  c.api.Login(login, [&](auto&) { done = true; }, [&](auto&) { done = true; });
  auto name = std::make_shared<W::ChangePlayerNameRequest>();
  name->NewPlayerName = "Kim";
  c.api.ChangePlayerName(name, [&](auto&) { done = true; });
  ASSERT_TRUE(c.threads.PumpUntil([&] { return c.transport->Posted().size() == 2; }));
  const Sent first = c.transport->Posted()[0];
  EXPECT_EQ(first.path, "Login");
  EXPECT_EQ(first.token, "");
  // Id is written although it is 0: a default value still goes on the wire, and only members that
  // hold no value are left out.
  EXPECT_NE(first.body.find("\"Id\":0"), std::string::npos);
  EXPECT_NE(first.body.find("\"SessionKey\":\"\""), std::string::npos);
  EXPECT_EQ(first.body.find("$type"), std::string::npos);
  EXPECT_EQ(first.body.find("\"Client\""), std::string::npos);  // no value: left out
  EXPECT_EQ(first.body.find("ReturnCode"), std::string::npos);
  EXPECT_EQ(c.transport->Posted()[1].token, "secret-token");
  // Each call needs an id of its own, because a reply is matched to its request by that id.
  EXPECT_NE(first.id, c.transport->Posted()[1].id);
}

TEST(MetaClient, EveryOutcomeMapsToItsStatus) {
  struct Case {
    const char* name;
    ScriptedTransport::Step step;
    std::optional<ErrorApiCodeEnum> status;  // none: success
    // When empty, the error text is not compared, only the status.
    std::string data;
  };
  // The cases fall into groups. A readable error reply gives its own code (5 is ErrorParams). A
  // refused HTTP status and a time-out both give ServerTechnicalError, but a failed connection
  // gives ConnectionFailed. A 200 whose body cannot be read, or which answers another request,
  // gives Unknown. The 401 counts as a plain refusal here because no re-login request is set.
  const std::vector<Case> cases = {
      {"success", {200, R"({"ServerTime":5})"}, std::nullopt, ""},
      {"error reply", {200, R"({"Error":true,"Code":5,"Data":"bad params"})"}, ErrorApiCodeEnum::ErrorParams, "bad params"},
      {"refused status", {500, "oops"}, ErrorApiCodeEnum::ServerTechnicalError, "HTTP status 500"},
      {"401 without re-login source", {401, ""}, ErrorApiCodeEnum::ServerTechnicalError, "HTTP status 401"},
      {"unreadable body", {200, "{not json"}, ErrorApiCodeEnum::Unknown, ""},
      {"empty body", {200, ""}, ErrorApiCodeEnum::Unknown, ""},
      {"wrong member type", {200, R"({"ServerTime":"soon"})"}, ErrorApiCodeEnum::Unknown, ""},
      {"a type the call does not read", {200, R"({"$type":"Torvane.CommonsEntity.ClientData, Torvane.CommonsEntity"})"}, ErrorApiCodeEnum::Unknown, ""},
      {"reply of another request", {200, R"({"ServerTime":5})", false}, ErrorApiCodeEnum::Unknown,
       "the reply does not answer this request"},
      {"connection failure", ScriptedTransport::Step(HttpExchangeError::Kind::Connection), ErrorApiCodeEnum::ConnectionFailed, "scripted failure"},
      {"time-out", ScriptedTransport::Step(HttpExchangeError::Kind::Timeout), ErrorApiCodeEnum::ServerTechnicalError, "scripted failure"},
  };
  // Each case gets a new client, so its step is the first one used and no token or queue carries
  // over from the case before.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScriptedClient c;
    c.api.SetToken("t");
    c.transport->steps = {test.step};
    std::shared_ptr<W::GetServerTimerResponse> reply;
    std::optional<Api::ServerError> error;
    c.api.GetServerTimer(
        std::make_shared<W::GetServerTimerRequest>(), [&](auto& r) { reply = r; }, [&](auto& e) { error.emplace(e); });
    ASSERT_TRUE(c.threads.PumpUntil([&] { return reply || error; }));
    if (!test.status) {
      ASSERT_TRUE(reply);
      EXPECT_EQ(reply->ServerTime, 5);
      // The scripted body names no PlayerMessages; the reply must then hold an empty dictionary
      // that handlers can read.
      EXPECT_EQ(reply->PlayerMessages.size(), 0u);
      continue;
    }
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Status, *test.status);
    if (!test.data.empty()) EXPECT_EQ(error->Data, test.data);
  }
}

TEST(MetaClient, A401LogsInOnceThenRepeatsTheCallAndBoundsTheLoop) {
  for (bool secondAlso401 : {false, true}) {
    SCOPED_TRACE(secondAlso401 ? "repeated call refused again" : "repeated call answered");
    ScriptedClient c;
    c.api.SetToken("old");
    int logins = 0;
    // Supplies the stored credentials when the client meets a 401. Counting its calls shows how
    // often the client tried to log in again.
    c.api.SetReloginRequest([&] {
      ++logins;
      auto r = std::make_shared<W::LoginRequest>();
      r->PlayerId = W::PlayerId(std::string("2B"));
      r->Password = "stored";
      return r;
    });
    // In post order: the call is refused, the login answers with a new token, and the call is
    // repeated. Only the third step differs between the two rounds.
    c.transport->steps = {{401, ""},
                          {200, R"({"Token":"new","PlayerId":{"StrVal":"2B"}})"},
                          secondAlso401 ? ScriptedTransport::Step(401, "") : ScriptedTransport::Step(200, R"({"ServerTime":9})")};
    int successes = 0, failures = 0;
    std::optional<ErrorApiCodeEnum> status;
    c.api.GetServerTimer(
        std::make_shared<W::GetServerTimerRequest>(), [&](auto&) { ++successes; },
        [&](auto& e) {
          ++failures;
          status = e.Status;
        });
    ASSERT_TRUE(c.threads.PumpUntil([&] { return successes + failures > 0; }));
    // Keeps pumping after the first callback, so that a second login, a fourth post or a second
    // callback would show up in the counts below.
    c.threads.PumpUntil([] { return false; }, std::chrono::milliseconds(50));
    ASSERT_EQ(c.transport->Posted().size(), 3u);
    EXPECT_EQ(c.transport->Posted()[1].path, "Login");
    EXPECT_EQ(c.transport->Posted()[1].token, "");
    EXPECT_NE(c.transport->Posted()[1].body.find("\"Password\":\"stored\""), std::string::npos);
    // The repeated call must take the token from the login's reply; with "old" it would be refused
    // again.
    EXPECT_EQ(c.transport->Posted()[2].token, "new");
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(successes + failures, 1);
    // A second 401 does not start another login. It ends the call as an ordinary refused status,
    // which is what bounds the loop.
    if (secondAlso401) EXPECT_EQ(status, ErrorApiCodeEnum::ServerTechnicalError);
    else EXPECT_EQ(successes, 1);
  }
}

TEST(MetaClient, CallsGoOutOneAtATimeInCallOrderAndMessagesFollowTheCallback) {
  ScriptedClient c;
  c.api.SetToken("t");
  // One message, keyed by its own id, travels with the first reply; the handler therefore reports
  // "messages 1".
  const std::string message = R"({"PlayerMessages":{"3f2504e0-4f89-11d3-9a0c-0305e82c3301":{"Id":"3f2504e0-4f89-11d3-9a0c-0305e82c3301","TypeMessage":2}}})";
  c.transport->steps = {{200, message}, {200, "{}"}, {200, "{}"}};
  std::vector<std::string> order;
  c.api.SetPlayerMessageHandler([&](const W::PlayerMessageDictionary& messages) { order.push_back("messages " + std::to_string(messages.size())); });
  // The callback throws after noting its turn. The messages of the same reply and the two calls
  // behind it must still be delivered. All three calls are made back to back, without waiting for
  // replies.
  c.api.GetServerTimer(std::make_shared<W::GetServerTimerRequest>(), [&](auto&) {
    order.push_back("first");
    throw std::runtime_error("a failing callback is only logged");
  });
  c.api.SyncPlayerMeta(std::make_shared<W::GetPlayerMetaDataRequest>(), [&](auto&) { order.push_back("second"); });
  c.api.SyncLandsData(std::make_shared<W::GetRaidLandsDataRequest>(), [&](auto&) { order.push_back("third"); });
  // Four entries are three callbacks and one delivery of messages; the second and third replies
  // carry none, so the handler is not called for them.
  ASSERT_TRUE(c.threads.PumpUntil([&] { return order.size() == 4; }));
  EXPECT_EQ(order, (std::vector<std::string>{"first", "messages 1", "second", "third"}));
  EXPECT_EQ(c.transport->maxInFlight.load(), 1);
  std::vector<std::string> paths;
  for (const auto& s : c.transport->Posted()) paths.push_back(s.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"GetServerTimer", "SyncPlayerMeta", "SyncLandsData"}));
}

TEST(MetaClient, PathsFollowTheTableIncludingItsExceptions) {
  ScriptedClient c;
  c.api.SetToken("t");
  c.api.DeniedPendingChest(std::make_shared<W::DeniedPendingChestRequest>());
  c.api.ClaimAdsRewardRequest(std::make_shared<W::ClaimAdsRewardRequest>());
  c.api.UpgradeMetaBuilding(std::make_shared<W::UpgradeMetaBuildingRequest>());
  // Takes the same request type as the call before it but goes to another path, so the path
  // belongs to the operation and cannot be derived from the request's type.
  c.api.CheatUpgradeMetaBuilding(std::make_shared<W::UpgradeMetaBuildingRequest>());
  c.api.UpgradeUnitLevel(std::make_shared<W::UpgradeUnitLevelRequest>());
  ASSERT_TRUE(c.threads.PumpUntil([&] { return c.transport->Posted().size() == 5; }));
  std::vector<std::string> paths;
  for (const auto& s : c.transport->Posted()) paths.push_back(s.path);
  // The exceptions are the plural DeniedPendingChests, the kept "Request" ending of
  // ClaimAdsRewardRequest, and UpLevelUnit for UpgradeUnitLevel.
  EXPECT_EQ(paths, (std::vector<std::string>{"DeniedPendingChests", "ClaimAdsRewardRequest", "UpgradeMetaBuilding",
                                             "CheatUpgradeMetaBuilding", "UpLevelUnit"}));
  EXPECT_EQ(c.transport->Posted()[0].body, "{\"Id\":0}");
}

TEST(SynchronizedTime, OffsetIsTakenAtTheMiddleOfTheExchange) {
  std::int64_t device = 1000000;
  // The clock reads the variable by reference, so the test moves device time by assigning to it.
  // No api is needed, as the exchange is handed in directly.
  Api::SynchronizedTime time(nullptr, [&] { return device; });
  EXPECT_FALSE(time.IsSynchronized());
  // Until the first exchange the device's own ticks are passed through unchanged.
  EXPECT_EQ(time.GetSynchronizedTicks(), device);
  // Left at 1,000,000, answered at 1,000,400; the server read 5,000,200 half-way.
  time.SynchronizeWithTime(5000200, Api::ExchangeTiming{1000000, 1000400});
  EXPECT_TRUE(time.IsSynchronized());
  // The middle of the exchange is 1,000,200 on the device, and 5,000,200 - 1,000,200 = 4,000,000.
  // Taking the start or the end instead would put the shift 200 ticks off.
  EXPECT_EQ(time.GetTimeShift(), 4000000);
  device = 1000900;
  EXPECT_EQ(time.GetSynchronizedTicks(), 5000900);
  EXPECT_EQ(time.GetLocalTimeByServerTime(time.GetSynchronizedTime()).Ticks(), device);
  // With a shift of 4,000,000 this server time would fall on device tick 0, which is refused.
  EXPECT_THROW(time.GetLocalTimeByServerTime(Common::DateTime(4000000)), std::invalid_argument);
  // A device clock an hour off changes nothing once synchronized.
  device += 36000000000LL;
  // The added 36,000,000,000 ticks of 100 ns are one hour. Both clocks move by it and the middle
  // is again device + 200, so the shift comes out at 4,000,000 as before.
  time.SynchronizeWithTime(5000900 + 36000000000LL + 200, Api::ExchangeTiming{device, device + 400});
  EXPECT_EQ(time.GetSynchronizedTicks(), 5000900 + 36000000000LL);
}

TEST(LoginRules, VersionComparison) {
  struct Case {
    const char *minimum, *current;
    bool update;
  };
  // An update is needed when the minimum is above the current version. Parts compare as numbers,
  // so 1.10 is above 1.9, and an absent part counts as zero, so 1.2.0 asks for nothing over 1.2
  // while 1.2.1 does. A "-SNAPSHOT" ending and the case of a letter make no difference.
  for (const Case& c : std::vector<Case>{{"1.2.1", "1.2", true},
                                         {"1.2", "1.2.1", false},
                                         {"1.2.0", "1.2", false},
                                         {"1.2-SNAPSHOT", "1.2", false},
                                         {"1.2.A", "1.2.a", false},
                                         {"2.0", "1.9.9", true},
                                         {"1.10", "1.9", true}}) {
    SCOPED_TRACE(std::string(c.minimum) + " vs " + c.current);
    EXPECT_EQ(Api::VersionRules::NeedUpdate(std::string(c.minimum), c.current), c.update);
  }
  EXPECT_THROW(Api::VersionRules::CompareVersion("1.x", "1.0"), std::invalid_argument);
  // An empty part between two dots is refused, not read as zero.
  EXPECT_THROW(Api::VersionRules::GetNumericListVersion("1..2"), std::invalid_argument);
}

TEST(LoginRules, OtherLoginErrorsRetryWithGrowingDelaysThenGoOffline) {
  ScriptedClient c;
  FakeLoginHost host;
  host.registered = true;
  host.userId = W::PlayerId(std::string("1A"));
  Api::SynchronizedTime time(&c.api);
  Api::LoginMechanic login(c.api, time, host);
  c.transport->steps = {{500, ""}, {500, ""}, {500, ""}};
  login.Start();
  std::vector<double> delays;
  for (int attempt = 0; attempt < 3; ++attempt) {
    // Loggining turns false when an attempt has ended; by then the host must hold exactly one
    // scheduled retry, whose first member is its delay.
    ASSERT_TRUE(c.threads.PumpUntil([&] { return !login.Loggining(); }));
    ASSERT_EQ(host.scheduled.size(), 1u);
    delays.push_back(host.scheduled[0].first);
    // The third retry is left unrun: the third failure is the one that switches to offline mode,
    // and running it would start a new attempt before the checks.
    if (attempt < 2) {
      EXPECT_FALSE(login.OfflineMode());
      host.RunScheduled();
    }
  }
  EXPECT_TRUE(login.OfflineMode());
  EXPECT_FALSE(login.Loggining());
  EXPECT_LT(delays[0], delays[1]);
  // Once offline, the next try waits at least as long as the network poll.
  EXPECT_GE(delays[2], Api::LoginMechanic::NetworkPollSeconds);
  // A client the server no longer reads (status 6) demands the update and stops logging in.
  ScriptedClient d;
  FakeLoginHost host2;
  Api::SynchronizedTime time2(&d.api);
  Api::LoginMechanic login2(d.api, time2, host2);
  d.transport->steps = {{200, R"({"Error":true,"Code":6,"Data":"old"})"}};
  login2.Start();
  ASSERT_TRUE(d.threads.PumpUntil([&] { return !login2.Loggining(); }));
  EXPECT_TRUE(login2.IsMustUpdate());
  EXPECT_EQ(host2.updatePopups, 1);
  // After the update was demanded, even a direct request to log in starts nothing.
  login2.StartLogin();
  EXPECT_FALSE(login2.Loggining());
}

TEST(LoginRules, NoNetworkAtStartPollsEveryFewSeconds) {
  ScriptedClient c;
  FakeLoginHost host;
  host.network = false;
  Api::SynchronizedTime time(&c.api);
  Api::LoginMechanic login(c.api, time, host);
  login.Start();
  EXPECT_TRUE(login.OfflineMode());
  ASSERT_EQ(host.scheduled.size(), 1u);
  EXPECT_EQ(host.scheduled[0].first, 3.0);
  host.RunScheduled();  // still no network: polls again, nothing sent
  // The poll that ran was taken off the list and put one new poll in its place, so polls do not
  // pile up.
  EXPECT_EQ(host.scheduled.size(), 1u);
  EXPECT_TRUE(c.transport->Posted().empty());
  host.network = true;
  host.RunScheduled();
  // Checked without pumping: the poll itself starts the login and leaves offline mode, before any
  // reply has come.
  EXPECT_TRUE(login.Loggining());
  EXPECT_FALSE(login.OfflineMode());
}

TEST(PlayerTexts, BadWordsAreWholeWordsInAnyCaseAndListsAreReadByLine) {
  Api::BadWordsCheckingApi words;
  // A list with nothing but line breaks holds no words and is refused.
  EXPECT_THROW(words.Initialize("\r\n\n"), std::runtime_error);
  words.Initialize("bad\r\nworse\r\n\r\n");
  EXPECT_EQ(words.Words(), (std::vector<std::string>{"bad", "worse"}));
  EXPECT_TRUE(words.IsContainBadWord("so BAD here"));
  EXPECT_FALSE(words.IsContainBadWord("Badger"));
  EXPECT_FALSE(words.IsContainBadWord(""));
  // Censoring also takes "Bads" for "bad", yet leaves "badger" alone, and the punctuation after a
  // replaced word stays.
  EXPECT_EQ(words.CensorBadWords("Bads and badger, worse!"), "[Censored] and badger, [Censored]!");
  Api::BadWordsCheckingApi empty;
  // Asking before a list was read throws, so a missing list cannot pass for a text without bad
  // words.
  EXPECT_THROW(empty.IsContainBadWord("x"), std::runtime_error);
}

TEST(PlayerTexts, DeviceIdIsMadeOnceAndKept) {
  auto dir = TempFolder("prefs");
  std::string first;
  {
    // The inner scope destroys these preferences before the file is opened again, so the second
    // object has to find the id on disk.
    Platform::Preferences prefs(dir / "prefs.txt");
    Api::DeviceIndificatorApi ids(prefs);
    first = ids.GetDeviceId();
    // A Guid in text form: 32 hexadecimal digits and 4 dashes.
    EXPECT_EQ(first.size(), 36u);
    EXPECT_EQ(first, ids.GetDeviceId());
    EXPECT_EQ(first, [&] { std::string l = first; for (char& ch : l) ch = static_cast<char>(std::tolower(ch)); return l; }());
  }
  Platform::Preferences again(dir / "prefs.txt");
  EXPECT_EQ(Api::DeviceIndificatorApi(again).GetDeviceId(), first);
}

TEST(MetaAddresses, HttpsByDefaultPlainHttpOnlyToLoopback) {
  struct Case {
    const char* url;
    bool valid;
  };
  for (const Case& c : std::vector<Case>{{"https://meta.torvane.example/", true},
                                         {"https://meta.torvane.example:8443/api/", true},
                                         {"http://127.0.0.1:8080/", true},
                                         {"http://localhost/", true},
                                         {"http://[::1]:9000/", true},
                                         {"http://meta.torvane.example/", false},
                                         {"http://10.0.0.1/", false},
                                         {"https://user:pw@meta.torvane.example/", false},
                                         {"https://meta.torvane.example", false},
                                         {"ftp://meta.torvane.example/", false},
                                         {"https://meta.torvane.example:99999/", false}}) {
    SCOPED_TRACE(c.url);
    if (c.valid) EXPECT_NO_THROW(Api::MetaBaseUrl::Parse(c.url));
    else EXPECT_THROW(Api::MetaBaseUrl::Parse(c.url), std::invalid_argument);
  }
  // Surrounding white space and letter case are ignored. Any other word gives no value, which
  // callers can tell apart from false.
  EXPECT_EQ(Api::ParseBooleanBody(" True \n"), true);
  EXPECT_EQ(Api::ParseBooleanBody("false"), false);
  EXPECT_EQ(Api::ParseBooleanBody("yes"), std::nullopt);
}

}  // namespace
}  // namespace Torvane::MetaTests
