#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "data_keepers/serialize/Record.h"
#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform_templates/TemplateStore.h"
#include "platform_ui/Canvas.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/generic/TextItemView.h"
#include "ui_toolkit/generic/TextListView.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Common::Quarn::Testing {
namespace {

using Generic::TextItemView;
using Generic::TextListView;
using Rows = Common::DataKeepers::ObsList<std::string>;

// The sample list template (a column of text rows) over the shipped resources.
class ListView : public ::testing::Test {
 protected:
  void SetUp() override {
    Torvane::Platform::Resources::SetRoot("resources");
    pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
    auto& object = store.Instantiate("Templates/UI/Samples/TextList", nullptr);
    list = object.GetComponent<TextListView>();
    ASSERT_NE(list, nullptr);
    list->_poolApi = &pool;
  }
  void TearDown() override { Torvane::Platform::Resources::SetRoot({}); }

  // The texts of the item views under the holder, in child order.
  std::vector<std::string> Shown() const {
    std::vector<std::string> out;
    for (auto* child : list->Holder->Children()) {
      auto* item = child->Object().GetComponent<TextItemView>();
      out.push_back(item != nullptr && item->IsBound() ? item->Text->Text() : "?");
    }
    return out;
  }

  Torvane::Platform::Engine engine{Testing::EngineOptionsFor("lists")};
  Torvane::Platform::Templates::TemplateStore store;
  Api::Pools::ViewPoolApi pool{engine};
  TextListView* list = nullptr;
  std::shared_ptr<Rows> rows = std::make_shared<Rows>(Rows{"a", "b", "c"});
};

TEST_F(ListView, ItemViewsFollowTheListAndComeFromThePool) {
  list->Bind(rows);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
  TextItemView* a = list->ViewOf("a");

  rows->Insert(1, "x");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "x", "b", "c"}));
  rows->RemoveAt(0);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"x", "b", "c"}));
  EXPECT_FALSE(a->IsBound());
  EXPECT_EQ(a->GetTransform().Parent(), pool.PooledViewHolder());
  rows->Add("d");  // the released view comes back for the next element
  EXPECT_EQ(list->ViewOf("d"), a);
  EXPECT_EQ(pool.MadeCount("Templates/UI/Items/TextRow"), 4);

  rows->Clear();
  EXPECT_EQ(list->Holder->ChildCount(), 0);
  EXPECT_EQ(pool.ParkedCount("Templates/UI/Items/TextRow"), 4);
}

TEST_F(ListView, UnbindingStopsFollowingAndRebindingReusesTheItems) {
  list->Bind(rows);
  list->Unbind();
  EXPECT_EQ(list->Holder->ChildCount(), 0);
  rows->Add("late");
  EXPECT_EQ(list->Holder->ChildCount(), 0);
  list->Bind(rows);
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c", "late"}));
  EXPECT_EQ(pool.MadeCount("Templates/UI/Items/TextRow"), 4);
  list->Bind(rows);  // the same list again: rebuilt from parked objects
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c", "late"}));
  EXPECT_EQ(pool.MadeCount("Templates/UI/Items/TextRow"), 4);
}

TEST_F(ListView, ATwiceAddedElementIsRefusedBeforeAnyViewIsMade) {
  list->Bind(rows);
  EXPECT_THROW(rows->Add("b"), std::runtime_error);
  EXPECT_EQ(list->Holder->ChildCount(), 3);
  EXPECT_EQ(list->Views().size(), 3u);
}

// A list that already holds an element twice: the bind is refused and leaves nothing behind,
// neither a view under the holder nor a listener that would make views for later elements.
TEST_F(ListView, ARefusedBindLeavesNoViewAndNoListener) {
  auto twice = std::make_shared<Rows>(Rows{"a", "b", "b"});
  EXPECT_THROW(list->Bind(twice), std::runtime_error);
  EXPECT_FALSE(list->IsBound());
  EXPECT_EQ(list->Holder->ChildCount(), 0);
  EXPECT_EQ(twice->Events.Size(), 0);
  twice->Add("late");
  EXPECT_EQ(list->Holder->ChildCount(), 0);
  EXPECT_TRUE(list->Views().empty());
  list->Bind(rows);  // the list view is still usable
  EXPECT_EQ(Shown(), (std::vector<std::string>{"a", "b", "c"}));
}

// A model the view refuses: the view obtained for it goes back to the pool, so refusing again
// neither makes another copy nor leaves one under the parent.
TEST_F(ListView, APooledViewThatRefusesItsModelGoesBackToThePool) {
  const auto row = store.Load("Templates/UI/Items/TextRow");
  auto& parent = engine.NewObject("Parent").GetTransform();
  for (int i = 0; i < 3; ++i) {
    EXPECT_THROW(pool.ObtainView(row, &parent, Torvane::Core::View::ViewModel::Value(42), false, true), std::exception);
  }
  EXPECT_EQ(parent.ChildCount(), 0);
  EXPECT_EQ(pool.MadeCount("Templates/UI/Items/TextRow"), 1);
  EXPECT_EQ(pool.ParkedCount("Templates/UI/Items/TextRow"), 1);
  auto& view = pool.ObtainView(row, &parent, Torvane::Core::View::ViewModel::Value(std::string("ok")), false, true);
  EXPECT_EQ(view.GetBindableState(), Common::Bind::BindableState::Bound);
  EXPECT_EQ(parent.ChildCount(), 1);
}

TEST_F(ListView, WithoutAnItemTemplateTheBindFailsNamingTheItemType) {
  list->ViewPrefab = nullptr;
  try {
    list->Bind(rows);
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "ViewPrefab NOT FOUND for: Common.Quarn.Generic.TextItemView");
  }
  EXPECT_FALSE(list->IsBound());
}

// Whether every "$type" a template file names is a registered record.
bool AllTypesRegistered(const std::filesystem::path& file) {
  std::ifstream in(file);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string key = "\"$type\"";
  for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size())) {
    const auto open = text.find('"', text.find(':', at + key.size()));
    const auto close = text.find('"', open + 1);
    if (open == std::string::npos || close == std::string::npos) return false;
    if (Common::IO::Serialize::RecordRegistry::FindByName(text.substr(open + 1, close - open - 1)) == nullptr) return false;
  }
  return true;
}

// Every template of the UI folder loads (each reference names something of the expected kind,
// every nested and item template exists), its view needs no link the template left empty, and
// it binds its sample model and lives through a frame; so a later template cannot ship broken.
TEST(EveryTemplate, LoadsAndBindsWithASampleModel) {
  Torvane::Platform::Resources::SetRoot("resources");
  Torvane::Platform::Engine engine{Testing::EngineOptionsFor("every-template")};
  Api::Pools::ViewPoolApi pool{engine};
  pool.SetRoot(&engine.NewObject("AppManager").GetTransform());
  Torvane::Core::View::Views views;
  auto& canvas = engine.CreateObject<Torvane::Platform::UI::Canvas>("canvas");
  Torvane::Platform::Templates::TemplateStore store;
  int checked = 0;
  int skipped = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator("resources/Templates/UI")) {
    if (entry.path().extension() != ".json") continue;
    std::string name = std::filesystem::relative(entry.path(), "resources").replace_extension().generic_string();
    // A template of views of higher layers (the HUD's, the popups') is checked by their tests,
    // whose programs link those views: here their records are not registered.
    if (!AllTypesRegistered(entry.path())) {
      ++skipped;
      continue;
    }
    SCOPED_TRACE(name);
    try {
      auto tmpl = store.Load(name);
      auto& view = pool.ObtainView(tmpl, &canvas.GetTransform(), nullptr, false, true);
      std::vector<std::string> missing;
      view.MissingReferences(missing);
      EXPECT_TRUE(missing.empty()) << "empty link " << missing.front();
      const auto sample = view.SampleModel();
      ASSERT_FALSE(sample.IsNull()) << "no sample model";
      view.BindRaw(sample);
      engine.Frame();
      pool.ReleaseView(view);
      ++checked;
    } catch (const std::exception& e) {
      ADD_FAILURE() << e.what();
    }
  }
  EXPECT_GE(checked, 6);
  EXPECT_GE(skipped, 30);  // the HUD's and the popups' templates
  Torvane::Platform::Resources::SetRoot({});
}

}  // namespace
}  // namespace Common::Quarn::Testing
