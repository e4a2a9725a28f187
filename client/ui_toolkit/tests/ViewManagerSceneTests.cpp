/*
 * Drives the view facade, its manager, the engine adapter and the view pool together over test
 * templates, and checks the scene objects that result. A test shows or hides a view type on the
 * facade; the adapter, bound to the facade's manager, brings up pooled ProbeView instances whose
 * canvas orders, parents, active state and binding are read back. ProbeView::Log and
 * ProbeView::OnBound are static, so the fixture resets them around its tests. The last test works
 * without the fixture and checks how view types turn into template paths.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "ProbeViews.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Canvas.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/Views.h"
#include "ui_toolkit/generic/InfoPopupView.h"

namespace Common::Quarn::Testing {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::Views;
using Torvane::Core::View::ViewType;
using Adapter = View::QuarnViewManagerAdapter<ViewType, ViewLayer>;

// The facade, the pool and the engine adapter over the test templates.
class ViewScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path is relative, so the tests have to run from the directory that contains client/. The
    // root is static state and is emptied again in TearDown.
    Torvane::Platform::Resources::SetRoot("client/ui_toolkit/tests/data/resources");
    ProbeView::Log.clear();
    ProbeView::OnBound = nullptr;
    pool.SetRoot(&root.GetTransform());
    // The provider is set before Bind connects the adapter to the manager, so no show reaches the
    // adapter without one.
    adapter.SetViewProvider(std::make_shared<View::ViewProvider<ViewType>>(pool, store));
    adapter.Bind(&views.GetViewManager());
  }
  void TearDown() override {
    // Members are destroyed only after TearDown, so the adapter is detached while the manager,
    // pool and engine all still exist.
    adapter.Unbind();
    // A test's hook may capture its fixture; left in the static, it would outlive the object it
    // points to.
    ProbeView::OnBound = nullptr;
    Torvane::Platform::Resources::SetRoot({});
  }
  static std::shared_ptr<std::string> Text(const char* s) { return std::make_shared<std::string>(s); }
  // Goes from the type to the manager's instance and from there to the adapter's view for it. The
  // cast gives null for a view of another class.
  ProbeView* ViewOf(ViewType type) {
    return dynamic_cast<ProbeView*>(adapter.ViewOf(views.GetViewManager().Find(type)));
  }
  static std::vector<int> Orders(Bind::BindableMono<>& view) {
    std::vector<int> out;
    for (const auto* c : view.GetCanvases()) out.push_back(c->SortingOrder);
    return out;
  }

  // Declaration order matters: root, pool and adapter are built from the engine, and the adapter
  // also from the pool and store, so the engine comes first and is destroyed last.
  Torvane::Platform::Engine engine{Testing::EngineOptionsFor("views")};
  Torvane::Platform::SceneObject& root = engine.NewObject("AppManager");
  Torvane::Platform::Templates::TemplateStore store;
  Api::Pools::ViewPoolApi pool{engine};
  Views views;
  Adapter adapter{engine, pool, store, 6};
};

TEST_F(ViewScene, CanvasesAreStackedPerLayerAndRenumberedWhenAViewLeaves) {
  views.Show(ViewType::Popup_HelpPopup, Text("help"), ViewLayer::Popups);
  views.Show(ViewType::Popup_MenuPopup, Text("menu"), ViewLayer::Popups);
  views.Show(ViewType::Game_CoreGameScreen, Text("game"));
  ProbeView* help = ViewOf(ViewType::Popup_HelpPopup);
  ProbeView* menu = ViewOf(ViewType::Popup_MenuPopup);
  ASSERT_NE(help, nullptr);
  ASSERT_NE(menu, nullptr);
  // Two canvases each (the grandchild's is not the view's), above the Main screen's one.
  EXPECT_EQ(Orders(*help), (std::vector<int>{3000, 3001}));
  // Numbers run on through a layer in show order: help took 3000 and 3001, so menu continues at
  // 3002. The Main layer counts separately from 1000, which keeps it below the popups.
  EXPECT_EQ(Orders(*menu), (std::vector<int>{3002, 3003}));
  EXPECT_EQ(Orders(*ViewOf(ViewType::Game_CoreGameScreen)), (std::vector<int>{1000}));
  EXPECT_EQ(help->GetTransform().Parent(), &engine.Find("Views")->GetTransform());
  EXPECT_TRUE(help->IsBound());
  EXPECT_TRUE(help->Object().ActiveSelf());

  views.Hide(ViewType::Popup_HelpPopup);
  // With help's two canvases gone, menu moves down from 3002 to 3000, leaving no gap.
  EXPECT_EQ(Orders(*menu), (std::vector<int>{3000, 3001}));
  // A view without canvases comes and goes without touching the layer.
  views.Show(ViewType::Popup_TileInfoPopup, Text("tile"), ViewLayer::Popups);
  views.Hide(ViewType::Popup_TileInfoPopup);
  EXPECT_EQ(Orders(*menu), (std::vector<int>{3000, 3001}));
  EXPECT_EQ(adapter.LayerCanvases[3].size(), 2u);
}

TEST_F(ViewScene, AReleasedViewIsParkedUnboundAndHandedOutAgain) {
  views.Show(ViewType::Popup_HelpPopup, Text("first"), ViewLayer::Popups);
  ProbeView* first = ViewOf(ViewType::Popup_HelpPopup);
  views.Hide(ViewType::Popup_HelpPopup);
  // The pointer stays usable after Hide because the pool keeps the object and only deactivates it.
  EXPECT_FALSE(first->Object().ActiveSelf());
  EXPECT_FALSE(first->IsBound());
  ASSERT_NE(pool.PooledViewHolder(), nullptr);
  EXPECT_EQ(first->GetTransform().Parent(), pool.PooledViewHolder());
  EXPECT_EQ(&pool.PooledViewHolder()->Parent()->Object(), &root);
  EXPECT_FALSE(pool.PooledViewHolder()->Object().ActiveSelf());
  // A second release throws instead of parking the view twice, which could hand one object to two
  // shows.
  EXPECT_THROW(pool.ReleaseView(*first), std::runtime_error);  // parked already

  views.Show(ViewType::Popup_HelpPopup, Text("second"), ViewLayer::Popups);
  EXPECT_EQ(ViewOf(ViewType::Popup_HelpPopup), first);
  EXPECT_EQ(pool.MadeCount("Templates/UI/Popup/HelpPopup"), 1);
  EXPECT_EQ(first->Object().Name(), "HelpPopup");
  // There is no closing unbind, since the second show is still up.
  EXPECT_EQ(ProbeView::Log, (std::vector<std::string>{"bind first", "unbind first", "bind second"}));
}

TEST_F(ViewScene, BackGoesToTheTopViewOfTheWholeStack) {
  views.Show(ViewType::Game_CoreGameScreen, Text("game"));
  // A view is shown, but its Back flag has not been raised, so the back request is reported as
  // unhandled.
  EXPECT_FALSE(adapter.OnBack());
  views.Show(ViewType::Popup_HelpPopup, Text("help"), ViewLayer::Popups);
  ViewOf(ViewType::Popup_HelpPopup)->Back = true;
  ProbeView::Log.clear();
  EXPECT_TRUE(adapter.OnBack());
  views.OnBack();  // through the manager's back event
  // One entry comes from the direct call and one from the facade; the game screen below the popup
  // is not asked.
  EXPECT_EQ(ProbeView::Log, (std::vector<std::string>{"back HelpPopup", "back HelpPopup"}));
  views.GetViewManager().HideAll();
  EXPECT_EQ(adapter.GetTopView(), nullptr);
  EXPECT_FALSE(adapter.OnBack());
}

TEST_F(ViewScene, TemplateFailuresNameThePath) {
  try {
    views.Show(ViewType::Popup_UnitInfoPopup, Text("x"), ViewLayer::Popups);
    FAIL();
  } catch (const std::runtime_error& e) {
    // The path in the message comes from the type's name: Popup_UnitInfoPopup gives the folder
    // Popup and the file UnitInfoPopup.
    EXPECT_STREQ(e.what(), "Unable to resolve view: Templates/UI/Popup/UnitInfoPopup");
  }
  try {
    views.Show(ViewType::Popup_CityInfoPopup, Text("x"), ViewLayer::Popups);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "You have to add BindableMono controller for Templates/UI/Popup/CityInfoPopup");
  }
  // A model of the wrong type is refused by the view's bind.
  EXPECT_THROW(views.Show(ViewType::Popup_HelpPopup, std::make_shared<int>(3), ViewLayer::Popups), std::runtime_error);
}

// A view that opens another view from its bind: the request waits until the manager's change
// is over, then the other view is built.
TEST_F(ViewScene, AShowFromInsideABindIsBuiltAfterTheChange) {
  ProbeView::OnBound = [this](ProbeView& view) {
    // The check on the model keeps help's own bind, which runs this hook too, from asking for help
    // again.
    if (*view.Model() == "game") views.Show(ViewType::Popup_HelpPopup, Text("help"), ViewLayer::Popups);
  };
  views.Show(ViewType::Game_CoreGameScreen, Text("game"));
  EXPECT_EQ(ProbeView::Log, (std::vector<std::string>{"bind game", "bind help"}));
  ASSERT_NE(ViewOf(ViewType::Popup_HelpPopup), nullptr);
  // The queue has been drained by the time the outer Show returns.
  EXPECT_EQ(views.PendingCount(), 0u);
}

TEST(ViewProviderPaths, UnderscoresBecomeFolders) {
  Torvane::Platform::Engine engine{Testing::EngineOptionsFor("paths")};
  Api::Pools::ViewPoolApi pool{engine};
  Torvane::Platform::Templates::TemplateStore store;
  View::ViewProvider<ViewType> game(pool, store);
  View::DefaultViewProvider<ViewType> fallback(pool, store);
  EXPECT_EQ(game.ResolvePath(ViewType::Popup_InfoPopupView), "Templates/UI/Popup/InfoPopupView");
  EXPECT_EQ(game.ResolvePath(ViewType::Tutor_TutorialBattleDeviantMessageView),
            "Templates/UI/Tutor/TutorialBattleDeviantMessageView");
  // The default provider splits the name the same way but leaves out the UI folder.
  EXPECT_EQ(fallback.ResolvePath(ViewType::Menu_MainMenuScreen), "Templates/Menu/MainMenuScreen");
  // A value without an enumerator falls back to its number, so 777 still yields a path instead of
  // failing.
  EXPECT_EQ(game.ResolvePath(static_cast<ViewType>(777)), "Templates/UI/777");
}

}  // namespace
}  // namespace Common::Quarn::Testing
