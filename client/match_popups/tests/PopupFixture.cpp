/*
 * Sets up and drives a whole match client for the popup tests, then takes it down again. The
 * constructor points the process-wide hooks (log, resource root, locale) at the bench's own
 * members, wires the view provider and seeds two players; a test then adjusts that state, calls
 * Start and opens popups. Frames moves the window and the fake services on together, and Show and
 * Press run their frames through it. The destructor clears the hooks, so benches must follow one
 * another and not overlap.
 */
#include "PopupFixture.h"

#include "ScreenBench.h"

#include "app/Log.h"
#include "StoredFrames.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/BinarySerialization.h"
#include "game_icons/IconsHolder.h"
#include "model/settings/SettingsLoader.h"
#include "model/settings/TorvaneGameSettings.h"
#include "platform/Resources.h"
#include "platform_render/Pixels.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"

namespace MatchPopupsTests {

PopupBench::PopupBench()
    : engine(ScreenBench::Options("torvane-popups-")), window(engine, ScreenBench::Look("match popups test", "torvane-popups-")) {
  Torvane::Core::Log::InitLogger(&log);
  Platform::Resources::SetRoot("resources");
  pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
  // The popups' templates; a stand-in for every other view (the tech tree's records its technology).
  adapter.SetViewProvider(std::make_shared<ScreenBench::StoredOrStandInProvider>(
      pool, store,
      [](ViewType id, const std::string& path) {
        return id != ViewType::Popup_TechTreeView && path.rfind("Templates/UI/Popup/", 0) == 0 && ScreenBench::IsStored(path);
      },
      [this](ViewType id, const Torvane::Core::View::ViewModel& model) {
        if (id != ViewType::Popup_TechTreeView) return;
        const auto* technology = model.ValueOf<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum>();
        if (technology != nullptr) techTree.push_back(*technology);
      }));
  adapter.Bind(&views.GetViewManager());
  views.Playing = &play.Playing;
  views.DefaultModels = [this](ViewType) { return Torvane::Core::View::ViewModel::Value(&play); };
  Common::Quarn::Utils::ViewsUtils::SetLocale(&texts.Api());
  // The templates' labels take the table's texts as they are handed out, as in the game.
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(&texts.Api());
  // Loaded once per process, then copied for each bench: tests rewrite settings such as the farm's
  // limit, and in a shared object those edits would reach the next test.
  static const auto shipped =
      Torvane::CommonsEntity::GameSettings::SettingsLoader::LoadFromFolder("resources/ConfigFiles")->GetDefaultGameSettings();
  b.State().GameSettings = Torvane::Utils::Serializable::BinarySerialization::GetCopy(shipped);
  me = b.AddPlayer(MatchClientTests::LocalPlayer());
  rival = b.AddPlayer(MatchClientTests::RivalPlayer(), Torvane::CommonsEntity::CoreGame::TypePlayerEnum::Bot);
  for (auto* p : {me.get(), rival.get()}) {
    for (int x = 0; x < 10; ++x) {
      for (int y = 0; y < 10; ++y) p->VisibleTerritory.Add({x, y});
    }
  }
  capital = b.AddCity(*me, {3, 3});
  icons = Torvane::Quarn::Game::Ui::IconsHolder::FromAtlas();
  context_ = std::make_unique<Torvane::Quarn::View::Popups::PopupContext::Scope>(&play, icons.get());
  play.ActionBlockReasonEvent.AddListener([this](const ActionUserBlockReason& r) {
    if (r != ActionUserBlockReason::DeselectAll) refusals.push_back(r);
  });
}

// The order matters: the views hide while match, locale and engine still stand, and the locale
// pointers are cleared before the texts they point into are destroyed. A test that never called
// Start has no match to quit.
PopupBench::~PopupBench() {
  views.GetViewManager().HideAll();
  if (play.Playing.Get()) play.QuitGame();
  adapter.Unbind();
  context_.reset();
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
  Common::Quarn::Utils::ViewsUtils::SetLocale(nullptr);
  engine.Shutdown();
  Platform::Resources::SetRoot({});
  Torvane::Core::Log::ResetLogger(&log);
}

// Runs in the initializer of play, so it may use just the members declared above play. Moving play
// up in the class would make this read members that are not yet constructed.
MatchServices PopupBench::Wiring() {
  MatchServices s = services.Wiring();
  s.Views = &views;
  s.Locale = &texts;
  s.Scenario = &scenario;
  return s;
}

void PopupBench::Start() {
  play.StartGame(MatchClientTests::LocalPlayer(), b.StatePtr(), transport);
  play.State.Set(CorePlayState::PlaningPhase);
}

// The scheduler advances by the same 0.1 s as the engine's fixed step, so ten frames are one
// second for both.
void PopupBench::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    window.Frame();
    services.Frames.NextFrame();
    services.Scheduler.Advance(0.1f);
  }
}

void PopupBench::Show(ViewType type, Torvane::Core::View::ViewModel model) {
  views.Show(type, std::move(model), Torvane::Core::View::ViewLayer::Popups, true);
  Frames(2);
}

// A null button fails the test but leaves just this method; the caller runs on. A press takes two
// frames, one after pointer down and one after up.
void PopupBench::Press(const Platform::UI::Button* button) {
  ASSERT_NE(button, nullptr);
  ScreenBench::PressAtCentre(window, *button, [this] { Frames(1); });
}

std::vector<Torvane::CommonsEntity::Intents::IntentEnum> PopupBench::SentKinds() const {
  std::vector<Torvane::CommonsEntity::Intents::IntentEnum> kinds;
  for (const auto& i : transport->Sent) kinds.push_back(i->GetType());
  return kinds;
}

std::string PopupBench::Text(const std::string& key) const {
  return texts.Get(static_cast<std::uint32_t>(Torvane::Core::StringHelper::Hash(key)));
}

void PopupBench::ExpectMatchesStored(const std::string& name) {
  Torvane::Platform::Render::Testing::ExpectFrameMatchesStored(window.Capture(), name, "client/match_popups/tests/data");
  Torvane::Platform::Render::Testing::AuditFrameLayout(engine, name, engine.System<Torvane::Platform::Tweening::TweenManager>().MovingTargets());
}

}  // namespace MatchPopupsTests
