#pragma once
// The research step of a bot's planning: a fixed list of technologies, each with the question
// of whether the bot needs it now. A needed technology is researched with its missing parents
// first (depth first). A research the rules refuse raises the save-coins flag, which tells the
// cities step to keep the coins of cities that are not in danger this turn.
#include <vector>

#include "ai/core/AiModule.h"
#include "ai/research/AiTechnologyRequirements.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

class AiTechnology : public Core::AiModule {
 public:
  using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
  using Predicate = bool (AiTechnologyRequirements::*)() const;

  struct Entry {
    TechnologyEnum Technology;
    Predicate IsNeed;
  };
  // The research order.
  static const std::vector<Entry>& Order();

  AiTechnology(CommonsEntity::CoreGame::GameState& gameState, AiPlayer& player, Core::IntentList& intents)
      : AiModule(gameState, player), intents(intents), technologyRequirements(gameState, player) {}

  // Walks the whole order once; a refused research does not stop the later entries.
  void ResearchNecessaryTechnologies();
  bool HaveToSaveCoin() const { return haveToSaveCoin; }

 private:
  void ResearchNecessaryTechnology(TechnologyEnum technology, Predicate isNeedResearchTechFunction);
  // False when the technology or one of its parents could not be researched. A technology
  // missing from the settings fails with std::out_of_range; parents that lead back to a
  // technology already on the walk fail with std::logic_error naming the cycle.
  bool ResearchTechnologyWithParent(TechnologyEnum technology);
  bool TryToResearchTechnology(TechnologyEnum technology);
  void ResearchTechnologyRealization(TechnologyEnum technologyEnum);

  Core::IntentList& intents;
  bool haveToSaveCoin = false;
  AiTechnologyRequirements technologyRequirements;
  // The technologies whose parents are being walked, outermost first.
  std::vector<TechnologyEnum> walk;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
