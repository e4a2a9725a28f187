#pragma once
// Whether a player may research a technology, the research itself, and a technology's status
// on the tech tree. Only technologies the player brought from the meta game can be researched,
// and only once their unlock conditions hold.
#include <vector>

#include "data_keepers/ObsList.h"
#include "model/enums/TechnologyEnum.h"
#include "rules/technologies/ActionBlockReasonResearchTechnology.h"

namespace Torvane::CommonsEntity::CoreGame {
class GameState;
class Player;
}  // namespace Torvane::CommonsEntity::CoreGame
namespace Torvane::CommonsEntity::GameSettings::Core {
class TechnologySettings;
}

namespace Torvane::CoreGameLogic::CoreRules::Technology {

class ResearchTechnologyRules {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using TechnologyList = Common::DataKeepers::ObsList<TechnologyEnum>;

  ResearchTechnologyRules() = delete;

  // The first failing test, in order: already researched, no settings, too few coins, not a
  // meta technology, unlock conditions not met.
  static bool Validate(const CommonsEntity::CoreGame::GameState& state, const CommonsEntity::CoreGame::Player& player,
                       TechnologyEnum technology, ActionBlockReasonResearchTechnology& reason);
  // A root technology (its only parent is None), one researched parent, or at least two
  // additional conditions that are all researched.
  static bool IsResearchConditionsMet(const TechnologyList& technologies,
                                      const CommonsEntity::GameSettings::Core::TechnologySettings& settings);
  // Pays the price (taken before the technology is added) and adds the technology; no checks.
  static void ResearchTechnology(const CommonsEntity::CoreGame::GameState& state, CommonsEntity::CoreGame::Player& player,
                                 TechnologyEnum technology);
  static TechnologyStatus GetTechnologyStatus(const CommonsEntity::CoreGame::GameState& state,
                                              const CommonsEntity::CoreGame::Player& player, TechnologyEnum technology);
  // The unlock conditions against the player's technologies; std::out_of_range without settings.
  static bool CanBeResearched(const CommonsEntity::CoreGame::GameState& state,
                              const CommonsEntity::CoreGame::Player& player, TechnologyEnum technology);
};

}  // namespace Torvane::CoreGameLogic::CoreRules::Technology
