// The view pool and the text table: a view handed out shows its labels' texts in the table's
// language of that moment, each label looked up by its text key or else its object's name.
#include <gtest/gtest.h>

#include "LocaleTestSupport.h"
#include "platform/Resources.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/generic/GenericViews.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Common::Quarn::Api::L10n {
namespace {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ViewModel;
using Torvane::Platform::UI::Label;

class ViewPoolLocale : public Testing::LocaleFolder {
 protected:
  void SetUp() override {
    LocaleFolder::SetUp();
    WriteTable("EN", {{"TXT_TITLE", "Title"}, {"TXT_HINT", "Hint"}, {"TXT_NOTE", "Note"}});
    WriteTable("ES", {{"TXT_TITLE", "Título"}, {"TXT_HINT", "Pista"}, {"TXT_NOTE", "Nota"}});
    // A row view: its model's text in "Value", a caption by its text key, a hint by its
    // object's name, and a note by key that the test writes over as a view's code would.
    T::TemplateObject root;
    root.Name = "Row";
    root.With<T::RectTransformData>();
    root.With<Generic::TextItemViewData>().Text.Object = "Value";
    auto label = [&root](const char* name, const char* text, const char* key) {
      auto& l = root.Add(name).With<T::LabelData>();
      l.Text = text;
      l.TextKey = key;
    };
    label("Value", "", "");
    label("Caption", "Title", "TXT_TITLE");
    label("TXT_HINT", "Hint", "");
    label("Note", "Note", "TXT_NOTE");
    T::TemplateStore::Save(root, dir_ / "Templates" / "Row.json");
    Torvane::Platform::Resources::SetRoot(dir_);
  }
  void TearDown() override {
    Pools::ViewPoolApi::SetLocale(nullptr);
    Torvane::Platform::Resources::SetRoot({});
    LocaleFolder::TearDown();
  }
  static std::string TextAt(Bind::BindableMono<>& view, const std::string& name) {
    for (auto* child : view.Object().GetTransform().Children()) {
      if (child->Object().Name() == name) return child->Object().GetComponent<Label>()->Text();
    }
    return "<none>";
  }
};

TEST_F(ViewPoolLocale, AViewHandedOutShowsTheTextsOfTheLanguageOfThatMoment) {
  StartApp();
  LocaleApi locale;
  locale.SetLanguage("ES");
  T::TemplateStore store;
  Pools::ViewPoolApi pool(*engine_);
  pool.SetRoot(&engine_->NewObject("AppManager").GetTransform());
  Pools::ViewPoolApi::SetLocale(&locale);

  auto& shown = pool.ObtainView(store.Load("Templates/Row"), nullptr, ViewModel::Value(std::string("7 / 9")), false, true);
  EXPECT_EQ(TextAt(shown, "Caption"), "Título");  // by its text key
  EXPECT_EQ(TextAt(shown, "TXT_HINT"), "Pista");  // by its object's name
  EXPECT_EQ(TextAt(shown, "Note"), "Nota");
  EXPECT_EQ(TextAt(shown, "Value"), "7 / 9");  // the model's text, not the table's

  // The view's code writes over a text; released and taken again after the language changed,
  // the view shows the new language's texts, its code's text gone with the old binding.
  shown.Object().GetTransform().Children()[3]->Object().GetComponent<Label>()->SetText("3 turns left");
  pool.ReleaseView(shown);
  locale.SetLanguage("EN");
  auto& again = pool.ObtainView(store.Load("Templates/Row"), nullptr, ViewModel::Value(std::string("2")), false, true);
  EXPECT_EQ(&again, &shown);
  for (const auto& [name, text] : {std::pair{"Caption", "Title"}, {"TXT_HINT", "Hint"}, {"Note", "Note"}, {"Value", "2"}}) {
    EXPECT_EQ(TextAt(again, name), text) << name;
  }

  // Without a table the pool leaves the texts as they are.
  pool.ReleaseView(again);
  Pools::ViewPoolApi::SetLocale(nullptr);
  locale.SetLanguage("ES");
  auto& plain = pool.ObtainView(store.Load("Templates/Row"), nullptr, nullptr, false, true);
  EXPECT_EQ(TextAt(plain, "Caption"), "Title");
}

}  // namespace
}  // namespace Common::Quarn::Api::L10n
