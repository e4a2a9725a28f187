#pragma once
// The background of the match set-up screens: a picture per orientation (portrait or
// landscape), turned half round in the upside-down orientations; and the shared handle of a
// sprite named in a template.
#include <string>

#include "platform/Screen.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Platform::UI {
class Image;
}

namespace Torvane::Quarn::View::Menus {

class OrientationBackground {
 public:
  OrientationBackground() = delete;
  // Sets the picture for `now` when it differs from `previous` (which then becomes `now`;
  // unknown and automatic rotation count as portrait).
  static void Follow(Platform::ScreenOrientation now, Platform::ScreenOrientation& previous, Platform::UI::Image* background,
                     const Platform::UI::SpriteRef& vertical, const Platform::UI::SpriteRef& horizontal);
  // The icon atlas's sprite of that name; none for the empty name.
  static Platform::UI::SpriteRef Picture(const std::string& name);
};

}  // namespace Torvane::Quarn::View::Menus
