/*
 * Pairs the atlas's closed and opened pictures, arranges them by chest and crate kind, and
 * publishes them to the reward rows. RewardIconSet builds the table through FromIcons and Table
 * and sets the shared pointers in RewardRowContext. InstalledContainerSprite reads the chest
 * pointer back and passes it down to GetContainerSprites, so it finds pictures only while a set is
 * installed.
 */
#include "menus/ChestIconHolder.h"

#include <stdexcept>

#include "game_icons/IconsHolder.h"
#include "match_popups/RewardListItem.h"
#include "model/meta_types/Chest.h"

namespace Torvane::Quarn::View::Menus {

using CommonsEntity::RewardContainers::Chest;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::Crate;
using CommonsEntity::RewardContainers::CrateTypeEnum;

// The order in each pair matters: closed first, opened second, as GetContainerSprite returns
// `first`.
ChestIconHolder ChestIconHolder::FromIcons(const Game::Ui::IconsHolder& icons) {
  ChestIconHolder h;
  h.battleChest = {icons.battleChest, icons.battleChestOpen};
  h.greatChest = {icons.greatChest, icons.greatChestOpen};
  h.arcaneChest = {icons.arcaneChest, icons.arcaneChestOpen};
  h.superTrove = {icons.superTrove, icons.superTroveOpen};
  h.megaTrove = {icons.megaTrove, icons.megaTroveOpen};
  h.epicTrove = {icons.epicTrove, icons.epicTroveOpen};
  h.legendaryTrove = {icons.legendaryTrove, icons.legendaryTroveOpen};
  h.raidSack = {icons.raidSack, icons.raidSackOpen};
  h.raiderPack = {icons.raiderPack, icons.raiderPackOpen};
  h.rawPvpBattle = {icons.rawPvpBattle, icons.rawPvpBattleOpen};
  h.tutorialChest = {icons.tutorialChest, icons.tutorialChestOpen};
  return h;
}

Shared::ChestIconHolder ChestIconHolder::Table() const {
  Shared::ChestIconHolder table;
  table.chests = {{ChestType::BattleChest, battleChest},     {ChestType::JourneyChest, battleChest},
                  {ChestType::GreatChest, greatChest},       {ChestType::ArcaneChest, arcaneChest},
                  {ChestType::TutorialChest1, tutorialChest}, {ChestType::TutorialChest2, tutorialChest}};
  table.crates = {{CrateTypeEnum::SuperTrove, superTrove},
                  {CrateTypeEnum::MegaTrove, megaTrove},
                  {CrateTypeEnum::EpicTrove, epicTrove},
                  {CrateTypeEnum::LegendaryTrove, legendaryTrove},
                  {CrateTypeEnum::RawPvpBattle, rawPvpBattle}};
  return table;
}

Shared::ContainerSprites GetContainerSprites(const Shared::ChestIconHolder& icons,
                                             const CommonsEntity::RewardContainers::RewardContainer& container) {
  // The pointer form of dynamic_cast gives null on a mismatch, so a journey chest fails the crate
  // test, passes the next one and gets the battle chest's pair.
  if (const auto* crate = dynamic_cast<const Crate*>(&container)) return icons.GetCrateSprites(crate->CrateType);
  if (const auto* chest = dynamic_cast<const Chest*>(&container)) return icons.GetChestSprites(chest->Type);
  throw std::invalid_argument("No container sprites for a container of this kind");
}

Shared::SpriteRef GetContainerSprite(const Shared::ChestIconHolder& icons, const CommonsEntity::RewardContainers::RewardContainer& container) {
  return GetContainerSprites(icons, container).first;
}

Shared::SpriteRef InstalledContainerSprite(const CommonsEntity::RewardContainers::RewardContainer* container) {
  const auto* icons = Popups::RewardRowContext::ChestIcons;
  // A null container gives none as well, but one that is neither crate nor chest still throws.
  return icons != nullptr && container != nullptr ? GetContainerSprite(*icons, *container) : nullptr;
}

// Both members are filled before their addresses are published. Those addresses are why the set
// cannot be copied and must outlive the rows' use of it.
RewardIconSet::RewardIconSet(const Game::Ui::IconsHolder& icons) : chests_(ChestIconHolder::FromIcons(icons).Table()) {
  icons.FillRewardIcons(rewards_);
  Popups::RewardRowContext::Icons = &rewards_;
  Popups::RewardRowContext::ChestIcons = &chests_;
}

RewardIconSet::~RewardIconSet() {
  // Each pointer is cleared only if it is still this set's own. If set B was installed after set
  // A, destroying A leaves B's icons in place.
  if (Popups::RewardRowContext::Icons == &rewards_) Popups::RewardRowContext::Icons = nullptr;
  if (Popups::RewardRowContext::ChestIcons == &chests_) Popups::RewardRowContext::ChestIcons = nullptr;
}

}  // namespace Torvane::Quarn::View::Menus
