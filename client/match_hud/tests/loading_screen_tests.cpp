// The plain loading screen: the splash by the menus' game mode and the screen's orientation, the
// dots on unscaled time, and the screen as the navigation facade shows it in a window.
#include <gtest/gtest.h>

#include <cmath>

#include "HudFixture.h"
#include "match_hud/LoadingScreen.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "ui_toolkit/view/MenuGameMode.h"

namespace MatchHudTests {
namespace {

using Torvane::Platform::ScreenOrientation;
using Torvane::Quarn::Game::Ui::LoadingView;
using Torvane::Quarn::View::GameModeEnum;

// The screen made from its template in a headless process, with a menu state of its own.
struct Loading {
  Platform::Engine engine{HudEngineOptions()};
  Platform::Templates::TemplateStore store;
  Common::Quarn::Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Torvane::Core::View::MenuGameMode menu;
  LoadingView* view = nullptr;

  Loading() {
    Platform::Resources::SetRoot("resources");
    pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
    auto& made = pool.ObtainView(store.Load("Templates/UI/Menu/LoadingScreen"), &engine.NewObject("Toast").GetTransform(), nullptr,
                                 false, true);
    view = dynamic_cast<LoadingView*>(&made);
    view->menu = &menu;
  }
  ~Loading() { Platform::Resources::SetRoot({}); }
  // Shown again (the pool's screen bound anew) with the screen turned so.
  LoadingView& Show(ScreenOrientation orientation) {
    auto screen = engine.GetScreen();
    screen.Orientation = orientation;
    engine.SetScreen(screen);
    if (view->IsBound()) view->Unbind();
    view->BindRaw(views.SelfModel());
    return *view;
  }
  float Turn() const { return view->splash->GetTransform().LocalEulerAngles().z; }
};

TEST(LoadingScreen, TheSplashFollowsTheGameModeAndTheOrientation) {
  Loading l;
  LoadingView& v = *l.view;
  ASSERT_TRUE(v.pvpBack && v.conquestBack && v.raidBack && v.journeyBack && v.defaultBack && v.backgroundSpriteHorizontal);
  const struct {
    GameModeEnum mode;
    Platform::UI::SpriteRef expected;
  } modes[] = {{GameModeEnum::PvP, v.pvpBack},         {GameModeEnum::Conquest, v.conquestBack}, {GameModeEnum::Raid, v.raidBack},
               {GameModeEnum::Journey, v.journeyBack}, {GameModeEnum::Sandbox, v.defaultBack},   {GameModeEnum::Singleplayer, v.defaultBack},
               {GameModeEnum::Tournament, v.defaultBack}};
  for (const auto& c : modes) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    l.menu.GameModeHolder.Set(c.mode);
    l.Show(ScreenOrientation::Portrait);
    EXPECT_EQ(v.splash->GetSprite(), c.expected);
    EXPECT_NEAR(l.Turn(), 0, 1e-3f);
  }
  // Landscape shows the wide picture whatever the mode; the rotated orientations turn it half
  // round, from the template's own rotation each time the pooled screen is shown.
  l.menu.GameModeHolder.Set(GameModeEnum::Raid);
  const struct {
    ScreenOrientation orientation;
    bool wide;
    float turn;
  } turns[] = {{ScreenOrientation::LandscapeRight, true, 180}, {ScreenOrientation::LandscapeRight, true, 180},
               {ScreenOrientation::LandscapeLeft, true, 0},    {ScreenOrientation::PortraitUpsideDown, false, 180},
               {ScreenOrientation::AutoRotation, false, 0}};
  for (const auto& c : turns) {
    SCOPED_TRACE(static_cast<int>(c.orientation));
    l.Show(c.orientation);
    EXPECT_EQ(v.splash->GetSprite(), c.wide ? v.backgroundSpriteHorizontal : v.raidBack);
    EXPECT_NEAR(std::fmod(l.Turn() + 360.0f, 360.0f), c.turn, 1e-2f);
  }
}

TEST(LoadingScreen, TheDotsStepOnceASecondOfUnscaledTimeFromBindToUnbind) {
  Loading l;
  l.engine.SetTimeScale(0);  // a paused game still shows the dots moving
  LoadingView& v = l.Show(ScreenOrientation::LandscapeLeft);
  l.engine.Frame();  // the screen's first frame: its updates start with the next
  const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading."};
  for (const char* text : expected) {
    EXPECT_EQ(v.loadingText->Text(), text);
    for (int i = 0; i < 10; ++i) l.engine.Frame();
  }
  v.Unbind();
  EXPECT_FALSE(v.IsTicking());
  const std::string left = v.loadingText->Text();
  for (int i = 0; i < 30; ++i) l.engine.Frame();
  EXPECT_EQ(v.loadingText->Text(), left);
  // A new bind starts its own ticker from one dot on.
  l.Show(ScreenOrientation::LandscapeLeft);
  EXPECT_TRUE(v.IsTicking());
}

TEST(LoadingScreen, TheFacadeShowsItOverTheWindow) {
  HudProcess client(std::make_pair(1280, 720));
  Torvane::Core::View::MenuGameMode::Current().GameModeHolder.Set(GameModeEnum::Sandbox);
  client.views.ShowLoading();
  client.Frames(3);
  ASSERT_TRUE(client.views.IsShownLoading());
  auto* screen = dynamic_cast<LoadingView*>(client.adapter.GetTopView());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->loadingText->Text(), "Loading.");
  client.ExpectMatchesStored("hud_loading_screen");
  client.views.HideLoading();
  EXPECT_FALSE(client.views.IsShownLoading());
}

}  // namespace
}  // namespace MatchHudTests
