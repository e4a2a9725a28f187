/*
 * Builds the bench the menu tests run on and drives it through its window. The constructor wires
 * the engine, the view pool, the templates, the navigation, the texts and the services, and the
 * destructor takes them down starting from the shown views. Input is posted to the window and
 * followed by frames in which the views can react. The resource root and the two locales are set
 * through static calls, so two benches alive at once would overwrite each other's.
 */
#include "MenuFixture.h"

#include "ScreenBench.h"
#include "StoredFrames.h"
#include "match_hud/HudView.h"
#include "platform/Resources.h"
#include "platform_tween/TweenManager.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace MenusTests {

MenuBench::MenuBench() : engine(ScreenBench::Options("torvane-menus-")), window(engine, ScreenBench::Look("menus test", "torvane-menus-")) {
  Platform::Resources::SetRoot("resources");
  pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
  // The stored templates (the menus' and the popups'); a stand-in for every other view.
  adapter.SetViewProvider(std::make_shared<ScreenBench::StoredOrStandInProvider>(
      pool, store, [](ViewType, const std::string& path) { return ScreenBench::IsStored(path); },
      [this](ViewType id, const Torvane::Core::View::ViewModel&) { standIns.push_back(id); }));
  adapter.Bind(&views.GetViewManager());
  // The quests screen's model is the match controller (an idle one here); every other screen's
  // the menu state.
  views.DefaultModels = [this](ViewType type) {
    // The type chosen here must match the model type the view binds to: a match for quests, the
    // profile for the debug and cheats screens, the menu state otherwise.
    if (type == ViewType::Menu_QuestsScreen) return Torvane::Core::View::ViewModel::Value(&Torvane::Quarn::Game::Ui::HudView::IdleMatch());
    if (type == ViewType::Menu_DebugScreen || type == ViewType::Menu_AutoCheatsScreen) return Torvane::Core::View::ViewModel::Value(&profile);
    return Torvane::Core::View::ViewModel::Value(&menu);
  };
  menu.views = &views;
  Common::Quarn::Utils::ViewsUtils::SetLocale(&texts.Api());
  // The templates' labels take the table's texts as they are handed out, as in the game.
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(&texts.Api());
  services.Profile = &profile;
  services.Menu = &menu;
  services.Login = &login;
  services.Settings = &settings;
  services.BuildLine = Torvane::Quarn::View::Menus::MenuContext::BuildLine(false, "1.4.0", "Production", "play.example:7000", "140", false);
  // The context takes the services by address, so fields a test sets later are seen by the views
  // without installing them again.
  context_ = std::make_unique<Torvane::Quarn::View::Menus::MenuContext::Scope>(&services);
}

MenuBench::~MenuBench() {
  // The views are hidden first, while the adapter, the services and the texts they may use during
  // unbinding are still in place.
  views.GetViewManager().HideAll();
  adapter.Unbind();
  context_.reset();
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
  Common::Quarn::Utils::ViewsUtils::SetLocale(nullptr);
  engine.Shutdown();
  Platform::Resources::SetRoot({});
}

void MenuBench::Frames(int n) {
  for (int i = 0; i < n; ++i) window.Frame();
}

void MenuBench::ShowMainMenu() {
  menu.ShowStartView();
  Frames(2);
}

void MenuBench::Press(const Platform::Component* element) {
  ASSERT_NE(element, nullptr);
  ScreenBench::PressAtCentre(window, *element, [this] { Frames(1); });
}

void MenuBench::Drag(Platform::Vector2 from, Platform::Vector2 to, int steps) {
  window.PostPointerMove(from);
  window.PostButton(0, true, from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // With 4 steps from x 0 to 100 the pointer stops at 25, 50, 75 and 100, one frame at each, so
    // the last move lands on the release point.
    window.PostPointerMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
    Frames(1);
  }
  window.PostButton(0, false, to);
  Frames(1);
}

std::vector<std::string> MenuBench::Toasted(const Torvane::Core::View::Toasts& toasts) {
  Frames(1);
  auto* toast = dynamic_cast<Common::Quarn::Generic::ToastView*>(adapter.ViewOf(views.GetViewManager().Find(ViewType::Toast_ToastView)));
  if (toast == nullptr) return {};
  std::vector<std::string> shown{toast->Text->Text()};
  // The toast on screen comes first and the waiting ones follow in their queue order.
  shown.insert(shown.end(), toasts.Waiting().begin(), toasts.Waiting().end());
  return shown;
}

void MenuBench::ExpectMatchesStored(const std::string& name) {
  Torvane::Platform::Render::Testing::ExpectFrameMatchesStored(window.Capture(), name, "client/menus/tests/data");
  Torvane::Platform::Render::Testing::AuditFrameLayout(engine, name, engine.System<Torvane::Platform::Tweening::TweenManager>().MovingTargets());
}

}  // namespace MenusTests
