#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "EngineTestSupport.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/generic/InfoPopupView.h"
#include "ui_toolkit/generic/LoadingScreenView.h"
#include "ui_toolkit/generic/LoadingTransitionView.h"
#include "ui_toolkit/generic/PopupButtonView.h"
#include "ui_toolkit/generic/ToastView.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Testing {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewType;

// The shipped generic views behind the game's view machinery, on a fixed 0.1 s step.
class GenericViews : public ::testing::Test {
 protected:
  void SetUp() override {
    Torvane::Platform::Resources::SetRoot("resources");
    pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
    adapter.SetViewProvider(std::make_shared<View::ViewProvider<ViewType>>(pool, store));
    adapter.Bind(&views.GetViewManager());
  }
  void TearDown() override {
    adapter.Unbind();
    Torvane::Platform::Resources::SetRoot({});
  }
  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(s * 10 + 0.5f); ++i) engine.Frame();
  }
  std::string ToastText() {
    auto* toast = dynamic_cast<Generic::ToastView*>(adapter.ViewOf(views.GetViewManager().Find(ViewType::Toast_ToastView)));
    return toast != nullptr ? toast->Text->Text() : "-";
  }

  Torvane::Platform::Engine engine{[] {
    auto o = Testing::EngineOptionsFor("generic");
    o.FixedDeltaTime = 0.1f;
    return o;
  }()};
  Torvane::Platform::Templates::TemplateStore store;
  Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  Torvane::Core::View::ViewManagerAdapter adapter{engine, pool, store, 6};
};

TEST_F(GenericViews, ToastsFollowEachOtherAsEachOneHidesItself) {
  Torvane::Core::View::Toasts toasts(views, nullptr, nullptr, nullptr);
  toasts.ShowToast(std::string("Saved"));
  toasts.ShowToast(std::string("Connected"));
  toasts.ShowToast(std::string("Turn 3"));
  EXPECT_EQ(ToastText(), "Saved");
  Seconds(3);
  EXPECT_EQ(ToastText(), "Connected");
  Seconds(3);
  EXPECT_EQ(ToastText(), "Turn 3");
  Seconds(3);
  EXPECT_EQ(ToastText(), "-");
  EXPECT_EQ(pool.MadeCount("Templates/UI/Toast/ToastView"), 1);
}

TEST_F(GenericViews, AClosedInfoPopupsRecordGoesBackToItsPoolAfterItsButtonRan) {
  int pressed = 0;
  views.ShowInfoPopup("Saved", "The game is saved.", "OK", [&pressed] { ++pressed; }, "", nullptr, nullptr, true);
  auto* popup = dynamic_cast<Generic::InfoPopupView*>(adapter.GetTopView());
  ASSERT_NE(popup, nullptr);
  const std::shared_ptr<Torvane::Core::View::InfoPopupData> record = popup->Model();
  Generic::PopupButtonView* ok = popup->Buttons->Views().at(0).second;
  ASSERT_NE(ok, nullptr);
  ok->Button->OnClick.Invoke();  // closes the popup (the record is cleared), then runs the action
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(views.IsShown(ViewType::Popup_InfoPopupView));
  EXPECT_TRUE(record->Title.empty());
  EXPECT_EQ(record->Buttons.Count(), 0);
  // The parked view shows no text of the closed popup.
  EXPECT_EQ(popup->Title->Text(), "");
  EXPECT_EQ(popup->Description->Text(), "");
  // The next popup reuses the record.
  const auto next = Torvane::Core::View::InfoPopupData::Get("Again", "");
  EXPECT_EQ(next, record);
  Torvane::Core::View::InfoPopupData::Release(next);
}

TEST_F(GenericViews, TheLoadingScreenTurnsItsSpinnerOnUnscaledTime) {
  // The game's loading screen is the match HUD's; the toolkit's own stands in the test data.
  Torvane::Platform::Resources::SetRoot("client/ui_toolkit/tests/data/resources");
  views.ShowLoading();
  auto* screen = dynamic_cast<Generic::LoadingScreenView*>(adapter.GetTopView());
  ASSERT_NE(screen, nullptr);
  engine.SetTimeScale(0);  // a paused game still shows a turning spinner
  const float before = screen->Spinner->GetTransform().LocalEulerAngles().z;
  Seconds(0.5f);
  EXPECT_NE(screen->Spinner->GetTransform().LocalEulerAngles().z, before);
  views.HideLoading();
  EXPECT_FALSE(views.IsShownLoading());
}

TEST_F(GenericViews, TheCloudTransitionCoversRunsTheCallbackAndHidesAfterItsSecondPass) {
  engine.SetTimeScale(0);  // the clouds and the dots run on unscaled time
  int finished = 0;
  views.ShowLoadingWithTransition([&finished] { ++finished; });
  auto* screen = dynamic_cast<Generic::LoadingTransitionView*>(adapter.GetTopView());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->LoadingText->Text(), "Loading.");
  EXPECT_FALSE(screen->Splash->Object().ActiveSelf());
  // A second request shows nothing and runs its callback at once.
  int second = 0;
  views.ShowLoadingWithTransition([&second] { ++second; });
  EXPECT_EQ(second, 1);

  Seconds(0.7f);  // past half of the 1.2 s pass: covered, the splash is up
  EXPECT_GT(screen->Closed(), 0.9f);
  EXPECT_TRUE(screen->Splash->Object().ActiveSelf());
  EXPECT_EQ(finished, 0);
  Seconds(0.6f);  // the first pass has ended on the splash
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(screen->Closed(), 0);
  // The dots: one, two, three, then one again, a step a second (now 1.3 s in).
  EXPECT_EQ(screen->LoadingText->Text(), "Loading..");
  Seconds(1);
  EXPECT_EQ(screen->LoadingText->Text(), "Loading...");
  Seconds(1);
  EXPECT_EQ(screen->LoadingText->Text(), "Loading.");
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(views.IsShownLoading());

  views.HideLoading();  // the second pass; a repeated close changes nothing
  EXPECT_TRUE(screen->IsNowClosingCloud());
  Seconds(0.3f);
  views.HideLoading();
  Seconds(0.4f);
  EXPECT_FALSE(screen->Splash->Object().ActiveSelf());  // covered again: the splash goes
  EXPECT_TRUE(views.IsShownLoading());
  Seconds(0.6f);
  EXPECT_FALSE(views.IsShownLoading());
  EXPECT_EQ(finished, 1);
}

TEST_F(GenericViews, AHideBeforeTheFirstPassEndsStillRunsTheCallbackOnceAndThenHides) {
  int finished = 0;
  views.ShowLoadingWithTransition([&finished] { ++finished; });
  auto* screen = dynamic_cast<Generic::LoadingTransitionView*>(adapter.GetTopView());
  ASSERT_NE(screen, nullptr);
  Seconds(0.3f);
  views.HideLoading();  // the work was quicker than the clouds
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(screen->IsNowClosingCloud());
  Seconds(1.3f);
  EXPECT_FALSE(views.IsShownLoading());
  EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Common::Quarn::Testing
