// The menus' screens in a real window (run under a display, such as Xvfb), 1280 x 720, software
// driver, on the menus' test fixture (the real navigation, view pool and stored templates) over a
// mid-game profile on the shipped settings: every unit opened with levels and shards and the deck
// full, 40 quests, 4 chests in the row (one opening), the shop's shipped items with the day's
// deals, the shipped journey and laboratory tree with the cheaper half of the technologies owned.
//
// Times are the main thread's CPU time (the machine may be shared; the wall clock would count
// the waits for a core too).
//
// The *Open benchmarks time one open of a screen: its binding (or its show through the
// navigation) and its first frame; the closing between two opens is not timed. The CPU column is
// the time per open, `worstMs` the slowest open and `frameMs` a frame in which nothing changes
// (the drawing's share of the first frame); `items` counts what the screen shows (quests, units,
// chests, shop items, chapters, technologies). The budget is 16 ms.
// - QuestsScreenOpen, LaboratoryOpen: shown through the navigation, as the Lands page's buttons
//   do (the first show fills the view pool before the timing starts, as in the game).
// - DeckPageOpen, LandsPageOpen (the chest row), ShopPageOpen, JourneyPageOpen: the page bound
//   to the menu state, as the main menu binds it, on the main menu showing that page.
// - ChestPopupOpen: the chest operations popup of the opening chest's slot.
//
// QuestsListScroll: the quests list (a row of cards) holding 200 quests dragged frame by frame, a
// drag of 30 moves of 15 pixels, the release and 10 frames of coasting, turning round at each end.
// One iteration is one frame, 8 drags a run; `worstMs` and `meanMs` are the frames' times (the
// budget for the worst is 33 ms), `worstWallMs` the worst on the wall clock, `items` the quest
// cards in the list, `turns` the drags turned round at an end of the list and `place` where the
// list stopped (normalised: 0 the first card, 1 the last).
//
// TORVANE_BENCH_SCREENSHOT=file.png keeps a frame of the screen open (of the list where the
// scroll stopped); with --benchmark_filter naming one benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <time.h>

#include "MenuFixture.h"
#include "data_keepers/serialize/DateTime.h"
#include "data_keepers/serialize/TimeSpan.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/ChestContainerView.h"
#include "menus/ChestOperationsPopupView.h"
#include "menus/ChestPoolView.h"
#include "menus/DeckViewController.h"
#include "menus/JourneyView.h"
#include "menus/LaboratoryController.h"
#include "menus/LandsScreenUiView.h"
#include "menus/MainMenuController.h"
#include "menus/QuestsListScrollView.h"
#include "menus/QuestsViewController.h"
#include "menus/ShopScreenView.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/MetaTechnologiesAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/QuestsAdapter.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_adapters/TribeShop.h"
#include "meta_client/SynchronizedTime.h"
#include "model/meta_types/DailyDeals.h"
#include "model/meta_types/GameQuests.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/MetaGameSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/RectTransform.h"
#include "platform_ui/ScrollRect.h"
#include "ui_toolkit/view/Views.h"

namespace {

namespace Adapters = Torvane::Core::Adapters;
namespace Q = Torvane::CommonsEntity::GameQuests;
namespace Menus = Torvane::Quarn::View::Menus;
using ::Common::DateTime;
using ::Common::TimeSpan;
using Torvane::CommonsEntity::RewardContainers::Chest;
using Torvane::CommonsEntity::RewardContainers::ChestType;
using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewModel;
using Torvane::Core::View::ViewType;
using Adapters::MenuScreen;

// The scroll's drags: moves of a step a frame, the release, frames of coasting; 8 drags a run.
constexpr int kMoves = 30, kCoast = 10, kCycle = kMoves + kCoast + 2;
constexpr float kStep = 15;

// The main thread's CPU time in milliseconds: what the budgets are about, and unlike the wall
// clock not stretched when other work on the machine takes the core.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}
double WallMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The profile's present: the quests started two hours before it, the chests count down from it.
const DateTime kNow(2026, 3, 10, 9, 0, 0);

std::shared_ptr<Q::GameQuestParameters> Quest(int i) {
  auto quest = std::make_shared<Q::GameQuestParameters>();
  quest->IdQuest = ::Common::Guid::NewGuid();
  quest->TypeGameQuest = Q::TypeGameQuestEnum::KillUnit;
  quest->DateStart = kNow - TimeSpan(2, 0, 0);
  quest->Duration = TimeSpan(1, 0, 0, 0);
  quest->Value = i % 6;  // some done, most under way
  quest->TargetValue = 5;
  quest->Reward->Gold = 10 * i;
  quest->Reward->Gems = i % 3;
  return quest;
}

std::shared_ptr<Chest> MakeChest(ChestType type, double secondsLeft) {
  auto chest = std::make_shared<Chest>();
  chest->Type = type;
  chest->UnlockTime = kNow + TimeSpan::FromSeconds(secondsLeft);
  return chest;
}

// The menus over the mid-game profile, the main menu showing `page`. The services are made after
// the menus and let go of before them (the views unbind first).
struct Midgame {
  MenusTests::MenuBench m;
  Adapters::PresetsHolder presets;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> popups;
  Torvane::Core::View::Toasts toasts{m.views, [this](std::int32_t key) { return m.texts.Api().Get(key); }, nullptr, nullptr};
  DateTime now = kNow;
  Torvane::Api::SynchronizedTime clock{nullptr, [this] { return now.Ticks(); }};
  Adapters::MetaGameAdapter metaGame;
  Adapters::DeckAdapter deck;
  Adapters::QuestsAdapter quests;
  Adapters::ShopAdapter shop;
  Adapters::TribeShop tribes;
  Adapters::JourneyAdapter journey;
  Adapters::MetaTechnologiesAdapter research;

  explicit Midgame(MenuScreen page, int questCount = 40) {
    presets.Load();  // the shipped settings, as the game loads them
    icons->presets = presets.MetaGameSettings.Get().get();
    popups = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(nullptr, icons.get());
    auto& profile = m.profile;
    profile.Logined.Set(true);
    profile.Gold.Set(2400);
    profile.Gems.Set(180);
    profile.Hammers.Set(450);
    profile.Experience.Set(5200);
    profile.EloRating.Set(1350);
    auto& meta = *profile.PlayerMeta.Get();
    meta.Gold = 2400;
    meta.Gems = 180;
    meta.Hammers = 450;
    m.services.Presets = &presets;
    m.services.MetaGame = &metaGame;
    m.services.Time = &clock;
    m.services.ServerNow = [this] { return now; };

    // The collection: every unit for players opened, on levels 0 to 2, with shards; the deck full.
    int i = 0;
    for (const auto& [unit, settings] : presets.UnitsGameSettings.Get()->Settings) {
      if (!settings->MetaSettings->AvailablePlayer) continue;
      if (!profile.OpenedUnits.Contains(unit)) profile.OpenedUnits.Add(unit);
      meta.UnitsLevels->SetLevelUnit(unit, i % 3);
      profile.ShardsUnits->Add(unit, 7 * i++);
    }
    // Every cell of the deck, filled below.
    profile.DeckUnits.Clear();
    for (const auto cell : Adapters::DeckAdapter::GetDeckCellTypes()) {
      profile.DeckUnits.Set(cell, Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None);
    }
    deck.presets = &presets;
    deck.profile = &profile;
    deck.menu = &m.menu;
    deck.views = &m.views;
    deck.toast = &toasts;
    deck.Start();
    for (const auto& [unit, settings] : presets.UnitsGameSettings.Get()->Settings) {
      if (settings->MetaSettings->AvailablePlayer && deck.IsProfileDeckCellEmpty(unit)) deck.SetInProfileDeckCell(unit);
    }
    deck.UpdateUnitsList();
    m.services.Deck = &deck;
    Torvane::Quarn::View::Popups::PopupContext::InstallDeck(&deck);

    quests.profile = &profile;
    quests.presets = &presets;
    quests.metaGameEvents = &metaGame.MetaGameEvents;
    quests.views = &m.views;
    std::vector<std::shared_ptr<Q::GameQuestParameters>> list;
    for (int q = 0; q < questCount; ++q) list.push_back(Quest(q));
    quests.UpdateQuest(list);
    m.services.Quests = &quests;
    m.services.QuestsBadge = &quests.IsBadgeEnabled;

    // Four chests in the five slots, the third opening.
    auto& pool = *profile.ChestPool;
    pool.SetChestAtIndex(0, MakeChest(ChestType::GreatChest, 7200));
    pool.SetChestAtIndex(1, MakeChest(ChestType::BattleChest, 3600));
    pool.SetChestAtIndex(2, MakeChest(ChestType::BattleChest, 95 * 60));
    pool.SetChestAtIndex(3, MakeChest(ChestType::ArcaneChest, 4 * 3600));
    pool.OpeningChestIndex.Set(2);

    // The day's deals: the free one and two paid, one of them bought.
    auto& deals = *meta.DailyDeals;
    deals.DateStart = kNow - TimeSpan(9, 0, 0);
    deals.DateEnd = kNow + TimeSpan(15, 0, 0);
    deals.FreeDeal->Id = ::Common::Guid::NewGuid();
    deals.FreeDeal->Reward->Gold = 50;
    for (const bool bought : {false, true}) {
      auto deal = std::make_shared<Torvane::CommonsEntity::MetaGame::DailyDeals::DailyDealsEntityItem>();
      deal->Id = ::Common::Guid::NewGuid();
      deal->Reward->Gold = 300;
      deal->PriceDeal->Gems = 20;
      deal->IsBought = bought;
      deals.Deals.push_back(deal);
    }
    shop.profile = &profile;
    shop.presets = &presets;
    shop.views = &m.views;
    shop.showToast = [](std::int32_t) {};
    tribes.profile = &profile;
    tribes.presets = &presets;
    tribes.Fill();
    shop.InitShopContent();
    m.services.Shop = &shop;
    m.services.TribeShop = &tribes;

    journey.profile = &profile;
    journey.presets = &presets;
    m.services.Journey = &journey;

    // The technologies of the fortress's first levels owned.
    for (const auto& [technology, entry] : presets.MetaGameSettings.Get()->Technologies) {
      if (entry->IsOpenInNewPlayer || entry->Cost <= 200) meta.Technologies.push_back(technology);
    }
    research.profile = &profile;
    research.presetsHolder = &presets;
    m.services.MetaTechnologies = &research;

    m.menu.CurrentMenuScreen.Set(page);
    m.ShowMainMenu();
    m.Frames(2);
    if (Main() == nullptr) throw std::runtime_error("the main menu did not open");
  }
  ~Midgame() {
    m.views.GetViewManager().HideAll();
    Torvane::Quarn::View::Popups::PopupContext::InstallDeck(nullptr);
  }
  Torvane::Quarn::View::MainMenuController* Main() { return m.Shown<Torvane::Quarn::View::MainMenuController>(); }
  double PlainFrameMs() {
    const double begin = ThreadMs();
    m.Frames(1);
    return ThreadMs() - begin;
  }
};

// Times `open` then a frame, once per iteration; `close` and a few frames (untimed) between.
void RunOpen(benchmark::State& state, Midgame& g, const std::function<void()>& open, const std::function<void()>& close) {
  double worst = 0;
  for (auto _ : state) {
    const double begin = ThreadMs();
    open();
    g.m.Frames(1);
    worst = std::max(worst, ThreadMs() - begin);
    state.PauseTiming();
    close();
    g.m.Frames(3);
    state.ResumeTiming();
  }
  state.counters["worstMs"] = worst;
  state.counters["frameMs"] = g.PlainFrameMs();
  if (const char* shot = std::getenv("TORVANE_BENCH_SCREENSHOT")) {
    open();
    g.m.Frames(1);
    g.m.window.SaveScreenshot(shot);
    close();
    g.m.Frames(3);
  }
}

// A benchmark body whose set-up failures (no display, a screen that does not open) skip it.
template <class Body>
void Guarded(benchmark::State& state, Body body) {
  try {
    body();
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

// `count` gives the `items` counter: what the page shows once bound.
template <class Page>
void RunPage(benchmark::State& state, MenuScreen screen, Page* Torvane::Quarn::View::MainMenuController::*link,
             const std::function<std::size_t(Page&)>& count) {
  Guarded(state, [&] {
    Midgame g(screen);
    Page* page = g.Main()->*link;
    if (page == nullptr) throw std::runtime_error("no page");
    RunOpen(state, g, [&] { page->Bind(&g.m.menu); }, [&] { page->Unbind(); });
    // Back bound for the menus' own unbinding at the end.
    page->Bind(&g.m.menu);
    g.m.Frames(1);
    state.counters["items"] = static_cast<double>(count(*page));
  });
}

void BM_DeckPageOpen(benchmark::State& state) {
  RunPage<Torvane::Quarn::View::Menu::Deck::DeckViewController>(state, MenuScreen::Deck,
                                                                &Torvane::Quarn::View::MainMenuController::deckViewController,
                                                                [](auto& p) { return p.unitsListView->Views().size(); });
}
void BM_ShopPageOpen(benchmark::State& state) {
  RunPage<Torvane::Quarn::View::Menu::Shop::ShopScreenView>(
      state, MenuScreen::Shop, &Torvane::Quarn::View::MainMenuController::shopScreenView, [](auto& p) {
        return p.dailyDealItemsListView->Views().size() + p.currencyItemsListView->Views().size() +
               p.crateItemsListView->Views().size() + p.tribeItemsListView->Views().size();
      });
}
void BM_JourneyPageOpen(benchmark::State& state) {
  RunPage<Torvane::Quarn::View::Menu::Journey::JourneyView>(state, MenuScreen::Journey,
                                                            &Torvane::Quarn::View::MainMenuController::journeyView,
                                                            [](auto& p) { return p.scrollView->Views().size(); });
}
// The chests in the row.
void BM_LandsPageOpen(benchmark::State& state) {
  RunPage<Menus::LandsScreenUiView>(state, MenuScreen::Land, &Torvane::Quarn::View::MainMenuController::landsScreenUiView, [](auto& p) {
    std::size_t chests = 0;
    for (auto* slot : p.chestPoolView->chestContainerViews) {
      if (slot->Model().Chest != nullptr && slot->Model().Chest->Type != ChestType::EmptyChest) ++chests;
    }
    return chests;
  });
}

// A screen shown through the navigation on the main layer, then back.
template <class Screen>
void RunShown(benchmark::State& state, ViewType type, const std::function<double(Screen&)>& count) {
  Guarded(state, [&] {
    Midgame g(MenuScreen::Land);
    const auto show = [&] { g.m.views.Show(type, nullptr, ViewLayer::Main, true); };
    const auto back = [&] { g.m.views.OnBack(); };
    show();  // the first show fills the view pool
    g.m.Frames(2);
    auto* screen = g.m.Shown<Screen>();
    if (screen == nullptr) throw std::runtime_error("the screen did not open");
    const double items = count(*screen);
    back();
    g.m.Frames(2);
    RunOpen(state, g, show, back);
    state.counters["items"] = items;
  });
}

void BM_QuestsScreenOpen(benchmark::State& state) {
  RunShown<Torvane::Quarn::View::Menu::Quests::QuestsViewController>(
      state, ViewType::Menu_QuestsScreen, [](auto& s) { return static_cast<double>(s.questsListScrollView->Views().size()); });
}
void BM_LaboratoryOpen(benchmark::State& state) {
  RunShown<Torvane::Quarn::View::LaboratoryController>(state, ViewType::Menu_LaboratoryScreen,
                                                       [](auto& s) { return static_cast<double>(s.Items().Count()); });
}

void BM_ChestPopupOpen(benchmark::State& state) {
  Guarded(state, [&] {
    Midgame g(MenuScreen::Land);
    auto* lands = g.Main()->landsScreenUiView;
    if (lands == nullptr || lands->chestPoolView == nullptr || lands->chestPoolView->chestContainerViews.size() < 3) {
      throw std::runtime_error("no chest row");
    }
    // The opening chest's slot, as its button opens the popup.
    auto* slot = lands->chestPoolView->chestContainerViews[2];
    const auto show = [&] {
      auto model = std::make_shared<Menus::ChestPopupModel>();
      model->Status = slot->status;
      model->Chest = slot->Model().Chest;
      model->Slot = slot->Model().Index;
      model->Pool = slot->Model().Pool;
      g.m.views.Show(ViewType::Popup_ChestOperationsPopup, ViewModel(model), ViewLayer::Popups, true);
    };
    const auto hide = [&] {
      g.m.views.Hide(ViewType::Popup_ChestOperationsPopup);
      g.m.Frames(10);  // the popup's closing runs out
    };
    show();
    g.m.Frames(10);
    if (g.m.Shown<Menus::ChestOperationsPopupView>() == nullptr) throw std::runtime_error("the chest popup did not open");
    hide();
    RunOpen(state, g, show, hide);
  });
}

void BM_QuestsListScroll(benchmark::State& state) {
  Guarded(state, [&] {
    Midgame g(MenuScreen::Land, 200);
    g.m.views.Show(ViewType::Menu_QuestsScreen, nullptr, ViewLayer::Main, true);
    g.m.Frames(3);
    auto* screen = g.m.Shown<Torvane::Quarn::View::Menu::Quests::QuestsViewController>();
    if (screen == nullptr) throw std::runtime_error("the quests screen did not open");
    auto* scroll = screen->scrollRect;
    const auto corners = scroll->Object().GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    const Torvane::Platform::Vector2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
    // The cards stand in a row: a drag to the left moves on to the later cards.
    float direction = -1;
    Torvane::Platform::Vector2 at = centre;
    double worst = 0, worstWall = 0, total = 0;
    std::int64_t frame = 0;
    int turns = 0;
    for (auto _ : state) {
      const double begin = ThreadMs(), wallBegin = WallMs();
      const int k = static_cast<int>(frame++ % kCycle);
      if (k == 0) {
        // A drag starts: turned round at the end of the list it reached (0 the first card).
        const float x = scroll->NormalizedPosition().x;
        const float was = direction;
        if (x >= 0.99f) direction = 1;
        if (x <= 0.01f) direction = -1;
        if (direction != was) ++turns;
        at = centre - Torvane::Platform::Vector2{direction * kStep * kMoves * 0.5f, 0};
        g.m.window.PostPointerMove(at);
        g.m.window.PostButton(0, true, at);
      } else if (k <= kMoves) {
        at = at + Torvane::Platform::Vector2{direction * kStep, 0};
        g.m.window.PostPointerMove(at);
      } else if (k == kMoves + 1) {
        g.m.window.PostButton(0, false, at);
      }
      g.m.Frames(1);
      const double ms = ThreadMs() - begin;
      worst = std::max(worst, ms);
      worstWall = std::max(worstWall, WallMs() - wallBegin);
      total += ms;
    }
    g.m.window.PostButton(0, false, at);
    if (const char* shot = std::getenv("TORVANE_BENCH_SCREENSHOT")) g.m.window.SaveScreenshot(shot);
    state.counters["worstMs"] = worst;
    state.counters["worstWallMs"] = worstWall;
    state.counters["meanMs"] = total / static_cast<double>(std::max<std::int64_t>(frame, 1));
    state.counters["items"] = static_cast<double>(screen->questsListScrollView->Views().size());
    state.counters["turns"] = turns;  // at the ends of the list
    state.counters["place"] = scroll->NormalizedPosition().x;  // 0 at the first card, 1 at the last
  });
}

BENCHMARK(BM_QuestsScreenOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeckPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LandsPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChestPopupOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShopPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_JourneyPageOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LaboratoryOpen)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuestsListScroll)->Iterations(8 * kCycle)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
BENCHMARK_MAIN();
