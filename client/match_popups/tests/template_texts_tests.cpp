// The texts of the generated view templates (the match HUD's and the popups'): every word a
// template shows carries the key the text tables give it by, and the English table's text of that
// key is the template's own text, so the view pool shows it in the player's language.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "match_hud/HudTemplates.h"
#include "match_popups/PopupTemplates.h"
#include "platform_templates/LabelData.h"
#include "ui_toolkit/l10n/LangTableSource.h"

namespace {

using Torvane::Platform::Templates::LabelData;
using Torvane::Platform::Templates::TemplateObject;

std::map<std::string, std::string> Table(const std::string& language) {
  std::ifstream in("resources/LocalizedTexts/" + language + ".l10n", std::ios::binary);
  const std::string source((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::map<std::string, std::string> texts;
  for (auto& entry : Common::Quarn::Api::L10n::ParseLangSource(source)) texts.emplace(entry.Key, entry.Text);
  return texts;
}

// A word: two letters or more (single letters are the rails' glyphs, digits and signs are values).
bool HasWord(const std::string& text) {
  int letters = 0;
  for (const char c : text) letters += std::isalpha(static_cast<unsigned char>(c)) ? 1 : 0;
  return letters >= 2;
}

TEST(TemplateTexts, EveryWordATemplateShowsIsItsKeysEnglishAndHasASpanishText) {
  const auto english = Table("EN");
  const auto spanish = Table("ES");
  ASSERT_FALSE(english.empty());
  int labels = 0;
  std::function<void(const TemplateObject&, const std::string&)> visit = [&](const TemplateObject& o, const std::string& path) {
    for (const auto& component : o.Components) {
      const auto* label = dynamic_cast<const LabelData*>(component.get());
      if (label == nullptr || !HasWord(label->Text)) continue;
      // The raid lands' row shows its land position by the enumeration's name, which its
      // view writes over the sample.
      if (path == "Templates/UI/Game/LandReplacingRow/Position") continue;
      ++labels;
      const auto en = english.find(label->TextKey);
      if (label->TextKey.empty() || en == english.end()) {
        ADD_FAILURE() << path << ": \"" << label->Text << "\" has no key of the table (\"" << label->TextKey << "\")";
        continue;
      }
      EXPECT_EQ(en->second, label->Text) << path << ": " << label->TextKey;
      EXPECT_TRUE(spanish.count(label->TextKey)) << path << ": " << label->TextKey << " has no Spanish text";
    }
    for (const auto& child : o.Children) visit(child, path + "/" + child.Name);
  };
  auto all = Torvane::Quarn::Game::Ui::HudTemplates::All();
  for (auto& tree : Torvane::Quarn::View::Popups::PopupTemplates::All()) all.push_back(std::move(tree));
  for (auto& tree : Torvane::Quarn::View::Popups::PopupTemplates::Pieces()) all.push_back(std::move(tree));
  for (const auto& [name, tree] : all) visit(tree, name);
  EXPECT_GT(labels, 100);
}

}  // namespace
