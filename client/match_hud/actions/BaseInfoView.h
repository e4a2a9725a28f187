/*
 * Sets an icon and a text in one call for a small information block that other views embed.
 */
#pragma once
#include <string>

#include "game_icons/IconsHolder.h"
#include "platform/Component.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_BASE_INFO_VIEW_LINKS(L) \
  L(Platform::UI::Image, Icon)          \
  L(Platform::UI::Label, Description)
// The small icon-and-description block an action popup embeds.
class BaseInfoView final : public Platform::Component {
 public:
  TORVANE_VIEW_LINKS(TORVANE_BASE_INFO_VIEW_LINKS)
  void SetInformation(const SpriteRef& sprite, const std::string& text) {
    // Each part is optional: an unlinked one is skipped and the other is still set.
    if (Icon != nullptr) Icon->SetSprite(sprite);
    if (Description != nullptr) Description->SetText(text);
  }
};

}  // namespace Torvane::Quarn::Game::Ui
