#pragma once
// The one table of interface sprites the client shares: tiles by climate, resources, buildings,
// the four icons of every unit type, technologies, terraforming and gathering, tribes,
// currencies and rewards, unit classes, block reasons, cards by tier, deck cells, abilities,
// modifiers and world markers. Views ask it for sprites by the game's enumerations.
//
// Every sprite field is filled once, by Fill, with the sprites of the icon atlas
// (IconTable.h names them; the icon program draws them), so a look-up returns a sprite made
// before and allocates nothing. The technology icons are made on first request from the meta
// settings' IconKey and kept. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game_icons/IconTable.h"
#include "game_icons/UnitModifierType.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/enums/ResourceGatheringTypeEnum.h"
#include "model/enums/ResourceTypeEnum.h"
#include "model/enums/TechnologyEnum.h"
#include "model/enums/TerrainTypeEnum.h"
#include "model/enums/TerraformingTypeEnum.h"
#include "model/enums/TribesEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/DeckCellType.h"
#include "platform_ui/Sprite.h"
#include "rules/units/ActionBlockReasonCreateUnit.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "ui_toolkit/text_builders/UnitAbilityTypesUtils.h"

namespace Torvane::CommonsEntity::GameSettings::Meta {
class MetaGameSettings;
}
namespace Torvane::Quarn::View::Shared {
class IconsHolder;
}

namespace Torvane::Quarn::Game::Ui {

using SpriteRef = Platform::UI::SpriteRef;

// The four sprites of a unit type.
struct UnitsIcons {
  SpriteRef CoreIcon;      // in the match
  SpriteRef ArmyIcon;      // in army lists
  SpriteRef ShardIcon;     // on its shard cards
  SpriteRef PortraitIcon;  // in popups
};

// The four tiles of one climate.
struct TileIconsGroup {
  SpriteRef plane;  // open land
  SpriteRef forest;
  SpriteRef hill;
  SpriteRef mountain;
};

// The sprite name of an icon of the atlas ("icons/" + its name) and of a unit set's or a
// climate's member ("icons/adept_core", "icons/desert_hill").
std::string IconSpriteName(std::string_view name);

class IconsHolder {
 public:
  // The pixel size of every sprite of the atlas.
  static constexpr float IconSize = 128;

#define TORVANE_CLIMATE(field, background) TileIconsGroup field;
  TORVANE_CLIMATE_LIST
#undef TORVANE_CLIMATE
#define TORVANE_ICON(field, family, tier, kind, code, badge, background) SpriteRef field;
  TORVANE_ICON_LIST
#undef TORVANE_ICON
#define TORVANE_UNIT_ICONS(field, unit, kind, code) UnitsIcons field;
  TORVANE_UNIT_ICONS_LIST
#undef TORVANE_UNIT_ICONS
  // The material that greys out an image (a material name of the UI images).
  std::string grayscaleMaterial = "grayscale";
  // The meta settings the technology icons come from (set by whoever makes the holder; the
  // settings outlive it).
  const CommonsEntity::GameSettings::Meta::MetaGameSettings* presets = nullptr;

  IconsHolder() = default;
  IconsHolder(const IconsHolder&) = delete;
  IconsHolder& operator=(const IconsHolder&) = delete;

  // Fills every sprite field with its atlas sprite (each made once).
  void Fill();
  // A holder filled from the atlas.
  static std::unique_ptr<IconsHolder> FromAtlas();

  // Terrain and resources. std::invalid_argument "Unknown tilegroup requested" (terrain Void
  // and others) or "Unknown tile icon requested" (a climate with another resource).
  const SpriteRef& GetTileIcon(CommonsEntity::Map::TerrainTypeEnum terrain,
                               CommonsEntity::Map::EnviromentResourceTypeEnum resource) const;
  // std::invalid_argument "Unknown resource icon requested" (also for None).
  const SpriteRef& GetResourceIcon(CommonsEntity::Map::ResourceTypeEnum resource) const;
  // std::invalid_argument "Unknown building icon requested" (also for None).
  const SpriteRef& GetBuildingIcon(CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum building) const;
  // Always `city`: level and tribe are not read.
  const SpriteRef& GetCityIcon(int level, CommonsEntity::CoreGame::TribesEnum tribe) const;

  // Units: the boat set for King, Boat and every value without a set of its own.
  const UnitsIcons& GetUnitIcons(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  const SpriteRef& GetUnitIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
    return GetUnitIcons(type).CoreIcon;
  }
  const SpriteRef& GetUnitArmyIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
    return GetUnitIcons(type).ArmyIcon;
  }
  const SpriteRef& GetUnitShardIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
    return GetUnitIcons(type).ShardIcon;
  }
  const SpriteRef& GetUnitPortraitIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const {
    return GetUnitIcons(type).PortraitIcon;
  }

  // The sprite named by the technology's IconKey in the meta settings, made on the first
  // request and kept. std::invalid_argument "Technology icon not found at config in holder"
  // when the settings have no record of it (or no settings are set).
  const SpriteRef& GetTechnologyTreeElementIcon(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) const;
  // std::invalid_argument "Terraforming element icon not found in holder".
  const SpriteRef& GetTerraformingIcon(CommonsEntity::CoreGame::CoreGameEnums::TerraformingTypeEnum type) const;
  // std::invalid_argument "Resource gatehring element icon not found in holder".
  const SpriteRef& GetResourceGatheringIcon(CommonsEntity::CoreGame::CoreGameEnums::ResourceGatheringTypeEnum type) const;
  // std::invalid_argument "Unknown tribe model" (also for Non).
  const SpriteRef& GetTribeIcon(CommonsEntity::CoreGame::TribesEnum tribe) const;

  // Fallbacks to TemporaryIcon.
  const SpriteRef& GetUnitClassIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum unitClass) const;
  const SpriteRef& GetMetaRewardIcon(const View::Shared::RewardItem& item) const {
    return GetMetaRewardIcon(item.RewardType, item.ShardType);
  }
  const SpriteRef& GetMetaRewardIcon(View::Shared::RewardType type, View::Shared::ShardType shard) const;
  const SpriteRef& GetShardCardIcon(View::Shared::ShardType shard) const;
  const SpriteRef& GetUnitCardByTier(int tier) const;
  const SpriteRef& GetUnitCardFrameByTier(int tier) const;
  const SpriteRef& GetShardCardIconByTier(int tier) const;
  const SpriteRef& GetDeckCellTypeIcon(CommonsEntity::MetaGame::Enums::DeckCellType type) const;
  const SpriteRef& GetUnitAbilityIcon(Torvane::Core::Utils::UnitAbilityType ability) const;
  const SpriteRef& GetUnitModifierIcon(UnitModifierType modifier) const;

  // No sprite (null) for None; the port's sprite for WrongTypeUnitForTile and the farm's for
  // NotAllowedTypes; std::logic_error (not implemented) for NoConfigDataForUnit; blockedIcon
  // for every other reason.
  const SpriteRef& GetActionBLockReasonCreateUnitSprite(CoreGameLogic::CoreRules::ActionBlockReasonCreateUnit reason) const;

  const SpriteRef& GetNeutralCityIcon() const { return village; }
  const SpriteRef& GetTemporaryIcon() const { return TemporaryIcon; }
  const SpriteRef& GetScrollsIcon() const { return scrolls; }
  const SpriteRef& GetStarActiveIcon() const { return starActive; }
  const SpriteRef& GetStarInactiveIcon() const { return starInactive; }
  const SpriteRef& GetGoldsIcon() const { return golds; }
  const SpriteRef& GetGemsIcon() const { return gems; }
  const SpriteRef& GetExpIcon() const { return exp; }
  const SpriteRef& GetHammerIcon() const { return hammer; }
  const SpriteRef& GetFameIcon() const { return fames; }
  const SpriteRef& GetTribalCoins() const { return tribalCoins; }
  const SpriteRef& GetBattlePoints() const { return battlePoints; }
  const std::string& GetGrayscaleMaterial() const { return grayscaleMaterial; }
  const SpriteRef& GetEloIcon() const { return eloRating; }
  const SpriteRef& GetUnitSHardIcon() const { return comonUnitShard; }
  const SpriteRef& GetChampionSHardIcon() const { return comonChampionShard; }
  const SpriteRef& GetCoinIcon() const { return coin; }
  const SpriteRef& GetSummonTokenIcon() const { return summonToken; }
  const SpriteRef& GetHaveNotTechnologyIcon() const { return haveNotTechnologyIcon; }
  const SpriteRef& GetLimitPerCityIcon() const { return limitPerCityIcon; }
  const SpriteRef& GetMinCityLevelIcon() const { return minCityLevelIcon; }
  const SpriteRef& GetBlockedIcon() const { return blockedIcon; }
  const SpriteRef& GetShardIcon() const { return shardIcon; }
  const SpriteRef& GetNavalIcon() const { return naval; }
  const SpriteRef& GetPositiveModifierBackground() const { return positiveModifierBack; }
  const SpriteRef& GetNegativeModifierBackground() const { return negativeModifierBack; }
  const SpriteRef& GetExploreIcon() const { return explore; }
  const SpriteRef& GetCaptureIcon() const { return capture; }

  // The reward views' table of the toolkit (currencies, portraits, army icons, classes and
  // tribes) filled from this one, so those views show the same sprites.
  void FillRewardIcons(View::Shared::IconsHolder& rewards) const;

 private:
  mutable std::map<CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum, SpriteRef> technologyIcons_;
  static const SpriteRef kNone;
};

}  // namespace Torvane::Quarn::Game::Ui
