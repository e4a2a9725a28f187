#pragma once
// The icon program's drawn pictures: the tiles' shapes and the things no glyph of the fonts shows
// (fighters with their own arms, the ships, the market stall, chests and crates), as flat vector shapes in
// the look of the colour glyphs (shaded fills, a soft shadow).
#include <cstdint>

#include "Canvas.h"

namespace Torvane::GameIcons {

// The drawn symbols the icon table names as the code of its S kind.
enum Shape : std::uint32_t {
  Waves = 1, DeepWaves, Mound, Coin, Shard, Card, CardFrame, ShardCard, Blank, Ground,
  // Fighters, each with the arms and dress of its unit.
  Warrior, Knight, Sentinel, Sharpshooter, Deadeye, Mercenary, Peasant, Thief, Barbarian, Hammerdude, Corsair, Spearman,
  // Ships and engines.
  ArrowShip, Bombard, Juggernaut, Catapult,
  // Buildings, places and things.
  Market, Windmill, Anvil, Fort, Ruins, Town, Chest, ChestOpen, Crate, CrateOpen,
  // The menus' pictures: the loot sack of raids, a fan of cards (the deck).
  Sack, CardFan,
};

// The picture of `shape`, a 100-unit design box scaled to `box` pixels and centred on (cx, cy)
// of a canvas of any size (the tiles' own shapes only on a 128-pixel one),
// with its shadow. `bg` is the tile's colour (the tiles' shapes shade from it) and `tier` the
// frame's (cards and chests take their metal from it).
void DrawPicture(Canvas& c, Shape shape, float cx, float cy, float box, Rgb bg, int tier);

// The frame colour of a tier (1 bronze, 2 silver, 3 gold, 4 violet), darker `base` for plain.
Rgb TierColour(int tier, Rgb base);

}  // namespace Torvane::GameIcons
