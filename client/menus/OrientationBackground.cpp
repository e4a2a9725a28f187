/*
 * Picks the background's sprite and half turn from the screen orientation, and makes sprite
 * handles from names.
 */
#include "menus/OrientationBackground.h"

#include <memory>

#include "game_icons/IconsHolder.h"
#include "platform/Transform.h"
#include "platform_ui/Image.h"

namespace Torvane::Quarn::View::Menus {

using Platform::ScreenOrientation;

void OrientationBackground::Follow(ScreenOrientation now, ScreenOrientation& previous, Platform::UI::Image* background,
                                   const Platform::UI::SpriteRef& vertical, const Platform::UI::SpriteRef& horizontal) {
  if (now == previous) return;
  bool portrait = true, rotated = false;
  switch (now) {
    case ScreenOrientation::PortraitUpsideDown: rotated = true; break;
    case ScreenOrientation::LandscapeLeft: portrait = false; break;
    case ScreenOrientation::LandscapeRight: portrait = false; rotated = true; break;
    // Rewriting now matters for previous: automatic rotation is stored as Portrait, so a real
    // change to Portrait afterwards counts as no change.
    default: now = ScreenOrientation::Portrait; break;
  }
  previous = now;
  if (background == nullptr) return;
  background->SetSprite(portrait ? vertical : horizontal);
  // Set, not added to: a turn per change would leave the picture upside down after a round trip.
  const Platform::Vector3 angles = background->GetTransform().LocalEulerAngles();
  // Only z is replaced, x and y stay as they were. LandscapeRight, for example, gives the
  // horizontal picture at 180, and LandscapeLeft the same picture at 0.
  background->GetTransform().SetLocalEulerAngles({angles.x, angles.y, rotated ? 180.0f : 0.0f});
}

Platform::UI::SpriteRef OrientationBackground::Picture(const std::string& name) {
  if (name.empty()) return nullptr;
  // Each call makes a new sprite object, so two handles of the same name are not the same pointer.
  return std::make_shared<const Platform::UI::Sprite>(name, Platform::Vector2{Game::Ui::IconsHolder::IconSize, Game::Ui::IconsHolder::IconSize});
}

}  // namespace Torvane::Quarn::View::Menus
