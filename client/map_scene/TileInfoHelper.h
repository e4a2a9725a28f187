#pragma once
// The label texts are rich text: an inline sprite is `<sprite name="corn">`. The world text of the
// engine has no sprite sheet, so a label shows each sprite as a glyph of the map's font (corn a
// flower, coin a round piece); the model keeps the rich text.
#include <cstdint>
#include <string>

#include "map_scene/MapCommonRenderer.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}

namespace Torvane::Quarn::Game::MapRender {

struct TileUnitDetail {
  std::int32_t moveValue = 0;
  std::int32_t strikeValue = 0;
  float defenceValue = 0;
  std::int32_t visionValue = 0;
  std::int32_t waterValue = 0;
  Tile tile;

  TileUnitDetail() = default;
  TileUnitDetail(std::int32_t move, std::int32_t strike, float defence, std::int32_t vision, std::int32_t water, Tile at)
      : moveValue(move), strikeValue(strike), defenceValue(defence), visionValue(vision), waterValue(water), tile(at) {}
  void AddDamage(std::int32_t move, std::int32_t strike, float defence, std::int32_t vision, std::int32_t water) {
    moveValue += move;
    strikeValue += strike;
    defenceValue += defence;
    visionValue += vision;
    waterValue += water;
  }
};

// What a tile does to a unit on it and what an offered action would yield, from the client's
// match state. A building or gathering type missing from the settings fails the table lookup.
class TileInfoHelper {
 public:
  TileInfoHelper() = delete;

  static TileUnitDetail GetTileDetail(const CorePlay& play, const Tile& tile);
  // 0 on a city; 1 in a forest, on a hill or on a road; else 0.
  static std::int32_t GetMoveValueTile(const CorePlay& play, const Tile& tile);
  // The strikes of every unit on the tile this turn.
  static std::int32_t GetStrikeValueTile(const CorePlay& play, const Tile& tile);
  // A forest's ranged defence, else that of the first unit of another player standing in its
  // owner's fort or city (walled or not); 0 when none.
  static float GetDefenceTile(const CorePlay& play, const Tile& tile);
  static std::int32_t GetVisionValueTile(const CorePlay& play, const Tile& tile);
  static std::int32_t GetWaterValueTile(const CorePlay& play, const Tile& tile);

  // "+<value><sprite name="<image>">".
  static std::string GetTextCount(std::int32_t value, const std::string& image);
  // The food part, a space when anything came before, then " " and the coin part.
  static std::string GetDescriptionTile(std::int32_t food, std::int32_t coins);
  // The yield label of an offered action: "" for an action that is neither a building nor a
  // gathering, or that yields nothing.
  static std::string LabelText(const CorePlay& play, const CoreGameLogic::CoreRules::TileAction* action);
};

}  // namespace Torvane::Quarn::Game::MapRender
