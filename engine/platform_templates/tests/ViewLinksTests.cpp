#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "TestViews.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/TemplateStore.h"

namespace Torvane::Platform::Templates::Testing {
namespace {

std::filesystem::path LinksRoot() {
  return std::filesystem::temp_directory_path() / ("torvane-view-links-" + std::to_string(::getpid()));
}

// A card with every kind of link: a title label, a button, a body with rows and three pips.
TemplateObject LinkedCard() {
  TemplateObject root;
  root.Name = "Card";
  auto& links = root.With<LinkedPanelData>();
  root.Add("Title").With<LabelData>().Text = "Title";
  root.Add("Ok").With<ButtonData>();
  auto& body = root.Add("Body");
  body.Add("Rows");
  auto& pips = body.Add("Pips");
  for (const char* pip : {"A", "B", "C"}) pips.Add(pip).With<ImageData>();
  links.title = TemplateReference::ToObject("Title");
  links.ok = TemplateReference::ToObject("Ok");
  links.style = "dark";
  links.body = TemplateReference::ToObject("Body");
  links.rows = TemplateReference::ToObject("Body/Rows");
  links.pips = TemplateReference::ToObject("Body/Pips");
  links.firstPips = TemplateReference::ToObject("Body/Pips");
  links.picked = {TemplateReference::ToObject("Body/Pips/C"), TemplateReference::ToObject("Body/Pips/A"),
                  TemplateReference::ToObject("Body/Rows")};
  links.marks = {TemplateReference::ToObject("Body/Rows"), TemplateReference::ToObject("Title")};
  links.seal = "icons/seal";
  links.badge = "icons/badge";
  return root;
}

// The one list gives the stored form (each link under its name, in the list's order, the stored
// value in its place) and the connection of every kind; the unset optional link is not missing.
TEST(ViewLinks, OneListStoresInItsOrderAndConnectsEveryKind) {
  const TemplateObject card = LinkedCard();
  const std::string text = TemplateStore::Write(card);
  std::size_t last = 0;
  for (const char* key : {"\"title\"", "\"ok\"", "\"style\":\"dark\"", "\"body\"", "\"rows\"", "\"pips\"", "\"firstPips\"", "\"picked\"",
                          "\"marks\"", "\"footnote\"", "\"seal\":\"icons/seal\"", "\"badge\":\"icons/badge\""}) {
    const auto at = text.find(key);
    ASSERT_NE(at, std::string::npos) << key << " in " << text;
    EXPECT_GT(at, last) << key;
    last = at;
  }

  std::filesystem::remove_all(LinksRoot());
  Resources::SetRoot(LinksRoot() / "resources");
  EngineOptions options;
  options.DataFolder = LinksRoot() / "data";
  Engine engine{options};
  TemplateStore::Save(card, Resources::Root() / "Templates" / "Card.json");
  TemplateStore store;
  SceneObject& made = store.Instantiate("Templates/Card", nullptr);
  const auto* view = made.GetComponent<LinkedPanel>();
  ASSERT_NE(view, nullptr);
  const Transform& t = made.GetTransform();
  EXPECT_EQ(view->title, t.Find("Title")->Object().GetComponent<UI::Label>());
  EXPECT_EQ(view->ok, t.Find("Ok")->Object().GetComponent<UI::Button>());
  EXPECT_EQ(view->style, "dark");
  EXPECT_EQ(view->body, &t.Find("Body")->Object());
  EXPECT_EQ(view->rows, t.Find("Body/Rows"));
  const auto* pips = t.Find("Body/Pips");
  ASSERT_EQ(view->pips.size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view->pips[i], pips->GetChild(i).Object().GetComponent<UI::Image>());
  EXPECT_EQ(view->firstPips[0], view->pips[0]);
  EXPECT_EQ(view->firstPips[1], view->pips[1]);
  // A list keeps its order and its length; an entry whose object has no such component stays null.
  ASSERT_EQ(view->picked.size(), 3u);
  EXPECT_EQ(view->picked[0], pips->GetChild(2).Object().GetComponent<UI::Image>());
  EXPECT_EQ(view->picked[1], view->pips[0]);
  EXPECT_EQ(view->picked[2], nullptr);
  EXPECT_EQ(view->marks, (std::vector<SceneObject*>{&t.Find("Body/Rows")->Object(), &t.Find("Title")->Object()}));
  EXPECT_EQ(view->footnote, nullptr);
  ASSERT_NE(view->seal, nullptr);
  EXPECT_EQ(view->seal->Name, "icons/seal");
  // A picture's preferred size: left to its image, or the kind's own.
  EXPECT_EQ(view->seal->Size, (Vector2{0, 0}));
  ASSERT_NE(view->badge, nullptr);
  EXPECT_EQ(view->badge->Name, "icons/badge");
  EXPECT_EQ(view->badge->Size, (Vector2{64, 64}));
  std::vector<std::string> missing;
  view->MissingLinks(missing);
  EXPECT_TRUE(missing.empty()) << missing.front();
  Resources::SetRoot({});
  std::filesystem::remove_all(LinksRoot());
}

// Only the required links count as missing, in the list's order: not the optional one, the
// children lists (which may be empty) or the stored value; a picture is missing until it names one.
TEST(ViewLinks, MissingLinksNamesTheUnsetRequiredLinksInListOrder) {
  EngineOptions options;
  options.DataFolder = LinksRoot() / "data";
  Engine engine{options};
  auto& view = engine.NewObject("view").AddComponent<LinkedPanel>();
  std::vector<std::string> missing;
  view.MissingLinks(missing);
  EXPECT_EQ(missing, (std::vector<std::string>{"title", "ok", "body", "rows", "seal", "badge"}));
  SceneObject& body = engine.NewObject("body");
  view.body = &body;
  view.rows = &body.GetTransform();
  missing.clear();
  view.MissingLinks(missing);
  EXPECT_EQ(missing, (std::vector<std::string>{"title", "ok", "seal", "badge"}));
  std::filesystem::remove_all(LinksRoot());
}

}  // namespace
}  // namespace Torvane::Platform::Templates::Testing
