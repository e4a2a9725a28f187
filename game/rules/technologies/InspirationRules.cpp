/*
 * Prices inspiration, picks the technology it grants and decides whether it is on offer.
 * GetNotOpenTechnology is the shared source of candidates: Validate and the offer ask only whether
 * it is empty, while GetRewardTechnology chooses from it. Both coin amounts scale one tier-3
 * price, which depends on the player's cities and technologies, so they can move during a match.
 * Validate has to come before Calculate, which takes the coins and marks the turn as used without
 * testing either.
 */
#include "rules/technologies/InspirationRules.h"

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

#include "app_base/RandomExtension.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/technologies/CoinAmount.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules::Inspiration {

using CommonsEntity::GameSettings::Core::InspirationParametersItem;
using Technology::TechnologyTable;
using TechnologyEnum = InspirationRules::TechnologyEnum;

namespace {

// Technologies inspiration never grants.
constexpr std::array<TechnologyEnum, 12> kNeverGranted = {
    TechnologyEnum::Palaces,     TechnologyEnum::Thief,     TechnologyEnum::Markets, TechnologyEnum::Sharpshooter,
    TechnologyEnum::Banks,       TechnologyEnum::Grenadier, TechnologyEnum::Forges,  TechnologyEnum::Golem,
    TechnologyEnum::Shadowboxer, TechnologyEnum::JumpMage,  TechnologyEnum::Adept,   TechnologyEnum::Pyromaniac,
};

const InspirationParametersItem& RulesOf(const InspirationRules::GameState& state) {
  return *state.GameSettings->Core->Inspiration->Rules.At(state.GameInfo->TypeGame);
}

bool Contains(const std::vector<TechnologyEnum>& list, TechnologyEnum technology) {
  return std::find(list.begin(), list.end(), technology) != list.end();
}

// The shared empty vector gives callers a valid reference when there is no start data; every
// candidate then counts as outside the meta set.
const std::vector<TechnologyEnum>& MetaTechnologies(const InspirationRules::Player& player) {
  static const std::vector<TechnologyEnum> none;
  return player.PlayerStartData ? player.PlayerStartData->Technologies : none;
}

}  // namespace

// The switch is tested before any price is computed, so a game type with inspiration off needs no
// tier-3 row.
bool InspirationRules::Validate(const GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                                InspirationBlockReason& reason) {
  const Player& player = *CommonsEntity::CoreGame::GameStateExtention::GetPlayer(state, playerId);
  if (!RulesOf(state).IsOn) {
    reason = InspirationBlockReason::OffForThisTypeGame;
  } else if (player.Coins.GetValue() < GetResultInspirationTarget(state, player)) {
    // The test uses the target, not the amount Calculate takes; the two have separate factors in
    // the settings.
    reason = InspirationBlockReason::NoInspiration;
  } else if (player.RoundData->IsInspiration) {
    reason = InspirationBlockReason::UsedInspirationThisRound;
  } else if (!IsAvailableTechnologyPresent(state, player)) {
    reason = InspirationBlockReason::NoAvailableTechnology;
  } else {
    reason = InspirationBlockReason::None;
  }
  return reason == InspirationBlockReason::None;
}

InspirationResultDetails InspirationRules::Calculate(const GameState& state, Player& player, std::int32_t seed) {
  // A None entry would count as a technology in the price below, so it is taken out before
  // anything is computed.
  TechnologyTable::RemoveFirstNone(player);
  // Throws when nothing can be granted, before coins or flags change.
  const TechnologyEnum technology = GetRewardTechnology(seed, state, player);
  // Paid before the add because the price counts the player's technologies: with 5 held the
  // technology surcharge is 2 tier factors, after the add it would be 3.
  player.Coins.SetValue(player.Coins.GetValue() - GetResultInspirationValue(state, player));
  player.Technologies.Add(technology);
  player.InspirationValue.Set(false);
  player.RoundData->IsInspiration = true;
  InspirationResultDetails details;
  details.Reward = std::make_shared<CommonsEntity::CoreGame::Rewards::Reward>();
  details.Reward->Technology = technology;
  return details;
}

// Truncation drops the fraction: a price of 15 with a factor of 1.5 gives 22.5, so 22 coins are
// enough.
std::int32_t InspirationRules::GetResultInspirationTarget(const GameState& state, const Player& player) {
  const float target = RulesOf(state).PowerPriceTarget1 * static_cast<float>(GetPriceTechnology3Tier(state, player));
  return Technology::CoinAmount::Truncate(target, "The inspiration target");
}

std::int32_t InspirationRules::GetResultInspirationValue(const GameState& state, const Player& player) {
  const float value = RulesOf(state).PowerPriceCondition1 * static_cast<float>(GetPriceTechnology3Tier(state, player));
  return Technology::CoinAmount::Truncate(value, "The inspiration price");
}

// Which tier-3 row comes first matters, since its own Cost enters the price; a change in table
// order can move both inspiration amounts.
std::int32_t InspirationRules::GetPriceTechnology3Tier(const GameState& state, const Player& player) {
  const auto& list = state.GameSettings->Core->TechnologySettingsList;
  if (list) {
    for (const auto& [id, row] : *list) {
      if (row->Tier == 3) return Technology::PriceTechnologyRules::GetCostTechnology(id, state, player);
    }
  }
  throw std::out_of_range("Sequence contains no technology of tier 3.");
}

bool InspirationRules::IsAvailableTechnologyPresent(const GameState& state, const Player& player) {
  return !GetNotOpenTechnology(state, player).empty();
}

// Ids come out in the table's iteration order, which GetRewardTechnology relies on for ties and
// for its draw.
std::vector<TechnologyEnum> InspirationRules::GetNotOpenTechnology(const GameState& state, const Player& player) {
  std::vector<TechnologyEnum> candidates;
  const auto& list = state.GameSettings->Core->TechnologySettingsList;
  if (!list) return candidates;
  for (const auto& [id, row] : *list) {
    if (id == TechnologyEnum::None || player.Technologies.Contains(id)) continue;
    if (std::find(kNeverGranted.begin(), kNeverGranted.end(), id) != kNeverGranted.end()) continue;
    if (IsStudiedParent(*row, player.Technologies)) candidates.push_back(id);
  }
  return candidates;
}

TechnologyEnum InspirationRules::GetRewardTechnology(std::int32_t seed, const GameState& state, const Player& player) {
  const auto candidates = GetSettingsForList(GetNotOpenTechnology(state, player), state);
  if (candidates.empty()) throw std::out_of_range("No technology can be granted by inspiration.");
  const auto& meta = MetaTechnologies(player);

  // The highest tier outside the meta set; the last of that tier in candidate order.
  const TechnologySettings* outside = nullptr;
  for (const TechnologySettings* row : candidates) {
    if (Contains(meta, row->Id)) continue;
    // With >= a later row replaces an equal one: tiers 2, 3, 3, 1 pick the second tier-3 row.
    if (outside == nullptr || TechnologySettings::TierComparer(*row, *outside) >= 0) outside = row;
  }
  if (outside != nullptr) return outside->Id;

  // Reached only when every candidate is a meta technology. Tiers 1, 2, 2 leave two ids in kept,
  // and the draw must then yield index 0 or 1. The top tier comes from a candidate, so kept is not
  // empty.
  std::int32_t top = candidates.front()->Tier;
  for (const TechnologySettings* row : candidates) top = std::max(top, row->Tier);
  std::vector<TechnologyEnum> kept;
  for (const TechnologySettings* row : candidates) {
    if (row->Tier == top) kept.push_back(row->Id);
  }
  // A new generator for each call ties the draw to the seed and the order of kept, not to earlier
  // draws.
  Core::RandomExtension random(seed);
  return kept[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(kept.size())))];
}

std::vector<const InspirationRules::TechnologySettings*> InspirationRules::GetSettingsForList(
    const std::vector<TechnologyEnum>& list, const GameState& state) {
  std::vector<const TechnologySettings*> rows;
  rows.reserve(list.size());
  for (TechnologyEnum technology : list) {
    if (const auto* row = TechnologyTable::Find(*state.GameSettings, technology)) rows.push_back(row);
  }
  return rows;
}

// Stricter on parents than ResearchTechnologyRules, which accepts a single researched parent.
// std::all_of is true for an empty range, so a row without additional conditions passes whatever
// its parents are; a root row whose parent is None gets through that way.
bool InspirationRules::IsStudiedParent(const TechnologySettings& settings, const TechnologyList& technologies) {
  // A None entry of the player's list is no technology: it satisfies no condition.
  const auto researched = [&](TechnologyEnum t) { return t != TechnologyEnum::None && technologies.Contains(t); };
  return std::all_of(settings.Parents.begin(), settings.Parents.end(), researched) ||
         std::all_of(settings.AdditionalUnlockConditions.begin(), settings.AdditionalUnlockConditions.end(),
                     researched);
}

// An empty list gives true; a None in the list gives false even if the player's own list holds
// one.
bool InspirationRules::IsContainsAllItemInCollection(const TechnologyList& technologies,
                                                     const std::vector<TechnologyEnum>& list) {
  return std::all_of(list.begin(), list.end(),
                     [&](TechnologyEnum t) { return t != TechnologyEnum::None && technologies.Contains(t); });
}

// Built on the first call and shared afterwards. The loop walks the numeric range, so a technology
// numbered outside Fishing to Armories is not counted. The size is the limit at which the offer
// and the tech tree button stop.
const std::vector<TechnologyEnum>& InspirationRules::GetAllTechnologies() {
  static const std::vector<TechnologyEnum> all = [] {
    std::vector<TechnologyEnum> values;
    for (int i = static_cast<int>(TechnologyEnum::Fishing); i <= static_cast<int>(TechnologyEnum::Armories); ++i) {
      values.push_back(static_cast<TechnologyEnum>(i));
    }
    return values;
  }();
  return all;
}

// The removal happens here because IsInspirationForPlayer takes a const player and cannot do it; a
// None entry left in place would enter the count the price uses.
void InspirationRules::CalculateInspirationForPlayerPerTurn(const GameState& state, Player& player) {
  // The offer looks for candidates only while technologies are left to find, and takes the first
  // None entry out before it does.
  if (player.Technologies.Count() < static_cast<int>(GetAllTechnologies().size()))
    TechnologyTable::RemoveFirstNone(player);
  player.InspirationValue.Set(IsInspirationForPlayer(state, player));
}

// The price comes last, so a player with everything researched, no candidates or a tier-1 gap
// causes no price lookup, which could throw. IsOn and the used-this-turn flag are not read here;
// Validate tests them.
bool InspirationRules::IsInspirationForPlayer(const GameState& state, const Player& player) {
  if (player.Technologies.Count() >= static_cast<int>(GetAllTechnologies().size())) return false;
  if (!IsAvailableTechnologyPresent(state, player)) return false;
  if (NoButAllTechnology1Tier(state, player)) return false;
  return player.Coins.GetValue() >= GetResultInspirationTarget(state, player);
}

// Ids without a settings row are skipped. With two tier-1 ids in the start data and only one
// researched, the result is true and the offer stays off.
bool InspirationRules::NoButAllTechnology1Tier(const GameState& state, const Player& player) {
  if (!player.PlayerStartData) return false;
  for (TechnologyEnum technology : player.PlayerStartData->Technologies) {
    const auto* row = TechnologyTable::Find(*state.GameSettings, technology);
    if (row != nullptr && row->Tier == 1 && !player.Technologies.Contains(technology)) return true;
  }
  return false;
}

// Coins and candidates are left out, so the button can show before the purchase is affordable.
bool InspirationRules::IsShowButtonProgressInspirationOnTechTree(const GameState& state, const Player& player) {
  return player.Technologies.Count() < static_cast<int>(GetAllTechnologies().size()) &&
         !NoButAllTechnology1Tier(state, player);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::Inspiration
