// The meta game's popups over the menus on the real views and templates: the journey
// leaderboard filled by the real meta server process, and the unlocked-stuff announcement's
// cases. Both are shown the way the game shows them (the leaderboards adapter, the popup layer).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "JourneyServerPlay.h"
#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "match_popups/JourneyLeaderboardPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/UnlockStuffPopupView.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/JourneyLeaderboardsAdapter.h"
#include "meta_adapters/UnlockStuff.h"
#include "model/meta_types/Journey.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace W = Torvane::Api::Wire;
using Torvane::Core::Adapters::JourneyAdapter;
using Torvane::Core::Adapters::JourneyLeaderboard;
using Torvane::Core::Adapters::JourneyLeaderboardsAdapter;
using Torvane::Core::Adapters::UnlockStuff;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::Popups::JourneyLeaderboardPopupView;
using Torvane::Quarn::View::Popups::JourneyLeaderboardRow;
using Torvane::Quarn::View::Popups::PopupContext;
using Torvane::Quarn::View::Popups::UnlockStuffPopupView;

// A null pointer counts as inactive, so a part the template left unbound fails an expected "shown"
// check instead of crashing. It also satisfies an expected "hidden" check, so a false result alone
// does not prove the part exists.
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveSelf(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }

// The menus with the journey's adapters installed for the popups, on the level "Chapter1Level1".
struct BoardBench {
  // Ties the adapters to each other and to the bench's profile and views by plain pointers, then
  // puts them in PopupContext, which is static and so shared by the whole process. No server api
  // is set here; a test that wants real rows sets boards.metaServerApi itself.
  BoardBench() {
    journey.profile = &m.profile;
    journey.leaderboards = &boards;
    journey.currentChapterId = "Chapter1";
    journey.currentLevelId = "Chapter1Level1";
    boards.journeyAdapter = &journey;
    boards.views = &m.views;
    PopupContext::InstallProfile(&m.profile);
    PopupContext::InstallMeta(&journey, nullptr);
  }
  // The static context would otherwise keep pointers to this bench's members after they are gone.
  // The destructor body runs before any member is destroyed, so the context is emptied while they
  // are all still alive.
  ~BoardBench() {
    PopupContext::InstallProfile(nullptr);
    PopupContext::InstallMeta(nullptr, nullptr);
  }
  // Place goes into the row unchanged; the stored frame below numbers its rows from 0.
  static std::shared_ptr<JourneyLeaderboardRow> Row(const std::string& id, const std::string& name, std::int64_t place, std::int64_t score) {
    auto row = std::make_shared<JourneyLeaderboardRow>();
    row->UserId = id;
    row->Name = name;
    row->Place = place;
    row->Score = score;
    return row;
  }
  // The adapters outlive the menus, which unbind from them as they close.
  JourneyAdapter journey;
  JourneyLeaderboardsAdapter boards;
  // Must stay the last member: members are destroyed in reverse order, so the menus go first and
  // can still reach both adapters. The constructor body may take its address because every member
  // exists by then.
  MenuBench m;
};

// The board as the player sees it: the real server ranks the two players who passed, the
// player's own row reads "YOU", the places count from 1, the stars are the player's.
TEST(JourneyLeaderboardPopup, ShowsTheRealServersRowsAsTheyArriveAndClosesItself) {
  namespace fs = std::filesystem;
  // The inner block destroys the bench, the clients and the server process before the folder with
  // the server's data is removed at the end.
  const fs::path dir = Torvane::MetaTests::TempFolder("journey-leaderboard-popup");
  {
    Torvane::MetaTests::ServerProcess process(dir / "data");
    Torvane::MetaTests::TestClient me(process.Url()), rival(process.Url());
    ASSERT_TRUE(me.SignIn());
    ASSERT_TRUE(rival.SignIn());
    // The lower score is played first, so the expected order below, rival before player, cannot
    // come from the order of arrival.
    PlayJourneyLevel(me, "Chapter1", "Chapter1Level1", 700);      // one star (500, 800, 1200)
    PlayJourneyLevel(rival, "Chapter1", "Chapter1Level1", 2000);  // three stars
    BoardBench b;
    // The clients are declared before the bench and so outlive it, which keeps this pointer valid
    // until the bench is destroyed.
    b.boards.metaServerApi = &me.api;
    // The local profile takes the id the client signed in with; with a different id, no row from
    // the server would belong to this player.
    b.m.profile.UserId.Set(me.host.userId);
    // Repeats in the local profile what was just played on the server, 700 points for one star.
    // The key joins the bench's current chapter and level ids with a colon.
    b.m.profile.Journey->Results.Set("Chapter1:Chapter1Level1", std::make_shared<Torvane::CommonsEntity::MetaGame::JourneyLevelResult>(
                                                                      Torvane::CommonsEntity::MetaGame::JourneyLevelResult{1, 700, 0, true}));
    b.m.ShowMainMenu();
    b.boards.ShowLeaderboard();
    b.m.Frames(1);
    auto* popup = b.m.Shown<JourneyLeaderboardPopupView>();
    ASSERT_NE(popup, nullptr);
    // The request is out: the loading mark, no rows yet.
    EXPECT_TRUE(Active(popup->loadingIcon));
    // Holds only because me.threads has not been pumped since the request; pump it earlier and the
    // rows could already be there.
    EXPECT_TRUE(popup->scrollView->Views().empty());
    // Waits on the adapter's own loading flag rather than a fixed time; the frame after it lets
    // the popup catch up before its rows are read.
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !b.boards.Loading.Get(); }));
    b.m.Frames(1);
    EXPECT_FALSE(Active(popup->loadingIcon));
    const auto& rows = popup->scrollView->Views();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].second->userPos->Text(), "1");
    EXPECT_EQ(rows[0].second->userScore->Text(), "2000");
    EXPECT_EQ(rows[0].second->userNameText->GetColor(), rows[0].second->normalColor.Get());
    EXPECT_NE(rows[0].second->userNameText->Text(), "YOU");
    EXPECT_EQ(rows[1].second->userPos->Text(), "2");
    EXPECT_EQ(rows[1].second->userNameText->Text(), "YOU");
    EXPECT_EQ(rows[1].second->userNameText->GetColor(), rows[1].second->yourselfColor.Get());
    EXPECT_EQ(rows[1].second->userScore->Text(), "700");
    // Without this check, a missing star picture would let the next comparison pass as null
    // against null.
    ASSERT_NE(popup->StarOn, nullptr);
    EXPECT_EQ(popup->stars[0]->GetSprite(), popup->StarOn);
    EXPECT_EQ(popup->stars[1]->GetSprite(), popup->StarOff);
    // The close button hides the topmost popup: the board itself.
    b.m.Press(popup->closeButton);
    b.m.Frames(1);
    EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Popup_JourneyLeaderboardPopup));
  }
  fs::remove_all(dir);
}

TEST(JourneyLeaderboardPopup, StoredFrame) {
  BoardBench b;
  // The same id as the second row below, which makes Ana's row the player's own.
  b.m.profile.UserId.Set(Torvane::CommonsEntity::CoreGame::PlayerId(std::string("me")));
  // Fills the adapter's board by hand and shows it directly instead of through ShowLeaderboard, so
  // no server is needed and fixed names and scores keep the picture repeatable.
  auto board = b.boards.GetLeaderboard();
  board->LeaderboardRows.Add(BoardBench::Row("a", "Kim", 0, 2400));
  board->LeaderboardRows.Add(BoardBench::Row("me", "Ana", 1, 1300));
  board->LeaderboardRows.Add(BoardBench::Row("c", "Oskar", 2, 650));
  b.m.ShowMainMenu();
  b.m.views.Show(Torvane::Core::View::ViewType::Popup_JourneyLeaderboardPopup, board, ViewLayer::Popups, true);
  b.m.Frames(2);
  ASSERT_NE(b.m.Shown<JourneyLeaderboardPopupView>(), nullptr);
  b.m.ExpectMatchesStored("journey-leaderboard-popup");
}

// One record with the look expected of it. Picture comes last with a default, so cases without a
// building can leave it out.
struct UnlockCase {
  const char* Name;
  UnlockStuff Stuff;
  const char* Title;
  const char* ShownName;  // null: the name is hidden
  const char* Level;      // null: the level badge is hidden
  bool RankBlock;
  const char* Header;             // the header band's picture
  const char* Picture = nullptr;  // the building's picture; null: not a building
};

// Shows the record as the lobby popup queue does and answers the popup.
UnlockStuffPopupView* ShowUnlock(MenuBench& m, const UnlockStuff& stuff) {
  // The popup gets its own shared copy of the record, so the caller's may be a local. Callers
  // check the returned pointer before using it.
  m.views.Show(Torvane::Core::View::ViewType::Popup_UnlockedStuffPopup, Torvane::Core::View::ViewModel(std::make_shared<UnlockStuff>(stuff)),
               ViewLayer::Popups, false);
  m.Frames(1);
  return m.Shown<UnlockStuffPopupView>();
}

TEST(UnlockStuffPopup, ShowsTheFirstGainOfTheRecordInItsLook) {
  using Torvane::CommonsEntity::CoreGame::TribesEnum;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  using Torvane::CommonsEntity::RankSystem::RankIdEnum;
  // Starts from a default record and lets each case set only the gains it is about.
  auto make = [](auto set) {
    UnlockStuff s;
    set(s);
    return s;
  };
  // Levels are stored from 0 and shown from 1: a stored 1 reads "Lv.2" and a stored 2 reads
  // "Lv.3". The rank is different: id 3 is shown as "3".
  const std::vector<UnlockCase> cases{
      {"champion before technology", make([](UnlockStuff& s) {
         // Both gains are set, yet only the champion's title, name and header are expected.
         s.Champion = UnitTypeEnum::Barbarian;
         s.Technology = TechnologyEnum::Fishing;
       }),
       "New champion unlocked!", "Barbarian", nullptr, false, "popups/header_champion"},
      {"a technology without meta settings: its name", make([](UnlockStuff& s) { s.Technology = TechnologyEnum::Fishing; }),
       "Technology researched!", "Fishing", nullptr, false, "popups/header_tech"},
      {"a tribe", make([](UnlockStuff& s) { s.Tribe = TribesEnum::Persians; }), "New tribe", "Persians", nullptr, false, "popups/header_champion"},
      {"a rank", make([](UnlockStuff& s) { s.Rank = static_cast<RankIdEnum>(3); }), "Rank up!", nullptr, nullptr, true, "popups/header_level_up"},
      {"the fortress at stored level 1", make([](UnlockStuff& s) { s.NewFortressLevel = 1; }), "Level up!", "Fortress", "Lv.2", false, "popups/header_level_up", "menu/fortress"},
      {"fortress 0 and harbour 1: the harbour", make([](UnlockStuff& s) { s.NewHarbourLevel = 1; }), "Level up!", "Harbour", "Lv.2",
       false, "popups/header_level_up", "menu/harbour"},
      {"the ship", make([](UnlockStuff& s) { s.NewShipLevel = 2; }), "Level up!", "Ship", "Lv.3", false, "popups/header_level_up", "popups/ship"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new bench for each case, so no popup or profile state carries over from the one before.
    MenuBench m;
    auto* popup = ShowUnlock(m, c.Stuff);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->Text(), c.Title);
    EXPECT_EQ(Active(popup->rankLayout), c.RankBlock);
    // The rank block and the icon block exclude each other: exactly one is on in each case.
    EXPECT_EQ(Active(popup->iconLayout), !c.RankBlock);
    EXPECT_EQ(Active(popup->nameLabel), c.ShownName != nullptr);
    if (c.ShownName != nullptr) EXPECT_EQ(popup->nameLabel->Text(), c.ShownName);
    EXPECT_EQ(Active(popup->lvlBadge), c.Level != nullptr);
    if (c.Level != nullptr) EXPECT_EQ(popup->lvl->Text(), c.Level);
    if (c.RankBlock) EXPECT_EQ(popup->rankLevel->Text(), "3");
    // Fatal because the next line reads the sprite's name; a failure here ends the whole test,
    // including the cases still to come.
    ASSERT_NE(popup->headerImage->GetSprite(), nullptr);
    EXPECT_EQ(popup->headerImage->GetSprite()->Name, c.Header);
    if (c.Picture != nullptr) {
      // A building's level shows the building's picture.
      ASSERT_NE(popup->icon->GetSprite(), nullptr);
      EXPECT_EQ(popup->icon->GetSprite()->Name, c.Picture);
      EXPECT_TRUE(Active(popup->icon));
    }
  }
}

TEST(UnlockStuffPopup, OpensAtOnceAndBothButtonsOnlyClose) {
  for (bool claim : {false, true}) {
    MenuBench m;
    // A known amount to compare at the end: neither button, not even the claim one, may change the
    // gold.
    m.profile.Gold.Set(10);
    UnlockStuff stuff;
    stuff.NewFortressLevel = 2;
    auto* popup = ShowUnlock(m, stuff);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Object().ActiveInHierarchy());
    // Taken before the press, which hides the popup, and in one pass only, since both passes show
    // the same record.
    if (claim) m.ExpectMatchesStored("unlocked-stuff-popup");
    m.Press(claim ? popup->claimButton : popup->closeButton);
    m.Frames(1);
    EXPECT_FALSE(m.views.IsShown(Torvane::Core::View::ViewType::Popup_UnlockedStuffPopup));
    EXPECT_EQ(m.profile.Gold.Get(), 10);
  }
}

}  // namespace
}  // namespace MenusTests
