/*
 * Builds unit attributes and answers questions about them: which tribes a unit belongs to and
 * which of its attack values is the strongest. GetSpecialParam and GetAttackParam both pair each
 * value with its attack kind, order the pairs through SortByValue and return the last one. They
 * work on local arrays, so the attribute itself is not changed.
 */
#include "model/settings/UnitAttribute.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Torvane::CommonsEntity::CoreGame {

UnitAttribute::UnitAttribute() = default;
// Copies member by member; what is held through a shared_ptr, such as the ability, is then shared
// between the copies, not duplicated.
UnitAttribute::UnitAttribute(const UnitAttribute&) = default;
UnitAttribute& UnitAttribute::operator=(const UnitAttribute&) = default;
UnitAttribute::~UnitAttribute() = default;

// Values are stored as given, without range checks. Many neighbouring parameters have the same
// integer type, so swapped arguments still compile; note that tier comes right after meleeDamage
// here, but later in the member list.
UnitAttribute::UnitAttribute(CoreGameEnums::UnitTypeEnum unitType, std::int32_t speed, std::int32_t health,
                             std::int32_t cost, std::int32_t strikeCount, float meleeDamage, std::int32_t tier,
                             float manualRangedDamage,
                             std::shared_ptr<GameSettings::RangeEntity> manualRangedDistance, std::int32_t hasMask,
                             std::int32_t dropMaskOnDeath, std::optional<std::string> descriptionId,
                             std::int32_t requiredCityLevel, std::int32_t exploreRange, std::int32_t populationCost,
                             bool isTeleportation, std::optional<std::string> iconName,
                             std::optional<std::string> modelName, bool isAvailablePlayer, bool isAvailableAi,
                             UnitPathTypeEnum pathType, CoreGameEnums::UnitClassEnum unitClass,
                             CoreGameEnums::TechnologyEnum technologyType, CoreGameEnums::UnitGroupEnum unitGroup,
                             std::int32_t summonCost, std::vector<TribesEnum> tribes,
                             std::shared_ptr<AbilityParameters> ability)
    : DescriptionID(std::move(descriptionId)),
      UnitType(unitType),
      Speed(speed),
      Health(health),
      Cost(cost),
      StrikeCount(strikeCount),
      MeleeDamage(meleeDamage),
      ManualRangedDamage(manualRangedDamage),
      ManualRangedDistance(std::move(manualRangedDistance)),
      HasMask(hasMask),
      DropMaskOnDeath(dropMaskOnDeath),
      RequiredCityLevel(requiredCityLevel),
      Tier(tier),
      ExploreRange(exploreRange),
      PopulationCost(populationCost),
      IsTeleportation(isTeleportation),
      IconName(std::move(iconName)),
      ModelName(std::move(modelName)),
      IsAvailablePlayer(isAvailablePlayer),
      IsAvailableAI(isAvailableAi),
      UnitClass(unitClass),
      TechnologyType(technologyType),
      UnitGroup(unitGroup),
      SummonCost(summonCost),
      Ability(std::move(ability)),
      Tribes(std::move(tribes)),
      UnitPathType(pathType) {}

// A unit with an empty tribe list matches no tribe.
bool UnitAttribute::IsMatchTribe(TribesEnum tribe) const {
  return std::find(Tribes.begin(), Tribes.end(), tribe) != Tribes.end();
}

// Compares damage alone and ignores the attack kind, so equal damage gives 0 and leaves tied
// entries where they stand.
int UnitAttribute::SortByValue(const SpecialParam& x, const SpecialParam& y) {
  if (x.damage < y.damage) return -1;
  if (x.damage > y.damage) return 1;
  return 0;
}

UnitAttribute::SpecialParam UnitAttribute::GetSpecialParam() const {
  std::array<SpecialParam, 2> list{SpecialParam(TypeAttackEnum::Ranged, ManualRangedDamage),
                                   SpecialParam(TypeAttackEnum::Charge, static_cast<float>(StrikeCount))};
  // Moves the larger value to the end. Ranged 5 against a strike count of 3 swaps and returns
  // Ranged; at 4 against 4 nothing moves and Charge is returned, whereas GetAttackParam settles
  // that tie for Ranged if Melee is lower.
  if (SortByValue(list[0], list[1]) > 0) std::swap(list[0], list[1]);
  return list[1];
}

UnitAttribute::SpecialParam UnitAttribute::GetAttackParam() const {
  // Three compare-and-swap steps, each swapping only when the left value is strictly greater:
  // positions 1-2, 1-3, 2-3. The last position holds the answer, which fixes the tie order
  // (Melee wins a tie it takes part in; Ranged wins a tie with Charge above Melee).
  std::array<SpecialParam, 3> list{SpecialParam(TypeAttackEnum::Ranged, ManualRangedDamage),
                                   SpecialParam(TypeAttackEnum::Charge, static_cast<float>(StrikeCount)),
                                   SpecialParam(TypeAttackEnum::Melee, MeleeDamage)};
  auto step = [&list](int a, int b) {
    if (SortByValue(list[a], list[b]) > 0) std::swap(list[a], list[b]);
  };
  // With Ranged 5, Charge 3 and Melee 4, the first step gives 3, 5, 4, the second changes nothing
  // and the third gives 3, 4, 5, so Ranged is returned. Reordering the steps or the initial list
  // can change which kind wins a tie.
  step(0, 1);
  step(0, 2);
  step(1, 2);
  return list[2];
}

}  // namespace Torvane::CommonsEntity::CoreGame
