#include "RenderFixture.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Button.h"
#include "platform_ui/Canvas.h"

namespace Torvane::Platform::Templates::Testing {
namespace {

class TemplateScreenTest : public Render::Testing::RenderTest {
 protected:
  void SetUp() override { Resources::SetRoot("engine/platform_templates/tests/data/resources"); }
  void TearDown() override { Resources::SetRoot({}); }
  TemplateStore store;
};

// A dialog stored as a data file, with two nested buttons laid out in a row (one with its
// colour replaced), drawn in the window; a click on the nested button reaches it.
TEST_F(TemplateScreenTest, ADialogLoadedFromItsFileIsDrawnAndAnswersClicks) {
  engine.MainCamera()->Position = {0, 0, -10};
  auto& canvas = engine.CreateObject<UI::Canvas>("canvas");
  SceneObject& dialog = store.Instantiate("Templates/Screen/Dialog", &canvas.GetTransform());
  auto* ok = dialog.GetTransform().Find("Buttons/Ok")->Object().GetComponent<UI::Button>();
  ASSERT_NE(ok, nullptr);
  int clicks = 0;
  ok->OnClick.AddListener([&clicks] { ++clicks; });
  window.Frame();
  ExpectMatchesStored("template_dialog", "engine/platform_templates/tests/data");

  const auto corners = ok->Object().GetComponent<UI::RectTransform>()->WorldCorners();
  const Vector2 centre = (corners[0].XY() + corners[2].XY()) * 0.5f;
  window.PostPointerMove(centre);
  window.PostButton(0, true, centre);
  window.Frame();
  window.PostButton(0, false, centre);
  window.Frame();
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace Torvane::Platform::Templates::Testing
