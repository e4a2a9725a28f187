#pragma once
// What the HUD's stored forms stand on: the aliases and the look-up (`Linked<K>`) their hand-written
// connections use, and the complete types the links resolve to. Each folder's *Data.h includes this, not the
// top-level HudData.h (which brings every top-level view's header).
#include <memory>
#include <string>

#include "game_icons/IconsHolder.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/SpriteLink.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/TemplateReference.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui::Data {

namespace T = Torvane::Platform::Templates;
using Ref = T::TemplateReference;

using T::Linked;

// The sprite a stored picture field names, at the icons' size (none for an empty name).
inline Platform::UI::SpriteRef IconSprite(const std::string& name) {
  return T::SpriteNamed(name, IconsHolder::IconSize);
}

}  // namespace Torvane::Quarn::Game::Ui::Data
