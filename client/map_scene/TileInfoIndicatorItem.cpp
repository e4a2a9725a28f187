/*
 * Draws one slot out of two child text objects, "Background" and "Value", found by name and made
 * on first use. The show calls go through Part, so both children exist before their text is
 * written, while the readers go through PartText, which creates nothing and leaves them a default.
 * Hiding only deactivates the slot, so its last text and tint can still be read.
 */
#include "map_scene/TileInfoIndicatorItem.h"

#include "platform/Engine.h"
#include "platform_render/WorldText.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;
using Platform::Render::WorldText;

SceneObject& TileInfoIndicatorItem::Part(const char* name) {
  for (Platform::Transform* child : GetTransform().Children()) {
    if (child->Object().Name() == name) return child->Object();
  }
  SceneObject& part = Host().NewObject(name, &GetTransform());
  auto& text = part.AddComponent<WorldText>();
  // Size and the starting colour are set at creation only; later calls get the existing child back
  // unchanged.
  text.CharacterSize = std::string(name) == "Background" ? 1.7f : 1.05f;
  text.Colour = std::string(name) == "Background" ? Platform::Color{0.12f, 0.14f, 0.18f, 0.85f} : Platform::Color::White();
  return part;
}

void TileInfoIndicatorItem::ShowIcon(const std::string& icon, const std::string& background, Platform::Color tint) {
  // Returns before the activation, so a hidden slot stays hidden and a visible one keeps its
  // content.
  if (icon.empty() || background.empty()) return;
  Object().SetActive(true);
  Part("Background").GetComponent<WorldText>()->Text = background;
  auto& value = *Part("Value").GetComponent<WorldText>();
  value.Text = icon;
  value.Colour = tint;
}

void TileInfoIndicatorItem::ShowDamage(std::int32_t damage, const std::string& background) {
  if (background.empty()) return;
  Object().SetActive(true);
  Part("Background").GetComponent<WorldText>()->Text = background;
  auto& value = *Part("Value").GetComponent<WorldText>();
  value.Text = std::to_string(damage);
  // Clears the tint an earlier ShowIcon may have left on this same text.
  value.Colour = Platform::Color::White();
}

void TileInfoIndicatorItem::Hide() { Object().SetActive(false); }

bool TileInfoIndicatorItem::Shown() const { return Object().ActiveSelf(); }

const WorldText* TileInfoIndicatorItem::PartText(const char* name) const {
  for (Platform::Transform* child : GetTransform().Children()) {
    if (child->Object().Name() == name) return child->Object().GetComponent<WorldText>();
  }
  return nullptr;
}

const std::string& TileInfoIndicatorItem::Value() const {
  // Gives the returned reference something lasting to point at when the slot has never been
  // filled.
  static const std::string none;
  const WorldText* t = PartText("Value");
  return t != nullptr ? t->Text : none;
}

Platform::Color TileInfoIndicatorItem::Tint() const {
  const WorldText* t = PartText("Value");
  return t != nullptr ? t->Colour : Platform::Color::White();
}

const std::string& TileInfoIndicatorItem::Background() const {
  static const std::string none;
  const WorldText* t = PartText("Background");
  return t != nullptr ? t->Text : none;
}

}  // namespace Torvane::Quarn::Game::MapRender
