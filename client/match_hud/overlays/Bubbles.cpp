/*
 * Does the parts of the bubbles' work that need no scene: picking the emoji row for an event,
 * formatting a coloured value line and turning a world point into a screen place. Nothing is kept
 * between calls, and the projection comes in as a callable.
 */
#include "match_hud/overlays/Bubbles.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Torvane::Quarn::Game::Ui {

// The result points into triggers, so it holds only while this holder lives and the vector is
// unchanged; null means no enabled row.
const EmojiTriggerData* EmojesHolder::GetEmojiTriggerInfo(EmojiTriggerEnum trigger) const {
  for (const auto& row : triggers) {
    if (row.TypeTrigger == trigger && row.IsEnable) return &row;
  }
  return nullptr;
}

EmojesHolder EmojesHolder::Default() {
  EmojesHolder h;
  h.triggers = {{"", "\u2691 Ready!", 100, EmojiTriggerEnum::DeployUnit, true},
                {"", "\u2694 Still standing!", 100, EmojiTriggerEnum::StandingLastUnitAfterMelee, true},
                {"", "\u2716 Got one!", 100, EmojiTriggerEnum::KillInGap, true},
                {"", "\u265C Ours now!", 100, EmojiTriggerEnum::CaptureCity, true},
                {"", "\u2605 Treasure!", 100, EmojiTriggerEnum::CaptureRuin, true},
                {"", "\u2692 Taken!", 100, EmojiTriggerEnum::CaptureBuilding, true},
                {"", "\u2739 Ouch!", 100, EmojiTriggerEnum::GetShotUnit, true}};
  return h;
}

// For example, 5 as a percentage with a positive colour of (1, 0.5, 0) gets the digits FF8000 and
// reads +5%, since 0.5 * 255 = 127.5 rounds to 128, hex 80.
std::string GameActionValueText(std::int32_t value, bool percent, const std::string& postfix, const Platform::Color& positive,
                                const Platform::Color& negative) {
  const Platform::Color& c = value > 0 ? positive : negative;
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Six hex digits and the terminating null; the clamp above keeps each channel to two digits.
  char digits[7];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  std::string text = std::string("<color=#") + digits + ">";
  if (value >= 1) text += "+";
  text += std::to_string(value);
  if (percent) text += "%";
  return text + "</color> " + postfix;
}

std::optional<Platform::Vector2> BubblePlacement::Of(
    const std::function<std::optional<Platform::Vector2>(const Platform::Vector3&)>& project,
    const std::optional<Platform::Vector3>& view, const Platform::Vector3& tile, float tileHeight) {
  if (!project) return std::nullopt;
  const auto at = project(view ? *view : tile);
  // A projected y of 400 becomes 530 over a view, or 540 over a tile of height 10.
  if (!at) return std::nullopt;
  // Over the view, or over the tile with its height; the point's own x in both cases.
  return Platform::Vector2{at->x, at->y + kRaise + (view ? 0 : tileHeight)};
}

}  // namespace Torvane::Quarn::Game::Ui
