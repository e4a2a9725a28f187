#pragma once
// The tile detail indicator: a row of icon slots telling what a tile does to a unit standing on
// it (defence, movement, melee strikes already there, vision, water), or a shot's damage preview.
#include <array>
#include <cstdint>
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "map_scene/TileInfoHelper.h"
#include "map_scene/TileInfoIndicatorItem.h"
#include "platform/Color.h"
#include "platform/Component.h"

namespace Torvane::CoreGameLogic::CoreRules::RangeAttack {
class DamageDetail;
}

namespace Torvane::Quarn::Game::MapRender {

// A row of slots over a tile. The icons and backgrounds are the map's drawn signs, shown as
// sprite tags of the slots' world texts (white signs, tinted by the texts' colours).
class TileUnitInfoIndicator final : public Platform::Component {
 public:
  static constexpr int SlotCount = 5;
  std::string iconDefence = "<sprite name=\"map_signs/defence\">";
  std::string iconRangeAttack = "<sprite name=\"map_signs/range_attack\">";
  std::string iconAreaAttack = "<sprite name=\"map_signs/area_attack\">";
  std::string iconMeleeAttack = "<sprite name=\"map_signs/melee_attack\">";
  std::string iconMove = "<sprite name=\"map_signs/move\">";
  std::string iconVision = "<sprite name=\"map_signs/vision\">";
  std::string iconWater = "<sprite name=\"map_signs/water\">";
  std::string bgCircle = "<sprite name=\"map_signs/circle\">";
  std::string bgSquad = "<sprite name=\"map_signs/square\">";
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
