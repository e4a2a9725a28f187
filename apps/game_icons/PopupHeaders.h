#pragma once
// The unlock popup's header bands, written as <out>/popups/<name>.png: "header_tech" (blue, a
// cog), "header_champion" (amber, a crown) and "header_level_up" (green, a rising arrow), each a
// rounded band with its emblem at the left end, clear of the title and the close button.
#include <vector>

#include "Canvas.h"
#include "PopupSigns.h"

namespace Torvane::GameIcons {

// The header's size in the popup (the card's width, the header's height): the bands are drawn
// at that size, so that their rounded corners keep their shape.
inline constexpr int kPopupHeaderWidth = 560, kPopupHeaderHeight = 64;

std::vector<PopupPicture> DrawPopupHeaders();

}  // namespace Torvane::GameIcons
