#pragma once
// The link kind of a picture a view swaps into its images: the record stores the sprite's name
// (as an image's "Sprite" does), the view holds the sprite, made once when the view is connected.
//
//   #define TORVANE_BADGE_VIEW_LINKS(L) L(UI::Image, icon) L(Templates::StoredSprite, lockedIcon)
//
// A view that names no picture there has none: the link counts as missing, like an unset object.
// `SizedSprite<Side>` gives the sprite a preferred size of Side x Side pixels, which layout groups
// and native-size images read; `StoredSprite` leaves the size to the image it goes into (as for a
// template's own images).
#include <memory>
#include <string>

#include "platform_templates/ViewLinks.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::Templates {

// The sprite a stored picture name stands for, at a preferred size of `side` pixels (0: none);
// none for an empty name. Hand-written records that store picture names as fields use it too.
inline UI::SpriteRef SpriteNamed(const std::string& name, float side = 0) {
  return name.empty() ? nullptr : std::make_shared<const UI::Sprite>(name, Vector2{side, side});
}

template <int Side>
struct SizedSprite {};

using StoredSprite = SizedSprite<0>;

template <int Side>
struct LinkKind<SizedSprite<Side>> {
  using Member = UI::SpriteRef;
  using Field = std::string;
  template <class Links>
  static Member Resolve(const Links&, const Field& name) {
    return SpriteNamed(name, static_cast<float>(Side));
  }
  static bool Missing(const Member& m) { return m == nullptr; }
};

}  // namespace Torvane::Platform::Templates
