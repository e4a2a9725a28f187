#pragma once
// Inspiration: once a turn a player holding enough coins buys one technology chosen by the
// rules, preferring the highest-tier technology outside the set it brought from the meta game;
// among meta technologies of the highest tier a draw seeded by the intent decides, so the
// client's preview and the turn engine agree. At the end of each turn the rules also decide
// whether inspiration is on offer.
//
// The queries read the player only; the purchase and the end-of-turn offer write it.
#include <cstdint>
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/enums/TechnologyEnum.h"
#include "model/state/PlayerId.h"
#include "rules/technologies/InspirationBlockReason.h"
#include "rules/technologies/InspirationResultDetails.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings::Core {
class TechnologySettings;
}

namespace Torvane::CoreGameLogic::CoreRules::Inspiration {

class InspirationRules {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TechnologySettings = CommonsEntity::GameSettings::Core::TechnologySettings;
  using GameState = CommonsEntity::CoreGame::GameState;
  using Player = CommonsEntity::CoreGame::Player;
  using TechnologyList = Common::DataKeepers::ObsList<TechnologyEnum>;

  InspirationRules() = delete;

  // The first failing test, in order: off for the game type, coins below the target, already
  // used this turn, nothing to grant. std::out_of_range for a player not in the match or a
  // game type without inspiration settings.
  static bool Validate(const GameState& state, const CommonsEntity::CoreGame::PlayerId& playerId,
                       InspirationBlockReason& reason);
  // Grants the chosen technology and pays for it; the caller validated.
  static InspirationResultDetails Calculate(const GameState& state, Player& player, std::int32_t seed);

  // The coins the player must hold.
  static std::int32_t GetResultInspirationTarget(const GameState& state, const Player& player);
  // The coins the player pays.
  static std::int32_t GetResultInspirationValue(const GameState& state, const Player& player);
  // This player's price of the first tier-3 technology of the table; std::out_of_range when the
  // table has none.
  static std::int32_t GetPriceTechnology3Tier(const GameState& state, const Player& player);
  static bool IsAvailableTechnologyPresent(const GameState& state, const Player& player);
  // The technologies inspiration could grant, in table order.
  static std::vector<TechnologyEnum> GetNotOpenTechnology(const GameState& state, const Player& player);
  // The technology a purchase with this seed grants; std::out_of_range when there is none.
  static TechnologyEnum GetRewardTechnology(std::int32_t seed, const GameState& state, const Player& player);
  // The rows of the listed technologies, in list order; technologies without a row are skipped.
  static std::vector<const TechnologySettings*> GetSettingsForList(const std::vector<TechnologyEnum>& list,
                                                                   const GameState& state);
  // Every parent researched, or every additional condition researched (an empty list passes).
  static bool IsStudiedParent(const TechnologySettings& settings, const TechnologyList& technologies);
  static bool IsContainsAllItemInCollection(const TechnologyList& technologies,
                                            const std::vector<TechnologyEnum>& list);
  // Every technology but None and Default.
  static const std::vector<TechnologyEnum>& GetAllTechnologies();
  // Sets InspirationValue to IsInspirationForPlayer.
  static void CalculateInspirationForPlayerPerTurn(const GameState& state, Player& player);
  static bool IsInspirationForPlayer(const GameState& state, const Player& player);
  // True while a tier-1 meta technology of the player is not researched yet.
  static bool NoButAllTechnology1Tier(const GameState& state, const Player& player);
  static bool IsShowButtonProgressInspirationOnTechTree(const GameState& state, const Player& player);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Inspiration
