/*
 * Fills one reward row from its item in a single pass: OnBind takes the picture from
 * RewardPicture, the name from a fixed table and the count in a form that depends on the reward
 * type. Parts that the template lacks are skipped one by one. A row bound to no item keeps what it
 * showed before.
 */
#include "match_hud/results/RewardRowView.h"

#include <exception>
#include <limits>
#include "app/LangIds.h"
#include "app/Log.h"
#include "match_client/MatchServices.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/tech/TechTree.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "model/state/end_game/PlayerScores.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::Game::Ui {
using View::Shared::RewardType;

namespace {

using CommonsEntity::RewardContainers::ChestType;

// The reward's picture from the icon set, the one the menus' reward rows show for it; a chest its
// kind's closed chest.
Platform::UI::SpriteRef RewardPicture(const RewardItem& item) {
  const auto& icons = Game::ActionsBar::HudIcons();
  // Chests are settled here: the switch returns for every kind, falling back to the battle chest,
  // so the lookup at the end sees only other rewards and can be given an empty chest holder.
  if (item.RewardType == RewardType::Chest) {
    switch (item.ChestType) {
      case ChestType::GreatChest: return icons.greatChest;
      case ChestType::ArcaneChest: return icons.arcaneChest;
      case ChestType::TutorialChest1:
      case ChestType::TutorialChest2: return icons.tutorialChest;
      default: return icons.battleChest;
    }
  }
  // Filled once, by the first reward that is not a chest, and shared by all rows from then on.
  // Changes made to the HUD icons later do not reach this table.
  static const Quarn::View::Shared::IconsHolder rewards = [&icons] {
    Quarn::View::Shared::IconsHolder table;
    icons.FillRewardIcons(table);
    return table;
  }();
  return Common::Quarn::Utils::ViewsUtils::GetRewardIcon(rewards, Quarn::View::Shared::ChestIconHolder{}, item);
}

}  // namespace

void RewardRowView::OnBind() {
  const auto& item = Model();
  if (!item) return;
  // Each kind its picture and its name; the count signed for the rating.
  struct Look {
    RewardType type;
    const char* title;
  };
  static const Look looks[] = {
      {RewardType::Gold, "Gold"},
      {RewardType::Gems, "Gems"},
      {RewardType::Experience, "Experience"},
      {RewardType::Hammers, "Hammers"},
      {RewardType::Fame, "Fame"},
      {RewardType::Scroll, "Scrolls"},
      {RewardType::Tribe, "Tribe"},
      {RewardType::BattlePoints, "Battle points"},
      {RewardType::EloRating, "Rating"},
      {RewardType::RaidUnits, "Raid units"},
      {RewardType::UnitShard, "Shards"},
      {RewardType::Chest, "Chests"},
  };
  // Starting at the first entry keeps look non-null: a type the table does not list is titled
  // "Gold".
  const Look* look = &looks[0];
  for (const auto& l : looks) {
    if (l.type == item->RewardType) look = &l;
  }
  if (icon != nullptr) icon->SetSprite(RewardPicture(*item));
  if (title != nullptr) title->SetText(look->title);
  if (count != nullptr) {
    const bool signedCount = item->RewardType == RewardType::EloRating;
    // A count of 12 reads "+12" for the rating and "x12" for other rewards. A rating of -12 or 0
    // is written without an added sign, and a tribe shows no count.
    count->SetText(item->RewardType == RewardType::Tribe ? std::string()
                   : signedCount && item->Count > 0 ? "+" + std::to_string(item->Count)
                   : item->RewardType == RewardType::EloRating ? std::to_string(item->Count)
                                                               : "x" + std::to_string(item->Count));
  }
}

}  // namespace Torvane::Quarn::Game::Ui
