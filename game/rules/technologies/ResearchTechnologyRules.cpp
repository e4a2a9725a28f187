/*
 * Decides whether a player may research a technology, carries the research out and gives the
 * technology's status for the tree. Validate and GetTechnologyStatus share the meta test and the
 * unlock conditions, but only Validate looks at coins. ResearchTechnology repeats none of these
 * tests, so Validate has to pass on the same state first.
 */
#include "rules/technologies/ResearchTechnologyRules.h"

#include <algorithm>

#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules::Technology {

namespace {

// Without start data no technology counts as meta, so Validate refuses every research by such a
// player.
bool IsMetaTechnology(const CommonsEntity::CoreGame::Player& player, ResearchTechnologyRules::TechnologyEnum technology) {
  if (!player.PlayerStartData) return false;
  const auto& meta = player.PlayerStartData->Technologies;
  return std::find(meta.begin(), meta.end(), technology) != meta.end();
}

}  // namespace

bool ResearchTechnologyRules::Validate(const CommonsEntity::CoreGame::GameState& state,
                                       const CommonsEntity::CoreGame::Player& player, TechnologyEnum technology,
                                       ActionBlockReasonResearchTechnology& reason) {
  using R = ActionBlockReasonResearchTechnology;
  reason = R::None;
  const CommonsEntity::GameSettings::Core::TechnologySettings* row = nullptr;
  if (player.Technologies.Contains(technology)) {
    reason = R::AlreadyExists;
  } else if ((row = TechnologyTable::Find(*state.GameSettings, technology)) == nullptr) {
    // The row lookup must precede the price, which throws std::out_of_range for a technology
    // without a row; the last branch also needs row to be set.
    reason = R::HasSettings;
  } else if (player.Coins.GetValue() < PriceTechnologyRules::GetCostTechnology(technology, state, player)) {
    reason = R::NotEnoughCoin;
  } else if (!IsMetaTechnology(player, technology)) {
    reason = R::NoMetaTechnology;
  } else if (!IsResearchConditionsMet(player.Technologies, *row)) {
    reason = R::NotParentTechnology;
  }
  return reason == R::None;
}

bool ResearchTechnologyRules::IsResearchConditionsMet(
    const TechnologyList& technologies, const CommonsEntity::GameSettings::Core::TechnologySettings& settings) {
  const auto& parents = settings.Parents;
  if (parents.size() == 1 && parents.front() == TechnologyEnum::None) return true;
  for (TechnologyEnum parent : parents) {
    if (technologies.Contains(parent)) return true;
  }
  const auto& extra = settings.AdditionalUnlockConditions;
  // std::all_of is true for an empty range, so the size test keeps a row without additional
  // conditions from unlocking here. A single condition does not unlock either; with two, both must
  // be held.
  return extra.size() >= 2 &&
         std::all_of(extra.begin(), extra.end(), [&](TechnologyEnum t) { return technologies.Contains(t); });
}

void ResearchTechnologyRules::ResearchTechnology(const CommonsEntity::CoreGame::GameState& state,
                                                 CommonsEntity::CoreGame::Player& player, TechnologyEnum technology) {
  // Computed first because the add raises the count the price uses: at 4 held the technology
  // surcharge is one tier factor, after the add two. A throw here leaves the player unchanged.
  const std::int32_t price = PriceTechnologyRules::GetCostTechnology(technology, state, player);
  player.Coins.Add(-price);
  player.Technologies.Add(technology);
}

TechnologyStatus ResearchTechnologyRules::GetTechnologyStatus(const CommonsEntity::CoreGame::GameState& state,
                                                              const CommonsEntity::CoreGame::Player& player,
                                                              TechnologyEnum technology) {
  if (player.Technologies.Contains(technology)) return TechnologyStatus::Researched;
  // Testing meta first also keeps CanBeResearched, which throws without a settings row, from being
  // asked about technologies outside the start data.
  if (!IsMetaTechnology(player, technology)) return TechnologyStatus::LockedByMeta;
  return CanBeResearched(state, player, technology) ? TechnologyStatus::Available : TechnologyStatus::LockedByParent;
}

bool ResearchTechnologyRules::CanBeResearched(const CommonsEntity::CoreGame::GameState& state,
                                              const CommonsEntity::CoreGame::Player& player, TechnologyEnum technology) {
  return IsResearchConditionsMet(player.Technologies, TechnologyTable::Get(*state.GameSettings, technology));
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
