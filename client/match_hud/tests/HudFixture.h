#pragma once
// A client process with the real match screen: the engine (headless, or under a software-drawn
// window), the view pool, the template store, the navigation facade and its engine adapter, the
// English texts, and one CorePlay whose match screen and new-turn banner are the HUD's
// templates. A seeded offline match runs on the in-process turn engine. What the client does not
// have yet is a stand-in: the action phases' playback (each shown at once) and the reader of the
// end-of-match lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "EnglishTexts.h"
#include "MatchFakes.h"
#include "MatchStates.h"
#include "match_client/InProcessCorePlayController.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"
#include "platform/Engine.h"
#include "platform_render/Window.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/Views.h"

namespace MatchHudTests {

using namespace Torvane::MatchClient;
using Torvane::Quarn::Game::Ui::GameUiView;
using Torvane::Quarn::Game::Ui::GameViewController;
namespace Platform = Torvane::Platform;

// The shipped English texts.
using MatchClientTests::EnglishTexts;

// Scratch folders of this test process (data, the map kit).
std::filesystem::path Scratch();
Platform::EngineOptions HudEngineOptions();

class HudProcess {
 public:
  // With a window of that size the screen is drawn (software driver); without, headless. With
  // `wholeMap` the match shows the whole map (the player's test-mode switch: no fog).
  explicit HudProcess(std::optional<std::pair<int, int>> window = std::nullopt, bool wholeMap = false);
  ~HudProcess();

  bool wholeMap_ = false;
  MatchClientTests::Services services;
  EnglishTexts texts;
  Platform::Engine engine{HudEngineOptions()};
  std::unique_ptr<Platform::Render::Window> window;
  Platform::SceneObject& appRoot = engine.NewObject("AppManager");
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Torvane::Core::View::ViewManagerAdapter adapter{engine, pool, store, 6};
  CorePlay play{Wiring()};

  // `arrange` changes the seeded state before the match starts.
  void Start(const MatchClientTests::MatchStateOptions& options, bool developerActions = false,
             const std::function<void(Torvane::CommonsEntity::CoreGame::ServerGameState&)>& arrange = {});
  InProcessCorePlayController& Transport() { return static_cast<InProcessCorePlayController&>(*play.CoreController); }
  // One frame: the engine (or the window), the next-frame queue, the game-clock scheduler.
  void Frame();
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  // Compares the window's frame with match_hud/tests/data/<name>.png within the tolerance of the
  // drawing tests (TORVANE_UPDATE_SCREENSHOTS=1 stores it instead).
  void ExpectMatchesStored(const std::string& name);
  // Puts the camera over the user's capital.
  void LookAtCapital();
  // The match screen's views, once shown.
  GameViewController* Screen();
  GameUiView* Hud();

 private:
  MatchServices Wiring();
};

// The user's meta game holds every technology of the match but Water Mastery.
void OpenMetaTechnologies(CorePlay& play);

// The match screen's root made from its template and bound to a match that is not started (the
// test moves the state and the clock), with the player's meta game holding every technology but
// Water Mastery; views the screen's widgets and popups open are recorded.
struct BoundScreen {
  MatchClientTests::Services services;
  EnglishTexts texts;
  CorePlay play{Wiring()};
  std::shared_ptr<ICorePlayController> transport;
  Platform::Engine engine{HudEngineOptions()};
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Platform::Transform& popups = engine.NewObject("Popups").GetTransform();
  GameViewController* screen = nullptr;

  explicit BoundScreen(const MatchClientTests::MatchStateOptions& options = {.Seed = 9, .Turns = 10});
  ~BoundScreen();
  MatchServices Wiring();
  // A view made from the template `name` (a resource path) and bound to `model`.
  template <class V>
  V& Make(const std::string& name, const Torvane::Core::View::ViewModel& model) {
    return dynamic_cast<V&>(pool.ObtainView(store.Load(name), &popups, model, false, true));
  }
  void Frames(int n);
};

// The player and the playback still to come: the player ends every planning and gap phase with
// the rails bar's skip button (`skipAfterFrames` frames into it); the action phases are shown at
// once; the turn engine's clock moves past a phase's end only while the player waits for the
// others. PlayThrough fails, naming what the match waits for, when nothing moves for 30 s of
// game time. Its listeners stay with the process: the player must outlive it.
struct MatchPlayer {
  int skipAfterFrames = 1;
  // Runs after each frame with the state and the frames spent in it so far.
  std::function<void(HudProcess&, CorePlayState, int)> onFrame;
  std::vector<CorePlayState> states;

  ::testing::AssertionResult PlayThrough(HudProcess& client, int maxFrames = 6000);

 private:
  int framesInState_ = 0;
  bool skipDue_ = false;
  bool deadlinePassed_ = false;
};

}  // namespace MatchHudTests
