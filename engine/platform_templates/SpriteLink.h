#pragma once
// The link kind of a picture a view swaps into its images: the record stores the sprite's name
// (as an image's "Sprite" does), the view holds the sprite, made once when the view is connected.
//
//   #define TORVANE_BADGE_VIEW_LINKS(L) L(UI::Image, icon) L(Templates::StoredSprite, lockedIcon)
//
// A view that names no picture there has none: the link counts as missing, like an unset object.
#include <memory>
#include <string>

#include "platform_templates/ViewLinks.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::Templates {

struct StoredSprite {};

template <>
struct LinkKind<StoredSprite> {
  using Member = UI::SpriteRef;
  using Field = std::string;
  // The sprite's pixel size is left to the image it goes into (as for a template's own images).
  template <class Links>
  static Member Resolve(const Links&, const Field& name) {
    return name.empty() ? nullptr : std::make_shared<const UI::Sprite>(name, Vector2{});
  }
  static bool Missing(const Member& m) { return m == nullptr; }
};

}  // namespace Torvane::Platform::Templates
