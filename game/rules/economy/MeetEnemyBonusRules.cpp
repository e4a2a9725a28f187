/*
 * Finds out which players have just come into view and rewards the viewer for each. The outer
 * method gathers the units once and walks the players; for each, the units on visible tiles lead
 * to their owners, and an owner not yet in the player's seen list yields a reward and an event.
 * The reward is chosen by narrowing the met player's technologies step by step, with coins when
 * nothing remains. Seen lists and rewards are written straight into the state as the walk goes on,
 * so a later player's bonus is worked out after the earlier ones were applied.
 */
#include "rules/economy/MeetEnemyBonusRules.h"

#include <algorithm>
#include <stdexcept>

#include "model/phase_events/items/PlayerMeetEnemyBonusPhaseEvent.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameRulesEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/end_game/Reward.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "rules/ruins/ApplyRewardRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

using namespace CommonsEntity::CoreGame;
using Enums::GameTypeEnum;

MeetEnemyBonusRules::Events MeetEnemyBonusRules::Calculate(GameState& state, CalculateLog&) {
  const auto type = state.GameInfo->TypeGame;
  if (type == GameTypeEnum::AttackLand || type == GameTypeEnum::Tutorial || type == GameTypeEnum::Journey) return {};
  const Units units = GameStateExtention::GetAllUnits(state);
  Events events;
  for (const auto& [id, player] : state.Players) {
    if (player->TypePlayer == TypePlayerEnum::CityBot) continue;
    for (auto& event : CalculatePlayerBonus(state, *player, units)) events.push_back(std::move(event));
  }
  return events;
}

MeetEnemyBonusRules::Events MeetEnemyBonusRules::CalculatePlayerBonus(GameState& state, Player& player,
                                                                      const Units& allUnits) {
  Events events;
  // A reference, so the additions below land in the player's own record and hold for later calls.
  auto& seen = player.GameData->SeenPlayers;
  for (const auto& unit : GetVisibleUnits(allUnits, player.VisibleTerritory)) {
    const auto& owner = GameStateExtention::GetPlayer(state, unit->PlayerId);
    if (owner->TypePlayer == TypePlayerEnum::CityBot || owner->Id == player.Id) continue;
    if (std::find(seen.begin(), seen.end(), owner->Id) != seen.end()) continue;
    // Recorded at the first unit, so further units of the same owner are skipped by the test
    // above: three visible units of one player give one event, whose tile is that of the first in
    // list order.
    seen.push_back(owner->Id);
    // Chosen before it is applied, because the choice depends on which technologies the receiver
    // still lacks. The event takes over the pointer last, after its final use here.
    auto bonus = GetBonus(player, *owner, state);
    ApplyRewardRules::Apply(player, *bonus, *state.GameSettings);
    auto event = std::make_shared<Event>();
    event->PlayerId = player.Id;
    event->SeenPlayer = owner->Id;
    event->Tile = unit->Position;
    event->Bonus = std::move(bonus);
    events.push_back(std::move(event));
  }
  return events;
}

MeetEnemyBonusRules::Units MeetEnemyBonusRules::GetVisibleUnits(const Units& units, const TileSet& tiles) {
  Units visible;
  for (const auto& unit : units) {
    if (tiles.Contains(unit->Position)) visible.push_back(unit);
  }
  return visible;
}

std::shared_ptr<Rewards::Reward> MeetEnemyBonusRules::GetBonus(const Player& receiver, const Player& met,
                                                              const GameState& state) {
  std::vector<TechnologyEnum> candidates;
  for (TechnologyEnum t : met.Technologies) {
    if (!receiver.Technologies.Contains(t)) candidates.push_back(t);
  }
  const auto& settings = *state.GameSettings;
  // Exactly one of the two reward fields is set below: coins are the fallback when the receiver
  // knows all the met player's technologies, lacks the parents of the others, or no candidate has
  // a tier from 0 to 5.
  const auto technology = GetMinTierTech(FilterTechnologyForPlayer(candidates, receiver, settings), settings);
  auto reward = std::make_shared<Rewards::Reward>();
  if (technology) {
    reward->Technology = *technology;
  } else {
    reward->Coins = settings.Core->GameRules.value().At(state.GameInfo->TypeGame)->FirstSeenPlayerBonus;
  }
  return reward;
}

std::vector<MeetEnemyBonusRules::TechnologyEnum> MeetEnemyBonusRules::FilterTechnologyForPlayer(
    const std::vector<TechnologyEnum>& technologies, const Player& player, const Settings& settings) {
  std::vector<TechnologyEnum> list = technologies;
  for (TechnologyEnum drop : {TechnologyEnum::None, TechnologyEnum::Default}) {
    if (auto it = std::find(list.begin(), list.end(), drop); it != list.end()) list.erase(it);
  }
  std::vector<TechnologyEnum> kept;
  for (TechnologyEnum t : list) {
    const auto* row = Technology::TechnologyTable::Find(settings, t);
    if (row != nullptr && ContainsTechnologyParent(player, *row)) kept.push_back(t);
  }
  return kept;
}

std::optional<MeetEnemyBonusRules::TechnologyEnum> MeetEnemyBonusRules::GetMinTierTech(
    const std::vector<TechnologyEnum>& technologies, const Settings& settings) {
  // Tier is the outer loop, so list order only breaks ties: candidates of tiers 2, 1 and 1 return
  // the second one.
  for (std::int32_t tier = 0; tier <= 5; ++tier) {
    for (TechnologyEnum t : technologies) {
      const auto* row = Technology::TechnologyTable::Find(settings, t);
      if (row != nullptr && row->Tier == tier) return t;
    }
  }
  return std::nullopt;
}

bool MeetEnemyBonusRules::ContainsTechnologyParent(const Player& player,
                                                   const CommonsEntity::GameSettings::Core::TechnologySettings& settings) {
  // A technology without parents passes for every player, since all_of is true on an empty range.
  return std::all_of(settings.Parents.begin(), settings.Parents.end(),
                     [&](TechnologyEnum parent) { return player.Technologies.Contains(parent); });
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
