/*
 * Ties enumerators of the UI layer to the text that stands for them, one table per enumeration, so
 * that component records can hold them as fields. Each table also carries the enumeration's full
 * name and its module. The entries are written inside the UI namespace, which lets them use the
 * enumerators unqualified.
 */
#pragma once
// Names of the UI layer's enumerations in stored templates.
#include "data_keepers/serialize/EnumInfo.h"
#include "platform_ui/ContentSizeFitter.h"
#include "platform_ui/Image.h"
#include "platform_ui/LayoutGroup.h"
#include "platform_ui/TextLayout.h"

namespace Torvane::Platform::UI {

// Text outside this table is refused when a template loads: "Sideways" as an ImageData Type raises
// an error naming the field "ImageData.Type".
TORVANE_ENUM(ImageType, "Torvane.Platform.UI.ImageType", "Torvane.Platform", {ImageType::Simple, "Simple"},
             {ImageType::Sliced, "Sliced"}, {ImageType::Tiled, "Tiled"}, {ImageType::Filled, "Filled"});
TORVANE_ENUM(FillMethod, "Torvane.Platform.UI.FillMethod", "Torvane.Platform", {FillMethod::Horizontal, "Horizontal"},
             {FillMethod::Vertical, "Vertical"}, {FillMethod::Radial90, "Radial90"},
             {FillMethod::Radial180, "Radial180"}, {FillMethod::Radial360, "Radial360"});
TORVANE_ENUM(TextAnchor, "Torvane.Platform.UI.TextAnchor", "Torvane.Platform", {TextAnchor::UpperLeft, "UpperLeft"},
             {TextAnchor::UpperCenter, "UpperCenter"}, {TextAnchor::UpperRight, "UpperRight"},
             {TextAnchor::MiddleLeft, "MiddleLeft"}, {TextAnchor::MiddleCenter, "MiddleCenter"},
             {TextAnchor::MiddleRight, "MiddleRight"}, {TextAnchor::LowerLeft, "LowerLeft"},
             {TextAnchor::LowerCenter, "LowerCenter"}, {TextAnchor::LowerRight, "LowerRight"});
// A new enumerator needs its own pair here, and changing a string breaks the match with templates
// that already store the old one.
TORVANE_ENUM(FitMode, "Torvane.Platform.UI.FitMode", "Torvane.Platform", {FitMode::Unconstrained, "Unconstrained"},
             {FitMode::MinSize, "MinSize"}, {FitMode::PreferredSize, "PreferredSize"});
TORVANE_ENUM(TextOverflow, "Torvane.Platform.UI.TextOverflow", "Torvane.Platform", {TextOverflow::Overflow, "Overflow"},
             {TextOverflow::Wrap, "Wrap"}, {TextOverflow::Truncate, "Truncate"}, {TextOverflow::Ellipsis, "Ellipsis"});

}  // namespace Torvane::Platform::UI
