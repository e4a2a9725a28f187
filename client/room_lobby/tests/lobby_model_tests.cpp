// The reconnect tracker's count of losses and retries, the invitations' life and presence, and
// the player messages that bring and take invitations, on a manual game clock (no servers: the room connection's events are fired as the room client
// fires them).
#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "RoomHarness.h"
#include "data_keepers/BoolHolder.h"
#include "meta_client/MetaTransport.h"
#include "room_lobby/ConnectionTracker.h"
#include "room_lobby/PlayerMessageAdapter.h"
#include "room_lobby/RoomsNotificationsManager.h"

namespace LobbyModelTests {
namespace {

using namespace Torvane;
using namespace Torvane::RoomLobby;
using Core::View::ViewType;
using Event = RoomClient::OstrelApi::NetworkEventsType;

// Members are built in the order they are declared, so the play, the room client and the offline
// flag exist before the tracker that is handed them. Keep the tracker last.
struct TrackerFixture {
  RoomTests::Secrets secrets{"tracker"};
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi api{ostrel};
  Common::DataKeepers::BoolHolder offline;
  ConnectionTracker tracker{ostrel, services.Views, services.Scheduler, play, offline};
  TrackerFixture() {
    // A peer that is never pumped: retries only have to be asked for.
    ostrel.Initialize(api, RoomClient::RoomPeerOptions{secrets.Ca(), [] { return std::string(); }});
    tracker.Start();
  }
  // Goes straight to the listeners with no network between, so a test can read the tracker's state
  // on the next line.
  void Fire(Event e) { ostrel.Events.Fire(e, ostrel); }
  // Counts every showing so far, not whether the toast is up now: four losses make 4.
  int Toasts() const { return services.Views.CountShown(ViewType::Toast_DisconnectView); }
};

TEST(ConnectionTracker, ThreeLossesAreRetriedOnTheirOwnAndTheFourthOffersTheButton) {
  TrackerFixture f;
  f.play.Playing.Set(true);
  for (int loss = 1; loss <= 3; ++loss) {
    f.Fire(Event::Disconnect);
    // The attempt number counts losses, not retries run: it is already 1 while the first retry
    // still waits on the scheduler.
    EXPECT_EQ(f.tracker.Attempt(), loss);
    EXPECT_FALSE(f.tracker.AllowManualConnecting.Get()) << loss;
    EXPECT_EQ(f.services.Scheduler.Pending(), 1) << loss;
    f.services.Scheduler.Advance(1.0f);  // the retry runs
    EXPECT_EQ(f.services.Scheduler.Pending(), 0);
  }
  // With the three automatic retries used up, this loss queues nothing and raises the manual flag
  // instead. It still shows the toast, which makes 3 + 1 = 4.
  f.Fire(Event::Disconnect);
  EXPECT_TRUE(f.tracker.AllowManualConnecting.Get());
  EXPECT_EQ(f.services.Scheduler.Pending(), 0);
  EXPECT_EQ(f.Toasts(), 4);
  // The button tries once; its failure offers the button again.
  f.tracker.Reconnect();
  // Asking for the reconnect lowers the flag until that try fails. The next loss raises it at
  // once, without a new round of automatic retries.
  EXPECT_FALSE(f.tracker.AllowManualConnecting.Get());
  f.Fire(Event::Disconnect);
  EXPECT_TRUE(f.tracker.AllowManualConnecting.Get());
  EXPECT_EQ(f.services.Scheduler.Pending(), 0);
}

TEST(ConnectionTracker, AConnectStartsTheCountOverAndLossesOutsideAMatchAreIgnored) {
  TrackerFixture f;
  // Playing has not been set yet, so this loss must leave no count, no queued retry and no toast.
  f.Fire(Event::Disconnect);
  EXPECT_EQ(f.tracker.Attempt(), 0);
  EXPECT_EQ(f.services.Scheduler.Pending(), 0);
  EXPECT_EQ(f.Toasts(), 0);

  f.play.Playing.Set(true);
  f.Fire(Event::Disconnect);
  f.Fire(Event::Disconnect);
  f.Fire(Event::Connect);
  EXPECT_EQ(f.tracker.Attempt(), 0);
  // Searched for rather than compared whole, because the list also holds the calls made by the two
  // losses before.
  EXPECT_NE(std::find(f.services.Views.Calls.begin(), f.services.Views.Calls.end(), "Hide Toast_DisconnectView"),
            f.services.Views.Calls.end());
  // Three retries again after the connect.
  f.services.Scheduler.Advance(1.0f);
  // No time passes between these losses, so the limit rests on losses alone. Had the two from
  // before the connect still counted, the second loss here would be the fourth and raise the flag
  // too early.
  for (int loss = 1; loss <= 3; ++loss) f.Fire(Event::Disconnect);
  EXPECT_FALSE(f.tracker.AllowManualConnecting.Get());
  f.Fire(Event::Disconnect);
  EXPECT_TRUE(f.tracker.AllowManualConnecting.Get());
  // Offline mode hides the toast.
  f.services.Views.Calls.clear();
  f.offline.Set(true);
  EXPECT_EQ(f.services.Views.Calls, std::vector<std::string>{"Hide Toast_DisconnectView"});
}

struct InvitationFixture {
  MatchClientTests::Services services;
  MatchClient::CorePlay play{services.Wiring()};
  RoomClient::OstrelApi ostrel;
  RoomClient::TorvaneProtocolApi api{ostrel};
  // Counted in 100 ns ticks, 10,000,000 to the second. The lambda below reads the field whenever
  // it is called, so changing it moves the device clock.
  std::int64_t deviceTicks = 638000000000000000LL;
  Api::SynchronizedTime time{nullptr, [this] { return deviceTicks; }};
  // Drops whatever work it is given, so a meta request handed to it neither runs nor answers. The
  // polls can be started and stopped here without a server.
  struct NoThreads : Api::IMetaThreads {
    void RunNetwork(std::function<void()>) override {}
    void RunInMain(std::function<void()>) override {}
  } threads;
  Api::MetaServerApi meta{std::make_shared<Api::HttpMetaTransport>("http://127.0.0.1:1/"), threads};
  std::vector<std::string> warnings;
  RoomsNotificationsManager manager{{time, api, meta, services.Scheduler, services.Toasts, services.Views, services.Locale,
                                     play, [this](const std::string& w) { warnings.push_back(w); }}};
  std::vector<RoomNotificationEventType> events;
  InvitationFixture() {
    // Added before Start, so that no event from the manager's start onwards is missed.
    manager.RoomNotificationEvents.AddListener([this](const RoomNotificationEventType& t, const std::any&) { events.push_back(t); });
    manager.Start();
  }
  // Seconds pass on both clocks.
  void Pass(float seconds) {
    // The device clock moves first, so whatever the scheduler runs during the step already reads
    // the time at the step's end. Half a second adds 5,000,000 ticks.
    deviceTicks += static_cast<std::int64_t>(seconds * 1e7);
    services.Scheduler.Advance(seconds);
  }
  // Hands the manager a notification directly, with only the room id filled in by the test.
  void Announce(const Common::Guid& room) {
    CommonsEntity::NetworkCommunication::RoomEntities::OnServerNotifycationResponse e;
    auto data = std::make_shared<CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData>();
    data->RoomId = room;
    e.ServerNotifycationData = data;
    manager.OnServerNotifycation(e);
  }
};

TEST(RoomInvitations, AnInvitationLivesTwentySecondsAndGoesAtTheFirstCheckAfter) {
  InvitationFixture f;
  // Expiry checks run at 0, 3, 6 ... s of the game clock (steps exact in binary).
  const auto a = Common::Guid::NewGuid(), b = Common::Guid::NewGuid();
  f.Pass(1.0f);
  f.Announce(a);
  f.Pass(0.5f);
  // Being neighbours matters at the last check: a removal loop that stepped on after erasing a
  // would pass over b.
  f.Announce(b);  // a and b sit next to each other in the list
  f.Pass(19.5f);  // the check at 21 s: a is 20 s old, still listed
  // The limit itself still counts as alive: a came at 1 s and is exactly 20 s old at 21 s, b is
  // 19.5 s old.
  EXPECT_EQ(f.manager.Notifications.Count(), 2);
  // Now 23.5 s: a is 22.5 s old and b 22 s, both past their life, but the next check is due only
  // at 24 s.
  f.Pass(2.5f);
  EXPECT_EQ(f.manager.Notifications.Count(), 2) << "no check has run since a's life ended";
  f.Pass(0.5f);   // the check at 24 s takes both
  EXPECT_EQ(f.manager.Notifications.Count(), 0);
  // One event for each arrival, then one for each removal telling what is left: taking the first
  // leaves an invitation, so the third event is still GotAvaliableRoom, and taking the second
  // empties the list.
  EXPECT_EQ(f.events, (std::vector{RoomNotificationEventType::GotAvaliableRoom, RoomNotificationEventType::GotAvaliableRoom,
                                   RoomNotificationEventType::GotAvaliableRoom, RoomNotificationEventType::NoAvaliableRoom}));
}

TEST(RoomInvitations, InvitationsOfOneRoomGoTogetherAndOtherKindsAreDropped) {
  InvitationFixture f;
  const auto a = Common::Guid::NewGuid(), b = Common::Guid::NewGuid();
  f.Announce(a);
  f.Announce(b);
  f.Announce(a);
  // Room a is listed at 0 and 2, and the lookup gives the later one. The removal below takes both
  // and returns how many went, 0 when the room has none.
  EXPECT_EQ(f.manager.GetNotificationByRoomId(a), f.manager.Notifications[2]);
  EXPECT_EQ(f.manager.RemoveNotificationByRoomId(a), 2);
  ASSERT_EQ(f.manager.Notifications.Count(), 1);
  EXPECT_EQ(f.manager.Notifications[0]->RoomServerNotificationData->RoomId, b);
  EXPECT_EQ(f.manager.RemoveNotificationByRoomId(a), 0);

  CommonsEntity::NetworkCommunication::RoomEntities::OnServerNotifycationResponse other;
  // The base type is no room invitation: it must add nothing to the list and leave one warning.
  other.ServerNotifycationData = std::make_shared<CommonsEntity::ServerNotificarionData::BaseServerNotifycationData>();
  f.manager.OnServerNotifycation(other);
  EXPECT_EQ(f.manager.Notifications.Count(), 1);
  EXPECT_EQ(f.warnings, std::vector<std::string>{"Unsupported notification in rooms notifications manager"});
}

TEST(RoomInvitations, TheMetaPollRunsOnlyWhileAMatchIsPlaying) {
  InvitationFixture f;
  EXPECT_FALSE(f.manager.Polling());
  f.play.Playing.Set(true);
  EXPECT_TRUE(f.manager.Polling());
  f.play.Playing.Set(false);
  EXPECT_FALSE(f.manager.Polling());
  // The cancelled poll never runs: only the expiry check is left on the clock.
  f.Pass(10.0f);
  // The expiry check has run several times in these 10 s and is still pending, so it queues itself
  // again after each run.
  EXPECT_EQ(f.services.Scheduler.Pending(), 1);
}

namespace Pm = CommonsEntity::MetaGame::PlayerMessages;
using CommonsEntity::MetaGame::PlayerMessages::TypePlayerMessage;

// The adapter is built after the base fixture's manager, which it feeds, and is destroyed before
// it. Both write to the same warnings list.
struct MessageFixture : InvitationFixture {
  PlayerMessageAdapter adapter{{meta, manager, time, services.Toasts, [this](const std::string& w) { warnings.push_back(w); }}};
  Api::Wire::PlayerMessageDictionary received;
  template <class Body>
  std::shared_ptr<Api::Wire::PlayerMessage> Add(TypePlayerMessage type, const Body& body, bool withData = true) {
    auto m = std::make_shared<Api::Wire::PlayerMessage>();
    m->Id = Common::Guid::NewGuid();
    m->TypeMessage = type;
    // Without data only this pointer stays null; the text below is still filled with valid JSON.
    // The returned pointer shares the stored message, so a test can alter it after adding.
    if (withData) m->Data = std::make_shared<Pm::BasePlayerMessageObject>();
    m->DataStr = Utils::Serializable::JsonSerialization::Serialization(body);
    received.Add(m->Id, m);
    return m;
  }
  static Pm::PVPNewGameNotificationPlayerMessage Game(const Common::Guid& room) {
    Pm::PVPNewGameNotificationPlayerMessage g;
    g.IdGame = room;
    g.CountPlayer = 3;
    g.PlayerMasterName = "anna";
    g.MapPresent = "Varied";
    return g;
  }
};

TEST(PlayerMessages, AGameMessageBringsAnInvitationAtTheServerTimeAndACloseMessageTakesItsRoomsAway) {
  MessageFixture f;
  const auto a = Common::Guid::NewGuid(), b = Common::Guid::NewGuid();
  f.Add(TypePlayerMessage::PVPNewGameNotification, MessageFixture::Game(a));
  f.Add(TypePlayerMessage::PVPNewGameNotification, MessageFixture::Game(b));
  f.adapter.CheckPlayerMessage(f.received);
  ASSERT_EQ(f.manager.Notifications.Count(), 2);
  const auto& first = *f.manager.Notifications[0];
  // Exact equality holds because the device clock stands still in this test.
  EXPECT_EQ(first.IncomeTime.Ticks(), f.time.GetSynchronizedTime().Ticks());
  EXPECT_EQ(first.RoomServerNotificationData->RoomId, a);
  EXPECT_EQ(first.RoomServerNotificationData->RoomMaxCountPlayers, 3);
  EXPECT_EQ(first.RoomServerNotificationData->MasterPlayerName, "anna");
  EXPECT_EQ(first.RoomServerNotificationData->MapPreset, "Varied");
  // The same messages again (the server had not heard of them yet): acted on again, kept once.
  f.adapter.CheckPlayerMessage(f.received);
  // Handling does not look for repeats, so the list is now a, b, a, b, while the collection keeps
  // one entry per message id.
  EXPECT_EQ(f.manager.Notifications.Count(), 4);
  EXPECT_EQ(f.adapter.PlayerMessageCollection.Count(), 2u);

  // Without the clearing, the two game messages would be handled a third time along with the close
  // message.
  f.received.Clear();
  f.Add(TypePlayerMessage::ClosePVPGameNotification, Pm::ClosePVPGameNotificationPlayerMessage(a));
  f.adapter.CheckPlayerMessage(f.received);
  ASSERT_EQ(f.manager.Notifications.Count(), 2);
  EXPECT_EQ(f.manager.Notifications[0]->RoomServerNotificationData->RoomId, b);
  EXPECT_EQ(f.manager.Notifications[1]->RoomServerNotificationData->RoomId, b);
}

TEST(PlayerMessages, MessagesWithoutABodyOrOfOtherKindsChangeNoInvitationAndABadBodyStopsNoOther) {
  MessageFixture f;
  const auto a = Common::Guid::NewGuid();
  f.Add(TypePlayerMessage::PVPNewGameNotification, MessageFixture::Game(a), false);  // no body
  Pm::TestMessagePlayerMessage test;
  test.Message = "hello";
  f.Add(TypePlayerMessage::TestMessage, test);
  f.Add(TypePlayerMessage::None, test);
  auto bad = f.Add(TypePlayerMessage::PVPNewGameNotification, test);
  // Cut off before the closing brace, so parsing fails. The valid message is added after it, to
  // show that the failure does not end the pass.
  bad->DataStr = "{\"IdGame\": 7";
  f.Add(TypePlayerMessage::PVPNewGameNotification, MessageFixture::Game(a));
  f.adapter.CheckPlayerMessage(f.received);
  EXPECT_EQ(f.services.Toasts.Shown, std::vector<std::string>{"Test PM\nMessage\nhello"});
  ASSERT_EQ(f.manager.Notifications.Count(), 1);
  EXPECT_EQ(f.manager.Notifications[0]->RoomServerNotificationData->RoomId, a);
  // All five are kept, including the ones that had no effect.
  EXPECT_EQ(f.adapter.PlayerMessageCollection.Count(), 5u);
  // Only the unreadable text warns; the message without data and the one of type None pass
  // silently.
  ASSERT_EQ(f.warnings.size(), 1u);
  // Searching back from position 0 can match only at the start, so this tests the prefix and
  // leaves the rest of the warning free.
  EXPECT_EQ(f.warnings[0].rfind("unreadable player message", 0), 0u);
}

}  // namespace
}  // namespace LobbyModelTests
