#pragma once
// The chest and crate pictures of the icon atlas (closed and opened) as the reward views look
// them up by kind, and the game's install of the reward views' icon sets.
//
// The kinds share pictures: the journey chest shows the battle chest's, both tutorial chests the
// tutorial chest's; the raid sack and raider pack are held for the callers that name them.
#include <memory>

#include "model/meta_types/MetaReward.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"

namespace Torvane::Quarn::Game::Ui {
class IconsHolder;
}

namespace Torvane::Quarn::View::Menus {

struct ChestIconHolder {
  Shared::ContainerSprites battleChest, greatChest, arcaneChest, superTrove, megaTrove, epicTrove, legendaryTrove, raidSack, raiderPack,
      rawPvpBattle, tutorialChest;

  // The pictures of the atlas.
  static ChestIconHolder FromIcons(const Game::Ui::IconsHolder& icons);
  // The table by chest and crate kind (an unlisted kind falls back to the battle chest or the
  // super trove, with its warning).
  Shared::ChestIconHolder Table() const;
};

// A chest's pictures by its kind, a crate's by its crate kind; std::invalid_argument for any
// other container.
Shared::ContainerSprites GetContainerSprites(const Shared::ChestIconHolder& icons,
                                             const CommonsEntity::RewardContainers::RewardContainer& container);
// The closed picture of the container.
Shared::SpriteRef GetContainerSprite(const Shared::ChestIconHolder& icons, const CommonsEntity::RewardContainers::RewardContainer& container);

// The closed picture of the container from the installed chest pictures; none without them
// (the tools), so nothing is looked up.
Shared::SpriteRef InstalledContainerSprite(const CommonsEntity::RewardContainers::RewardContainer* container);

// The game's reward icons, installed for the reward rows, the shop and the chest popups while it
// lives: the atlas's currency, unit, class and tribe icons and its chest pictures.
class RewardIconSet {
 public:
  explicit RewardIconSet(const Game::Ui::IconsHolder& icons);
  ~RewardIconSet();
  RewardIconSet(const RewardIconSet&) = delete;
  RewardIconSet& operator=(const RewardIconSet&) = delete;

 private:
  Shared::IconsHolder rewards_;
  Shared::ChestIconHolder chests_;
};

}  // namespace Torvane::Quarn::View::Menus
