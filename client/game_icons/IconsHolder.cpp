#include "game_icons/IconsHolder.h"

#include <stdexcept>

#include "model/settings/MetaGameSettings.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"

namespace Torvane::Quarn::Game::Ui {

using namespace CommonsEntity::CoreGame::CoreGameEnums;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::Map::EnviromentResourceTypeEnum;
using CommonsEntity::Map::ResourceTypeEnum;
using CommonsEntity::Map::TerrainTypeEnum;
using CommonsEntity::MetaGame::Enums::DeckCellType;
using CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit;
using View::Shared::RewardType;
using View::Shared::ShardType;
using AbilityType = Torvane::Core::Utils::UnitAbilityType;

// Getters return by reference, so "no icon" needs an object that outlives the call; returning a
// temporary SpriteRef would leave the caller with a dangling reference.
const SpriteRef IconsHolder::kNone;

namespace {

// Builds a new square sprite on each call, IconSize on both sides, and does no lookup for one made
// earlier. Sharing comes from storing the result in a field or in technologyIcons_ and copying the
// reference.
SpriteRef Make(std::string_view name) {
  return std::make_shared<const Platform::UI::Sprite>(IconSpriteName(name),
                                                      Platform::Vector2{IconsHolder::IconSize, IconsHolder::IconSize});
}

// The noreturn attribute matters to the getters: their switches end in Fail without a return
// value, and GetTileIcon relies on it so that group cannot be null past its first switch.
[[noreturn]] void Fail(const char* message) { throw std::invalid_argument(message); }

}  // namespace

// Puts the folder prefix in front of the bare icon name, so "winter_forest" becomes
// "icons/winter_forest". The view is copied into a new string, so the result does not depend on
// the caller's buffer.
std::string IconSpriteName(std::string_view name) { return "icons/" + std::string(name); }

// Assigns fresh sprites to the fields named by the lists, so it may be run again. Copies taken
// before a second run keep the old sprites, while references to fields see the new ones. The
// technology cache is emptied at the end so its icons are rebuilt too, which invalidates
// references previously returned by GetTechnologyTreeElementIcon.
void IconsHolder::Fill() {
// The macro turns the field's own name into the sprite name: a field called winter gets
// "winter_plane", "winter_forest", "winter_hill" and "winter_mountain". Renaming a field in a list
// therefore also changes which image is requested.
#define TORVANE_CLIMATE(field, background)    \
  field.plane = Make(#field "_plane");        \
  field.forest = Make(#field "_forest");      \
  field.hill = Make(#field "_hill");          \
  field.mountain = Make(#field "_mountain");
  // The list expands through whatever TORVANE_CLIMATE means at this point, so the entry macro must
  // be defined before it and undefined after it. The same pattern repeats for the icon and unit
  // lists; parameters an expansion does not use, such as background, are simply dropped.
  TORVANE_CLIMATE_LIST
#undef TORVANE_CLIMATE
#define TORVANE_ICON(field, family, tier, kind, code, badge, background) field = Make(#field);
  TORVANE_ICON_LIST
#undef TORVANE_ICON
#define TORVANE_UNIT_ICONS(field, unit, kind, code)      \
  field.CoreIcon = Make(#field "_core");           \
  field.ArmyIcon = Make(#field "_army");           \
  field.ShardIcon = Make(#field "_shard");         \
  field.PortraitIcon = Make(#field "_portrait");
  TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
  technologyIcons_.clear();
}

// The caller owns the returned holder. Neither this function nor Fill sets presets, so that
// pointer has to be supplied before technology icons are requested.
std::unique_ptr<IconsHolder> IconsHolder::FromAtlas() {
  auto holder = std::make_unique<IconsHolder>();
  holder->Fill();
  return holder;
}

// The order of the tests decides the result. Unknown terrain wins over any resource; then
// GreatTree and Reefs win over the terrain, so a great tree on Desert gives greatTree and reefs on
// ShallowWater give reefs. Remaining water tiles ignore their resource. Only then is a climate
// group chosen, and one of its four pictures: Tundra with Hill gives tundra.hill.
const SpriteRef& IconsHolder::GetTileIcon(TerrainTypeEnum terrain, EnviromentResourceTypeEnum resource) const {
  if (terrain == TerrainTypeEnum::Unknown) return unknown;
  if (resource == EnviromentResourceTypeEnum::GreatTree) return greatTree;
  if (resource == EnviromentResourceTypeEnum::Reefs) return reefs;
  if (terrain == TerrainTypeEnum::DeepWater) return deepWater;
  if (terrain == TerrainTypeEnum::ShallowWater) return water;
  const TileIconsGroup* group = nullptr;
  // Unknown, DeepWater and ShallowWater have already returned, so the default is reached only by a
  // terrain that has no climate group.
  switch (terrain) {
    case TerrainTypeEnum::Winter: group = &winter; break;
    case TerrainTypeEnum::Tundra: group = &tundra; break;
    case TerrainTypeEnum::Grassland: group = &grasslands; break;
    case TerrainTypeEnum::Desert: group = &desert; break;
    case TerrainTypeEnum::Rocky: group = &rocky; break;
    default: Fail("Unknown tilegroup requested");
  }
  // GreatTree and Reefs cannot arrive here. None means bare ground and maps to plane, so it is a
  // valid input and not an error.
  switch (resource) {
    case EnviromentResourceTypeEnum::None: return group->plane;
    case EnviromentResourceTypeEnum::Forest: return group->forest;
    case EnviromentResourceTypeEnum::Hill: return group->hill;
    case EnviromentResourceTypeEnum::Mountain: return group->mountain;
    default: Fail("Unknown tile icon requested");
  }
}

// The Mine resource and the Mine building share the field mine, so changing that sprite affects
// GetBuildingIcon as well.
const SpriteRef& IconsHolder::GetResourceIcon(ResourceTypeEnum resource) const {
  switch (resource) {
    case ResourceTypeEnum::Fruits: return fruits;
    case ResourceTypeEnum::Animals: return animals;
    case ResourceTypeEnum::Fish: return fish;
    case ResourceTypeEnum::Whale: return whale;
    case ResourceTypeEnum::Crop: return crop;
    case ResourceTypeEnum::Mine: return mine;
    case ResourceTypeEnum::Ruins: return ruins;
    case ResourceTypeEnum::Spring: return spring;
    default: Fail("Unknown resource icon requested");
  }
}

// A new building type needs a case here, since an unlisted value throws std::invalid_argument
// instead of showing a substitute.
const SpriteRef& IconsHolder::GetBuildingIcon(BuildingTypeEnum building) const {
  switch (building) {
    case BuildingTypeEnum::Farm: return farm;
    case BuildingTypeEnum::Windmill: return windmill;
    case BuildingTypeEnum::Orchard: return orchard;
    case BuildingTypeEnum::Cottage: return cottage;
    case BuildingTypeEnum::Market: return market;
    case BuildingTypeEnum::Pasture: return pasture;
    case BuildingTypeEnum::Port: return port;
    case BuildingTypeEnum::TradeHouse: return tradeHouse;
    case BuildingTypeEnum::Trawler: return trawler;
    case BuildingTypeEnum::Cabin: return cabin;
    case BuildingTypeEnum::Sawmill: return sawmill;
    case BuildingTypeEnum::Palace: return palace;
    case BuildingTypeEnum::Mine: return mine;
    case BuildingTypeEnum::Forge: return forge;
    case BuildingTypeEnum::Bank: return bank;
    case BuildingTypeEnum::Fort: return fort;
    case BuildingTypeEnum::WaterTemple: return waterTemple;
    case BuildingTypeEnum::EarthTemple: return earthTemple;
    case BuildingTypeEnum::WoodsTemple: return woodsTemple;
    case BuildingTypeEnum::Armory: return armory;
    default: Fail("Unknown building icon requested");
  }
}

const SpriteRef& IconsHolder::GetCityIcon(int /*level*/, TribesEnum /*tribe*/) const { return city; }

// Returns the whole set of four pictures for a unit, and the caller picks core, army, shard or
// portrait.
const UnitsIcons& IconsHolder::GetUnitIcons(UnitTypeEnum type) const {
  switch (type) {
#define TORVANE_UNIT_ICONS(field, unit, kind, code) \
  case UnitTypeEnum::unit: return field;
    // Each list entry becomes one case label, so a unit added to the list is covered here, in Fill
    // and in FillRewardIcons together. Listing the same unit twice would not compile, because case
    // labels must be unique.
    TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
    default: return boat;  // None, King and every value without a set of its own
  }
}

// Although const, a first request writes to technologyIcons_, so this call is not a pure read. The
// cache is consulted before presets: an icon already made is returned even if presets is null by
// then, and switching presets does not alter cached icons until Fill clears them.
const SpriteRef& IconsHolder::GetTechnologyTreeElementIcon(TechnologyEnum technology) const {
  // Made once and kept: a tree of forty icons asks on every rebuild.
  if (auto it = technologyIcons_.find(technology); it != technologyIcons_.end()) return it->second;
  // A null presets is folded into the "not found" result, so a single check below covers both
  // situations.
  const std::shared_ptr<CommonsEntity::GameSettings::Meta::MetaTechnologySettings>* record =
      presets != nullptr ? presets->Technologies.Find(technology) : nullptr;
  // There are two levels to test: the entry may be absent, or present but holding an empty
  // shared_ptr. The throw happens before anything is stored, so a later request looks the
  // technology up again.
  if (record == nullptr || *record == nullptr) Fail("Technology icon not found at config in holder");
  const std::string key = (*record)->IconKey.value_or(std::string());
  // Returns the element stored in the map, not the temporary from Make, which is what makes
  // returning a reference valid.
  return technologyIcons_.emplace(technology, Make(key)).first->second;
}

const SpriteRef& IconsHolder::GetTerraformingIcon(TerraformingTypeEnum type) const {
  switch (type) {
    case TerraformingTypeEnum::GrowForest: return growForest;
    case TerraformingTypeEnum::GrowGreatTree: return growGreatTree;
    case TerraformingTypeEnum::RaiseHill: return raiseHill;
    case TerraformingTypeEnum::RaiseMountain: return raiseMountain;
    // Both reef variants deliberately fall into one return, so the depth of the water makes no
    // difference to the picture.
    case TerraformingTypeEnum::CreateReefOnShallowWater:
    case TerraformingTypeEnum::CreateReefOnDeepWater: return createReef;
    case TerraformingTypeEnum::PumpSpring: return pumpSpring;
    case TerraformingTypeEnum::SlashAndBurn: return slashAndBurn;
    default: Fail("Terraforming element icon not found in holder");
  }
}

const SpriteRef& IconsHolder::GetResourceGatheringIcon(ResourceGatheringTypeEnum type) const {
  switch (type) {
    case ResourceGatheringTypeEnum::HarvestFruit: return harvestFruit;
    case ResourceGatheringTypeEnum::HarvestFish: return harvestFish;
    case ResourceGatheringTypeEnum::HarvestAnimals: return harvestAnimals;
    case ResourceGatheringTypeEnum::HarvestWhales: return harvestWhales;
    case ResourceGatheringTypeEnum::DemolishHill: return demolishHill;
    case ResourceGatheringTypeEnum::DemolishMountain: return demolishMountain;
    case ResourceGatheringTypeEnum::DemolishSpring: return demolishSpring;
    case ResourceGatheringTypeEnum::ChopForest: return chopForest;
    case ResourceGatheringTypeEnum::ChopGreatTree: return chopGreatTree;
    case ResourceGatheringTypeEnum::ChopCrop: return chopCrop;
    case ResourceGatheringTypeEnum::ChopReef: return chopReef;
    default: Fail("Resource gatehring element icon not found in holder");
  }
}

// Throws for an unlisted tribe, which matters to FillRewardIcons because it calls this in a loop.
const SpriteRef& IconsHolder::GetTribeIcon(TribesEnum tribe) const {
  switch (tribe) {
    case TribesEnum::Persians: return persians;
    case TribesEnum::Europeans: return europeans;
    case TribesEnum::Japanese: return japanese;
    case TribesEnum::Tribal: return tribal;
    default: Fail("Unknown tribe model");
  }
}

// An unlisted class yields TemporaryIcon rather than an exception, so a forgotten case shows up on
// screen and not as an error.
const SpriteRef& IconsHolder::GetUnitClassIcon(UnitClassEnum unitClass) const {
  switch (unitClass) {
    case UnitClassEnum::Soldier: return soldier;
    case UnitClassEnum::Assault: return assault;
    case UnitClassEnum::Ranged: return ranged;
    case UnitClassEnum::Support: return support;
    case UnitClassEnum::Tank: return tank;
    case UnitClassEnum::Scout: return scout;
    case UnitClassEnum::Sedge: return sedge;
    case UnitClassEnum::Defend: return defend;
    default: return TemporaryIcon;
  }
}

// The shard argument is read only for UnitShard: with Rare it leads to tierTwoShardCard, while
// Gold returns golds whatever shard is passed.
const SpriteRef& IconsHolder::GetMetaRewardIcon(RewardType type, ShardType shard) const {
  switch (type) {
    case RewardType::Gold: return golds;
    case RewardType::Gems: return gems;
    case RewardType::Experience: return exp;
    case RewardType::Hammers: return hammer;
    case RewardType::TribalCoins: return tribalCoins;
    case RewardType::Fame: return fames;
    case RewardType::Scroll: return scrolls;
    case RewardType::UnitShard: return GetShardCardIcon(shard);
    case RewardType::RaidUnits:
    case RewardType::ChampionShard: return comonChampionShard;
    case RewardType::BattlePoints: return battlePoints;
    default: return TemporaryIcon;
  }
}

// Uses the same four fields as GetShardCardIconByTier, with Common to Legendary standing for tiers
// 1 to 4. Keep the two mappings in step.
const SpriteRef& IconsHolder::GetShardCardIcon(ShardType shard) const {
  switch (shard) {
    case ShardType::Common: return tierOneShardCard;
    case ShardType::Rare: return tierTwoShardCard;
    case ShardType::Epic: return tierThreeShardCard;
    case ShardType::Legendary: return tierFourShardCard;
    default: return TemporaryIcon;
  }
}

// Tiers count from 1 to 4; 0, 5 or a negative number gives TemporaryIcon.
const SpriteRef& IconsHolder::GetUnitCardByTier(int tier) const {
  switch (tier) {
    case 1: return tierOneCard;
    case 2: return tierTwoCard;
    case 3: return tierThreeCard;
    case 4: return tierFourCard;
    default: return TemporaryIcon;
  }
}

const SpriteRef& IconsHolder::GetUnitCardFrameByTier(int tier) const {
  switch (tier) {
    case 1: return tierOneFrame;
    case 2: return tierTwoFrame;
    case 3: return tierThreeFrame;
    case 4: return tierFourFrame;
    default: return TemporaryIcon;
  }
}

const SpriteRef& IconsHolder::GetShardCardIconByTier(int tier) const {
  switch (tier) {
    case 1: return tierOneShardCard;
    case 2: return tierTwoShardCard;
    case 3: return tierThreeShardCard;
    case 4: return tierFourShardCard;
    default: return TemporaryIcon;
  }
}

const SpriteRef& IconsHolder::GetDeckCellTypeIcon(DeckCellType type) const {
  switch (type) {
    case DeckCellType::LightUnits: return lightTypeDeckCellIcon;
    case DeckCellType::HeavyUnits: return heavyTypeDeckCellIcon;
    case DeckCellType::FreeUnitType: return freeTypeDeckCellIcon;
    case DeckCellType::RangedUnits: return rangedTypeDeckCellIcon;
    case DeckCellType::SiegeUnits: return siegeTypeDeckCellIcon;
    default: return TemporaryIcon;
  }
}

// Abilities and modifiers keep separate pictures even where the names match: Charge gives
// unitAbilityChargeIcon here but chargeModifierIcon in GetUnitModifierIcon.
const SpriteRef& IconsHolder::GetUnitAbilityIcon(AbilityType ability) const {
  switch (ability) {
    case AbilityType::PirateA: return unitAbilityPirateAIcon;
    case AbilityType::PirateB: return unitAbilityPirateBIcon;
    case AbilityType::Barrage: return unitAbilityBarrageIcon;
    case AbilityType::RapidFire: return unitAbilityRapidFireIcon;
    case AbilityType::WildSwing: return unitAbilityWildSwingIcon;
    case AbilityType::Volley: return unitAbilityVolleyIcon;
    case AbilityType::Thrust: return unitAbilityThrustIcon;
    case AbilityType::Charge: return unitAbilityChargeIcon;
    case AbilityType::Fortify: return unitAbilityFortifyIcon;
    case AbilityType::Dodge: return unitAbilityDodgeIcon;
    case AbilityType::Explosive: return unitAbilityExplosiveIcon;
    case AbilityType::MoveOrFire: return unitAbilityMoveOrFireIcon;
    case AbilityType::StealCoinsPerKill: return unitAbilityStealCoinsPerKillIcon;
    case AbilityType::Teleport: return unitAbilityTeleportIcon;
    case AbilityType::Siege: return unitAbilitySiegeIcon;
    case AbilityType::UrbanAssault: return unitAbilityUrbanAssaultIcon;
    case AbilityType::AvoidFriendlyFire: return unitAbilityAvoidFriendlyFire;
    default: return TemporaryIcon;
  }
}

const SpriteRef& IconsHolder::GetUnitModifierIcon(UnitModifierType modifier) const {
  switch (modifier) {
    case UnitModifierType::Charge: return chargeModifierIcon;
    case UnitModifierType::Fortify: return fortifyModifierIcon;
    case UnitModifierType::Dodge: return dodgeModifierIcon;
    case UnitModifierType::Siege: return siegeModifierIcon;
    case UnitModifierType::UrbanAssault: return urbanAssaultModifierIcon;
    case UnitModifierType::MoveOrFire: return moveOrFireModifierIcon;
    case UnitModifierType::RapidFire: return rapidFireModifierIcon;
    case UnitModifierType::Barrage: return barrageModifierIcon;
    case UnitModifierType::CityWallFortCoverModifier: return cityWallFortCoverModifierIcon;
    case UnitModifierType::MoveRangeReducedForest: return moveRangeReducedForestModifierIcon;
    case UnitModifierType::MoveRangeReducedHill: return moveRangeReducedHillModifierIcon;
    case UnitModifierType::Roads: return roadsModifierIcon;
    case UnitModifierType::Vision: return visionModifierIcon;
    default: return TemporaryIcon;
  }
}

// None returns the empty kNone, so callers must be ready for a reference that holds no sprite.
// Reasons without a case get blockedIcon, not TemporaryIcon.
const SpriteRef& IconsHolder::GetActionBLockReasonCreateUnitSprite(ActionBlockReasonCreateUnit reason) const {
  switch (reason) {
    case ActionBlockReasonCreateUnit::None: return kNone;
    case ActionBlockReasonCreateUnit::NotEnoughCoin: return NoCoinsIcon;
    case ActionBlockReasonCreateUnit::CityPopulationLimit: return CityPopulationLimitIcon;
    case ActionBlockReasonCreateUnit::TileBlockedByOtherUnit: return BlockedByOtherUnitIcon;
    case ActionBlockReasonCreateUnit::HaveNotTechnology: return haveNotTechnologyIcon;
    case ActionBlockReasonCreateUnit::WrongTypeUnitForTile: return port;
    case ActionBlockReasonCreateUnit::NoSummonToken: return NoTokensIcon;
    case ActionBlockReasonCreateUnit::NotAllowedTypes: return farm;
    case ActionBlockReasonCreateUnit::NoConfigDataForUnit:
      throw std::logic_error("No icon for the block reason NoConfigDataForUnit: not implemented");
    default: return blockedIcon;
  }
}

// Run it after Fill, because it copies whatever the fields hold at that moment. The copies do not
// follow later changes, so a second Fill has to be followed by another call here.
void IconsHolder::FillRewardIcons(View::Shared::IconsHolder& rewards) const {
  rewards.golds = golds;
  rewards.gems = gems;
  rewards.exp = exp;
  rewards.hammer = hammer;
  rewards.tribalCoins = tribalCoins;
  rewards.fames = fames;
  rewards.scrolls = scrolls;
  rewards.battlePoints = battlePoints;
  rewards.eloRating = eloRating;
  rewards.naval = naval;
  rewards.capture = capture;
  rewards.explore = explore;
  rewards.TemporaryIcon = TemporaryIcon;
#define TORVANE_UNIT_ICONS(field, unit, kind, code)                 \
  rewards.portraits[UnitTypeEnum::unit] = field.PortraitIcon; \
  rewards.armyIcons[UnitTypeEnum::unit] = field.ArmyIcon;
  // Only the portrait and army pictures of listed units are handed over. The boat fallback of
  // GetUnitIcons is not copied, so a unit without its own set gets no entry from this step.
  TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
  for (auto c : {UnitClassEnum::Soldier, UnitClassEnum::Assault, UnitClassEnum::Ranged, UnitClassEnum::Support,
                 UnitClassEnum::Tank, UnitClassEnum::Scout, UnitClassEnum::Sedge, UnitClassEnum::Defend}) {
    // The classes are spelled out in the loop header, so a new class needs an entry there as well
    // as a case in GetUnitClassIcon.
    rewards.classIcons[c] = GetUnitClassIcon(c);
  }
  // Each tribe named here needs a case in GetTribeIcon; otherwise the exception leaves rewards
  // partly filled.
  for (auto t : {TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese, TribesEnum::Tribal}) {
    rewards.tribeIcons[t] = GetTribeIcon(t);
  }
}

}  // namespace Torvane::Quarn::Game::Ui
