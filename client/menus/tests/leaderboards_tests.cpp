// The leaderboards: the board's rows as the adapter makes them from the server's (the player's
// own row, the placeholder before it, the board key of each choice), the screen opened from the
// top bar's button through the window against the real meta server process (four accounts'
// single-player results, the modes and periods chosen through the lists), and the rank-reached
// popup's look and back button.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "match_popups/PlayerRankInfoPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/RankReachedPopupView.h"
#include "menus/LeaderboardsInfoPopupView.h"
#include "menus/LeaderboardsScreenController.h"
#include "menus/TopBarController.h"
#include "meta_adapters/LeaderboardsAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/SettingsLoader.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace MenusTests {
namespace {

namespace fs = std::filesystem;
namespace W = Torvane::Api::Wire;
using Torvane::CommonsEntity::CoreGame::Enums::GameTypeEnum;
using Torvane::CommonsEntity::RankSystem::RankIdEnum;
using Torvane::Core::Adapters::LeaderboardsAdapter;
using Torvane::Core::Adapters::LeaderboardsItem;
using Torvane::Core::View::ViewLayer;
using Torvane::Meta::Rules::LeaderboardsTimeFrequencyType;
using Torvane::Quarn::View::LeaderboardsItemView;
using Torvane::Quarn::View::LeaderboardsScreenController;
using Torvane::Quarn::View::Popups::LeaderboardsInfoPopupView;
using Torvane::Quarn::View::Popups::PopupContext;
using Torvane::Quarn::View::Popups::RankReachedPopupView;

bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveInHierarchy(); }
bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveInHierarchy(); }

std::shared_ptr<LeaderboardsAdapter::Row> Row(const std::string& id, const std::string& name, std::int64_t place, std::int64_t score) {
  auto row = std::make_shared<LeaderboardsAdapter::Row>();
  row->UserId = id;
  row->Name = name;
  row->Place = place;
  row->Score = score;
  return row;
}

TEST(LeaderboardsAdapter, TheServersRowsBecomeTableRows) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<LeaderboardsAdapter::Row>> rows;
    std::vector<LeaderboardsItem> items;
  };
  const std::vector<Case> cases{
      {"no rows", {}, {}},
      {"the player among the first",
       {Row("a", "Kim", 0, 900), Row("me", "Ana", 1, 700), Row("c", "Oskar", 2, 700)},
       {{1, "Kim", 900, false, false}, {2, "Ana", 700, true, false}, {3, "Oskar", 700, false, false}}},
      {"the player far below: a placeholder for the places between",
       {Row("a", "Kim", 0, 900), Row("b", "Bo", 1, 800), Row("me", "Ana", 40, 3)},
       {{1, "Kim", 900, false, false}, {2, "Bo", 800, false, false}, {0, "", 0, false, true}, {41, "Ana", 3, true, false}}},
      {"the player just below: no placeholder", {Row("a", "Kim", 0, 9), Row("me", "Ana", 1, 3)},
       {{1, "Kim", 9, false, false}, {2, "Ana", 3, true, false}}},
      {"a null row and a score past the 32-bit range",
       {nullptr, Row("a", "Kim", 0, 5000000000LL)},
       {{1, "Kim", 2147483647, false, false}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(LeaderboardsAdapter::ToItems(c.rows, "me"), c.items);
  }
  EXPECT_FALSE(LeaderboardsAdapter::ToItems({Row("", "Kim", 0, 9)}, "")[0].IsMe) << "no player: no row is the player's";
}

TEST(LeaderboardsAdapter, EachChoiceNamesItsBoardAndOfflineRequestsFail) {
  using F = LeaderboardsTimeFrequencyType;
  struct Case {
    GameTypeEnum mode;
    F period;
    RankIdEnum rank;
    const char* key;
  };
  for (const Case& c : std::vector<Case>{{GameTypeEnum::Singleplayer, F::Monthly, RankIdEnum::Warrior, "Rank1SPMonthly"},
                                          {GameTypeEnum::Singleplayer, F::Total, RankIdEnum::TorvaneIII, "Rank12SPTotal"},
                                          {GameTypeEnum::Singleplayer, F::Monthly, RankIdEnum::None, "NoLeaderboard"},
                                          {GameTypeEnum::Multiplayer, F::Total, RankIdEnum::None, "MultiplayerTotal"},
                                          {GameTypeEnum::Journey, F::Non, RankIdEnum::ChieftainII, "ChieftainIIChallengeBattle"}}) {
    EXPECT_EQ(LeaderboardsAdapter::KeyOf(c.mode, c.period, c.rank), c.key);
  }
  LeaderboardsAdapter offline(nullptr);
  bool failed = false, done = false;
  offline.Request("Rank1SPMonthly", "me", [&](LeaderboardsAdapter::Items) { done = true; }, [&] { failed = true; });
  EXPECT_TRUE(failed);
  EXPECT_FALSE(done);
}

// The menus with the shipped meta settings (the rank table) for the screen and the popup.
struct BoardBench {
  Torvane::Core::Adapters::PresetsHolder presets;
  std::unique_ptr<PopupContext::Scope> popups = std::make_unique<PopupContext::Scope>(nullptr, nullptr);
  MenuBench m;
  BoardBench() {
    auto game = Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles");
    presets.MetaGameSettings.Set(game->MetaSettings);
    m.services.Presets = &presets;
    PopupContext::InstallProfile(&m.profile);
    PopupContext::InstallMeta(nullptr, &presets);
  }
  ~BoardBench() {
    PopupContext::InstallProfile(nullptr);
    PopupContext::InstallMeta(nullptr, nullptr);
  }
  // Opens the list and presses the option with that text.
  void Pick(Torvane::Platform::UI::Button* list, const std::vector<Torvane::Platform::UI::Button*>& options,
            const std::vector<Torvane::Platform::UI::Label*>& labels, const std::string& text) {
    m.Press(list);
    m.Frames(1);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      if (labels[i] != nullptr && labels[i]->Text() == text && Active(options[i])) {
        m.Press(options[i]);
        m.Frames(1);
        return;
      }
    }
    ADD_FAILURE() << "no option " << text;
  }
};

struct Shown {
  std::string position, name, score;
  bool me;
  bool operator==(const Shown&) const = default;
};
std::vector<Shown> ShownRows(LeaderboardsScreenController& s) {
  std::vector<Shown> rows;
  for (const auto& [item, view] : s.leaderboardsScrollView->Views())
    rows.push_back({view->positionValue->Text(), view->nameValue->Text(), view->scoresValue->Text(), Active(view->isMeHighlight)});
  return rows;
}

// One single-player match of the account with that score, ended ten minutes of the server's
// clock after its start.
void PlaySingle(Torvane::MetaTests::TestClient& c, const fs::path& clockFile, std::int64_t& clockAt, std::int32_t score) {
  auto start = c.Call<W::PlayerStartSingleGameResponse>("PlayerStartSingleGame", std::make_shared<W::PlayerStartSingleGameRequest>());
  ASSERT_TRUE(start.reply);
  clockAt += 600;
  std::ofstream(clockFile) << clockAt << "\n";
  auto end = std::make_shared<W::PlayerEndSingleGameRequest>();
  end->MaxPlayerInRoom = 4;
  end->MaxCountRounds = 30;
  end->EndCountRounds = 20;
  end->IdBattle = start.reply->IdBattle;
  end->Scores = score;
  ASSERT_TRUE(c.Call<W::PlayerEndSingleGameResponse>("PlayerEndSingleGame", end).reply);
}

// Seconds from now to 16 days and 12 hours before the start of the month after next (the
// server's clock only goes forward): the results and the reads share a month, and the countdown
// reads the same in every month.
std::int64_t MidMonthOffset() {
  const auto now = Common::DateTime::UtcNow();
  const int month = now.Month() + 2;
  const Common::DateTime start(month > 12 ? now.Year() + 1 : now.Year(), (month - 1) % 12 + 1, 1);
  const Common::DateTime at = start - Common::TimeSpan((16LL * 24 + 12) * 3600 * 10000000);
  return static_cast<std::int64_t>((at - now).TotalSeconds());
}

void Rename(Torvane::MetaTests::TestClient& c, const std::string& name) {
  auto request = std::make_shared<W::ChangePlayerNameRequest>();
  request->NewPlayerName = name;
  ASSERT_TRUE(c.Call<W::ChangePlayerNameResponse>("ChangePlayerName", request).reply);
}

// The screen as the player reaches it: the top bar's button, this month's single-player board
// of the player's rank with the four accounts' results ranked by the real server, the medals and
// the player's row; multiplayer (no results) and its total board (no countdown); the journey at
// the player's rank.
TEST(LeaderboardsScreen, TheTopBarOpensTheRealServersBoardsAndTheListsSwitchThem) {
  const fs::path dir = Torvane::MetaTests::TempFolder("leaderboards-screen");
  const fs::path clockFile = dir / "clock-offset";
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--clock-offset-file", clockFile.string()});
    std::vector<std::unique_ptr<Torvane::MetaTests::TestClient>> players;
    // The server's clock in the middle of a month.
    std::int64_t clockAt = MidMonthOffset();
    std::ofstream(clockFile) << clockAt << "\n";
    const std::vector<std::pair<std::string, int>> results{{"Kim", 900}, {"Ana", 700}, {"Oskar", 650}, {"Lena", 80}};
    for (const auto& [name, score] : results) {
      players.push_back(std::make_unique<Torvane::MetaTests::TestClient>(process.Url()));
      ASSERT_TRUE(players.back()->SignIn());
      Rename(*players.back(), name);
      PlaySingle(*players.back(), clockFile, clockAt, score);
    }
    auto& me = *players[1];  // Ana, second
    BoardBench b;
    b.m.services.MetaServer = &me.api;
    b.m.services.Time = &me.time;
    b.m.profile.UserId.Set(me.host.userId);
    b.m.ShowMainMenu();
    b.m.Frames(1);
    auto* bar = b.m.Shown<Torvane::Quarn::View::Common::TopBarController>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(Active(bar->leaderboardsButton));
    b.m.Press(bar->leaderboardsButton);
    b.m.Frames(2);
    auto* screen = b.m.Shown<LeaderboardsScreenController>();
    ASSERT_NE(screen, nullptr);
    auto& s = *screen;
    EXPECT_EQ(s.GameType(), GameTypeEnum::Singleplayer);
    EXPECT_EQ(s.Period(), LeaderboardsTimeFrequencyType::Monthly);
    EXPECT_EQ(s.PlayerRank(), RankIdEnum::Warrior);
    EXPECT_EQ(s.RequestedKey(), "Rank1SPMonthly");
    EXPECT_EQ(s.dropdownGameTypeCaption->Text(), "Single player");
    EXPECT_EQ(s.rightDropdownCaption->Text(), "Monthly");
    EXPECT_EQ(s.modeHeaderText->Text(), "Highest in");
    EXPECT_EQ(s.modeNameText->Text(), "Warrior");
    EXPECT_TRUE(Active(s.ranksHeaderImage));
    EXPECT_FALSE(Active(s.leaderboardsHeaderImage));
    EXPECT_EQ(s.ranksHeaderPlace->Text(), "1");
    EXPECT_TRUE(Active(s.timerContainer));
    EXPECT_EQ(s.refreshTimerValue->Text().rfind("Refreshes in ", 0), 0u) << s.refreshTimerValue->Text();
    EXPECT_GT(s.refreshTimerValue->Text().size(), std::string("Refreshes in ").size());
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !s.RequestInProgress(); }));
    b.m.Frames(2);
    EXPECT_EQ(ShownRows(s), (std::vector<Shown>{{"1", "Kim", "900", false}, {"2", "Ana", "700", true}, {"3", "Oskar", "650", false},
                                                 {"4", "Lena", "80", false}}));
    const auto& views = s.leaderboardsScrollView->Views();
    ASSERT_EQ(views.size(), 4u);
    const Torvane::Platform::Color medals[] = {views[0].second->firstPlaceMedalColor.Get(), views[0].second->secondPlaceMedalColor.Get(),
                                               views[0].second->thirdPlaceMedalColor.Get()};
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(Active(views[i].second->medal)) << i;
      EXPECT_EQ(views[i].second->medal->GetColor(), medals[i]) << i;
    }
    EXPECT_FALSE(Active(views[3].second->medal));
    EXPECT_EQ(views[1].second->nameValue->GetColor(), views[1].second->isMeHighlightFontColor.Get());
    EXPECT_EQ(views[0].second->nameValue->GetColor(), views[0].second->normalFontColor.Get());
    b.m.ExpectMatchesStored("leaderboards-screen");

    // The countdown follows the server's clock (three days on, which the client asks the server
    // for), rewritten a little more than once a second.
    const std::string before = s.refreshTimerValue->Text();
    std::ofstream(clockFile) << clockAt + 3 * 86400 << "\n";
    me.time.Synchronize();
    ASSERT_TRUE(me.threads.PumpUntil([&] {
      b.m.Frames(1);
      return s.refreshTimerValue->Text() != before;
    }));

    // Multiplayer: its board (nobody played PvP), the board's picture, this month's again.
    b.Pick(s.dropdownGameType, s.dropdownGameTypeOptions, s.dropdownGameTypeOptionLabels, "Multiplayer");
    EXPECT_EQ(s.GameType(), GameTypeEnum::Multiplayer);
    EXPECT_EQ(s.RequestedKey(), "MultiplayerMonthly");
    EXPECT_EQ(s.modeNameText->Text(), "Multiplayer");
    EXPECT_TRUE(Active(s.leaderboardsHeaderImage));
    EXPECT_FALSE(Active(s.ranksHeaderImage));
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !s.RequestInProgress(); }));
    b.m.Frames(1);
    EXPECT_TRUE(ShownRows(s).empty());
    b.Pick(s.rightDropdown, s.rightDropdownOptions, s.rightDropdownOptionLabels, "Total");
    EXPECT_EQ(s.RequestedKey(), "MultiplayerTotal");
    EXPECT_FALSE(Active(s.timerContainer));
    EXPECT_FALSE(s.CountdownOn());
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !s.RequestInProgress(); }));

    // The journey at the player's rank: the rank list with it chosen, no period, no countdown;
    // another rank changes the header and the board only.
    b.Pick(s.dropdownGameType, s.dropdownGameTypeOptions, s.dropdownGameTypeOptionLabels, "Journey");
    EXPECT_EQ(s.ShownRank(), RankIdEnum::Warrior);
    EXPECT_EQ(s.rightDropdownCaption->Text(), "Warrior");
    EXPECT_EQ(s.RightOptions().size(), 15u);
    EXPECT_EQ(s.modeHeaderText->Text(), "Best in rank");
    EXPECT_EQ(s.RequestedKey(), "WarriorChallengeBattle");
    EXPECT_FALSE(Active(s.timerContainer));
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !s.RequestInProgress(); }));
    b.Pick(s.rightDropdown, s.rightDropdownOptions, s.rightDropdownOptionLabels, "General I");
    EXPECT_EQ(s.ShownRank(), RankIdEnum::GeneralI);
    EXPECT_EQ(s.Period(), LeaderboardsTimeFrequencyType::Non);
    EXPECT_EQ(s.modeNameText->Text(), "General I");
    EXPECT_EQ(s.RequestedKey(), "GeneralIChallengeBattle");
    ASSERT_TRUE(me.threads.PumpUntil([&] { return !s.RequestInProgress(); }));
    b.m.Frames(1);
    EXPECT_TRUE(ShownRows(s).empty());
  }
  fs::remove_all(dir);
}

// The popup with the player's rating at the third rank of the shipped table: "Rank 3 reached!"
// and 3 in the badge; the back button hides it.
TEST(RankReachedPopup, NamesTheThirdRankAndTheBackButtonHidesIt) {
  BoardBench b;
  const auto& ranks = b.presets.MetaGameSettings.Get()->Ranks->Ranks;
  ASSERT_GE(ranks.size(), 3u);
  int i = 0;
  for (const auto& [id, settings] : ranks) {
    if (++i == 3) b.m.profile.EloRating.Set(settings->Experience);
  }
  b.m.ShowMainMenu();
  b.m.views.Show(Torvane::Core::View::ViewType::Popup_RankReachedPopup,
                 Torvane::Core::View::ViewModel::Value(&b.m.profile), ViewLayer::Popups, false);
  b.m.Frames(2);
  auto* popup = b.m.Shown<RankReachedPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->title->Text(), "Rank 3 reached!");
  EXPECT_EQ(popup->placeRank->Text(), "3");
  b.m.ExpectMatchesStored("rank-reached-popup");
  b.m.Press(popup->backButton);
  b.m.Frames(1);
  EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Popup_RankReachedPopup));
}

// The top bar's rating button, signed in, opens the rank place: 3 for a rating at the third rank
// of the shipped table, "Something went wrong" with meta settings that hold no ranks; close hides it.
TEST(PlayerRankInfoPopup, TheRatingButtonShowsTheRanksPlaceOrTheErrorAndCloseHidesIt) {
  using Torvane::Quarn::View::Popups::PlayerRankInfoPopupView;
  for (const bool withRanks : {true, false}) {
    SCOPED_TRACE(withRanks ? "the shipped ranks" : "no ranks");
    BoardBench b;
    const auto& ranks = b.presets.MetaGameSettings.Get()->Ranks->Ranks;
    ASSERT_GE(ranks.size(), 3u);
    int i = 0;
    for (const auto& [id, settings] : ranks) {
      if (++i == 3) b.m.profile.EloRating.Set(settings->Experience);
    }
    if (!withRanks) {
      auto none = std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings>(*b.presets.MetaGameSettings.Get());
      none->Ranks = std::make_shared<Torvane::CommonsEntity::RankSystem::Settings::RankSystemSettings>();
      b.presets.MetaGameSettings.Set(none);
    }
    b.m.profile.Logined.Set(true);
    b.m.ShowMainMenu();
    b.m.Frames(1);
    auto* bar = b.m.Shown<Torvane::Quarn::View::Common::TopBarController>();
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->experienceButton != nullptr && bar->experienceButton->Interactable);
    b.m.Press(bar->experienceButton);
    b.m.Frames(2);
    auto* popup = b.m.Shown<PlayerRankInfoPopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->playerRankLabel->Text(), withRanks ? "3" : "Something went wrong");
    // An empty rank table: the top bar shows no place.
    EXPECT_EQ(bar->rankPlace->Text(), withRanks ? "3" : "");
    if (withRanks) b.m.ExpectMatchesStored("player-rank-info-popup");
    b.m.Press(popup->closeButton);
    b.m.Frames(1);
    EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Popup_PlayerRankInfoPopup));
  }
}

// The top bar's rank bar runs from the current rank's experience to its next rank's, filled to
// the rating, beside the rank's place; a rating change while the bar is shown moves both at
// once, and without a rank table they stay as the template has them.
TEST(TopBar, TheRanksBarFillsToTheRatingWithinItsRankBesideThePlace) {
  std::shared_ptr<Torvane::CommonsEntity::RankSystem::Settings::RankSettings> third;
  {
    BoardBench b;
    const auto& ranks = b.presets.MetaGameSettings.Get()->Ranks->Ranks;
    ASSERT_GE(ranks.size(), 3u);
    int i = 0;
    for (const auto& [id, settings] : ranks) {
      if (++i == 3) third = settings;
    }
    ASSERT_TRUE(third != nullptr && third->ExperienceMax > third->Experience + 4);
    const int span = third->ExperienceMax - third->Experience;
    b.m.profile.EloRating.Set(third->Experience);
    b.m.ShowMainMenu();
    b.m.Frames(1);
    auto* bar = b.m.Shown<Torvane::Quarn::View::Common::TopBarController>();
    ASSERT_TRUE(bar != nullptr && bar->experienceProgress != nullptr && bar->rankPlace != nullptr);
    const struct {
      int rating;
      float fill;
    } cases[] = {{third->Experience, 0}, {third->Experience + span / 4, static_cast<float>(span / 4) / span},
                 {third->ExperienceMax - 1, static_cast<float>(span - 1) / span}};
    for (const auto& c : cases) {
      SCOPED_TRACE(c.rating);
      b.m.profile.EloRating.Set(c.rating);
      EXPECT_NEAR(bar->experienceProgress->FillAmount(), c.fill, 1e-4f);
      EXPECT_EQ(bar->rankPlace->Text(), "3");
      EXPECT_EQ(bar->experienceValue->Text(), std::to_string(c.rating));
    }
    // The next rank's own bar starts empty again, with its place.
    b.m.profile.EloRating.Set(third->ExperienceMax);
    EXPECT_NE(bar->rankPlace->Text(), "3");
    EXPECT_NEAR(bar->experienceProgress->FillAmount(), 0, 1e-4f);
    // A rating no rank holds (below the first): the warning, and the bar and place stay.
    LoggedWarnings warnings;
    const std::string place = bar->rankPlace->Text();
    b.m.profile.EloRating.Set(-1);
    EXPECT_EQ(warnings.lines, std::vector<std::string>{"No currentRank and place"});
    EXPECT_EQ(bar->rankPlace->Text(), place);
    EXPECT_EQ(bar->experienceValue->Text(), "-1");
  }

  // No rank table: the bar and the place keep what they showed.
  const int span = third->ExperienceMax - third->Experience;
  BoardBench none;
  auto meta = std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings>(*none.presets.MetaGameSettings.Get());
  meta->Ranks = nullptr;
  none.presets.MetaGameSettings.Set(meta);
  none.m.profile.EloRating.Set(third->Experience + span / 2);
  none.m.ShowMainMenu();
  none.m.Frames(1);
  auto* empty = none.m.Shown<Torvane::Quarn::View::Common::TopBarController>();
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->experienceProgress->FillAmount(), 0);
  EXPECT_EQ(empty->rankPlace->Text(), "");
}

// The screen's info button opens the boards' explanation over it, outside the back history;
// its close button hides it and leaves the screen as it was.
TEST(LeaderboardsInfoPopup, TheInfoButtonOpensTheHelpTextAndCloseHidesIt) {
  BoardBench b;
  b.m.views.Show(Torvane::Core::View::ViewType::Menu_LeaderboardsScreen, Torvane::Core::View::ViewModel::Value(RankIdEnum::None),
                 ViewLayer::Main, true);
  b.m.Frames(2);
  auto* screen = b.m.Shown<LeaderboardsScreenController>();
  ASSERT_NE(screen, nullptr);
  ASSERT_TRUE(Active(screen->infoButton));
  b.m.Press(screen->infoButton);
  b.m.Frames(2);
  auto* popup = b.m.Shown<LeaderboardsInfoPopupView>();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->info->Text(), "Win matches to earn points. The best players of each period get rewards.");
  b.m.ExpectMatchesStored("leaderboards-info-popup");
  b.m.Press(popup->closeButton);
  b.m.Frames(1);
  EXPECT_FALSE(b.m.views.IsShown(Torvane::Core::View::ViewType::Popup_LeaderboardsInfoPopup));
  EXPECT_TRUE(b.m.views.IsShown(Torvane::Core::View::ViewType::Menu_LeaderboardsScreen));
}

}  // namespace
}  // namespace MenusTests
