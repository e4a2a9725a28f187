#pragma once
// What the fog, border, building and city layers share: what the user knows of the map, the
// players' colour sets, the smoke and flames over models.
#include "map_scene/MapCommonRenderer.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"

namespace Torvane::Platform::Render {
class ParticleEffect;
}

namespace Torvane::Quarn::Game::MapRender {

// The match is played without fog.
inline bool FogDisabled(const CorePlay& play) {
  return play.GameState != nullptr && play.GameState->GameInfo != nullptr && play.GameState->GameInfo->DisabledFog;
}

// The user's player, or null.
inline const CommonsEntity::CoreGame::Player* UserOf(const CorePlay& play) {
  if (play.GameState == nullptr || !play.GameState->Players.ContainsKey(play.PlayerId)) return nullptr;
  return play.GameState->Players.At(play.PlayerId).get();
}

// The effects over map models: smoke rising (a building being destroyed, a city under
// capture) and the flames of a pillaged city, both until their object goes.
void MakeSmoke(Platform::Render::ParticleEffect& effect, int seed);
void MakeFlames(Platform::Render::ParticleEffect& effect, int seed);

// Whether the user knows a tile (explored, or the whole map without fog).
bool UserKnows(const CorePlay& play, const Tile& tile);
// The colour set of a player's borders and flags: its index, or the neutral set.
int ColourSetOf(const CommonsEntity::CoreGame::Player& player);

}  // namespace Torvane::Quarn::Game::MapRender
