#include "rules/economy/EconomyLinks.h"

#include <stdexcept>
#include <string>

namespace Torvane::CoreGameLogic::CoreRules::EconomicRules {

namespace {

template <class F>
const F& Linked(const F& link, const char* name) {
  if (!link) throw std::logic_error(std::string("economy link not connected: ") + name);
  return link;
}

}  // namespace

std::function<std::int32_t(const EconomyLinks::City&, const EconomyLinks::Settings&)> EconomyLinks::CoinPerStep;
std::function<void(EconomyLinks::City&, std::int32_t, const EconomyLinks::Settings&,
                   const CommonsEntity::CoreGame::Tile&)>
    EconomyLinks::AddFood;
std::function<void(EconomyLinks::GameState&, EconomyLinks::Player&, const CommonsEntity::CoreGame::Rewards::Reward&)>
    EconomyLinks::ApplyReward;
std::function<void(EconomyLinks::GameState&, EconomyLinks::Player&)> EconomyLinks::PreparePlayer;

std::int32_t EconomyLinks::GetCoinPerStep(const City& city, const Settings& settings) {
  return Linked(CoinPerStep, "CoinPerStep")(city, settings);
}

void EconomyLinks::AddCityFood(City& city, std::int32_t food, const Settings& settings,
                               const CommonsEntity::CoreGame::Tile& source) {
  Linked(AddFood, "AddFood")(city, food, settings, source);
}

void EconomyLinks::Apply(GameState& state, Player& player, const CommonsEntity::CoreGame::Rewards::Reward& reward) {
  Linked(ApplyReward, "ApplyReward")(state, player, reward);
}

void EconomyLinks::PreparePlayerForTurn(GameState& state, Player& player) {
  Linked(PreparePlayer, "PreparePlayer")(state, player);
}

}  // namespace Torvane::CoreGameLogic::CoreRules::EconomicRules
