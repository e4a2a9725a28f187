// The PvP popups through the real navigation facade, templates and window: the room texts'
// keys, the room invitation's countdown, expiry, player count, join (refused for a closed room,
// quitting a running match first) and dismissal, and the room-closed notice's quit.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "PopupFixture.h"
#include "match_popups/GameModeInfoPopups.h"
#include "match_popups/NoPlayersJoinedPopupView.h"
#include "match_popups/PvpJoinPopupView.h"
#include "match_popups/PvpPopupContext.h"
#include "match_popups/PvpRoomTexts.h"
#include "match_popups/WaitingForPlayersPopupView.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/map/MapData.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace MatchPopupsTests {
namespace {

using namespace Torvane::Quarn::View::Popups;
using ::Common::DateTime;
using ::Common::TimeSpan;
using Torvane::Core::View::ViewModel;
namespace Lobby = Torvane::CommonsEntity::Lobby;
using MapSize = Torvane::CommonsEntity::GameSettings::Map::MapSizeEnum;
using Torvane::RoomLobby::NotificationData;

const DateTime kNow(TimeSpan::FromSeconds(63'000'000'000.0).Ticks());

// The lobby as the popups see it: a clock the test moves, the status requests kept until the test
// answers them, and what was joined and removed, in order.
class FakeRoomLink final : public IPvpRoomLink {
 public:
  struct Request {
    ::Common::Guid room;
    bool details;
    OnStatus ok;
    OnFail fail;
  };
  DateTime now = kNow;
  std::vector<Request> requests;
  std::vector<std::string> calls;

  DateTime Now() const override { return now; }
  float NotificationLife() const override { return 20; }
  void GetRoomStatus(const ::Common::Guid& room, bool details, OnStatus ok, OnFail fail) override {
    requests.push_back({room, details, std::move(ok), std::move(fail)});
  }
  void JoinRoom(const ::Common::Guid& room) override { calls.push_back("join " + room.ToString()); }
  void RemoveNotification(const std::shared_ptr<NotificationData>&) override { calls.push_back("remove"); }
  void RemoveNotificationByRoomId(const ::Common::Guid& room) override { calls.push_back("remove room " + room.ToString()); }
  // Answers the oldest request still waiting.
  void Answer(bool open, int players) {
    ASSERT_FALSE(requests.empty());
    Request r = requests.front();
    requests.erase(requests.begin());
    Lobby::RoomInLobbyInfo room;
    room.IsOpen = open;
    room.CountPlayers = players;
    room.MaxPlayers = 4;
    r.ok(room);
  }
};

std::shared_ptr<NotificationData> Invitation(double ageSeconds, const std::string& preset = "High Seas") {
  auto room = std::make_shared<Torvane::CommonsEntity::ServerNotificarionData::CreateRoomServerNotificationData>();
  room->RoomId = ::Common::Guid::NewGuid();
  room->MasterPlayerName = "Ragna";
  room->MasterEloRating = 1310;
  room->MasterTribe = Torvane::CommonsEntity::CoreGame::TribesEnum::Europeans;
  room->MapSize = MapSize::M;
  room->MapPreset = preset;
  room->RoomMaxCountPlayers = 4;
  auto invitation = std::make_shared<NotificationData>();
  invitation->IncomeTime = kNow - TimeSpan::FromSeconds(ageSeconds);
  invitation->RoomServerNotificationData = room;
  return invitation;
}

class PvpPopups : public ::testing::Test {
 protected:
  PvpPopups() { PvpPopupContext::Install(&link); }
  ~PvpPopups() override { PvpPopupContext::Install(nullptr); }
  PvpJoinPopupView* ShowInvitation(const std::shared_ptr<NotificationData>& invitation) {
    bench.Show(ViewType::Popup_PvpJoinPopup, ViewModel(invitation));
    return bench.Top<PvpJoinPopupView>();
  }
  static bool Shown(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

  FakeRoomLink link;
  PopupBench bench;
};

TEST(PvpRoomTexts, KeysOfSizesAndPresetsAreExact) {
  EXPECT_EQ(PvpRoomTexts::MapSizeKey(MapSize::S), "TXT_MAPSIZE_S");
  EXPECT_EQ(PvpRoomTexts::MapSizeKey(MapSize::XL), "TXT_MAPSIZE_XL");
  EXPECT_EQ(PvpRoomTexts::MapSizeKey(static_cast<MapSize>(7)), "TXT_ERROR");
  EXPECT_EQ(PvpRoomTexts::MapPresetKey(std::string("GreatPlains")), "TXT_GREAT_PLANTS");
  EXPECT_EQ(PvpRoomTexts::MapPresetKey(std::string("Mirror 4P")), "TXT_MIRROR_4P");
  EXPECT_EQ(PvpRoomTexts::MapPresetKey(std::nullopt), "TXT_ERROR");
  EXPECT_EQ(PvpRoomTexts::MapPresetKey(std::string(""), true), "TXT_ERROR");
  for (const char* unknown : {"Great Plains", "greatplains", "Varied ", ""}) {
    EXPECT_THROW(PvpRoomTexts::MapPresetKey(std::string(unknown)), std::invalid_argument) << unknown;
  }
}

TEST_F(PvpPopups, TheInvitationCountsItsLifeDownAndExpires) {
  auto* popup = ShowInvitation(Invitation(19.4));
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->timerValueText->Text(), "1");
  EXPECT_NEAR(popup->timerIndicatorImage->FillAmount(), 0.95f, 1e-5);
  EXPECT_EQ(popup->hostNameText->Text(), "Ragna");
  EXPECT_EQ(popup->hostEloLabel->Text(), "1310");
  EXPECT_EQ(popup->mapSizeValueText->Text(), "Map size: Medium");
  EXPECT_EQ(popup->mapTypeValueText->Text(), "Map type: High seas");
  EXPECT_EQ(popup->playersNumberValueText->Text(), "Players 1/4");
  EXPECT_FALSE(Shown(popup->failedMessageText));
  bench.ExpectMatchesStored("pvp-join-popup");
  // The next one-second tick asks for the room's player count.
  bench.Frames(10);
  ASSERT_EQ(link.requests.size(), 1u);
  EXPECT_FALSE(link.requests[0].details);
  link.Answer(true, 3);
  EXPECT_EQ(popup->playersNumberValueText->Text(), "Players 3/4");
  // 20.5 seconds old: expired at the next tick.
  link.now = kNow + TimeSpan::FromSeconds(1.1);
  bench.Frames(12);
  EXPECT_TRUE(popup->isTimeExpire);
  EXPECT_EQ(popup->timerValueText->Text(), "0");
  EXPECT_EQ(popup->timerIndicatorImage->FillAmount(), 0);
  EXPECT_TRUE(Shown(popup->failedMessageText));
  EXPECT_FALSE(popup->joinButton->Interactable);
  EXPECT_TRUE(bench.IsShown(ViewType::Popup_PvpJoinPopup));
}

TEST_F(PvpPopups, JoiningAClosedRoomShowsTheFailureAndJoinsNothing) {
  auto* popup = ShowInvitation(Invitation(2));
  ASSERT_NE(popup, nullptr);
  bench.Press(popup->joinButton);
  ASSERT_EQ(link.requests.size(), 1u);
  link.Answer(false, 4);
  EXPECT_TRUE(Shown(popup->failedMessageText));
  EXPECT_FALSE(popup->joinButton->Interactable);
  EXPECT_TRUE(link.calls.empty());
}

TEST_F(PvpPopups, JoiningAnOpenRoomQuitsTheRunningMatchFirst) {
  bench.Start();
  ASSERT_TRUE(bench.play.Playing.Get());
  bench.play.Playing.AddListener([this](auto&, const bool& playing, const bool&) {
    if (!playing) link.calls.push_back("quit");
  });
  auto invitation = Invitation(5);
  auto* popup = ShowInvitation(invitation);
  ASSERT_NE(popup, nullptr);
  bench.Press(popup->joinButton);
  link.Answer(true, 1);
  const std::string room = invitation->RoomServerNotificationData->RoomId.ToString();
  EXPECT_EQ(link.calls, (std::vector<std::string>{"quit", "join " + room, "remove"}));
  bench.Frames(1);
  EXPECT_FALSE(bench.IsShown(ViewType::Popup_PvpJoinPopup));
}

TEST_F(PvpPopups, CancelDropsTheRoomsInvitationsAndALateAnswerChangesNothing) {
  auto invitation = Invitation(5);
  auto* popup = ShowInvitation(invitation);
  ASSERT_NE(popup, nullptr);
  bench.Frames(10);
  ASSERT_EQ(link.requests.size(), 1u);
  bench.Press(popup->cancelButton);
  EXPECT_EQ(link.calls, std::vector<std::string>{"remove room " + invitation->RoomServerNotificationData->RoomId.ToString()});
  EXPECT_FALSE(bench.IsShown(ViewType::Popup_PvpJoinPopup));
  const std::string before = popup->playersNumberValueText->Text();
  link.Answer(true, 3);
  EXPECT_EQ(popup->playersNumberValueText->Text(), before);
}

TEST_F(PvpPopups, TheRoomClosedNoticeQuitsTheMatchForTheMainMenu) {
  bench.Start();
  bench.views.history.push_back(ViewType::Game_CoreGameScreen);
  // Shown the way the match's transport shows it: an untyped flag.
  bench.views.Show(static_cast<std::int32_t>(ViewType::Popup_NoPlayersJoinedPopup), std::make_shared<bool>(true),
                   static_cast<std::int32_t>(Torvane::Core::View::ViewLayer::Popups), true);
  bench.Frames(2);
  auto* popup = bench.Top<NoPlayersJoinedPopupView>();
  ASSERT_NE(popup, nullptr);
  bench.ExpectMatchesStored("no-players-joined-popup");
  bench.Press(popup->quitButton);
  EXPECT_FALSE(bench.IsShown(ViewType::Popup_NoPlayersJoinedPopup));
  EXPECT_FALSE(bench.play.Playing.Get());
  EXPECT_EQ(bench.views.Main.Get(), ViewType::Menu_MainMenuScreen);
  EXPECT_EQ(bench.views.history, std::vector<ViewType>{ViewType::Menu_MainMenuScreen});
}

// The wait for the players of the player's own room over a match: shown while the match waits,
// its seats dark until the first refresh three seconds on, then the room's status (the host, a
// joined player, a free seat, a seat beyond the room's size) and the waiting phase's countdown;
// a failed status is the failure toast; close only hides it, and an ended wait keeps it hidden
// even when the match waits again.
TEST_F(PvpPopups, TheWaitForPlayersShowsTheRoomsSeatsAndCountdownUntilClosedOrExpired) {
  using Torvane::MatchClient::CorePlayState;
  namespace Core = Torvane::CommonsEntity::CoreGame;
  bench.Start();
  auto& state = *bench.play.GameState;
  state.IdBattle = ::Common::Guid::NewGuid();
  state.Map->MapSize = MapSize::M;
  state.Map->Preset = "Islands";
  if (!state.PhaseData) state.PhaseData = std::make_shared<Core::PhaseDataEntity>();
  state.PhaseData->TimeEndPhase = bench.transport->Now + TimeSpan::FromSeconds(45.7);
  if (!state.GameInfo) state.GameInfo = std::make_shared<Core::GameInfoEntity>();
  if (!state.GameInfo->Rules) state.GameInfo->Rules = std::make_shared<Core::GameRulesEntity>();
  state.GameInfo->Rules->Timers->TimeWaitingPlayersNewRoom = 60;
  bench.play.State.Set(CorePlayState::WaitingOtherPlayer);
  bench.Show(ViewType::Popup_WaitingForPlayersPopup, ViewModel::Value(true));
  auto* wait = bench.Top<WaitingForPlayersPopupView>();
  ASSERT_NE(wait, nullptr);
  EXPECT_TRUE(Shown(wait->body));
  EXPECT_TRUE(Shown(&wait->clientOneBlackoutImage->Object()));
  EXPECT_FALSE(Shown(&wait->hostTribeIcon->Object()));
  EXPECT_TRUE(link.requests.empty());

  bench.Frames(32);
  ASSERT_EQ(link.requests.size(), 1u);
  EXPECT_EQ(link.requests[0].room, state.IdBattle);
  EXPECT_TRUE(link.requests[0].details);
  EXPECT_EQ(wait->timerValue->Text(), "45");
  EXPECT_NEAR(wait->timerIndicatorImage->FillAmount(), 0.25f, 1e-5);  // (100 - 4500 / 60) / 100
  Lobby::RoomInLobbyInfo room;
  room.IsOpen = true;
  room.MaxPlayers = 3;
  room.CountPlayers = 2;
  room.Players.emplace();
  for (const char* name : {"Ragna", "Tove"}) {
    auto player = std::make_shared<Lobby::PlayerInRoomInfo>();
    player->NamePlayer = name;
    player->EloRating = 1200;
    player->TribePlayer = Core::TribesEnum::Persians;
    room.Players->push_back(player);
  }
  link.requests[0].ok(room);
  link.requests.clear();
  bench.Frames(1);
  EXPECT_EQ(wait->mapSizeValue->Text(), "Map size: Medium");
  EXPECT_EQ(wait->mapTypeValue->Text(), "Map type: " + bench.Text("TXT_ISLANDS"));
  EXPECT_EQ(wait->playersNumberValue->Text(), "Players 2/3");
  EXPECT_EQ(wait->hostNameValue->Text(), "Ragna");
  EXPECT_EQ(wait->clientOneNameValue->Text(), "Tove");
  EXPECT_EQ(wait->clientOneFameValue->Text(), "1200");
  EXPECT_FALSE(Shown(&wait->clientOneBlackoutImage->Object()));
  EXPECT_EQ(wait->clientTwoNameValue->Text(), bench.Text("TXT_SEARCHING"));
  EXPECT_TRUE(Shown(&wait->clientTwoBlackoutImage->Object()));
  EXPECT_EQ(wait->clientThreeNameValue->Text(), bench.Text("TXT_NOT_AVALIABLE"));
  bench.ExpectMatchesStored("waiting-for-players-popup");

  // Close hides it; the match still waits.
  bench.Press(wait->cancelButton);
  EXPECT_FALSE(Shown(wait->body));
  EXPECT_EQ(bench.play.State.Get(), CorePlayState::WaitingOtherPlayer);
  // Shown again by the match's next wait; a full room hides it.
  bench.play.State.Set(CorePlayState::PlaningPhase);
  bench.play.State.Set(CorePlayState::WaitingOtherPlayer);
  EXPECT_TRUE(Shown(wait->body));
  bench.Frames(32);
  ASSERT_EQ(link.requests.size(), 1u);
  link.Answer(false, 3);
  EXPECT_FALSE(Shown(wait->body));

  // The waiting phase over: hidden, and it stays hidden through a later wait.
  bench.play.State.Set(CorePlayState::PlaningPhase);
  bench.play.State.Set(CorePlayState::WaitingOtherPlayer);
  state.PhaseData->TimeEndPhase = bench.transport->Now - TimeSpan::FromSeconds(2);
  link.requests.clear();
  bench.Frames(33);
  EXPECT_TRUE(wait->isTimeExpired.Get());
  bench.Frames(1);
  EXPECT_FALSE(Shown(wait->body));
  bench.play.State.Set(CorePlayState::PlaningPhase);
  bench.play.State.Set(CorePlayState::WaitingOtherPlayer);
  bench.Frames(1);
  EXPECT_FALSE(Shown(wait->body));
}

TEST_F(PvpPopups, EachGameModeExplanationShowsItsTextAndOkClosesIt) {
  struct Case {
    ViewType type;
    const char* text;
    const char* frame;
  };
  const Case cases[] = {{ViewType::Popup_MultiplayerGameModeInfoPopup, "TXT_PVP_MODE_INFO", "multiplayer-mode-info-popup"},
                        {ViewType::Popup_SingleGameModeInfoPopup, "TXT_SINGLE_MODE_INFO", "single-mode-info-popup"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame);
    bench.Show(c.type, ViewModel::Value(true));
    auto* top = bench.adapter.GetTopView();
    ASSERT_NE(top, nullptr);
    auto* label = top->Object().GetComponentInChildren<Torvane::Platform::UI::Label>();
    ASSERT_NE(label, nullptr);
    // The header, then the mode's text in the player's language.
    std::vector<std::string> texts;
    for (auto* l : top->Object().GetComponentsInChildren<Torvane::Platform::UI::Label>()) texts.push_back(l->Text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), bench.Text(c.text)), texts.end());
    bench.ExpectMatchesStored(c.frame);
    auto* ok = top->Object().GetComponentInChildren<Torvane::Platform::UI::Button>();
    bench.Press(ok);
    EXPECT_FALSE(bench.IsShown(c.type));
  }
}

}  // namespace
}  // namespace MatchPopupsTests
