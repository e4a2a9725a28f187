/*
 * Turns the per-kind, per-level settings rows into the attribute records the rules work with. A
 * lookup goes through RowsOf, which finds the kind and clamps the level, then through
 * ReadLevelRows, which checks the row's parts for null and adds context to failures. A kind
 * without rows gives an empty answer there instead of an error. GetSummonCost and GetUnitMeta skip
 * that path: they look the kind up directly and fail when it has no entry.
 */
#include "model/settings/UnitsGameSettings.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "app_base/CompositeFormat.h"

namespace Torvane::CommonsEntity::GameSettings::Units {

namespace {

const char kNullReference[] = "Object reference not set to an instance of an object.";

// Turns a null pointer into an exception that ReadLevelRows can catch and label. The reference
// lives only as long as the shared object does.
template <class T>
const T& Require(const std::shared_ptr<T>& p) {
  if (!p) throw std::runtime_error(kNullReference);
  return *p;
}

// `read(row, core, meta)` over the kind's rows at the (clamped) level; a missing row, or a
// failure of `read`, fails as "<type> <level> <row count> <what>".
template <class Read>
auto ReadLevelRows(UnitTypeEnum type, std::int32_t level, const UnitSettings& unit, Read&& read) {
  // The index below is unchecked, so the level must already have been clamped by RowsOf against
  // this same list.
  const auto count = static_cast<std::int32_t>(unit.InitSettings.size());
  try {
    const UnitLevelSettings& row = Require(unit.InitSettings[static_cast<std::size_t>(level)]);
    const CoreUnitSettings& core = Require(row.Core);
    const MetaUnitSettingsNew& meta = Require(unit.MetaSettings);
    return read(row, core, meta);
  } catch (const std::exception& e) {
    // With three rows, a requested level 9 and a null Core, the text is "<type> 2 3 Object
    // reference not set...": the level shown is the clamped one, not the one asked for.
    throw std::runtime_error(Torvane::Core::Format("{0} {1} {2} {3}", type, level, count, std::string(e.what())));
  }
}

}  // namespace

const std::shared_ptr<UnitLevelSettings>& UnitSettings::GetSettingsForLevel(std::int32_t level) const {
  if (InitSettings.empty()) throw std::out_of_range("Sequence contains no elements");
  // Tested before the cast to an unsigned size, where a negative level would turn huge and select
  // the last row.
  if (level < 0) return InitSettings.front();
  // The subtraction cannot wrap, as the empty list has already thrown. With three rows, level 1
  // gives row 1, while levels 2 and 7 both give the last row.
  if (static_cast<std::size_t>(level) < InitSettings.size() - 1) return InitSettings[static_cast<std::size_t>(level)];
  return InitSettings.back();
}

std::vector<UnitTypeEnum> UnitsGameSettings::UnitsTypeList() const {
  std::vector<UnitTypeEnum> kinds;
  kinds.reserve(Settings.size());
  // Keys are listed even when their entry is null or has no rows, so a listed kind can still fail
  // HasUnitSettings.
  for (const auto& [kind, unit] : Settings) kinds.push_back(kind);
  return kinds;
}

std::shared_ptr<CoreGame::UnitAttribute> UnitsGameSettings::GetUnitAttribute(
    UnitTypeEnum type, const MetaGame::UnitsLevelEntity& levels) const {
  return GetUnitAttribute(type, levels.GetLevelUnit(type));
}

bool UnitsGameSettings::HasUnitSettings(UnitTypeEnum type) const {
  // RowsOf needs a level to clamp; the clamped value is not used here.
  std::int32_t level = 0;
  return RowsOf(type, level) != nullptr;
}

// The result is a plain pointer into the table's entry and owns nothing. When it is null, `level`
// is left as the caller gave it.
const UnitSettings* UnitsGameSettings::RowsOf(UnitTypeEnum type, std::int32_t& level) const {
  const std::shared_ptr<UnitSettings>* found = Settings.Find(type);
  if (found == nullptr || !*found || (*found)->InitSettings.empty()) return nullptr;
  // The empty check above keeps the upper bound at 0 or more, which std::clamp needs. With three
  // rows, -1 becomes 0 and 5 becomes 2.
  level = std::clamp(level, 0, static_cast<std::int32_t>((*found)->InitSettings.size()) - 1);
  return found->get();
}

UnitPathTypeEnum UnitsGameSettings::GetUnitPathType(UnitTypeEnum type, const MetaGame::UnitsLevelEntity& levels) const {
  std::int32_t level = levels.GetLevelUnit(type);
  const UnitSettings* rows = RowsOf(type, level);
  // Reads the default attribute's path, so this answer matches the empty record GetUnitAttribute
  // builds for the same kind.
  if (rows == nullptr) return CoreGame::UnitAttribute().UnitPathType;
  return ReadLevelRows(type, level, *rows,
                       [](const UnitLevelSettings& row, const CoreUnitSettings& core, const MetaUnitSettingsNew&) {
                         Require(row.Ability);  // the one row more that GetUnitAttribute requires
                         return core.TypePath;
                       });
}

std::shared_ptr<CoreGame::UnitAttribute> UnitsGameSettings::GetUnitAttribute(UnitTypeEnum type,
                                                                             std::int32_t level) const {
  const UnitSettings* rows = RowsOf(type, level);
  if (rows == nullptr) {
    auto empty = std::make_shared<CoreGame::UnitAttribute>();
    empty->Ability = std::make_shared<CoreGame::AbilityParameters>();
    return empty;
  }
  const auto make = [type](const UnitLevelSettings& row, const CoreUnitSettings& core,
                           const MetaUnitSettingsNew& meta) {
    // Many neighbouring arguments are plain integers, so a swapped pair still compiles: keep the
    // constructor's order. The range pointer is passed on as it is, so a write through the
    // attribute's range changes the settings row too.
    return std::make_shared<CoreGame::UnitAttribute>(
        type, core.Speed, core.Health, core.Cost, core.StrikeCount, static_cast<float>(core.MeleeDamage),
        meta.Tier, static_cast<float>(core.RangedManualDamage), core.RangedManualDistance, core.HasMask,
        core.DropMask, meta.DescriptionID, core.CityLevel, core.Explore, core.PopulationCost, core.Teleportaion,
        meta.DefaultIconName, meta.DefualtModelName, meta.AvailablePlayer, meta.AvailableAI, core.TypePath,
        meta.Class, meta.TechnologyType, meta.Group, core.SummonCost, meta.Tribes, ConvertAbility(row, meta));
  };
  return ReadLevelRows(type, level, *rows, make);
}

std::shared_ptr<CoreGame::UnitAttribute> UnitsGameSettings::GetUnitAttributeCopyObject(UnitTypeEnum type,
                                                                                       std::int32_t level) const {
  // GetUnitAttribute builds a new record and a new ability block; the distance range is the one
  // member it shares with the settings row, so a copy of it makes the answer self-contained.
  auto attribute = GetUnitAttribute(type, level);
  // Null for a kind without rows, whose empty attribute has no range.
  if (attribute->ManualRangedDistance) {
    attribute->ManualRangedDistance = std::make_shared<RangeEntity>(*attribute->ManualRangedDistance);
  }
  return attribute;
}

const std::shared_ptr<MetaUnitSettingsNew>& UnitsGameSettings::GetUnitMeta(UnitTypeEnum type) const {
  return Settings.At(type)->MetaSettings;
}

// Fills a new block value by value, so later changes to it do not reach the settings row. An
// ability added to the settings must also be copied here, or the block keeps its own default. A
// null Ability throws; within GetUnitAttribute, ReadLevelRows adds the kind and level to that
// error.
std::shared_ptr<CoreGame::AbilityParameters> UnitsGameSettings::ConvertAbility(const UnitLevelSettings& level,
                                                                               const MetaUnitSettingsNew&) {
  const AbilityUnitSettings& a = Require(level.Ability);
  auto p = std::make_shared<CoreGame::AbilityParameters>();
  p->IsPirateA = a.PirateA;
  p->IsPirateB = a.PirateB;
  p->IsBarrage = a.Barrage;
  p->IsRapidFire = a.RapidFire;
  p->IsWildSwing = a.WildSwing;
  p->WildSwingAdjacentDamage = a.WildSwingAdjacentDamage;
  p->IsVolley = a.Volley;
  p->IsThrust = a.Thrust;
  p->IsCharge = a.Charge;
  p->IsFortify = a.Fortify;
  p->IsDodge = a.Dodge;
  p->DodgeVal = a.DodgeVal;
  p->IsExplosive = a.Explosive;
  p->DamagePattern = a.DamagePattern;
  p->IsMoveOrFire = a.MoveOrFire;
  p->CountRangeAttack = a.CountRangeAttack;
  p->IsStealCoinsPerKill = a.StealCoinsPerKill;
  p->CountStealCoinsPerKill = a.CountStealCoinsPerKill;
  p->TeleportSpeed = a.TeleportSpeed;
  p->IsSiege = a.Siege;
  p->SiegeValue = a.SiegeValue;
  p->IsUrbanAssault = a.UrbanAssault;
  p->UrbanAssaultValue = a.UrbanAssaultValue;
  p->AvoidFriendlyFire = a.AvoidFriendlyFire;
  return p;
}

std::int32_t UnitsGameSettings::GetSummonCost(UnitTypeEnum type, std::int32_t level) const {
  const auto& rows = Settings.At(type)->InitSettings;
  // With three rows only 0 to 2 pass. A null row or Core then throws std::runtime_error from
  // Require, without the kind and level in its text.
  if (level < 0 || static_cast<std::size_t>(level) >= rows.size()) {
    throw std::out_of_range("Index was out of range. Must be non-negative and less than the size of the collection.");
  }
  return Require(Require(rows[static_cast<std::size_t>(level)]).Core).SummonCost;
}

bool UnitsGameSettings::IsChampionUnit(UnitTypeEnum type) const {
  // Throws when the kind has no entry or its meta data is null, rather than answering false.
  return Require(GetUnitMeta(type)).Group == UnitGroupEnum::Champions;
}

CoreUnitSettings::CoreUnitSettings() = default;
UnitLevelSettings::UnitLevelSettings() = default;
// A new kind starts with an empty row list, so HasUnitSettings stays false until a level row is
// added.
UnitSettings::UnitSettings() = default;
}  // namespace Torvane::CommonsEntity::GameSettings::Units

// Pairs with the extern template declaration in the header, which stops including sources from
// instantiating these members; without this line they would fail to link.
template class Common::DataKeepers::OrderedDictionary<Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, std::shared_ptr<Torvane::CommonsEntity::GameSettings::Units::UnitSettings>>;
