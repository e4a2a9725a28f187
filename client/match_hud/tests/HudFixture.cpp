/*
 * Runs a match client inside a test and drives it frame by frame. HudProcess joins the pool, the
 * view provider and the navigation, Start puts a seeded state on the in-process turn engine, and
 * Frame moves the engine, the frame queue and the scheduler together. BoundScreen is the lighter
 * way, binding the screen's template straight to a match that the test moves by hand.
 * MatchPlayer::PlayThrough works on a HudProcess and plays until the match finishes, stalls or
 * runs out of frames. Both fixtures set the resources root on construction and clear it on
 * destruction, so their lifetimes must not overlap.
 */
#include "HudFixture.h"

#include <filesystem>
#include <mutex>
#include <sstream>
#include <tuple>

#include <unistd.h>

#include "ScriptedController.h"
#include "StandIns.h"
#include "match_client/PhaseSequencer.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "StoredFrames.h"
#include "app/StringHelper.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapKit.h"
#include "map_scene/units/UnitKit.h"
#include "map_scene/MapRenderManager.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/settings/GameStateSettings.h"
#include "platform_render/Pixels.h"
#include "platform_templates/TemplateError.h"
#include "platform_templates/TemplateStore.h"
#include "platform/Resources.h"
#include "platform_tween/TweenManager.h"
#include "ui_toolkit/view/StandInView.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "match_hud/GameUiView.h"
#include "match_hud/GameViewController.h"

namespace MatchHudTests {

using Torvane::Core::View::ViewType;

std::filesystem::path Scratch() {
  // Emptied when first named, before anything of the process uses it: a folder left by an earlier
  // process of the same id may hold a link into a build that is gone.
  static const auto dir = [] {
    // The process id keeps test programs that run side by side apart: process 4711 gets
    // torvane-hud-4711.
    auto d = std::filesystem::temp_directory_path() / ("torvane-hud-" + std::to_string(::getpid()));
    // remove_all deletes a symbolic link itself and does not follow it, so the build folders
    // linked below survive this.
    std::filesystem::remove_all(d);
    return d;
  }();
  return dir;
}

Platform::EngineOptions HudEngineOptions() {
  Platform::EngineOptions o;
  o.DataFolder = Scratch() / "data";
  // Each frame is a tenth of a second of game time, however long it takes to run.
  // HudProcess::Frame gives the scheduler the same 0.1, and the two must be changed together.
  o.FixedDeltaTime = 0.1f;
  return o;
}

namespace {

// The screens of the client still to come (the battle results, the menus) are empty views.
using Common::Quarn::View::StandInView;

// The game's provider for every view whose template this library can make; a stand-in for the
// others (the screens still to come, and the popups of the libraries above the HUD, whose
// templates name components this test program does not hold).
class HudViewProvider final : public Common::Quarn::View::IViewProvider<ViewType> {
 public:
  HudViewProvider(Common::Quarn::Api::Pools::ViewPoolApi& pool, Platform::Templates::TemplateStore& store)
      : inner_(pool, store), store_(store) {}
  void Prepare() override {}
  void Clear() override { inner_.Clear(); }
  Common::Quarn::Bind::BindableMono<>& GetView(ViewType id, Platform::Transform* parent,
                                               const Torvane::Core::View::ViewModel& model) override {
    if (Makeable(inner_.ResolvePath(id))) return inner_.GetView(id, parent, model);
    auto& view = Platform::Engine::Current()->NewObject("StandIn", parent).AddComponent<StandInView>();
    view.BindRaw(model);
    return view;
  }
  void ReleaseView(Common::Quarn::Bind::BindableMono<>& view) override {
    if (dynamic_cast<StandInView*>(&view) != nullptr) {
      view.Host().Destroy(view.Object());
    } else {
      inner_.ReleaseView(view);
    }
  }

 private:
  // Checks for the file first, then really loads it, because a template can exist and still name
  // components this program lacks. Only TemplateError counts as "no"; other exceptions pass
  // through. The path is relative, so the tests must run from the folder that holds resources.
  bool Makeable(const std::string& path) {
    if (!std::filesystem::exists("resources/" + path + ".json")) return false;
    try {
      store_.Load(path);
      return true;
    } catch (const Platform::Templates::TemplateError&) {
      return false;
    }
  }

  Common::Quarn::View::ViewProvider<ViewType> inner_;
  Platform::Templates::TemplateStore& store_;
};

Platform::Render::WindowOptions Look(int width, int height) {
  const auto scratch = Scratch();
  Platform::Render::WindowOptions w;
  w.Title = "match hud test";
  w.Width = width;
  w.Height = height;
  // The layout audit's run at another size (StoredFrames.h).
  if (const auto size = Torvane::Platform::Render::Testing::ScreenSizeOverride()) std::tie(w.Width, w.Height) = *size;
  w.Resizable = false;
  w.Driver = Platform::Render::DriverKind::Software;
  // The same two folders the HudProcess constructor fills; a change of name here needs the same
  // change there.
  w.TextureFolder = scratch / "textures";
  w.MeshFolder = scratch / "meshes";
  return w;
}
}  // namespace

HudProcess::HudProcess(std::optional<std::pair<int, int>> size, bool wholeMap) : wholeMap_(wholeMap) {
  Platform::Resources::SetRoot("resources");
  // The flag is static, so the first HudProcess writes the kit and later ones in the same process
  // reuse the files.
  static std::once_flag kit;
  std::call_once(kit, [] {
    Torvane::Quarn::Game::MapRender::MapKit::Write(Scratch() / "meshes", Scratch() / "textures");
    Torvane::Quarn::Game::MapRender::Units::UnitKit::Write(Scratch() / "meshes");
    // The icon atlas, the menus' and the HUD's pictures, the cloud banks and the map labels' signs
    // the build drew, and the signs texts show inline.
    const std::filesystem::path built = std::filesystem::path(TORVANE_BUILT_RESOURCES_DIR) / "textures";
    // Passing an error code keeps a failed link or copy from throwing out of the constructor.
    std::error_code ignored;
    // The link targets are made absolute because a relative one would be resolved from the folder
    // holding the link, not from the working directory.
    for (const char* folder : {"icons", "menu", "transition", "map_signs", "hud"})
      std::filesystem::create_directory_symlink(std::filesystem::absolute(built / folder), Scratch() / "textures" / folder, ignored);
    for (const char* sign : {"coin", "summon", "health", "corn", "unitslot", "unitslot_filled"}) {
      std::filesystem::copy_file(built / (std::string(sign) + ".png"), Scratch() / "textures" / (std::string(sign) + ".png"),
                                 std::filesystem::copy_options::overwrite_existing, ignored);
    }
  });
  // Without a size the window stays null, which is what Frame tests to run headless.
  if (size) window = std::make_unique<Platform::Render::Window>(engine, Look(size->first, size->second));
  pool.SetRoot(&appRoot.GetTransform());
  // The templates' labels take the table's texts as they are handed out, as in the game.
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(&texts.Api());
  adapter.SetViewProvider(std::make_shared<HudViewProvider>(pool, store));
  adapter.Bind(&views.GetViewManager());
  views.Playing = &play.Playing;
  // Supplies the model by view type: the match screen and the new-turn banner get the match, any
  // other type an empty model.
  views.DefaultModels = [this](ViewType type) -> Torvane::Core::View::ViewModel {
    if (type == ViewType::Game_CoreGameScreen || type == ViewType::Popup_NewTurnPopup) {
      return Torvane::Core::View::ViewModel::Value(&play);
    }
    return nullptr;
  };
}

HudProcess::~HudProcess() {
  if (play.Playing.Get()) play.QuitGame();
  // Hidden while the adapter is still bound to the manager, so this has to come before Unbind.
  views.GetViewManager().HideAll();
  adapter.Unbind();
  // The scene goes while the match it listens to is still alive: unit views let go of the
  // match's channels when they are torn down.
  engine.Shutdown();
  // The pool's locale is a static setting that points into this object's texts, so it must be
  // cleared before they are destroyed.
  Common::Quarn::Api::Pools::ViewPoolApi::SetLocale(nullptr);
  Platform::Resources::SetRoot({});
}

// Runs while play is being constructed, so it may use only members declared above play: wholeMap_,
// services, views and texts. Moving one of them below play would hand out an object not yet built.
MatchServices HudProcess::Wiring() {
  MatchServices s = services.Wiring(wholeMap_);
  s.Views = &views;
  s.Locale = &texts;
  return s;
}

void HudProcess::Start(const MatchClientTests::MatchStateOptions& options, bool developerActions,
                       const std::function<void(Torvane::CommonsEntity::CoreGame::ServerGameState&)>& arrange) {
  auto server = MatchClientTests::MatchState(options);
  // Runs before the match is given the state, so the turn engine starts from the arranged state
  // too. An empty function is skipped.
  if (arrange) arrange(*server);
  play.StartOfflineGame(server, MatchClientTests::LocalPlayer(), [this, developerActions](auto state) {
    InProcessCorePlayController::Options o;
    o.DeveloperActions = developerActions;
    // The match's clock starts when its first phase did: the set-up stamps that phase with the
    // time it ran at, and a clock elsewhere would show the phase timers a year long.
    if (state->PhaseData) o.Clock->Now = state->PhaseData->TimeStartPhase;
    // Transport() casts the match's controller to this type without a check, so the factory must
    // go on returning an InProcessCorePlayController.
    auto transport = std::make_shared<InProcessCorePlayController>(state, MatchClientTests::LocalPlayer(), services.Frames, o);
    transport->GetResultRoundEvent().AddListener(
        [this](const Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse& r) {
          MatchClientTests::ReadEndOfMatch(play, r);
        });
    return transport;
  });
}

void HudProcess::Frame() {
  if (window) {
    window->Frame();
  } else {
    engine.Frame();
  }
  services.Frames.NextFrame();
  services.Scheduler.Advance(0.1f);
}

void HudProcess::ExpectMatchesStored(const std::string& name) {
  // A headless process fails the test here and returns, before the null window is used.
  ASSERT_TRUE(window != nullptr);
  Torvane::Platform::Render::Testing::ExpectFrameMatchesStored(window->Capture(), name, "client/match_hud/tests/data");
  Torvane::Platform::Render::Testing::AuditFrameLayout(engine, name, engine.System<Torvane::Platform::Tweening::TweenManager>().MovingTargets());
}

void HudProcess::LookAtCapital() {
  auto* screen = Screen();
  if (screen == nullptr || screen->cameraNavigation == nullptr) return;
  const auto& user = play.UserPlayer();
  if (user.Cities.Count() == 0) return;
  // The first city in the collection is taken as the capital.
  const auto capital = user.Cities.begin()->second->Position;
  auto& dim = screen->mapRender->mapDimension;
  // At the start zoom, the capital in the middle of the view.
  auto& rig = *screen->cameraNavigation;
  const auto& c = rig.GetActiveZoomConfig();
  // Interpolates between the zoom limits: with limits 10 and 30 and a start factor of 0.5 the zoom
  // is 20.
  const float zoom = c.MinZoom + (c.MaxZoom - c.MinZoom) * rig.StartZoomKof;
  rig.SetZoom(zoom, zoom / rig.GetZoom());
  // The camera does not stand over the point it looks at, so the gap in z is added to the target.
  // With the camera at z -5 and the view centre at 3 the offset is -8; for a capital at 12 the
  // camera goes to 4 and the centre lands on 12. It is measured after SetZoom, so that it belongs
  // to the new zoom.
  const float offset = rig.GetTransform().Position().z - rig.ViewCentreOnGround().z;
  rig.MoveCameraToPoint(dim.GetTilePosX(capital.X), dim.GetTilePosY(capital.Y) + offset);
}

GameViewController* HudProcess::Screen() {
  auto instance = views.GetViewManager().Find(ViewType::Game_CoreGameScreen);
  return instance ? dynamic_cast<GameViewController*>(adapter.ViewOf(instance)) : nullptr;
}

GameUiView* HudProcess::Hud() {
  auto* screen = Screen();
  return screen != nullptr ? screen->gameUiView : nullptr;
}

BoundScreen::BoundScreen(const MatchClientTests::MatchStateOptions& options) {
  Platform::Resources::SetRoot("resources");
  pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
  play.GameState = MatchClientTests::MatchState(options);
  play.PlayerId = MatchClientTests::LocalPlayer();
  transport = std::make_shared<MatchClientTests::ScriptedController>();
  // The state, the player id and the controller are all in place before the screen is bound to the
  // match below.
  play.CoreController = transport;
  screen = store.Instantiate("Templates/UI/Game/CoreGameScreen", nullptr).GetComponent<GameViewController>();
  screen->BindRaw(Torvane::Core::View::ViewModel::Value(&play));
  OpenMetaTechnologies(play);
}

void OpenMetaTechnologies(CorePlay& play) {
  auto& meta = play.UserPlayer().PlayerStartData->Technologies;
  // Cleared first, so the result is the same however often this is called and whatever the seeded
  // state held.
  meta.clear();
  for (const auto& [id, s] : *play.Settings().Core->TechnologySettingsList) {
    if (id != Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum::WaterMastery) meta.push_back(id);
  }
}

BoundScreen::~BoundScreen() {
  // A test may have unbound the screen itself. The engine is declared after play and so is
  // destroyed before it, which keeps the match alive while the scene goes.
  if (screen->IsBound()) screen->Unbind();
  Platform::Resources::SetRoot({});
}

MatchServices BoundScreen::Wiring() {
  MatchServices s = services.Wiring();
  s.Locale = &texts;
  return s;
}

// Leaves the scheduler alone, unlike HudProcess::Frame: here the test moves the clock.
void BoundScreen::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    engine.Frame();
    services.Frames.NextFrame();
  }
}

::testing::AssertionResult MatchPlayer::PlayThrough(HudProcess& client, int maxFrames) {
  using Kind = AnimationsRailsStateEventType;
  auto& animations = *client.play.AnimationController;
  client.play.State.AddListener([this](auto&, const CorePlayState& s, const CorePlayState&) {
    states.push_back(s);
    framesInState_ = 0;
    deadlinePassed_ = false;
    // Only these two phases wait for the player, so only they arm the skip; entering any other
    // state disarms it.
    skipDue_ = s == CorePlayState::PlaningPhase || s == CorePlayState::GapPhase;
  });
  int still = 0;
  auto head = [&animations] { return animations.Queue().empty() ? Kind::None : animations.Queue().front(); };
  auto last = std::make_pair(client.play.State.Get(), head());
  for (int frame = 0; frame < maxFrames; ++frame) {
    client.Frame();
    // The state listener resets the count during the frame, so the first frame that ends in a new
    // state counts as 1.
    ++framesInState_;
    if (client.play.Finished.Get()) return ::testing::AssertionSuccess();
    const auto state = client.play.State.Get();
    // Comes before the skip, so orders given here still go in ahead of it, even on the same frame.
    if (onFrame) onFrame(client, state, framesInState_);
    auto* hud = client.Hud();
    if (skipDue_ && framesInState_ >= skipAfterFrames && hud != nullptr && hud->railsSkipButton != nullptr &&
        hud->railsSkipButton->mainButton != nullptr) {
      // Cleared before the click, because the click may change the state at once and the listener
      // then arms the skip for the new phase; clearing afterwards would lose that.
      skipDue_ = false;
      hud->railsSkipButton->mainButton->OnClick.Invoke();
    }
    const bool waiting = state == CorePlayState::PlaningPhase || state == CorePlayState::GapPhase;
    // The clock is pushed once per phase, and only when the player's turn is finished and no
    // queued frame work is left that could still move the match.
    if (waiting && !deadlinePassed_ && client.services.Frames.Queued() == 0 && client.Transport().Started() &&
        client.play.PhaseController->FinishedTurn.Get()) {
      deadlinePassed_ = true;
      client.Transport().PassPhaseDeadline();
    }
    const auto now = std::make_pair(client.play.State.Get(), head());
    // Counts frames in which neither the state nor the front of the animation queue changed; a
    // change in either starts again from 0.
    still = now == last ? still + 1 : 0;
    last = now;
    // 300 frames of 0.1 s are 30 s, and the 301st still frame fails. The wait before a skip counts
    // as well, so skipAfterFrames has to stay well under 300.
    if (still > 300) {
      std::ostringstream why;
      why << "the match stalled in state " << static_cast<int>(now.first) << " waiting for the answer to rails animation "
          << static_cast<int>(now.second) << " (turn " << client.play.GameState->TurnInfo->TurnNumber << ")";
      return ::testing::AssertionFailure() << why.str();
    }
  }
  // The limit is in frames: the default 6000 are 600 s of game time.
  return ::testing::AssertionFailure() << "the match did not end within " << maxFrames << " frames";
}

}  // namespace MatchHudTests
