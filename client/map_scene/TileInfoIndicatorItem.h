#pragma once
#include <cstdint>
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::Platform::Render {
class WorldText;
}

namespace Torvane::Quarn::Game::MapRender {

// One icon slot of a tile detail indicator: an icon over a background, or a number over it.
class TileInfoIndicatorItem final : public Platform::Component {
 public:
  enum class IconType : std::int32_t { Defence = 0, RangeAttack = 1, AreaAttack = 2, MeleeAttack = 3, Move = 4, Vision = 5, Water = 6 };

  // Nothing without an icon or a background.
  void ShowIcon(const std::string& icon, const std::string& background, Platform::Color tint);
  // Nothing without a background.
  void ShowDamage(std::int32_t damage, const std::string& background);
  void Hide();
  bool Shown() const;
  // What the slot shows now: the icon's glyph or the number.
  const std::string& Value() const;
  Platform::Color Tint() const;
  const std::string& Background() const;

 private:
  Platform::SceneObject& Part(const char* name);
  const Platform::Render::WorldText* PartText(const char* name) const;
};

}  // namespace Torvane::Quarn::Game::MapRender
