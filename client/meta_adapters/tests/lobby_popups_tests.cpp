// The lobby popup queue over the real navigation facade (when a popup waits and which event
// shows it), and the unlock announcements a profile sync raises through it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MetaAdapterTestSupport.h"
#include "data_keepers/Holder.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/RecentlyUnlockedStuffNotification.h"
#include "meta_adapters/UnlockStuff.h"
#include "model/meta_types/PlayerMeta.h"
#include "ui_toolkit/view/Views.h"
#include "data_keepers/serialize/BinarySerialization.h"

namespace Torvane::Core::Adapters {
namespace {

using View::ViewLayer;
using View::ViewModel;
using View::ViewType;
using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Technology = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Rank = CommonsEntity::RankSystem::RankIdEnum;

constexpr ViewType kLandPopup = ViewType::Popup_LandNormalStatePopup;
constexpr ViewType kOtherLandPopup = ViewType::Popup_LandReplacingPopup;

struct FakeTutorial final : ITutorFlow {
  bool running = false;
  bool IsRunTutorFlow() const override { return running; }
};

// The queue on a facade of its own, with the match's playing flag.
struct Lobby {
  Common::DataKeepers::Holder<bool> playing{false};
  View::Views views;
  FakeTutorial tutorial;
  LobbyPopupsQueue queue;

  Lobby() {
    views.Playing = &playing;
    queue.views = &views;
    queue.tutorial = &tutorial;
    queue.Start();
  }
  void MainMenu() {
    playing.Set(false);
    views.Show(ViewType::Menu_MainMenuScreen, ViewModel::Value(1), ViewLayer::Main, true);
  }
  void Match() {
    playing.Set(true);
    views.Show(ViewType::Game_CoreGameScreen, ViewModel::Value(1), ViewLayer::Main, true);
  }
  void Request(ViewType type, bool allowTutorial = true) { queue.OpenPopupWhenItWillBePossible(type, ViewModel::Value(7), allowTutorial); }
  std::vector<ViewType> Popups() const { return views.GetViewManager().GetViewsOnLevel(ViewLayer::Popups); }
};

TEST(LobbyPopupsQueue, APopupRequestedInAMatchWaitsForTheFreeMainMenu) {
  struct Case {
    const char* name;
    bool otherPopupOpen;  // a popup is open when the main menu comes back
  };
  for (const Case c : {Case{"free menu", false}, Case{"another popup open", true}}) {
    SCOPED_TRACE(c.name);
    Lobby lobby;
    lobby.Match();
    lobby.Request(kLandPopup);
    EXPECT_TRUE(lobby.Popups().empty());
    ASSERT_EQ(lobby.queue.Queued().size(), 1u);

    if (c.otherPopupOpen) lobby.views.Show(ViewType::Popup_HelpPopup, ViewModel::Value(3), ViewLayer::Popups, true);
    lobby.MainMenu();
    if (c.otherPopupOpen) {
      EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{ViewType::Popup_HelpPopup});
      EXPECT_EQ(lobby.queue.Queued().size(), 1u);
      lobby.views.Hide(ViewType::Popup_HelpPopup);
    }
    EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{kLandPopup});
    EXPECT_TRUE(lobby.queue.Queued().empty());
    // Shown with its model.
    const auto shown = lobby.views.GetViewManager().Find(kLandPopup);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(shown->Model.ValueOf<int>(), nullptr);
    EXPECT_EQ(*shown->Model.ValueOf<int>(), 7);
  }
}

TEST(LobbyPopupsQueue, OnTheFreeMainMenuAPopupShowsAtOnce) {
  Lobby lobby;
  lobby.MainMenu();
  lobby.Request(kLandPopup);
  EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{kLandPopup});
  EXPECT_TRUE(lobby.queue.Queued().empty());
  // A second one waits for the first.
  lobby.Request(kOtherLandPopup);
  EXPECT_EQ(lobby.queue.Queued().size(), 1u);
}

TEST(LobbyPopupsQueue, TwoWaitingPopupsShowOneAfterTheOther) {
  Lobby lobby;
  lobby.Match();
  lobby.Request(kLandPopup);
  lobby.Request(kOtherLandPopup);
  lobby.MainMenu();
  EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{kLandPopup});
  ASSERT_EQ(lobby.queue.Queued().size(), 1u);
  EXPECT_EQ(lobby.queue.Queued().front().ViewType, kOtherLandPopup);
  lobby.views.Hide(kLandPopup);
  EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{kOtherLandPopup});
  EXPECT_TRUE(lobby.queue.Queued().empty());
}

TEST(LobbyPopupsQueue, APopupNotAllowedOverATutorialWaitsUntilTheFlowEnds) {
  Lobby lobby;
  lobby.MainMenu();
  lobby.tutorial.running = true;
  lobby.Request(kLandPopup, false);
  EXPECT_TRUE(lobby.Popups().empty());
  // One allowed over the tutorial joins the line behind it while another popup is open; once the
  // menu is free again, the first in line still waits, and the one behind it with it.
  lobby.views.Show(ViewType::Popup_HelpPopup, ViewModel::Value(3), ViewLayer::Popups, true);
  lobby.Request(kOtherLandPopup, true);
  lobby.views.Hide(ViewType::Popup_HelpPopup);
  EXPECT_TRUE(lobby.Popups().empty());
  EXPECT_EQ(lobby.queue.Queued().size(), 2u);
  // One allowed over the tutorial shows at once on the free menu.
  Lobby allowed;
  allowed.MainMenu();
  allowed.tutorial.running = true;
  allowed.Request(kLandPopup, true);
  EXPECT_EQ(allowed.Popups(), std::vector<ViewType>{kLandPopup});
  // The flow ends: the next event shows the first in line.
  lobby.tutorial.running = false;
  lobby.MainMenu();
  EXPECT_EQ(lobby.Popups(), std::vector<ViewType>{kLandPopup});
}

TEST(LobbyPopupsQueue, WithoutAFacadeNothingShowsAndStartDoesNotFail) {
  LobbyPopupsQueue queue;
  queue.Start();
  EXPECT_FALSE(queue.IsPossibleShowPopupInstantly(true));
  queue.OpenPopupWhenItWillBePossible(kLandPopup, ViewModel::Value(1), true);
  EXPECT_EQ(queue.Queued().size(), 1u);
  bool ran = false;
  queue.ShowIdfaPopup([&] { ran = true; });
  EXPECT_TRUE(ran);
}

// The unlock announcements: a profile over the shipped settings (its ranks), a queue whose
// facade shows a match, so that every announcement waits in line and can be read there.
struct Watcher {
  Lobby lobby;
  Profile profile;
  RecentlyUnlockedStuffNotification notification;

  Watcher() {
    profile.presetsHolder = &Testing::ShippedPresets();
    // The holders as the profile's record has them.
    Sync([](auto&) {});
    lobby.Match();
  }
  void Start() {
    notification.profile = &profile;
    notification.lobbyPopupsQueue = &lobby.queue;
    notification.presetsHolder = &Testing::ShippedPresets();
    notification.Start();
  }
  // A server profile: the held one, changed.
  template <class F>
  void Sync(F change) {
    auto record = std::make_shared<CommonsEntity::MetaGame::PlayerMeta>(
        Utils::Serializable::BinarySerialization::GetCopy(*profile.PlayerMeta.Get()));
    change(*record);
    ASSERT_TRUE(profile.Sync(record));
  }
  std::vector<UnlockStuff> Announced() const {
    std::vector<UnlockStuff> out;
    for (const auto& popup : lobby.queue.Queued()) {
      EXPECT_EQ(popup.ViewType, ViewType::Popup_UnlockedStuffPopup);
      EXPECT_TRUE(popup.AllowTutorial);
      const auto stuff = popup.Model.Record<UnlockStuff>();
      EXPECT_NE(stuff, nullptr);
      if (stuff) out.push_back(*stuff);
    }
    return out;
  }
};

TEST(RecentlyUnlockedStuff, UnitsAndTechnologiesOpenedInOneSyncComeInTheProfilesOrder) {
  Watcher w;
  w.Sync([](auto& m) {
    m.OpenUnits = {Unit::Spearman};
    m.Technologies = {Technology::Fishing};
  });
  w.Start();
  // What the profile held at the start is not announced.
  w.Sync([](auto& m) {
    m.OpenUnits = {Unit::Archer, Unit::Spearman, Unit::Guard};
    m.Technologies = {Technology::Fishing, Technology::Sailing};
  });
  const auto announced = w.Announced();
  ASSERT_EQ(announced.size(), 3u);
  EXPECT_EQ(announced[0].Champion, Unit::Archer);
  EXPECT_EQ(announced[1].Champion, Unit::Guard);
  EXPECT_EQ(announced[2].Technology, Technology::Sailing);
  EXPECT_EQ(announced[2].Champion, Unit::None);
  // The same lists again announce nothing more.
  w.Sync([](auto&) {});
  EXPECT_EQ(w.Announced().size(), 3u);
}

TEST(RecentlyUnlockedStuff, EveryRankChangeIsAnnouncedUpOrDown) {
  struct Case {
    const char* name;
    std::int32_t from, to;
    Rank announced;  // None: nothing
  };
  const Case cases[] = {
      {"up a rank", 150, 250, Rank::ChieftainII},
      {"down into a lower rank", 460, 350, Rank::ChieftainIII},
      {"within a rank", 210, 290, Rank::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Watcher w;
    w.Sync([&](auto& m) { m.EloRating = c.from; });
    w.Start();
    w.Sync([&](auto& m) { m.EloRating = c.to; });
    const auto announced = w.Announced();
    if (c.announced == Rank::None) {
      EXPECT_TRUE(announced.empty());
    } else {
      ASSERT_EQ(announced.size(), 1u);
      EXPECT_EQ(announced[0].Rank, c.announced);
    }
  }
}

TEST(RecentlyUnlockedStuff, ASyncRaisingTheFortressAndTheShipAnnouncesTheFortressFirst) {
  Watcher w;
  w.Start();
  w.Sync([](auto& m) {
    m.MetaBuildings->Ship->Level = 2;
    m.MetaBuildings->Fortress->Level = 3;
  });
  const auto announced = w.Announced();
  ASSERT_EQ(announced.size(), 2u);
  EXPECT_EQ(announced[0].NewFortressLevel, 3);
  EXPECT_EQ(announced[0].NewShipLevel, 0);
  EXPECT_EQ(announced[1].NewShipLevel, 2);
  EXPECT_EQ(announced[1].NewFortressLevel, 0);
  EXPECT_EQ(announced[1].NewHarbourLevel, 0);
}

}  // namespace
}  // namespace Torvane::Core::Adapters
