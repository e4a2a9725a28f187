/*
 * Gathers the texts that would betray untranslated English, then searches the live scene for
 * labels that show them. Look drives it: its first active call fills the English set from the two
 * language tables, and each call then descends from the scene's roots, carrying the object path
 * and the accumulated group alpha. Matches build up across calls, so it can be run repeatedly
 * while the game changes screens.
 */
#include "TextLanguageCheck.h"

#include <cctype>
#include <stdexcept>
#include <unordered_map>
#include <sstream>

#include "platform/Engine.h"
#include "platform/Resources.h"
#include "platform/SceneObject.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LangTableSource.h"
#include "ui_toolkit/l10n/LocaleApi.h"

namespace Torvane::Apps::Game::Testing {

namespace {

using Common::Quarn::Api::L10n::LocaleApi;

// One language's texts by key, from the source the build writes its table from.
std::unordered_map<std::string, std::string> TableOf(std::string_view language) {
  const std::string name = "LocalizedTexts/" + std::string(language) + ".l10n";
  const auto source = Platform::Resources::LoadText(name);
  if (!source) throw std::runtime_error("the text check finds no " + name);
  std::unordered_map<std::string, std::string> texts;
  // emplace keeps the first text when a key occurs twice.
  for (auto& entry : Common::Quarn::Api::L10n::ParseLangSource(*source)) texts.emplace(std::move(entry.Key), std::move(entry.Text));
  return texts;
}

std::string Trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\n") - first + 1);
}

// The text without its numbers and the signs around them ("TURN 3" as "TURN", "0/3 kills" as
// "kills"), spaces run together.
std::string WithoutNumbers(const std::string& text) {
  std::string out;
  for (const char c : text) {
    // The cast matters: isdigit is undefined for negative values, which the bytes of non-ASCII
    // text can be where char is signed.
    const bool numeric = std::isdigit(static_cast<unsigned char>(c)) || c == '/' || c == '+' || c == '-' || c == '%' ||
                         c == ':' || c == '.' || c == ',';
    if (numeric || c == ' ') {
      // A run of signs and spaces becomes one space, and none is added at the start: "Wave 2/3 go"
      // gives "Wave go".
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  return Trimmed(out);
}

}  // namespace

void TextLanguageCheck::LoadTables() {
  loaded_ = true;
  const auto english = TableOf(LocaleApi::LangDefault);
  const auto shown = TableOf(language_);
  std::unordered_set<std::string> shownTexts;
  for (const auto& [key, text] : shown) shownTexts.insert(Trimmed(text));
  for (const auto& [key, text] : english) {
    const auto other = shown.find(key);
    const std::string t = Trimmed(text);
    // A text counts when the language gives that key another text and no key the same one.
    if (other == shown.end() || Trimmed(other->second) == t || shownTexts.count(t) != 0) continue;
    // Leaving out empty texts matters here: a label such as "12/30" is reduced to an empty string
    // by WithoutNumbers and must match nothing.
    if (t.size() < 2) continue;
    english_.insert(t);
  }
}

bool TextLanguageCheck::IsEnglish(const std::string& text) const {
  const std::string whole = Trimmed(text);
  // The whole text goes first so that a table text with line breaks in it can still match.
  if (english_.count(whole) != 0 || english_.count(WithoutNumbers(whole)) != 0) return true;
  std::istringstream lines(whole);
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line);
    if (english_.count(line) != 0 || english_.count(WithoutNumbers(line)) != 0) return true;
  }
  return false;
}

void TextLanguageCheck::Look(const Platform::Engine& engine) {
  if (!Active()) return;
  if (!loaded_) LoadTables();
  ++looks_;
  for (const auto* root : engine.Roots()) Walk(*root, root->Object().Name(), 1);
}

void TextLanguageCheck::Walk(const Platform::Transform& at, const std::string& path, float alpha) {
  const auto& object = at.Object();
  // Returning here skips the children too, so testing the object's own flag is enough: its
  // ancestors have already passed.
  if (!object.ActiveSelf()) return;
  if (const auto* group = object.GetComponent<Platform::UI::CanvasGroup>()) {
    // Nested groups multiply, 0.5 inside 0.5 giving 0.25, while a group that ignores its parents
    // starts again from its own alpha.
    alpha = group->IgnoreParentGroups ? group->Alpha : alpha * group->Alpha;
  }
  if (alpha <= 0.01f) return;
  if (const auto* label = object.GetComponent<Platform::UI::Label>();
      label != nullptr && label->Enabled() && label->GetColor().a > 0.01f) {
    const std::string text = label->ShownText();
    // The insert stands last so that only matches are remembered. The same text at another path is
    // a new finding; at the same path it is not.
    if (!text.empty() && IsEnglish(text) && seen_.insert(text + "\n" + path).second) {
      found_.push_back("\"" + text + "\" at " + path);
    }
  }
  for (const auto* child : at.Children()) Walk(*child, path + "/" + child->Object().Name(), alpha);
}

}  // namespace Torvane::Apps::Game::Testing
