// The analytics layer: events queued in a file and sent in batches to the real meta server,
// a batch whose reply was lost sent again under its id and stored once, the server's counts.
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

#include "ServiceTestSupport.h"
#include "platform_services/AnalyticsQueue.h"
#include "platform_services/KestrelApi.h"

namespace Torvane::ServiceTests {
namespace {

namespace fs = std::filesystem;
using Api::AnalyticsQueue;
using Core::Analytics::Bundle;

// Gives each test a folder named after it and a real server storing below that folder. dir is
// declared before server because the server's initialiser uses it, and TearDown goes the other way
// round: the server is released before its folder is deleted.
class AnalyticsUpload : public ::testing::Test {
 protected:
  fs::path dir = MetaTests::TempFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
  std::unique_ptr<MetaTests::ServerProcess> server = std::make_unique<MetaTests::ServerProcess>(dir / "data");
  void TearDown() override {
    server.reset();
    fs::remove_all(dir);
  }
};

TEST_F(AnalyticsUpload, ABatchWhoseReplyWasLostIsSentAgainAndStoredOnce) {
  LossyClient client(server->Url());
  ASSERT_TRUE(client.SignIn());
  const fs::path file = dir / "queue.txt";
  {
    AnalyticsQueue queue(file, 2);
    for (const char* name : {"funnel00_splash", "tutorial_begin", "tutorial_begin"}) queue.Add({name, {}});
    queue.Add({"gems_spend", {{"count", "5"}}});
    // One reply is lost, so the server has already handled the batch when Await answers false; the
    // client cannot tell this from a call that never arrived.
    client.transport->LoseReplies("SendAnalyticsEvents", 1);
    EXPECT_FALSE(client.Await([&](auto done) { queue.Send(client.api, done); }));
    // The lost batch stays cut, under its id, in the file as well: the game may end now.
    ASSERT_TRUE(queue.PendingBatch());
    // All four added events still count as queued, those of the unanswered batch included.
    EXPECT_EQ(queue.Queued(), 4u);
  }
  // The first queue object is gone with its block, so the pending batch and the four events can
  // come from the file alone.
  AnalyticsQueue reopened(file, 2);
  ASSERT_TRUE(reopened.PendingBatch());
  EXPECT_EQ(reopened.Queued(), 4u);
  EXPECT_TRUE(client.Await([&](auto done) { reopened.Send(client.api, done); }));
  EXPECT_EQ(reopened.Queued(), 0u);
  EXPECT_FALSE(reopened.PendingBatch());
  // A third queue on the same file shows that the emptying reached the disk and not just the
  // memory of `reopened`.
  EXPECT_EQ(AnalyticsQueue(file).Queued(), 0u);
  // tutorial_begin was queued twice, so 2 is its true count. funnel00_splash was queued first and
  // once: storing the lost batch again would show it as 2.
  EXPECT_EQ(CommandOutput(*server, "--print-event-counts"), "funnel00_splash\t1\ngems_spend\t1\ntutorial_begin\t2\n");
}

TEST_F(AnalyticsUpload, TheServerRefusesMalformedBatchesAndTheQueueDropsThem) {
  MetaTests::TestClient client(server->Url());
  ASSERT_TRUE(client.SignIn());
  namespace W = Api::Wire;
  auto event = [](std::string name, std::vector<std::string> keys, std::vector<std::string> values) {
    auto e = std::make_shared<W::AnalyticsEventData>();
    e->Name = std::move(name);
    e->ParameterNames = std::move(keys);
    e->ParameterValues = std::move(values);
    return e;
  };
  // Each case breaks one rule of the request, and `what` names it in a failure message.
  struct Case {
    const char* what;
    std::string batchId;
    std::vector<std::shared_ptr<W::AnalyticsEventData>> events;
  };
  std::vector<Case> cases{
      {"no batch id", "", {event("a", {}, {})}},
      {"no events", "b1", {}},
      {"an empty name", "b2", {event("", {}, {})}},
      {"a control character in a name", "b3", {event("a\nb", {}, {})}},
      {"names and values of different counts", "b4", {event("a", {"k"}, {})}},
      {"too many events", "b5", {}},
      {"a value too long", "b6", {event("a", {"k"}, {std::string(257, 'v')})}},
  };
  // Fills the "too many events" case with 201 events. The index 5 is that case's position in the
  // list above, so a case inserted before it must move the index too.
  for (int i = 0; i < 201; ++i) cases[5].events.push_back(event("a", {}, {}));
  cases[1].events.clear();
  for (const auto& c : cases) {
    auto request = std::make_shared<W::SendAnalyticsEventsRequest>();
    request->BatchId = c.batchId;
    request->Events = c.events;
    auto outcome = client.Call<W::SendAnalyticsEventsResponse>("SendAnalyticsEvents", request);
    // ASSERT rather than EXPECT, because the next line dereferences the error.
    ASSERT_TRUE(outcome.error) << c.what;
    EXPECT_EQ(outcome.error->Status, W::ErrorApiCodeEnum::ErrorParams) << c.what;
  }
  // A queued event the server refuses goes with its batch; the events after it are sent.
  AnalyticsQueue queue(dir / "queue.txt", 1);
  // The hex escape ends at the n, which is no hex digit, so the name holds one control character
  // of value 1. A letter from a to f in that place would become part of the escape.
  queue.Add({"bad\x01name", {}});
  queue.Add({"good", {}});
  bool finished = false;
  // The callback ignores the outcome and notes just that the send has ended.
  queue.Send(client.api, [&](bool) { finished = true; });
  ASSERT_TRUE(client.threads.PumpUntil([&] { return finished; }));
  // Without this reset the next PumpUntil would return at once on the first send's flag.
  finished = false;
  queue.Send(client.api, [&](bool) { finished = true; });
  ASSERT_TRUE(client.threads.PumpUntil([&] { return finished; }));
  EXPECT_EQ(queue.Queued(), 0u);
  EXPECT_EQ(CommandOutput(*server, "--print-event-counts"), "good\t1\n");
}

TEST(KestrelApi, QueuesEventsWithTheirParametersOnlyOnceInitialised) {
  const fs::path dir = MetaTests::TempFolder("kestrel-queue");
  {
    Api::KestrelApi kestrel(dir, [](const std::string&) {});
    // Logged before Initialize: there is no queue yet, so the event is lost and does not turn up
    // among the two counted below.
    kestrel.LogEvent("dropped");
    EXPECT_EQ(kestrel.Queue(), nullptr);
    kestrel.Initialize();
    ASSERT_TRUE(kestrel.IsInitialized.Get());
    kestrel.LogEvent("plain");
    kestrel.LogEvent("gems_spend", Bundle().PutLong("count", -42).PutString("task_name", "Build a\tboat"));
    ASSERT_NE(kestrel.Queue(), nullptr);
    const auto& events = kestrel.Queue()->Events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "plain");
    EXPECT_TRUE(events[0].Parameters.empty());
    using P = std::vector<std::pair<std::string, std::string>>;
    // Parameters keep the order of the Put calls, the number has become text and the tab is still
    // a raw tab in memory. The parentheses around the braced list keep its commas from splitting
    // the macro's arguments.
    EXPECT_EQ(events[1].Parameters, (P{{"count", "-42"}, {"task_name", "Build a\tboat"}}));
    // The file gives back the same events, the escaped tab included.
    AnalyticsQueue reread(dir / "analytics-queue.txt");
    // kestrel is still alive here, so the events must have been written when they were logged and
    // not at its destruction.
    ASSERT_EQ(reread.Queued(), 2u);
    EXPECT_EQ(reread.Events()[1].Parameters, events[1].Parameters);
  }
  fs::remove_all(dir);
}

TEST(Bundle, KeepsTheOrderOfItsEntriesAndRefusesAKeyTwice) {
  Bundle bundle;
  // "b" goes in before "a", so a container sorted by key would fail the order checks.
  bundle.PutString("b", "x").PutLong("a", 1);
  ASSERT_EQ(bundle.Value().size(), 2u);
  EXPECT_EQ(bundle.Value()[0].first, "b");
  EXPECT_EQ(bundle.Value()[1].first, "a");
  // The key is refused although its first value was a string and this one is a number; the size
  // check after it shows that the refused call added nothing.
  EXPECT_THROW(bundle.PutLong("b", 2), std::invalid_argument);
  EXPECT_EQ(bundle.Value().size(), 2u);
}

}  // namespace
}  // namespace Torvane::ServiceTests
