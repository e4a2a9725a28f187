#include "menus/DebugTemplates.h"

#include "match_hud/TemplateKit.h"
#include "menus/AutoCheatsView.h"
#include "menus/DebugLandTemplates.h"
#include "menus/DebugMetaTemplates.h"
#include "menus/MenuTemplates.h"
#include "menus/SettingsController.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::View::Menus {

namespace {

namespace T = Platform::Templates;
namespace Kit = Game::Ui::TemplateKit;
using Kit::At;
using Platform::UI::TextAnchor;
using T::TemplateObject;

constexpr char kCheatItem[] = "Templates/UI/Menu/Debug/CheatItem";
// A row is twelve times as wide as it is high.
constexpr float kRowWidth = 672;
constexpr float kRowHeight = kRowWidth / 12;

// A part of a row placed by anchors, fractions of the row from its bottom left.
TemplateObject& Part(TemplateObject& parent, const char* name, Kit::V2 from, Kit::V2 to) {
  return Kit::Rect(parent, name, from, to, {0.5f, 0.5f}, {0, 0});
}

TemplateObject& FittedText(TemplateObject& o, const char* text, float size, Platform::Color colour,
                           TextAnchor align = TextAnchor::MiddleLeft) {
  Kit::Text(o, text, size, colour, align);
  // The longest cheat's name needs the smallest size in its quarter of the row.
  return Kit::ShrinkToFit(o, 8);
}

TemplateObject CheatItem() {
  TemplateObject root = Kit::Root("CheatItem", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth, kRowHeight - 6});
  Kit::Fill(root, {1, 1, 1, 0.08f});
  // The panel fills the row in itself; the row's own view binds nothing.
  root.With<Common::Quarn::Generic::StaticViewData>();
  FittedText(Part(root, "Header", {0.02f, 0.25f}, {0.27f, 0.75f}), "", 22, Kit::kText);
  FittedText(Part(root, "HeaderParameter", {0.28f, 0.72f}, {0.5f, 1}), "", 14, Kit::kMuted);

  // The choice among names: the chosen one, with a step back and a step on.
  auto& combo = Part(root, "Combo", {0.28f, 0.18f}, {0.7f, 0.7f});
  Kit::Fill(combo, Kit::kPanelLight, true);
  FittedText(Kit::Stretch(combo, "Caption", {44, 0}), "", 18, Kit::kText, TextAnchor::MiddleCenter);
  Kit::Button(combo, "Prev", "\u25C0", {0, 0.5f}, {0, 0.5f}, {36, 28}, {2, 0}, Kit::kPanel, Kit::kAmber, 16);
  Kit::Button(combo, "Next", "\u25B6", {1, 0.5f}, {1, 0.5f}, {36, 28}, {-2, 0}, Kit::kPanel, Kit::kAmber, 16);

  // A typed value: its text shown by a label, a placeholder while it is empty.
  auto& input = Part(root, "Input", {0.28f, 0.18f}, {0.7f, 0.7f});
  Kit::Fill(input, Kit::kPanelLight, true);
  input.With<View::Settings::Data::InputFieldData>().CharacterLimit = 12;
  FittedText(Part(input, "Placeholder", {0.1f, 0.2f}, {0.9f, 0.8f}), "Enter text...", 18, Kit::kMuted);
  FittedText(Part(input, "Text", {0.1f, 0.2f}, {0.9f, 0.8f}), "", 18, Kit::kText);
  input.Active = false;

  auto& run = Part(root, "Run", {0.72f, 0.18f}, {0.97f, 0.82f});
  Kit::Fill(run, Kit::kAmber, true);
  run.With<T::ButtonData>();
  FittedText(Part(run, "ButtonLabel", {0.1f, 0.2f}, {0.9f, 0.8f}), "Run", 20, Kit::kInk, TextAnchor::MiddleCenter);
  return root;
}

TemplateObject AutoCheatsScreen() {
  using View::Debug::Data::AutoCheatsViewData;
  auto root = Kit::ScreenRoot("AutoCheatsScreen");
  Kit::Fill(root, kMenuBackdrop, true);
  Kit::Label(root, "Title", "Cheats", 28, Kit::kAmber, {400, 36}, {-136, 256}, TextAnchor::MiddleLeft);
  Kit::Button(root, "ButtonClose", "\u2715", {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 36}, {316, 256}, Kit::kPanelLight, Kit::kText, 22);
  Kit::Rect(root, "Items", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {kRowWidth, 8 * kRowHeight}, {0, -124});
  auto& log = Kit::Rect(root, "Log", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {kRowWidth, 64}, {0, 12});
  Kit::Fill(log, Kit::kPanel);
  auto& text = Kit::Stretch(log, "Text", {12, 6});
  Kit::Text(text, "", 18, Kit::kText, TextAnchor::UpperLeft);

  auto& v = root.With<AutoCheatsViewData>();
  v.ButtonClose = At("ButtonClose");
  v.CheatItemsParent = At("Items");
  v.LogLabel = At("Log/Text");
  v.itemTemplate = std::string(kCheatItem);
  v.itemHeight = kRowHeight;
  return root;
}

}  // namespace

void SetTextKey(TemplateObject& o, const char* key, float minSize) {
  for (auto& component : o.Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->TextKey = key;
  }
  Kit::ShrinkToFit(o, minSize);
}

void AddDebugTemplates(std::vector<std::pair<std::string, TemplateObject>>& all) {
  all.emplace_back(kCheatItem, CheatItem());
  all.emplace_back("Templates/UI/Menu/AutoCheatsScreen", AutoCheatsScreen());
  AddDebugMetaTemplates(all);
  AddDebugLandTemplates(all);
}

}  // namespace Torvane::Quarn::View::Menus
