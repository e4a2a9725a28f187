#pragma once
// The pieces the HUD's templates are built of (rectangles, fills, labels, buttons, rows) and
// the look they share: navy panels, amber accents and buttons, light text. Every template
// program part of the HUD builds with these, so the screen keeps one look.
#include <string>

#include "platform/Color.h"
#include "platform_templates/CanvasGroupData.h"
#include "platform_templates/ImageData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/TemplateObject.h"
#include "platform_templates/TemplateReference.h"
#include "ui_toolkit/templates/ToolkitData.h"

namespace Torvane::Quarn::Game::Ui::TemplateKit {

namespace T = Platform::Templates;
using Platform::Color;
using Platform::UI::TextAnchor;
using T::TemplateObject;
using V2 = T::StoredVector2;

inline constexpr Color kPanel{0.12f, 0.14f, 0.2f, 0.94f};
inline constexpr Color kPanelLight{0.19f, 0.22f, 0.3f, 1};
inline constexpr Color kAmber{0.85f, 0.6f, 0.15f, 1};
inline constexpr Color kText{0.94f, 0.93f, 0.89f, 1};
inline constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
inline constexpr Color kMuted{0.62f, 0.66f, 0.74f, 1};
inline constexpr Color kCoin{0.98f, 0.78f, 0.2f, 1};
inline constexpr Color kToken{0.62f, 0.42f, 0.9f, 1};
inline constexpr Color kGreen{0.45f, 0.85f, 0.45f, 1};

T::TemplateReference At(std::string path);
// A child rectangle: anchors, pivot, size and position in canvas units of the 1280 x 720 layout.
TemplateObject& Rect(TemplateObject& parent, std::string name, V2 anchorMin, V2 anchorMax, V2 pivot, V2 size, V2 position = {});
TemplateObject& Stretch(TemplateObject& parent, std::string name, V2 inset = {});
TemplateObject& Centered(TemplateObject& parent, std::string name, V2 size, V2 position = {});
T::ImageData& Fill(TemplateObject& o, Color c, bool raycast = false);
T::LabelData& Text(TemplateObject& o, std::string text, float size, Color c, TextAnchor align = TextAnchor::MiddleCenter);
TemplateObject& Label(TemplateObject& parent, std::string name, std::string text, float size, Color c, V2 rectSize,
                      V2 position = {}, TextAnchor align = TextAnchor::MiddleCenter);
TemplateObject& Button(TemplateObject& parent, std::string name, std::string caption, V2 anchor, V2 pivot, V2 size, V2 position,
                       Color fill = kAmber, Color ink = kInk, float textSize = 22);
// An image showing a sprite of the atlas (or one the view sets), kept square.
T::ImageData& Picture(TemplateObject& o, std::string sprite = {});
T::CanvasGroupData& Group(TemplateObject& o, float alpha);
Common::Quarn::Templates::FastAxisLayoutGroupData& Row(TemplateObject& o, float spacing);
// The root of a template: its rectangle.
TemplateObject Root(std::string name, V2 anchorMin, V2 anchorMax, V2 pivot, V2 size);

}  // namespace Torvane::Quarn::Game::Ui::TemplateKit
