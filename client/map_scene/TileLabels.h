#pragma once
// Small labels over map tiles:
// - yield labels: while the city menu offers a development, each offered building or gathering
//   tile that would yield food or coins shows the amounts ("+2" and a corn sprite), one label a
//   tile ("Marker_Tile <x>,<y>"), all gone when the offer list is cleared;
// - tile detail indicators: a row of icon slots telling what a tile does to a unit standing on it
//   (defence, movement, melee strikes already there, vision, water), or a shot's damage preview.
//
// The label texts are rich text: an inline sprite is `<sprite name="corn">`. The world text of the
// engine has no sprite sheet, so a label shows each sprite as a glyph of the map's font (corn a
// flower, coin a round piece); the model keeps the rich text.
#include <array>
#include <cstdint>
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}
namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {
class DamageDetail;
}

namespace Torvane::Platform::Render {
class WorldText;
}

namespace Torvane::Quarn::Game::MapRender {

struct TileActionDetails {
  std::string text;
  Tile tile;
};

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
  // The rich text as the world text shows it: each sprite tag becomes its glyph.
  static std::string ShownText(const std::string& richText);
};

// One yield label: `info` is the text it shows.
class TileActionInfoIndicator final : public Platform::Component {
 public:
  void Bind(const TileActionDetails& details);
  const TileActionDetails& Model() const { return model_; }
  const std::string& Info() const { return info_; }

 private:
  TileActionDetails model_;
  std::string info_;
};

// The yield labels of the city menu's offered tiles (SelectionImplementer::AvailableBuildTiles).
class TileActionMarkers final : public MapLayer {
 public:
  void ShowTileInfoIndicator(const TileActionDetails& details);
  void RemoveAllTileInfoIndicators();
  TileActionInfoIndicator* LabelAt(const Tile& tile) const;
  int LabelCount() const;

 protected:
  void OnBind() override;

 private:
  TileActionInfoIndicator& InitTileInfoIndicator(const Tile& tile);
  TileMap<Platform::ObjectRef<Platform::SceneObject>> labels_;
};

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

// A row of slots over a tile. The icons and backgrounds are glyphs of the map's font.
class TileUnitInfoIndicator final : public Platform::Component {
 public:
  static constexpr int SlotCount = 5;
  std::string iconDefence = "\xE2\x98\x97";      // a shield-like piece
  std::string iconRangeAttack = "\xE2\x9E\xB6";  // an arrow
  std::string iconAreaAttack = "\xE2\x97\x8E";   // a target
  std::string iconMeleeAttack = "\xE2\x9A\x94";  // crossed swords
  std::string iconMove = "\xE2\x87\x84";         // arrows both ways
  std::string iconVision = "\xE2\x97\x89";       // an eye
  std::string iconWater = "\xE2\x89\x88";        // waves
  std::string bgCircle = "\xE2\x97\x8F";
  std::string bgSquad = "\xE2\x96\xA0";
  Platform::Color colorPositive{0.45f, 0.95f, 0.45f, 1};
  Platform::Color colorNegative{1.0f, 0.45f, 0.35f, 1};

  void Awake() override;
  void Show(const TileUnitDetail& detail);
  void Show(const CoreGameLogic::CoreRules::RangeAttack::DamageDetail& damage);
  void Hide();
  // Null for a value outside the enumeration.
  const std::string* GetIcon(TileInfoIndicatorItem::IconType type) const;

  int CurrentPosition() const { return currentPosition_; }
  TileInfoIndicatorItem& Slot(int i) const { return *slots_[static_cast<std::size_t>(i)]; }
  bool HasDamageDetail() const { return hasDetail_; }

 private:
  void Reset();
  void Fill(const std::string* icon, const std::string& background, Platform::Color tint);
  std::array<TileInfoIndicatorItem*, SlotCount> slots_{};
  int currentPosition_ = 0;
  bool hasDetail_ = false;
  Tile detailTile_;
  std::int32_t detailDamage_ = 0, detailDefence_ = 0;
};

}  // namespace Torvane::Quarn::Game::MapRender
