/*
 * Gathers the services the tutorial adapter needs into two bundles, loads the flows, starts the
 * adapter and only then hands it to the overlay and the lobby popups queue. The bundles carry
 * plain pointers and callbacks into the adapters and views, so both must outlive this object. The
 * destructor withdraws what was handed out while the adapter still exists.
 */
#include "game/GameMenuTutorial.h"

#include "app/AdaptersManager.h"
#include "app/App.h"
#include "app/ThreadsApi.h"
#include "match_hud/tutorial/TutorialMenuViews.h"
#include "menu_tutorial/MenuTutorialAdapter.h"
#include "menu_tutorial/TutorialLock.h"
#include "menus/DeckViewController.h"
#include "meta_adapters/FTUE.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/LobbyPopupsQueue.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/QuestsAdapter.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Apps::Game {

namespace Tu = Core::Tutorial;
using Core::View::ViewType;

// Asks the views afresh on each call and keeps no copy of their state, so an answer holds only for
// the moment it is given.
struct GameMenuTutorial::Screens final : Tu::IMenuTutorialScreens {
  explicit Screens(Core::View::Views& v) : views(v) {}
  bool IsShown(ViewType type) const override { return views.IsShown(type); }
  bool IsShownPopup() const override { return views.IsShownPopup(); }
  ViewType Main() const override { return views.Main.Get(); }
  std::vector<ViewType> OpenViews() const override {
    std::vector<ViewType> open;
    for (const auto& instance : views.GetViewManager().List.List()) open.push_back(instance->ViewId);
    return open;
  }
  Core::View::Views& views;
};

GameMenuTutorial::GameMenuTutorial(Core::AdaptersManager& adapters, Core::View::Views& views)
    : adapters_(adapters), screens_(std::make_unique<Screens>(views)) {
  auto* threads = Core::App::Get<Core::ThreadsApi>();
  auto* menu = adapters.Get<Core::Adapters::Menu>();
  auto* lands = adapters.Get<Core::Adapters::LandGameAdapter>();
  Tu::MenuTutorialServices s;
  s.views = &views;
  // A plain pointer into a member: screens_ is declared before adapter_, so the adapter is
  // destroyed first and never outlives its screens. Keep that order.
  s.screens = screens_.get();
  s.profile = adapters.Get<Core::Adapters::Profile>();
  s.ftue = adapters.Get<Core::Adapters::FTUE>();
  s.toast = [](const std::string& text) {
    if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(text);
  };
  // Without a threads API the callback stays empty, and the flow bundle below gets the same empty
  // one.
  if (threads != nullptr) s.runNextTime = [threads](std::function<void()> f) { threads->RunNextTime(std::move(f)); };
  if (lands != nullptr) s.landCached = [lands] { return lands->CachedGameState.Get() != nullptr; };
  // A flow's required rank: the profile's rating on the presets' rank ladder.
  s.rank = [profile = s.profile, presets = adapters.Get<Core::Adapters::PresetsHolder>()] { return Tu::PlayerRankLevel(profile, presets); };
  Tu::TutorialFlowServices f;
  f.menu = menu;
  // Copied, not moved, because both bundles need it, and read here before s is moved into the
  // adapter.
  f.runNextTime = s.runNextTime;
  // The chest, quest and upgrade flows' state, and the deck screen whose scrolling the upgrade holds.
  f.profile = s.profile;
  f.quests = adapters.Get<Core::Adapters::QuestsAdapter>();
  f.blockDeckScroll = [](bool hold) {
    auto* engine = Platform::Engine::Current();
    // The engine is looked up at each call, not at construction; with none current the hold is
    // simply dropped.
    if (engine == nullptr) return;
    for (auto* deck : engine->FindAll<Quarn::View::Menu::Deck::DeckViewController>(true)) deck->BlockScroll(hold);
  };
  adapter_ = std::make_unique<Tu::MenuTutorialAdapter>(std::move(s), std::move(f));
  adapter_->Load(Tu::LoadTutorialFlows(Platform::Resources::Root() / "Tutorial" / "Menu"));
  adapter_->Start();

  // From here on others can reach the adapter, so it already has its flows and has been started.
  auto& overlay = Quarn::View::Toast::MenuTutorialContext::Current();
  overlay.adapter = adapter_.get();
  overlay.locale = Core::App::Get<Common::Quarn::Api::L10n::LocaleApi>();
  Tu::TutorialLock::Context::Current() = {adapters.Get<Core::Adapters::Profile>(), menu, &views};
  if (auto* popups = adapters.Get<Core::Adapters::LobbyPopupsQueue>()) popups->tutorial = adapter_.get();
}

GameMenuTutorial::~GameMenuTutorial() {
  // The queue is cleared only if it still points at this adapter: if another one has been
  // registered since, its pointer must survive this destructor.
  if (auto* popups = adapters_.Get<Core::Adapters::LobbyPopupsQueue>(); popups != nullptr && popups->tutorial == adapter_.get()) {
    popups->tutorial = nullptr;
  }
  Tu::TutorialLock::Context::Current() = {};
  auto& overlay = Quarn::View::Toast::MenuTutorialContext::Current();
  // The same ownership check as for the queue, made while adapter_ still holds the pointer to
  // compare.
  if (overlay.adapter == adapter_.get()) overlay.adapter = nullptr;
}

void GameMenuTutorial::Connect(Api::MetaServerApi* api) { adapter_->SetMetaServer(api); }

}  // namespace Torvane::Apps::Game
