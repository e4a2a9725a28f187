// The quests screen: the card's state and countdown worked out over a small set of quests, the
// cards the screen shows for them, the claim through the window (offline: the toast and no
// change; signed in: against the real meta server process), the reward flight to the top bar,
// the stored frame and the time the screen takes to open.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "MetaServerHarness.h"
#include "QuestSettings.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/QuestItemView.h"
#include "menus/QuestsListScrollView.h"
#include "menus/QuestsViewController.h"
#include "menus/TopBarController.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/animation/AnimationHelper.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/view/Views.h"

namespace MenusTests {
namespace {

namespace Q = Torvane::CommonsEntity::GameQuests;
using ::Common::DateTime;
using ::Common::TimeSpan;
using Torvane::Core::View::ViewLayer;
using Torvane::Quarn::View::Menu::Quests::QuestItemView;
using Torvane::Quarn::View::Menu::Quests::QuestsViewController;
using Torvane::Quarn::View::Common::TopBarController;
using Torvane::Quarn::View::Utils::AnimationHelper;
using State = QuestItemView::QuestState;

// The warnings logged, in order.
struct Warnings final : Torvane::Core::ILogger {
  Warnings() { Torvane::Core::Log::InitLogger(this); }
  ~Warnings() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  void Exception(const std::exception& failure) override { lines.push_back(failure.what()); }
  std::vector<std::string> lines;
};

// 2026-03-10 09:00 UTC: the tests' present.
const DateTime kNow(2026, 3, 10, 9, 0, 0);

std::shared_ptr<Q::GameQuestParameters> Quest(std::int32_t value, std::int32_t target, int gold, int gems, TimeSpan duration,
                                              DateTime start = kNow - TimeSpan(2, 0, 0), bool claimed = false) {
  auto quest = std::make_shared<Q::GameQuestParameters>();
  quest->IdQuest = ::Common::Guid::NewGuid();
  quest->TypeGameQuest = Q::TypeGameQuestEnum::KillUnit;
  quest->DateStart = start;
  quest->Duration = duration;
  quest->Value = value;
  quest->TargetValue = target;
  quest->IsCompleted = claimed;
  quest->Reward->Gold = gold;
  quest->Reward->Gems = gems;
  return quest;
}

TEST(QuestCard, StateAndNextQuestCountdownFollowTheRecordAndTheClock) {
  const TimeSpan day(1, 0, 0, 0);
  const DateTime ended = kNow - TimeSpan(30, 0, 0);  // a day's quest that ended 6 hours ago
  struct Case {
    const char* Name;
    std::shared_ptr<Q::GameQuestParameters> Quest;
    bool Tutorial;
    DateTime Now;
    State Expected;
    double Seconds;  // to the next quest
  };
  const std::vector<Case> cases{
      {"in progress", Quest(3, 5, 100, 0, day), false, kNow, State::InProgress, 22 * 3600},
      {"done, not claimed", Quest(5, 5, 100, 0, day), false, kNow, State::Completed, 22 * 3600},
      {"claimed: to the end of its day", Quest(5, 5, 100, 0, day, kNow - TimeSpan(2, 0, 0), true), false, kNow, State::RewardClaimed,
       22 * 3600},
      {"ended untouched: expired, one more day", Quest(0, 5, 100, 0, day, ended), false, kNow, State::OutOfDate, 18 * 3600},
      {"ended with progress: still its progress", Quest(1, 5, 100, 0, day, ended), false, kNow, State::InProgress, -6 * 3600},
      {"a start quest never expires", Quest(0, 5, 100, 0, day, ended), true, kNow, State::InProgress, -6 * 3600},
      {"no period, morning: to noon", Quest(5, 5, 100, 0, TimeSpan(), kNow, true), false, kNow, State::RewardClaimed, 3 * 3600},
      {"no period, afternoon: to midnight", Quest(5, 5, 100, 0, TimeSpan(), kNow, true), false, kNow + TimeSpan(6, 30, 0),
       State::RewardClaimed, 8.5 * 3600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    const State state = QuestItemView::StateAt(*c.Quest, c.Tutorial, c.Now);
    EXPECT_EQ(state, c.Expected);
    EXPECT_DOUBLE_EQ(QuestItemView::NextQuestSeconds(*c.Quest, state, c.Now), c.Seconds);
  }
}

// The menus with the quests: the meta game's event channel, quest settings whose start quest is
// the first quest given, the quests adapter over them, a clock held at kNow, the toasts.
struct QuestsBench {
  Warnings log;
  MenuBench m;
  Torvane::Core::Adapters::MetaGameAdapter metaGame;
  Torvane::Core::Adapters::PresetsHolder presets;
  std::shared_ptr<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings> meta =
      std::make_shared<Torvane::CommonsEntity::GameSettings::Meta::MetaGameSettings>();
  Torvane::Core::Adapters::QuestsAdapter quests;
  DateTime now = kNow;
  Torvane::Api::SynchronizedTime clock{nullptr, [this] { return now.Ticks(); }};
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};

  QuestsBench() {
    presets.MetaGameSettings.Set(meta);
    quests.profile = &m.profile;
    quests.presets = &presets;
    quests.metaGameEvents = &metaGame.MetaGameEvents;
    quests.views = &m.views;
    m.services.Presets = &presets;
    m.services.Quests = &quests;
    m.services.QuestsBadge = &quests.IsBadgeEnabled;
    m.services.MetaGame = &metaGame;
    m.services.Time = &clock;
  }
  ~QuestsBench() { m.views.GetViewManager().HideAll(); }
  void Give(const std::vector<std::shared_ptr<Q::GameQuestParameters>>& list, bool firstIsStart = false) {
    if (firstIsStart) meta->GameQuestSettings->StartQuests = {list.front()};
    quests.UpdateQuest(list);
  }
  // Opens the screen from the Lands page's quests button, as the player does.
  QuestsViewController& Open() {
    m.menu.CurrentMenuScreen.Set(Torvane::Core::Adapters::MenuScreen::Land);
    m.ShowMainMenu();
    auto* main = m.Shown<Torvane::Quarn::View::MainMenuController>();
    if (main == nullptr) throw std::runtime_error("no main menu");
    auto* lands = main->landsScreenUiView;
    if (lands == nullptr) throw std::runtime_error("no lands page");
    m.Press(lands->questsButton);
    m.Frames(2);
    auto* screen = m.Shown<QuestsViewController>();
    if (screen == nullptr) {
      std::string lines;
      for (const auto& line : log.lines) lines += "\n" + line;
      throw std::runtime_error("the quests screen did not open" + lines);
    }
    return *screen;
  }
  QuestItemView& Card(QuestsViewController& screen, const std::shared_ptr<Q::GameQuestParameters>& quest) {
    auto* card = screen.questsListScrollView->ItemOf(quest->IdQuest);
    if (card == nullptr) throw std::runtime_error("no card");
    return *card;
  }
  // The text of the toast shown, or empty.
  std::string Toast() {
    auto* toast = m.Shown<::Common::Quarn::Generic::ToastView>();
    return toast != nullptr && toast->Model() != nullptr ? *toast->Model() : std::string();
  }
  std::string Text(std::string_view key) { return *m.texts.Api().Get(key); }
  std::string Countdown(double seconds) {
    return ::Common::Utils::ReadableAbbreviationTimeFormatter(m.texts.Api()).GetFormattedTimeFromSeconds(seconds);
  }
};

bool Active(const Torvane::Platform::SceneObject* o) { return o != nullptr && o->ActiveSelf(); }
bool Active(const Torvane::Platform::Component* c) { return c != nullptr && c->Object().ActiveSelf(); }
// The name of the picture an object's image shows, or empty.
std::string PictureOf(const Torvane::Platform::SceneObject* o) {
  const auto* image = o != nullptr ? o->GetComponent<Torvane::Platform::UI::Image>() : nullptr;
  return image != nullptr && image->GetSprite() ? image->GetSprite()->Name : std::string();
}

TEST(QuestsScreen, EachCardShowsItsStateRewardProgressAndCountdown) {
  QuestsBench b;
  const TimeSpan day(1, 0, 0, 0);
  auto start = Quest(0, 5, 0, 0, day, kNow - TimeSpan(30, 0, 0));  // a start quest past its end, no reward
  auto progress = Quest(3, 5, 100, 0, day);
  auto done = Quest(5, 5, 100, 5, day);
  auto claimed = Quest(5, 5, 0, 7, day, kNow - TimeSpan(2, 0, 0), true);
  auto expired = Quest(0, 5, 40, 0, day, kNow - TimeSpan(30, 0, 0));
  b.Give({start, progress, done, claimed, expired}, true);
  auto& screen = b.Open();
  ASSERT_EQ(screen.questsListScrollView->Views().size(), 5u);

  auto& p = b.Card(screen, progress);
  EXPECT_EQ(p.currentState.Get(), State::InProgress);
  EXPECT_EQ(p.header->Text(), b.Text("TXT_QUEST_KILLUNIT_TITLE"));
  EXPECT_TRUE(Active(p.progressContainer));
  EXPECT_EQ(p.progressValue->Text(), "3/5");
  EXPECT_FLOAT_EQ(p.progressIndicatorImage->FillAmount(), 0.6f);
  EXPECT_FALSE(Active(p.claimContainer));
  EXPECT_TRUE(Active(p.singleRewardContainer));
  EXPECT_FALSE(Active(p.doubleRewardContainer));
  EXPECT_TRUE(Active(p.goldBarsIcon));
  EXPECT_FALSE(Active(p.gemsIcon));
  EXPECT_EQ(p.singleRewardValue->Text(), "100");
  EXPECT_EQ(p.claimButton->Object().Name(), "RewardButtonKillUnit");
  // The marks are the top bar's pictures of their currencies, where a claimed reward flies to.
  const auto* bar = TopBarController::GetActiveInstance();
  ASSERT_NE(bar, nullptr);
  EXPECT_FALSE(PictureOf(p.goldBarsIcon).empty());
  EXPECT_EQ(PictureOf(p.goldBarsIcon), PictureOf(&bar->goldIcon->Object()));
  EXPECT_EQ(PictureOf(p.gemsIcon), PictureOf(&bar->gemIcon->Object()));
  EXPECT_NE(PictureOf(p.goldBarsIcon), PictureOf(p.gemsIcon));

  auto& d = b.Card(screen, done);
  EXPECT_EQ(d.currentState.Get(), State::Completed);
  EXPECT_TRUE(Active(d.claimContainer));
  EXPECT_FALSE(Active(d.progressContainer));
  EXPECT_FALSE(Active(d.completedStateContainer));
  EXPECT_TRUE(Active(d.doubleRewardContainer));
  EXPECT_FALSE(Active(d.singleRewardContainer));
  EXPECT_EQ(d.doubleRewardGoldBarsValue->Text(), "100");
  EXPECT_EQ(d.doubleRewardGemsValue->Text(), "5");

  auto& c = b.Card(screen, claimed);
  auto& e = b.Card(screen, expired);
  auto& s = b.Card(screen, start);
  EXPECT_EQ(c.currentState.Get(), State::RewardClaimed);
  EXPECT_TRUE(Active(c.completedStateContainer));
  EXPECT_FALSE(Active(c.singleRewardContainer) || Active(c.doubleRewardContainer));
  EXPECT_TRUE(Active(c.nextAvaliableContainer));
  EXPECT_FALSE(Active(c.nextAvaliableQuestAfterStart));
  EXPECT_EQ(e.currentState.Get(), State::OutOfDate);
  EXPECT_TRUE(Active(e.inactiveStateImage));  // dimmed from its first binding
  EXPECT_TRUE(Active(e.nextAvaliableContainer));
  EXPECT_FALSE(Active(e.progressContainer) || Active(e.claimContainer) || Active(e.completedStateContainer));
  // The start quest is never expired: its progress, and no reward for 0 and 0.
  EXPECT_TRUE(s.IsStartTutorialQuest());
  EXPECT_EQ(s.currentState.Get(), State::InProgress);
  EXPECT_FALSE(Active(s.singleRewardContainer) || Active(s.doubleRewardContainer));
  EXPECT_NE(std::find(b.log.lines.begin(), b.log.lines.end(), "Unknown reward for quest income"), b.log.lines.end());

  // The countdowns come within about a second, and again each second.
  b.m.Frames(90);
  EXPECT_EQ(c.nextAvaliableTimer->Text(), b.Countdown(22 * 3600));
  EXPECT_EQ(e.nextAvaliableTimer->Text(), b.Countdown(18 * 3600));
  b.now = kNow + TimeSpan(1, 0, 0);
  b.m.Frames(90);
  EXPECT_EQ(c.nextAvaliableTimer->Text(), b.Countdown(21 * 3600));

  // The start quest, claimed after the server's list: its countdown in the start quests' words.
  auto startClaimed = std::make_shared<Q::GameQuestParameters>(*start);
  startClaimed->IsCompleted = true;
  b.quests.UpdateQuest({startClaimed, progress, done, claimed, expired});
  EXPECT_EQ(s.currentState.Get(), State::RewardClaimed);
  EXPECT_TRUE(Active(s.nextAvaliableQuestAfterStart));
  EXPECT_FALSE(Active(s.nextAvaliableContainer));
  b.m.Frames(90);
  EXPECT_EQ(s.nextAvaliableQuestAfterStart->Text(), "Ends in " + b.Countdown(-5 * 3600));
  // The other cards did not change.
  EXPECT_EQ(p.currentState.Get(), State::InProgress);
  EXPECT_EQ(d.currentState.Get(), State::Completed);
}

TEST(QuestsScreen, AClaimOfflineShowsTheToastAndChangesNothing) {
  QuestsBench b;
  auto done = Quest(5, 5, 100, 0, TimeSpan(1, 0, 0, 0));
  b.Give({done});
  b.m.profile.Gold.Set(50);
  auto& screen = b.Open();
  auto& card = b.Card(screen, done);
  ASSERT_TRUE(Active(card.claimContainer));
  b.m.Press(card.claimButton);
  b.m.Frames(2);
  EXPECT_EQ(b.Toast(), b.Text("TXT_CLAIM_QUEST_REWARD_AT_OFFLINE_MESSAGE"));
  EXPECT_EQ(card.currentState.Get(), State::Completed);
  EXPECT_FALSE(done->IsCompleted);
  EXPECT_EQ(b.m.profile.Gold.Get(), 50);
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
  EXPECT_FALSE(b.m.views.IsShown(ViewType::Common_NetworkInteraction));
}

// The claimed reward's flight: gold and gems leave the card, land on the top bar's gold and gems
// buttons, which pulse; leaving the screen ends a flight at once.
TEST(QuestsScreen, TheRewardFlightLandsOnTheTopBarsGoldAndGems) {
  QuestsBench b;
  auto quest = Quest(5, 5, 100, 5, TimeSpan(1, 0, 0, 0));
  b.Give({quest});
  AnimationHelper::SetRandomSeed(7);
  auto& screen = b.Open();
  auto& card = b.Card(screen, quest);
  auto* bar = TopBarController::GetActiveInstance();
  ASSERT_NE(bar, nullptr);
  const auto gold = bar->GetGoldTransform()->Position();
  const auto gems = bar->GetGemsTransform()->Position();
  card.ShowRewardClaimingAnimation();
  ASSERT_EQ(AnimationHelper::PlayingSequences().size(), 20u);  // ten of each
  auto& effects = *bar->GetEffectsRoot();
  ASSERT_EQ(effects.Children().size(), 20u);
  // Each item's last place before it lands, by item; and the buttons' largest scale meanwhile.
  std::map<const Torvane::Platform::Transform*, Torvane::Platform::Vector3> last;
  float goldScale = 1, gemsScale = 1;
  for (int frame = 0; frame < 600 && !AnimationHelper::PlayingSequences().empty(); ++frame) {
    for (auto* child : effects.Children()) last[child] = child->Position();
    b.m.Frames(1);
    goldScale = std::max(goldScale, bar->goldsButton->GetTransform().LocalScale().x);
    gemsScale = std::max(gemsScale, bar->gemsButton->GetTransform().LocalScale().x);
  }
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
  EXPECT_TRUE(effects.Children().empty());
  ASSERT_EQ(last.size(), 20u);
  int atGold = 0, atGems = 0;
  for (const auto& entry : last) {
    const auto at = entry.second;
    const auto near = [&](const Torvane::Platform::Vector3& target) { return std::abs(at.x - target.x) < 40 && std::abs(at.y - target.y) < 40; };
    atGold += near(gold);
    atGems += near(gems);
  }
  EXPECT_EQ(atGold, 10);
  EXPECT_EQ(atGems, 10);
  EXPECT_GT(goldScale, 1.05f);
  EXPECT_GT(gemsScale, 1.05f);

  // Leaving the screen lands every item at once.
  card.ShowRewardClaimingAnimation();
  ASSERT_FALSE(AnimationHelper::PlayingSequences().empty());
  b.m.views.OnBack();
  b.m.Frames(2);
  EXPECT_TRUE(AnimationHelper::PlayingSequences().empty());
}

// The claim against the real meta server process with quest settings of the test's own: a new
// account's start quest (3 kills for 10 gold) reported done through the quests adapter, then
// claimed through the card's button; the profile takes the server's gold.
TEST(QuestsScreen, AClaimPressedOnTheCardIsPaidByTheRealMetaServer) {
  namespace fs = std::filesystem;
  const fs::path dir = Torvane::MetaTests::TempFolder("quests-claim");
  {
    Torvane::MetaTests::ServerProcess process(dir / "data", {"--settings", Torvane::MetaTests::QuestSettings(dir).string()});
    Torvane::MetaTests::TestClient client(process.Url());
    ASSERT_TRUE(client.SignIn());
    QuestsBench b;
    b.m.services.Time = &client.time;
    b.m.services.MetaServer = &client.api;
    b.quests.metaServerApi = &client.api;
    b.m.profile.Sync(client.host.meta);
    b.m.profile.Logined.Set(true);
    const std::int32_t goldBefore = b.m.profile.Gold.Get();
    b.Give(client.host.meta->GameQuests);
    auto start = b.quests.Quests[0]->Params;
    ASSERT_EQ(start->TargetValue, 3);
    start->Value = 3;
    bool reported = false;
    b.quests.UpdateGameQuestsStatus([&] { reported = true; });
    ASSERT_TRUE(client.threads.PumpUntil([&] { return reported; }));

    auto& screen = b.Open();
    auto& card = b.Card(screen, start);
    ASSERT_EQ(card.currentState.Get(), State::Completed);
    // The flights the claimed reward started (the screen hears the claim first).
    std::size_t flights = 0;
    b.metaGame.MetaGameEvents.AddListener([&](const auto& type, const std::any&) {
      if (type == Torvane::Core::Adapters::MetaGameEventType::QuestRewardClaimed) flights = AnimationHelper::PlayingSequences().size();
    });
    b.m.Press(card.claimButton);
    ASSERT_TRUE(client.threads.PumpUntil([&] {
      b.m.Frames(1);
      return b.m.profile.Gold.Get() != goldBefore;
    }));
    EXPECT_EQ(b.m.profile.Gold.Get(), goldBefore + 10);
    EXPECT_EQ(b.m.Shown<TopBarController>()->goldsValue->Text(), std::to_string(goldBefore + 10));
    EXPECT_EQ(card.currentState.Get(), State::RewardClaimed);
    EXPECT_EQ(flights, 10u);  // the gold's flight
    EXPECT_FALSE(Active(card.claimContainer));
  }
  fs::remove_all(dir);
}

TEST(QuestsScreen, StoredFrame) {
  QuestsBench b;
  const TimeSpan day(1, 0, 0, 0);
  b.Give({Quest(3, 5, 100, 0, day), Quest(5, 5, 100, 5, day), Quest(5, 5, 0, 7, day, kNow - TimeSpan(2, 0, 0), true),
          Quest(0, 5, 40, 0, day, kNow - TimeSpan(30, 0, 0))});
  b.Open();
  b.m.Frames(90);
  b.m.ExpectMatchesStored("quests-screen");
}

// Main-thread time of the screen's opening on a profile with many quests: the show (the pooled
// screen and its cards bound) and the first frame (laid out and drawn), printed.
TEST(QuestsScreen, OpensWithFortyQuests) {
  QuestsBench b;
  std::vector<std::shared_ptr<Q::GameQuestParameters>> many;
  for (int i = 0; i < 40; ++i) many.push_back(Quest(i % 6, 5, 10 * i, i % 3, TimeSpan(1, 0, 0, 0)));
  b.Give(many);
  b.m.ShowMainMenu();
  // The first opening fills the view pool; the measured ones take from it, as in the game.
  b.m.views.Show(ViewType::Menu_QuestsScreen, nullptr, ViewLayer::Main, true);
  b.m.Frames(2);
  b.m.views.OnBack();
  b.m.Frames(2);
  using Clock = std::chrono::steady_clock;
  const auto ms = [](Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); };
  double show = 1e9, frame = 1e9;
  for (int round = 0; round < 5; ++round) {
    const auto begin = Clock::now();
    b.m.views.Show(ViewType::Menu_QuestsScreen, nullptr, ViewLayer::Main, true);
    const auto shown = Clock::now();
    b.m.Frames(1);
    show = std::min(show, ms(shown - begin));
    frame = std::min(frame, ms(Clock::now() - shown));
    ASSERT_EQ(b.m.Shown<QuestsViewController>()->questsListScrollView->Views().size(), 40u);
    b.m.views.OnBack();
    b.m.Frames(2);
  }
  RecordProperty("show_ms", std::to_string(show));
  RecordProperty("frame_ms", std::to_string(frame));
  std::printf("quests screen with 40 quests: show %.2f ms, first frame %.2f ms\n", show, frame);
}

}  // namespace
}  // namespace MenusTests
