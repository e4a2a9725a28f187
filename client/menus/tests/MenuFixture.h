#pragma once
// The menus outside a match: the real navigation facade, view pool and stored templates (a
// stand-in for every view the menus do not make), the English texts, a profile, the menu state
// and the login's state installed as the menus' services, and a software-drawn 1280 x 720 window
// through whose input the tests press and drag.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "app/ILogger.h"
#include "app/Log.h"
#include "menus/MenuContext.h"
#include "meta_adapters/Menu.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/Settings.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Platform::UI {
class Button;
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace MenusTests {

namespace Platform = Torvane::Platform;
using Torvane::Core::View::ViewType;

// The warnings and errors logged while it lives, in order.
struct LoggedWarnings final : Torvane::Core::ILogger {
  std::vector<std::string> lines;
  LoggedWarnings() { Torvane::Core::Log::InitLogger(this); }
  ~LoggedWarnings() override { Torvane::Core::Log::ResetLogger(this); }
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { lines.push_back(message); }
  void Error(const std::string& message) override { lines.push_back(message); }
  void Exception(const std::exception& failure) override { lines.push_back(failure.what()); }
};

class MenuBench {
 public:
  MenuBench();
  ~MenuBench();

  MatchClientTests::EnglishTexts texts;
  Platform::Engine engine;
  Platform::Render::Window window;
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Torvane::Core::View::ViewManagerAdapter adapter{engine, pool, store, 6};
  Torvane::Core::Adapters::Menu menu;
  Torvane::Core::Adapters::Profile profile;
  Torvane::Core::Adapters::Settings settings;
  Torvane::Quarn::View::Menus::LoginStatus login;
  Torvane::Quarn::View::Menus::MenuServices services;
  // The views the stand-ins were shown for, in order.
  std::vector<ViewType> standIns;

  void Frames(int n = 1);
  // Shows the main menu as the game does (the menu state as model, on the main layer, in the history).
  void ShowMainMenu();
  // The shown view of that class, or null.
  template <class V>
  V* Shown() {
    for (const auto& [instance, view] : adapter.Views) {
      if (auto* v = dynamic_cast<V*>(view)) return v;
    }
    return nullptr;
  }
  // Presses the element (a tab, a button) through the window.
  void Press(const Platform::Component* element);
  // A drag through the window from `from` to `to` in `steps` moves, one frame each, then the release.
  void Drag(Platform::Vector2 from, Platform::Vector2 to, int steps);
  // The toast up after the next frame, with those waiting behind it in `toasts`; none when no
  // toast is up.
  std::vector<std::string> Toasted(const Torvane::Core::View::Toasts& toasts);
  // The frame compared with menus/tests/data/<name>.png (TORVANE_UPDATE_SCREENSHOTS=1 stores it).
  void ExpectMatchesStored(const std::string& name);

 private:
  std::unique_ptr<Torvane::Quarn::View::Menus::MenuContext::Scope> context_;
};

}  // namespace MenusTests
