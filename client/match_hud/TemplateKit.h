#pragma once
// The building blocks of the HUD's generated templates: rectangles by anchors and size in canvas
// units of the 1280 x 720 layout, filled panels, labels (with the text key of their text,
// TemplateTexts.h), buttons, rows, and the colours of the HUD's look. Shared by the template
// writers of the match screen, its popups and its items.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "match_hud/HudData.h"
#include "match_hud/TemplateTexts.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/CanvasGroupData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::Game::Ui::TemplateKit {

namespace T = Platform::Templates;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

// The look: navy panels, amber buttons and accents, light text; each phase has its colour.
constexpr Color kPanel{0.12f, 0.14f, 0.2f, 0.94f};
// The same navy without the see-through: for a panel that covers a bar sliding away below it.
constexpr Color kPanelSolid{0.12f, 0.14f, 0.2f, 1};
constexpr Color kPanelLight{0.19f, 0.22f, 0.3f, 1};
constexpr Color kAmber{0.85f, 0.6f, 0.15f, 1};
constexpr Color kText{0.94f, 0.93f, 0.89f, 1};
constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
constexpr Color kMuted{0.62f, 0.66f, 0.74f, 1};
constexpr Color kCoin{0.98f, 0.78f, 0.2f, 1};
constexpr Color kToken{0.62f, 0.42f, 0.9f, 1};
constexpr Color kGreen{0.45f, 0.85f, 0.45f, 1};

inline T::TemplateReference At(std::string path) {
  T::TemplateReference r;
  r.Object = std::move(path);
  return r;
}

// A child rectangle: anchors, pivot, size and position in canvas units of the 1280 x 720 layout.
inline TemplateObject& Rect(TemplateObject& parent, std::string name, V2 anchorMin, V2 anchorMax, V2 pivot, V2 size, V2 position = {}) {
  auto& o = parent.Add(std::move(name));
  auto& r = o.With<T::RectTransformData>();
  r.AnchorMin = anchorMin;
  r.AnchorMax = anchorMax;
  r.Pivot = pivot;
  r.SizeDelta = size;
  r.AnchoredPosition = position;
  return o;
}
inline TemplateObject& Stretch(TemplateObject& parent, std::string name, V2 inset = {}) {
  return Rect(parent, std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {-inset.x * 2, -inset.y * 2});
}
inline TemplateObject& Centered(TemplateObject& parent, std::string name, V2 size, V2 position = {}) {
  return Rect(parent, std::move(name), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}
inline T::ImageData& Fill(TemplateObject& o, Color c, bool raycast = false) {
  auto& i = o.With<T::ImageData>();
  i.Color = c;
  i.RaycastTarget = raycast;
  return i;
}
inline T::LabelData& Text(TemplateObject& o, std::string text, float size, Color c, TextAnchor align = TextAnchor::MiddleCenter) {
  auto& l = o.With<T::LabelData>();
  l.Text = std::move(text);
  l.TextKey = TemplateTexts::KeyOf(l.Text);
  l.FontSize = size;
  l.Color = c;
  l.Alignment = align;
  l.RaycastTarget = false;
  return l;
}
inline TemplateObject& Label(TemplateObject& parent, std::string name, std::string text, float size, Color c, V2 rectSize,
                      V2 position = {}, TextAnchor align = TextAnchor::MiddleCenter) {
  auto& o = Centered(parent, std::move(name), rectSize, position);
  Text(o, std::move(text), size, c, align);
  return o;
}
// Lets the object's label shrink from its size down to `minSize` where a language's words are
// longer than its box.
inline TemplateObject& ShrinkToFit(TemplateObject& o, float minSize) {
  for (auto& component : o.Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) {
      label->BestFit = true;
      label->MinFontSize = minSize;
      label->MaxFontSize = label->FontSize;
    }
  }
  return o;
}
// Ends the object's label with an ellipsis where its text does not fit even at its least size.
inline TemplateObject& CutWithEllipsis(TemplateObject& o) {
  for (auto& component : o.Components) {
    if (auto* label = dynamic_cast<T::LabelData*>(component.get())) label->Overflow = Platform::UI::TextOverflow::Ellipsis;
  }
  return o;
}
inline TemplateObject& Button(TemplateObject& parent, std::string name, std::string caption, V2 anchor, V2 pivot, V2 size, V2 position,
                       Color fill = kAmber, Color ink = kInk, float textSize = 22) {
  auto& o = Rect(parent, std::move(name), anchor, anchor, pivot, size, position);
  Fill(o, fill, true);
  o.With<T::ButtonData>();
  auto& caption_ = Stretch(o, "Caption");
  Text(caption_, std::move(caption), textSize, ink);
  return o;
}
// An image showing a sprite of the atlas (or one the view sets), kept square.
inline T::ImageData& Picture(TemplateObject& o, std::string sprite = {}) {
  auto& i = Fill(o, {1, 1, 1, 1});
  i.Sprite = std::move(sprite);
  i.PreserveAspect = true;
  return i;
}
inline T::CanvasGroupData& Group(TemplateObject& o, float alpha) {
  auto& g = o.With<T::CanvasGroupData>();
  g.Alpha = alpha;
  return g;
}
inline Common::Quarn::Templates::FastAxisLayoutGroupData& Row(TemplateObject& o, float spacing) {
  auto& g = o.With<Common::Quarn::Templates::FastAxisLayoutGroupData>();
  g.Axis = 0;
  g.Spacing = spacing;
  g.ChildAlignment = 3;  // middle left
  g.HorizontalFit = 2;   // the row is as wide as what it holds
  return g;
}

// The root of a template: its rectangle.
inline TemplateObject Root(std::string name, V2 anchorMin, V2 anchorMax, V2 pivot, V2 size) {
  TemplateObject root;
  root.Name = std::move(name);
  auto& rt = root.With<T::RectTransformData>();
  rt.AnchorMin = anchorMin;
  rt.AnchorMax = anchorMax;
  rt.Pivot = pivot;
  rt.SizeDelta = size;
  return root;
}
// A view of its own canvas over the whole window, laid out for 1280 x 720 and scaled by height.
inline TemplateObject ScreenRoot(std::string name) {
  TemplateObject root = Root(std::move(name), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0});
  root.With<Common::Quarn::Templates::CanvasData>();
  auto& scaler = root.With<Data::CanvasScalerData>();
  scaler.ReferenceResolution = {1280, 720};
  scaler.MatchWidthOrHeight = 1;
  return root;
}

// Writes each template to <resources>/<its name>.json; answers the files written.
inline std::vector<std::filesystem::path> WriteTemplates(const std::vector<std::pair<std::string, TemplateObject>>& all,
                                                         const std::filesystem::path& resources) {
  std::vector<std::filesystem::path> written;
  for (const auto& [name, tree] : all) {
    const auto file = resources / (name + ".json");
    T::TemplateStore::Save(tree, file);
    written.push_back(file);
  }
  return written;
}

}  // namespace Torvane::Quarn::Game::Ui::TemplateKit
