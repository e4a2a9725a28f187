/*
 * Answers whether the user knows a tile and which colour set a player's borders take, and gives
 * smoke and flames their looks. The queries read the play state without changing it, and the
 * effect makers keep no state between calls.
 */
#include "map_scene/MapElementsShared.h"

#include <cstdint>

#include "map_scene/MapKit.h"
#include "platform_render/ParticleEffect.h"

namespace Torvane::Quarn::Game::MapRender {

using CommonsEntity::CoreGame::Player;
using CommonsEntity::CoreGame::TypePlayerEnum;

bool UserKnows(const CorePlay& play, const Tile& tile) {
  // Without fog the answer is yes even when there is no user to look up.
  if (FogDisabled(play)) return true;
  const Player* user = UserOf(play);
  return user != nullptr && user->ExploredTerritory.Contains(tile);
}

int ColourSetOf(const Player& player) {
  if (player.TypePlayer == TypePlayerEnum::CityBot) return MapKit::NeutralBorders;
  // -1, or PlayerColours itself, falls outside the range and gives the neutral set.
  return player.Index >= 0 && player.Index < MapKit::PlayerColours ? player.Index : MapKit::NeutralBorders;
}

void MakeSmoke(Platform::Render::ParticleEffect& effect, int seed) {
  // Until the object it hangs under goes.
  static constexpr EffectLook kSmoke{1e6f, 10, 1.4f, 1.2f, 0.5f, {0.35f, 0.35f, 0.37f, 0.9f}, {0.75f, 0.75f, 0.78f, 0}};
  kSmoke.ApplyTo(effect, static_cast<std::uint32_t>(seed) * 2654435761u + 5);
}

void MakeFlames(Platform::Render::ParticleEffect& effect, int seed) {
  static constexpr EffectLook kFlames{1e6f, 24, 0.7f, 1.8f, 0.35f, {1, 0.75f, 0.2f, 1}, {0.8f, 0.15f, 0.05f, 0}};
  kFlames.ApplyTo(effect, static_cast<std::uint32_t>(seed) * 2246822519u + 11);
}


}  // namespace Torvane::Quarn::Game::MapRender
