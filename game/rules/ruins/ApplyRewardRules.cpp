/*
 * Books the nonzero parts of a reward, first on the player's own totals and then on the first city
 * in the player's city order.
 */
#include "rules/ruins/ApplyRewardRules.h"

#include "model/state/end_game/Reward.h"
#include "model/state/player/Player.h"
#include "rules/tiles/TileCityFood.h"

namespace Torvane::CoreGameLogic::CoreRules {

using namespace CommonsEntity::CoreGame;

void ApplyRewardRules::Apply(Player& player, const Rewards::Reward& reward,
                             const CommonsEntity::GameSettings::GameStateSettings& settings) {
  if (reward.Coins != 0) player.Coins.Add(reward.Coins);
  if (reward.Technology != CoreGameEnums::TechnologyEnum::None) player.Technologies.Add(reward.Technology);
  if (reward.SummonToken != 0) player.SummonToken.Add(reward.SummonToken);
  // Population and food need a city to land in; without one they are dropped, while what was
  // credited above stays.
  if (player.Cities.Count() == 0) return;
  City& city = *player.Cities.begin()->second;
  if (reward.Population != 0) city.BonusPopulation.Add(reward.Population);
  if (reward.Food != 0) TileCityFood::AddFood(city, reward.Food, settings, Tile(0, 0));
}

}  // namespace Torvane::CoreGameLogic::CoreRules
