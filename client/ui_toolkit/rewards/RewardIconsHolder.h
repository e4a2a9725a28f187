#pragma once
// The sprite tables the views share: the currency, unit, class and tribe icons of the match and
// menus, and the closed and open sprites of chests and crates.
#include <map>
#include <utility>

#include "model/enums/TribesEnum.h"
#include "model/enums/UnitClassEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/meta_types/ChestType.h"
#include "model/meta_types/CrateTypeEnum.h"
#include "platform_ui/Sprite.h"

namespace Torvane::Quarn::View::Shared {

using SpriteRef = Platform::UI::SpriteRef;

class IconsHolder {
 public:
  SpriteRef golds, gems, exp, hammer, tribalCoins, fames, scrolls, battlePoints, eloRating, naval, capture, explore,
      TemporaryIcon;
  std::map<CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum, SpriteRef> portraits, armyIcons;
  std::map<CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum, SpriteRef> classIcons;
  std::map<CommonsEntity::CoreGame::TribesEnum, SpriteRef> tribeIcons;

  // None for a unit type without one.
  SpriteRef GetUnitPortraitIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  SpriteRef GetUnitArmyIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  // TemporaryIcon for a class without its own.
  SpriteRef GetUnitClassIcon(CommonsEntity::CoreGame::CoreGameEnums::UnitClassEnum unitClass) const;
  // std::invalid_argument "Unknown tribe model" for any tribe but the four.
  SpriteRef GetTribeIcon(CommonsEntity::CoreGame::TribesEnum tribe) const;
};

// Closed (first) and open (second) sprites.
using ContainerSprites = std::pair<SpriteRef, SpriteRef>;

class ChestIconHolder {
 public:
  std::map<CommonsEntity::RewardContainers::ChestType, ContainerSprites> chests;
  std::map<CommonsEntity::RewardContainers::CrateTypeEnum, ContainerSprites> crates;

  // An unlisted chest gives the battle chest's sprites, an unlisted crate the super trove's,
  // each with the warning "No container sprites for chest type <type>".
  ContainerSprites GetChestSprites(CommonsEntity::RewardContainers::ChestType type) const;
  ContainerSprites GetCrateSprites(CommonsEntity::RewardContainers::CrateTypeEnum type) const;
};

}  // namespace Torvane::Quarn::View::Shared
