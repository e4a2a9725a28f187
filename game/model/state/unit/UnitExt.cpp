/*
 * Answers read-only questions about units, unit types and unit classes. Queries on a placed unit
 * read the unit's own RealAttribute, while queries on a type go to UnitsGameSettings. The water
 * and aggression queries first pick a levels record for the player through one shared helper, and
 * IsShip is handed its levels by the caller. The deck queries go from type to class to slot kind.
 */
#include "model/state/unit/UnitExt.h"

#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/map/Cell.h"
#include "model/state/player/Player.h"

namespace Torvane::CommonsEntity::CoreGame {

int UnitExt::ComparerForBattleTilePosition(const Unit& x, const Unit& y) {
  // GUID order: the first group, then the two short groups as numbers, then the last eight
  // bytes one by one.
  const auto& a = x.Id.ToByteArray();
  const auto& b = y.Id.ToByteArray();
  // Compares instead of subtracting, because an unsigned p - q wraps round to a huge value when p
  // is below q.
  auto cmp = [](std::uint64_t p, std::uint64_t q) { return p < q ? -1 : (p > q ? 1 : 0); };
  // Reads n bytes as a little-endian number, from the last byte down: bytes 01 02 00 00 give
  // 0x0201, which is 513.
  auto le = [](const std::array<std::uint8_t, 16>& v, int from, int n) {
    std::uint64_t r = 0;
    for (int i = n - 1; i >= 0; --i) r = (r << 8) | v[from + i];
    return r;
  };
  if (int c = cmp(le(a, 0, 4), le(b, 0, 4))) return c;
  if (int c = cmp(le(a, 4, 2), le(b, 4, 2))) return c;
  if (int c = cmp(le(a, 6, 2), le(b, 6, 2))) return c;
  // These bytes are not swapped: byte 8 outranks byte 9, and so on down to byte 15.
  for (int i = 8; i < 16; ++i) {
    if (int c = cmp(a[i], b[i])) return c;
  }
  return 0;
}

bool UnitExt::IsRange(const Unit& unit) { return unit.RealAttribute && unit.RealAttribute->ManualRangedDamage > 0; }

bool UnitExt::IsLeader(const Unit& unit) {
  if (!unit.RealAttribute) return false;
  const auto group = unit.RealAttribute->UnitGroup;
  return group == CoreGameEnums::UnitGroupEnum::Champions || group == CoreGameEnums::UnitGroupEnum::Reinforcements;
}

// The unit takes no part in the answer, so two units get the same result for one cell.
bool UnitExt::IsCanStandInTile(const Unit&, const Map::Cell& cell) {
  using Map::EnviromentResourceTypeEnum;
  if (cell.EnviromentResourceType == EnviromentResourceTypeEnum::GreatTree ||
      cell.EnviromentResourceType == EnviromentResourceTypeEnum::Mountain) {
    return false;
  }
  return cell.TerrainTypeCell != Map::TerrainTypeEnum::Void;
}

}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums {

using MetaGame::Enums::DeckCellType;

DeckCellType UnitClassEnumExtention::GetDeckCellType(UnitClassEnum unitClass) {
  // Classes share slot kinds, so the class cannot be read back from the result: Soldier and Scout
  // both give LightUnits.
  switch (unitClass) {
    case UnitClassEnum::Soldier: return DeckCellType::LightUnits;
    case UnitClassEnum::Assault: return DeckCellType::HeavyUnits;
    case UnitClassEnum::Ranged: return DeckCellType::RangedUnits;
    case UnitClassEnum::Support: return DeckCellType::SiegeUnits;
    case UnitClassEnum::Scout: return DeckCellType::LightUnits;
    case UnitClassEnum::Sedge: return DeckCellType::SiegeUnits;
    case UnitClassEnum::Defend: return DeckCellType::HeavyUnits;
    default: return DeckCellType::FreeUnitType;
  }
}

DeckCellType UnitTypeEnumExtention::GetDeckType(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units) {
  return UnitClassEnumExtention::GetDeckCellType(units.GetUnitMeta(type)->Class);
}

namespace {
// `ask(levels)` with the player's unit levels, or with the default levels when it has none.
template <class Ask>
auto WithUnitLevels(const Player& player, Ask&& ask) {
  if (player.PlayerStartData && player.PlayerStartData->UnitsLevels) return ask(*player.PlayerStartData->UnitsLevels);
  // The default record is a temporary that lives only until `ask` returns, so `ask` must not keep
  // a reference to it. Both returns must also give the same type, or `auto` cannot be deduced.
  return ask(MetaGame::UnitsLevelEntity());
}

std::shared_ptr<UnitAttribute> AttributeFor(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                                            const Player& player) {
  return WithUnitLevels(player,
                        [&](const MetaGame::UnitsLevelEntity& levels) { return units.GetUnitAttribute(type, levels); });
}
}  // namespace

bool UnitTypeEnumExtension::IsWaterUnit(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                                        const Player& player) {
  return WithUnitLevels(player, [&](const MetaGame::UnitsLevelEntity& levels) {
    return units.GetUnitPathType(type, levels) == UnitPathTypeEnum::Water;
  });
}

bool UnitTypeEnumExtension::IsAgressiveUnit(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                                            const GameSettings::Core::AISettingsEntity& ai, const Player& player) {
  auto a = AttributeFor(type, units, player);
  // Ties count as aggressive: with a threshold of 2, melee 3 against ranged 3 passes, but melee 3
  // against ranged 4 does not.
  return a->MeleeDamage >= a->ManualRangedDamage &&
         a->MeleeDamage >= static_cast<float>(ai.AgressiveUnitMeleeThreshold);
}

bool UnitTypeEnumExtension::IsShip(UnitTypeEnum type, const GameSettings::Units::UnitsGameSettings& units,
                                   const MetaGame::UnitsLevelEntity& levels) {
  return units.GetUnitAttribute(type, levels)->IsShip();
}

}  // namespace Torvane::CommonsEntity::CoreGame::CoreGameEnums
