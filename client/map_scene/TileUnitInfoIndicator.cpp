/*
 * Shows up to five signs in a row over a tile, either for a tile's effects on a unit or for the
 * outcome of a shot. Awake creates the slots and must run before a Show. Both Show methods reset
 * the row and then fill slots from the left, with currentPosition_ as the next free one.
 */
#include "map_scene/TileUnitInfoIndicator.h"

#include <string>

#include "platform/Engine.h"
#include "rules/combat/RangeDamagesDetail.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;

void TileUnitInfoIndicator::Awake() {
  // The slots in a row along the tile's near edge.
  for (int i = 0; i < SlotCount; ++i) {
    SceneObject& slot = Host().NewObject("Slot" + std::to_string(i), &GetTransform());
    // The five slots run from x = -2 to 2 in steps of 1, so the middle one sits at 0.
    slot.GetTransform().SetLocalPosition({-2.0f + 1.0f * static_cast<float>(i), 0.3f, -1.6f});
    slots_[static_cast<std::size_t>(i)] = &slot.AddComponent<TileInfoIndicatorItem>();
    slot.SetActive(false);
  }
}

const std::string* TileUnitInfoIndicator::GetIcon(TileInfoIndicatorItem::IconType type) const {
  using Icon = TileInfoIndicatorItem::IconType;
  switch (type) {
    case Icon::Defence: return &iconDefence;
    case Icon::RangeAttack: return &iconRangeAttack;
    case Icon::AreaAttack: return &iconAreaAttack;
    case Icon::MeleeAttack: return &iconMeleeAttack;
    case Icon::Move: return &iconMove;
    case Icon::Vision: return &iconVision;
    case Icon::Water: return &iconWater;
  }
  return nullptr;
}

void TileUnitInfoIndicator::Reset() {
  currentPosition_ = 0;
  // Hide switches the whole object off, so it has to be switched on again here.
  Object().SetActive(true);
  for (TileInfoIndicatorItem* slot : slots_) slot->Hide();
}

void TileUnitInfoIndicator::Fill(const std::string* icon, const std::string& background, Platform::Color tint) {
  // A full row drops further signs silently, and a null icon uses up no slot.
  if (currentPosition_ >= SlotCount || icon == nullptr) return;
  slots_[static_cast<std::size_t>(currentPosition_++)]->ShowIcon(*icon, background, tint);
}

void TileUnitInfoIndicator::Show(const TileUnitDetail& detail) {
  using Icon = TileInfoIndicatorItem::IconType;
  Reset();
  // Values that do not count leave no gap: with just move and vision set, move takes slot 0 and
  // vision slot 1.
  if (detail.defenceValue > 0) Fill(GetIcon(Icon::Defence), bgSquad, colorPositive);
  if (detail.moveValue > 0) Fill(GetIcon(Icon::Move), bgSquad, colorNegative);
  if (detail.strikeValue > 0) Fill(GetIcon(Icon::MeleeAttack), bgSquad, colorNegative);
  if (detail.visionValue > 0) Fill(GetIcon(Icon::Vision), bgSquad, colorPositive);
  if (detail.waterValue >= 1) Fill(GetIcon(Icon::Water), bgSquad, colorPositive);
}

void TileUnitInfoIndicator::Show(const CoreGameLogic::CoreRules::RangeAttack::DamageDetail& damage) {
  using Icon = TileInfoIndicatorItem::IconType;
  // A repeated call with the same tile, damage and defence returns before the row is rebuilt.
  if (hasDetail_ && detailTile_ == damage.tile && detailDamage_ == damage.finalDamage && detailDefence_ == damage.defence) return;
  hasDetail_ = true;
  detailTile_ = damage.tile;
  detailDamage_ = damage.finalDamage;
  detailDefence_ = damage.defence;
  Reset();
  if (damage.isAreaDamage) Fill(GetIcon(Icon::AreaAttack), bgCircle, colorNegative);
  // The damage figure bypasses Fill, so it needs its own check for a free slot.
  if (damage.finalDamage > 0 && currentPosition_ < SlotCount) {
    slots_[static_cast<std::size_t>(currentPosition_++)]->ShowDamage(damage.finalDamage, bgCircle);
  }
  if (damage.defence >= 1) Fill(GetIcon(Icon::Defence), bgCircle, colorNegative);
}

void TileUnitInfoIndicator::Hide() {
  // Forgetting the last shot makes the next Show draw it again, even with equal values.
  hasDetail_ = false;
  Object().SetActive(false);
}

}  // namespace Torvane::Quarn::Game::MapRender
