/*
 * Runs the template store against real JSON files in a temporary resources folder and checks the
 * scene objects that come out. The tests write files by resource name or build a tree in code,
 * instantiate it, usually under a sized host rectangle, and compare names, sizes, component values
 * and links with what was stored. Faulty input is tested from both sides: the error has to say
 * where the fault lies, and the cache and scene have to stay as they were. The fixture supplies a
 * new engine and store for each test, while the folder is shared by the process and emptied before
 * each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <unistd.h>

#include "TestViews.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/ContentSizeFitterData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateError.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Image.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Platform::Templates::Testing {
namespace {

// These type strings include their own JSON quotes, so they can be joined directly after "$type":
// in the raw literals below. The text inside is the record's class name, a comma and its module
// name.
const std::string RT = "\"Torvane.Platform.Templates.RectTransformData, Torvane.Platform\"";
const std::string LD = "\"Torvane.Platform.Templates.LabelData, Torvane.Platform\"";
const std::string IM = "\"Torvane.Platform.Templates.ImageData, Torvane.Platform\"";
const std::string BD = "\"Torvane.Platform.Templates.ButtonData, Torvane.Platform\"";
const std::string PV = "\"Torvane.Tests.PanelViewData, Torvane.Tests\"";
const std::string FD = "\"Torvane.Tests.FaultyData, Torvane.Tests\"";

// A button: a frame, the button and a caption.
const std::string ButtonJson = R"({"Name": "Button", "Components": [
  {"$type": )" + RT + R"(, "SizeDelta": {"x": 80, "y": 30}},
  {"$type": )" + IM + R"(, "Color": {"r": 0.2, "g": 0.4, "b": 0.8, "a": 1}},
  {"$type": )" + BD + R"(},
  {"$type": )" + PV + R"(, "Title": {"Object": "Label"}, "Ok": {"Object": "."}, "Style": "button"}],
  "Children": [{"Name": "Label", "Components": [{"$type": )" + RT + R"(}, {"$type": )" + LD + R"(, "Text": "OK"}]}]})";

// A panel with a view that refers to its parts, and a nested button whose rectangle it replaces.
const std::string PanelJson = R"({"Name": "Panel", "Components": [
  {"$type": )" + RT + R"(, "AnchorMin": {"x": 0, "y": 0}, "AnchorMax": {"x": 1, "y": 1}, "SizeDelta": {"x": -20, "y": -20}},
  {"$type": )" + PV + R"(, "Title": {"Object": "Header/Title"}, "Ok": {"Object": "Ok"}, "Body": {"Object": "Body"},
   "Lines": [{"Object": "Body/Line", "Component": "Torvane.Platform.Templates.LabelData"},
             {"Object": "Ok/Label", "Component": "Torvane.Platform.Templates.LabelData"}], "Style": "dark"}],
  "Children": [
    {"Name": "Header", "Components": [{"$type": )" + RT + R"(, "SizeDelta": {"x": 200, "y": 40}}],
     "Children": [{"Name": "Title", "Components": [{"$type": )" + RT + R"(},
        {"$type": )" + LD + R"(, "TextKey": "panel.title", "FontSize": 20, "Color": {"r": 1, "g": 0.8, "b": 0.2, "a": 1}}]}]},
    {"Name": "Body", "Active": false, "Tag": "Content",
     "Children": [{"Name": "Line", "Components": [{"$type": )" + LD + R"(, "Text": "one"}]}]},
    {"Name": "Ok", "Template": "Templates/Button",
     "Components": [{"$type": )" + RT + R"(, "AnchoredPosition": {"x": 0, "y": -50}, "SizeDelta": {"x": 120, "y": 40}}]}]})";

// SetUp has to point Resources at the temporary folder before a test loads by name, because the
// store is given only names such as "Templates/Panel" and no folder.
class TemplateTest : public ::testing::Test {
 protected:
  static std::filesystem::path Root() {
    // The process id in the folder name keeps test processes that run at the same time from
    // deleting each other's files.
    return std::filesystem::temp_directory_path() / ("torvane-templates-" + std::to_string(::getpid()));
  }
  static EngineOptions Options() {
    EngineOptions o;
    o.DataFolder = Root() / "data";
    o.FixedDeltaTime = 0.1f;
    return o;
  }
  void SetUp() override {
    // Files left by an earlier test in this process would otherwise still be found by name.
    // Removing a folder that does not exist is no error, so the first test passes here too.
    std::filesystem::remove_all(Root() / "resources");
    Resources::SetRoot(Root() / "resources");
    // The host's 400 by 300 size is the base for the stretched panel's size check, so changing it
    // changes the expected numbers there.
    host = &engine.NewObject("host").AddComponent<UI::RectTransform>();
    host->SetSizeDelta({400, 300});
  }
  // The resource root is set through a static call and outlives the fixture, so it is put back to
  // empty after each test.
  void TearDown() override { Resources::SetRoot({}); }
  static void TearDownTestSuite() {
    // The error_code form reports a failed delete through ec instead of throwing, so leftover
    // files cannot fail the suite at its end.
    std::error_code ec;
    std::filesystem::remove_all(Root(), ec);
  }
  // Put("Templates/Button", text) writes resources/Templates/Button.json below Root(). The folders
  // are made first because an ofstream does not create them, and an existing file is replaced. The
  // unnamed stream closes at the end of its statement, so the text is on disk before a test goes
  // on to load it.
  static void Put(const std::string& name, const std::string& text) {
    const auto file = Root() / "resources" / (name + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  // Gives the direct children's names in child order, so one comparison checks both which children
  // exist and their sequence.
  static std::vector<std::string> ChildNames(const SceneObject& o) {
    std::vector<std::string> names;
    for (const Transform* c : o.GetTransform().Children()) names.push_back(c->Object().Name());
    return names;
  }

  // Members are destroyed in reverse order, so the store goes before the engine. The host is a
  // plain pointer to a component created through the engine in SetUp; the fixture does not delete
  // it.
  Engine engine{Options()};
  TemplateStore store;
  UI::RectTransform* host = nullptr;
};

// The tree, its fields, a nested template with a replaced component, references resolved per
// instance, and the components linked before they wake.
TEST_F(TemplateTest, InstancesCarryTheStoredTreeFieldsAndTheirOwnReferences) {
  // Both files must exist before the first Instantiate, because the panel nests "Templates/Button"
  // and loading the panel loads the button too. The order of the two Put calls does not matter.
  Put("Templates/Button", ButtonJson);
  Put("Templates/Panel", PanelJson);
  SceneObject& a = store.Instantiate("Templates/Panel", &host->GetTransform());
  SceneObject& b = store.Instantiate("Templates/Panel", &host->GetTransform());
  // Two entries are the panel and the button it nests, each cached under its own name. The second
  // Instantiate adds none.
  EXPECT_EQ(store.CachedCount(), 2u);

  EXPECT_EQ(a.Name(), "Panel");
  EXPECT_EQ(a.GetTransform().Parent(), &host->GetTransform());
  EXPECT_TRUE(a.ActiveInHierarchy());
  EXPECT_EQ(ChildNames(a), (std::vector<std::string>{"Header", "Body", "Ok"}));
  // Anchors from 0 to 1 stretch the panel over its 400 by 300 host, and the size delta of -20
  // takes that much off each side length: 380 by 280.
  EXPECT_EQ(a.GetComponent<UI::RectTransform>()->Size(), (Vector2{380, 280}));

  SceneObject& title = a.GetTransform().Find("Header/Title")->Object();
  const auto* label = title.GetComponent<UI::Label>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->TextKey, "panel.title");
  EXPECT_EQ(label->FontSize, 20);
  EXPECT_EQ(label->GetColor(), (Color{1, 0.8f, 0.2f, 1}));

  SceneObject& body = a.GetTransform().Find("Body")->Object();
  EXPECT_FALSE(body.ActiveSelf());
  EXPECT_EQ(body.Tag(), "Content");

  SceneObject& ok = a.GetTransform().Find("Ok")->Object();
  std::vector<UI::RectTransform*> rects;
  ok.GetComponents(rects);
  // One rectangle shows that the panel's RectTransformData took the place of the button's instead
  // of being added beside it. The size is therefore 120 by 40 from the panel, not 80 by 30 from
  // the button file.
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0]->Size(), (Vector2{120, 40}));
  EXPECT_EQ(rects[0]->AnchoredPosition(), (Vector2{0, -50}));
  // The image and the caption come from the button file: replacing one component keeps the nested
  // template's other components and children.
  EXPECT_NE(ok.GetComponent<UI::Image>(), nullptr);
  EXPECT_EQ(ok.GetTransform().Find("Label")->Object().GetComponent<UI::Label>()->Text(), "OK");

  // Each expected pointer is looked up in the instance's own tree, so a link that led into the
  // other instance would fail here.
  for (SceneObject* instance : {&a, &b}) {
    auto* view = instance->GetComponent<PanelView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Style, "dark");
    EXPECT_TRUE(view->LinkedAtAwake);
    Transform& t = instance->GetTransform();
    EXPECT_EQ(view->Title, t.Find("Header/Title")->Object().GetComponent<UI::Label>());
    EXPECT_EQ(view->Ok, t.Find("Ok")->Object().GetComponent<UI::Button>());
    EXPECT_EQ(view->Body, &t.Find("Body")->Object());
    ASSERT_EQ(view->Lines.size(), 2u);
    EXPECT_EQ(view->Lines[0], t.Find("Body/Line")->Object().GetComponent<UI::Label>());
    // The path "Ok/Label" crosses into the nested button: the outer template can refer to objects
    // that only the nested file declares.
    EXPECT_EQ(view->Lines[1], t.Find("Ok/Label")->Object().GetComponent<UI::Label>());
    // The nested button's own view refers inside the nested copy.
    SceneObject& button = t.Find("Ok")->Object();
    auto* inner = button.GetComponent<PanelView>();
    ASSERT_NE(inner, nullptr);
    // Paths in a nested template start at that template's own root. The inner "Label" is therefore
    // the button's caption, and "." is the button object itself, although both sit below the panel
    // here.
    EXPECT_EQ(inner->Style, "button");
    EXPECT_EQ(inner->Title, button.GetTransform().Find("Label")->Object().GetComponent<UI::Label>());
    EXPECT_EQ(inner->Ok, button.GetComponent<UI::Button>());
  }
  // The cached template is shared but the links must not be: two instances have two different
  // title labels.
  EXPECT_NE(a.GetComponent<PanelView>()->Title, b.GetComponent<PanelView>()->Title);
}

// A tree made in code is written, saved, read back and written again to the same bytes, and
// its instance has the stored values.
TEST_F(TemplateTest, WrittenTemplatesReadBackToTheSameTree) {
  TemplateObject root;
  root.Name = "Card";
  root.With<RectTransformData>().SizeDelta = {160, 90};
  auto& view = root.With<PanelViewData>();
  // Caption holds both a label and a button record. Title names only the object and leaves the
  // kind to the field, while Ok also names the component, so both forms of reference are written
  // and resolved.
  view.Title.Object = "Caption";
  view.Ok.Object = "Caption";
  view.Ok.Component = "Torvane.Platform.Templates.ButtonData";
  // The quotes must be escaped in the JSON, and the non-ASCII letter in the caption's text below
  // must also survive writing and reading.
  view.Style = "a \"quoted\" style";
  TemplateObject& caption = root.Add("Caption");
  caption.Tag = "Caption";
  caption.With<LabelData>().Text = "Año";
  caption.With<ButtonData>().Interactable = false;
  caption.With<ContentSizeFitterData>().VerticalFit = UI::FitMode::PreferredSize;
  auto& title = root.Add("Title").With<LabelData>();
  title.Alignment = UI::TextAnchor::LowerRight;
  title.Overflow = UI::TextOverflow::Ellipsis;
  auto& image = root.Add("Icon").With<ImageData>();
  image.Sprite = "icons/star";
  image.SpriteSize = {32, 32};
  image.SpriteBorder = {1, 2, 3, 4};
  image.Type = UI::ImageType::Filled;
  image.Fill = UI::FillMethod::Radial180;
  image.FillOrigin = UI::FillOrigin::Right180;
  image.FillClockwise = false;
  // The last child is Icon, the most recent one added, so this makes the icon inactive.
  root.Children.back().Active = false;

  const std::string text = TemplateStore::Write(root);
  // Comparing text with text shows that reading and writing agree, but a value dropped by the
  // first Write would go unnoticed. The checks on the instance below cover that for the fields
  // they read.
  EXPECT_EQ(TemplateStore::Write(TemplateStore::Parse("Card", text)), text);

  // SetUp removed the resources folder, so Save has to create "Templates" itself. The file goes
  // where the store will look for the name "Templates/Card".
  TemplateStore::Save(root, Resources::Root() / "Templates" / "Card.json");
  // A null parent makes the card a root object, so its 160 by 90 size comes from the size delta
  // alone.
  SceneObject& card = store.Instantiate("Templates/Card", nullptr);
  EXPECT_EQ(card.GetComponent<UI::RectTransform>()->Size(), (Vector2{160, 90}));
  EXPECT_EQ(card.GetComponent<PanelView>()->Style, "a \"quoted\" style");
  // Following the view's link to the button checks two things at once: the reference reached
  // Caption's button, and that button received its stored false.
  EXPECT_FALSE(card.GetComponent<PanelView>()->Ok->Interactable);
  SceneObject& shownCaption = card.GetTransform().Find("Caption")->Object();
  EXPECT_EQ(shownCaption.GetComponent<UI::ContentSizeFitter>()->VerticalFit, UI::FitMode::PreferredSize);
  const auto* shownTitle = card.GetTransform().Find("Title")->Object().GetComponent<UI::Label>();
  EXPECT_EQ(shownTitle->Format.Alignment, UI::TextAnchor::LowerRight);
  EXPECT_EQ(shownTitle->Format.Overflow, UI::TextOverflow::Ellipsis);
  SceneObject& icon = card.GetTransform().Find("Icon")->Object();
  EXPECT_FALSE(icon.ActiveSelf());
  const auto* shown = icon.GetComponent<UI::Image>();
  ASSERT_NE(shown->GetSprite(), nullptr);
  EXPECT_EQ(shown->GetSprite()->Name, "icons/star");
  EXPECT_EQ(shown->GetSprite()->Size, (Vector2{32, 32}));
  // Top is the fourth entry of the stored border {1, 2, 3, 4}, so this also pins the order of the
  // list.
  EXPECT_EQ(shown->GetSprite()->Border.Top, 4);
  EXPECT_EQ(shown->Type, UI::ImageType::Filled);
  EXPECT_EQ(shown->Fill, UI::FillMethod::Radial180);
  EXPECT_EQ(shown->Origin, UI::FillOrigin::Right180);
  EXPECT_FALSE(shown->Clockwise);
}

// One refused load: the files to write, as resource name and JSON text, then the name to load. The
// message parts are searched for separately, so their order and the words between them are not
// checked.
struct Refusal {
  const char* what;
  std::map<std::string, std::string> files;
  const char* load;
  std::vector<std::string> message;  // parts the one message must hold
};

// Every refusal names the template, the object path and the field; nothing is cached and
// nothing enters the scene.
TEST_F(TemplateTest, FaultyTemplatesAreRefusedAtLoadWithWhereAndWhy) {
  // This is an unfinished piece of JSON that stops right after the "$type" value. Each case that
  // uses it adds the view's fields and closes the component, the list and the object itself.
  const std::string lineView = R"({"Name": "Root", "Components": [{"$type": )" + PV;
  // When a nested template is at fault, the message is expected to hold both places: the outer
  // object that nests it, such as "Root/Ok", and the nested template's own name, object and field.
  // The loop case goes from T to U and back to T, so it needs two files to close the circle.
  const std::vector<Refusal> cases = {
      {"missing file", {}, "Templates/Nothing", {"template \"Templates/Nothing\"", "no such file"}},
      {"absolute name", {}, "/etc/passwd", {"not a resource name"}},
      {"climbing name", {}, "Templates/../../secret", {"not a resource name"}},
      {"not JSON", {{"Templates/T", "{\"Name\": "}}, "Templates/T", {"template \"Templates/T\"", "not JSON"}},
      {"unknown component type",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Box", "Components": [{"$type": "Nope.Widget, Nope"}]}]})"}},
       "Templates/T",
       {"object \"Root/Box\"", "field \"Components[0].$type\"", "unknown component type \"Nope.Widget, Nope\""}},
      {"component without type",
       {{"Templates/T", R"({"Name": "Root", "Components": [{"Text": "x"}]})"}},
       "Templates/T",
       {"object \"Root\"", "missing component type"}},
      {"record that is no component",
       {{"Templates/T", R"({"Name": "Root", "Components": [{"$type": "Torvane.Platform.Templates.StoredColor, Torvane.Platform"}]})"}},
       "Templates/T",
       {"is not a component type"}},
      {"field of the wrong kind",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Title", "Components": [{"$type": )" + LD +
                            R"(, "Text": 3}]}]})"}},
       "Templates/T",
       {"object \"Root/Title\"", "field \"LabelData.Text\"", "expected a string"}},
      {"nested field of the wrong kind",
       {{"Templates/T", R"({"Name": "Root", "Components": [{"$type": )" + LD + R"(, "Color": {"r": "red"}}]})"}},
       "Templates/T",
       {"field \"LabelData.Color.r\""}},
      {"enumeration value unknown",
       {{"Templates/T", R"({"Name": "Root", "Components": [{"$type": )" + IM + R"(, "Type": "Sideways"}]})"}},
       "Templates/T",
       {"field \"ImageData.Type\""}},
      {"misspelt component field",
       {{"Templates/T", R"({"Name": "Root", "Components": [{"$type": )" + LD + R"(, "Txt": "hello"}]})"}},
       "Templates/T",
       {"object \"Root\"", "field \"LabelData.Txt\"", "unknown field"}},
      {"object key of the wrong kind",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "A", "Active": "yes"}]})"}},
       "Templates/T",
       {"object \"Root/A\"", "field \"Active\"", "expected a boolean"}},
      {"object without a name", {{"Templates/T", R"({"Children": []})"}}, "Templates/T", {"field \"Name\"", "missing"}},
      {"misspelt object key",
       {{"Templates/T", R"({"Name": "Root", "Childen": []})"}},
       "Templates/T",
       {"field \"Childen\"", "unknown key"}},
      {"reference that names nothing",
       {{"Templates/T", lineView + R"(, "Title": {"Object": "Header/Missing"}}]})"}},
       "Templates/T",
       {"object \"Root\"", "field \"PanelViewData.Title\"", "\"Header/Missing\" names no object"}},
      {"reference to a component the object lacks",
       {{"Templates/T", lineView + R"(, "Title": {"Object": "A"}}], "Children": [{"Name": "A"}]})"}},
       "Templates/T",
       {"field \"PanelViewData.Title\"", "without a LabelData"}},
      {"reference to a component of another kind",
       {{"Templates/T", lineView + R"(, "Title": {"Object": "A", "Component": "Torvane.Platform.Templates.ImageData"}}],
          "Children": [{"Name": "A", "Components": [{"$type": )" + IM + R"(}]}]})"}},
       "Templates/T",
       {"field \"PanelViewData.Title\"", "names ImageData where LabelData is expected"}},
      {"reference in a list",
       {{"Templates/T", lineView + R"(, "Lines": [{"Object": "Gone"}]}]})"}},
       "Templates/T",
       {"field \"PanelViewData.Lines\"", "\"Gone\" names no object"}},
      {"nested template missing",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Ok", "Template": "Templates/Gone"}]})"}},
       "Templates/T",
       {"template \"Templates/T\", object \"Root/Ok\", field \"Template\"", "template \"Templates/Gone\"", "no such file"}},
      {"nested template refused",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Ok", "Template": "Templates/U"}]})"},
        {"Templates/U", R"({"Name": "U", "Components": [{"$type": )" + LD + R"(, "FontSize": true}]})"}},
       "Templates/T",
       {"object \"Root/Ok\"", "template \"Templates/U\", object \"U\", field \"LabelData.FontSize\""}},
      {"nested template that nests itself",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Loop", "Template": "Templates/U"}]})"},
        {"Templates/U", R"({"Name": "U", "Children": [{"Name": "Again", "Template": "Templates/T"}]})"}},
       "Templates/T",
       {"\"Templates/T\" nests itself"}},
      {"nested template with a climbing name",
       {{"Templates/T", R"({"Name": "Root", "Children": [{"Name": "Ok", "Template": "../outside"}]})"}},
       "Templates/T",
       {"field \"Template\"", "not a resource name"}},
  };
  // Counted after SetUp, so the host object is already part of the number each case is compared
  // with.
  const std::size_t before = engine.Objects().size();
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    // Many cases reuse the name "Templates/T", so the previous case's files must go first. The
    // store itself is kept across cases: each new T is read from disk only because the refused one
    // before it was not cached.
    std::filesystem::remove_all(Root() / "resources");
    for (const auto& [name, text] : c.files) Put(name, text);
    try {
      store.Instantiate(c.load, &host->GetTransform());
      // Reached only when nothing was thrown. An exception of a type other than TemplateError is
      // not caught here and fails the whole test.
      ADD_FAILURE() << "loaded";
    } catch (const TemplateError& e) {
      const std::string m = e.what();
      for (const std::string& part : c.message) EXPECT_NE(m.find(part), std::string::npos) << m;
    }
    // Zero covers nested files as well: when T is refused because of U, neither of them may stay
    // in the cache.
    EXPECT_EQ(store.CachedCount(), 0u);
    // An unchanged count shows that the refusal left no object behind, not even the root of the
    // faulty template.
    EXPECT_EQ(engine.Objects().size(), before);
  }
}

// A component whose set-up fails leaves no part of the instance in the scene.
TEST_F(TemplateTest, AFailingComponentLeavesNothingHalfBuilt) {
  // The failing component sits two levels down, at Root/A/B, and the root has a view of its own,
  // so there is more than one object to clear away. The JSON itself is well formed.
  Put("Templates/T", R"({"Name": "Root", "Components": [{"$type": )" + PV + R"(}],
    "Children": [{"Name": "A", "Children": [{"Name": "B", "Components": [{"$type": )" + FD + R"(, "Fail": true}]}]}]})");
  const std::size_t before = engine.Objects().size();
  EXPECT_THROW(store.Instantiate("Templates/T", &host->GetTransform()), std::runtime_error);
  EXPECT_EQ(engine.Objects().size(), before);
  // The object count alone would not show a stale child entry, so the host's own child list is
  // checked too.
  EXPECT_TRUE(host->GetTransform().Children().empty());
  // Running a frame afterwards lets the engine go over its scene once more, where something left
  // from the abandoned instance could still cause a failure.
  engine.Frame();
}

}  // namespace
}  // namespace Torvane::Platform::Templates::Testing
