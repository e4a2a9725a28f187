#pragma once
// A client with a running match on a small hand-made state (the local player with a capital
// and a rival on a 10 x 10 grass map, the shipped settings), a recording transport, the real
// navigation facade, view pool and templates, the English texts, the icon atlas, and a
// software-drawn 1280 x 720 window through whose input the tests press the popups' buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionsFixture.h"
#include "EnglishTexts.h"
#include "app/ILogger.h"
#include "match_popups/PopupContext.h"
#include "model/enums/TechnologyEnum.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/StandInView.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::Game::Ui {
class IconsHolder;
}
namespace Torvane::Platform::UI {
class Button;
}

namespace MatchPopupsTests {

using namespace Torvane::MatchClient;
namespace Platform = Torvane::Platform;
using Torvane::Core::View::ViewType;

// The shipped English texts.
using MatchClientTests::EnglishTexts;

// The log's warnings and errors, kept for the tests to read.
class RecordingLogger final : public Torvane::Core::ILogger {
 public:
  std::vector<std::string> AvalibleClass() override { return {}; }
  void Debug(const std::string&) override {}
  void Warning(const std::string& message) override { Warnings.push_back(message); }
  void Error(const std::string& message) override { Warnings.push_back(message); }
  void Exception(const std::exception& failure) override { Warnings.push_back(failure.what()); }
  std::vector<std::string> Warnings;
};

// The screens that are not popups (the match screen) and the HUD's tech tree are stand-ins.
using Common::Quarn::View::StandInView;

class PopupBench {
 public:
  PopupBench();
  ~PopupBench();

  RecordingLogger log;
  MatchClientTests::Services services;
  MatchClientTests::FakeScenario scenario;
  EnglishTexts texts;
  Platform::Engine engine;
  Platform::Render::Window window;
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Torvane::Core::View::ViewManagerAdapter adapter{engine, pool, store, 6};
  CorePlay play{Wiring()};
  std::shared_ptr<MatchClientTests::ScriptedController> transport = std::make_shared<MatchClientTests::ScriptedController>();
  Torvane::CommonsEntity::Testing::TestStateBuilder b{10, 10};
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Player> me, rival;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::City> capital;
  std::unique_ptr<Torvane::Quarn::Game::Ui::IconsHolder> icons;
  // The refusals the popups reported (the selection's own DeselectAll left out).
  std::vector<ActionUserBlockReason> refusals;
  // The technologies the tech tree was opened at.
  std::vector<Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum> techTree;

  // The state is the client's copy itself; the planning phase.
  void Start();
  void Frames(int n = 1);
  void Show(ViewType type, Torvane::Core::View::ViewModel model);
  bool IsShown(ViewType type) { return views.IsShown(type); }
  // A press through the window at the button's centre (pointer down, up), then a frame.
  void Press(const Platform::UI::Button* button);
  template <class V>
  V* Top() {
    return dynamic_cast<V*>(adapter.GetTopView());
  }
  std::vector<Torvane::CommonsEntity::Intents::IntentEnum> SentKinds() const;
  // The frame compared with match_popups/tests/data/<name>.png (TORVANE_UPDATE_SCREENSHOTS=1
  // stores it).
  void ExpectMatchesStored(const std::string& name);
  // The English text of a key.
  std::string Text(const std::string& key) const;

 private:
  MatchServices Wiring();
  std::unique_ptr<Torvane::Quarn::View::Popups::PopupContext::Scope> context_;
};

}  // namespace MatchPopupsTests
