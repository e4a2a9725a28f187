#include <memory>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Button.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/generic/InfoPopupView.h"
#include "ui_toolkit/generic/TextListView.h"
#include "ui_toolkit/scroll/SnapScroll.h"
#include "ui_toolkit/view/ViewManagerAdapter.h"
#include "ui_toolkit/view/ViewPoolApi.h"
#include "ui_toolkit/view/ViewProvider.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Testing {
namespace {

using Torvane::Core::View::ViewLayer;
using Torvane::Core::View::ViewsEventType;
using Torvane::Core::View::ViewType;
using Torvane::Platform::Vector2;

// The shipped templates drawn in a window, through the view manager as the game opens them.
class ViewScreen : public Torvane::Platform::Render::Testing::RenderTest {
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
  static Vector2 Centre(const Torvane::Platform::Component& c) {
    const auto corners = c.Object().GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    return (corners[0].XY() + corners[2].XY()) * 0.5f;
  }
  void Click(Vector2 at) {
    window.PostPointerMove(at);
    window.PostButton(0, true, at);
    window.Frame();
    window.PostButton(0, false, at);
    window.Frame();
  }
  Bind::BindableMono<>& Sample(const std::string& path) {
    auto& view = pool.ObtainView(store.Load(path), nullptr, nullptr, false, true);
    view.BindRaw(view.SampleModel());
    return view;
  }

  Torvane::Platform::Templates::TemplateStore store;
  Api::Pools::ViewPoolApi pool{engine};
  Torvane::Core::View::Views views;
  View::QuarnViewManagerAdapter<ViewType, ViewLayer> adapter{engine, pool, store, 6};
};

TEST_F(ViewScreen, AListViewDrawsOneRowPerElementInItsColumn) {
  auto& list = dynamic_cast<Generic::TextListView&>(Sample("Templates/UI/Samples/TextList"));
  list.Model()->RemoveAt(2);
  list.Model()->Insert(0, "Settlers");
  window.Frame();
  window.Frame();
  EXPECT_EQ(list.Holder->ChildCount(), 5);
  ExpectMatchesStored("views_list", "client/ui_toolkit/tests/data");
}

// The confirm box: two buttons centred in their row by the toolkit's layout group; a click
// through the window on one of them closes the popup and runs its action.
TEST_F(ViewScreen, TheConfirmBoxLaysOutItsButtonsAndClosesOnAClick) {
  int left = 0, stayed = 0;
  std::vector<std::string> events;
  views.Events.AddListener([&events](const ViewsEventType& type, const ViewType&) {
    events.push_back(std::to_string(static_cast<int>(type)));
  });
  views.ShowInfoPopup("Leave the match?", "Your tribe keeps its cities, but the turn is lost.", "Leave",
                      [&left] { ++left; }, "Stay", [&stayed] { ++stayed; }, nullptr, true);
  window.Frame();
  window.Frame();
  ExpectMatchesStored("views_confirm", "client/ui_toolkit/tests/data");

  auto* popup = dynamic_cast<Generic::InfoPopupView*>(adapter.GetTopView());
  ASSERT_NE(popup, nullptr);
  auto& buttons = popup->Buttons->Views();
  ASSERT_EQ(buttons.size(), 2u);
  events.clear();
  Click(Centre(*buttons[1].second->Button));
  EXPECT_EQ(stayed, 1);
  EXPECT_EQ(left, 0);
  EXPECT_FALSE(views.IsShown(ViewType::Popup_InfoPopupView));
  EXPECT_EQ(events, (std::vector<std::string>{"3", "1"}));  // the last popup closed, then the close
}

// The close and background buttons act only on a closeable popup, running the close action
// while the popup is still up and then closing it; back closes it either way without the action.
// The rows share one pooled view, so a closeable row after a non-closeable one shows its close
// button again.
TEST_F(ViewScreen, TheInfoPopupClosesByItsButtonsOnlyWhenCloseableAndByBackAlways) {
  enum class Input { CloseBtn, Background, Back };
  struct Case {
    bool closeable;
    Input input;
    bool closes;
    bool runsAction;
  };
  const Case cases[] = {
      {false, Input::CloseBtn, false, false}, {false, Input::Background, false, false},
      {false, Input::Back, true, false},      {true, Input::CloseBtn, true, true},
      {false, Input::Back, true, false},      {true, Input::Background, true, true},
      {true, Input::Back, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "closeable " << c.closeable << ", input " << static_cast<int>(c.input));
    std::vector<std::string> steps;
    int pressed = 0;
    views.ShowInfoPopup("Saved", "The game is saved.", "OK", [&pressed] { ++pressed; }, "", nullptr,
                        [this, &steps] {
                          steps.push_back(views.IsShown(ViewType::Popup_InfoPopupView) ? "action while shown" : "action after hide");
                        },
                        c.closeable);
    window.Frame();
    window.Frame();
    auto* popup = dynamic_cast<Generic::InfoPopupView*>(adapter.GetTopView());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CloseBtn->Object().ActiveInHierarchy(), c.closeable);
    const auto corners = popup->BgBtn->Object().GetComponent<Torvane::Platform::UI::RectTransform>()->WorldCorners();
    switch (c.input) {
      case Input::CloseBtn:
        // Hidden, its place is part of the header: the tap lands there.
        Click(Centre(*popup->CloseBtn));
        break;
      case Input::Background:
        Click(corners[0].XY() + Vector2{12, 12});  // beside the card
        break;
      case Input::Back:
        views.OnBack();
        break;
    }
    if (views.IsShown(ViewType::Popup_InfoPopupView)) steps.push_back("still shown");
    const std::vector<std::string> expected =
        c.runsAction ? std::vector<std::string>{"action while shown"}
                     : (c.closes ? std::vector<std::string>{} : std::vector<std::string>{"still shown"});
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(pressed, 0);
    if (views.IsShown(ViewType::Popup_InfoPopupView)) views.Hide(ViewType::Popup_InfoPopupView);
    window.Frame();
  }
  EXPECT_EQ(pool.MadeCount("Templates/UI/Popup/InfoPopupView"), 1);
}

// A swipe through the window pages the pager to its next panel; the pins and arrows follow.
TEST_F(ViewScreen, ASwipePagesTheSnapScroll) {
  auto& page = Sample("Templates/UI/Samples/SnapPager");
  auto* scroll = page.GetTransform().Find("Pager")->Object().GetComponent<View::Scroll::SnapScroll>();
  ASSERT_NE(scroll, nullptr);
  window.Frame();
  auto& previous = page.GetTransform().Find("Arrows/Previous")->Object();
  auto& next = page.GetTransform().Find("Arrows/Next")->Object();
  EXPECT_FALSE(previous.ActiveSelf());  // hidden at the first panel
  EXPECT_TRUE(next.ActiveSelf());
  Vector2 at = Centre(*scroll) + Vector2{60, 0};
  window.PostPointerMove(at);
  window.PostButton(0, true, at);
  window.Frame();
  for (int i = 0; i < 4; ++i) {
    at = at + Vector2{-25, 0};
    window.PostPointerMove(at);
    window.Frame();
  }
  window.PostButton(0, false, at);
  for (int i = 0; i < 20; ++i) window.Frame();
  EXPECT_EQ(scroll->CurrentPanel, 1);
  EXPECT_TRUE(previous.ActiveSelf());
  EXPECT_TRUE(next.ActiveSelf());
  ExpectMatchesStored("views_pager", "client/ui_toolkit/tests/data");
}

}  // namespace
}  // namespace Common::Quarn::Testing
