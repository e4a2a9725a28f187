#pragma once
// Whether a bot needs a technology now: one fixed question per technology of the research
// order, judged from the bot's cities and the technologies it has (those researched earlier in
// the same step count). Conditions are tested left to right and stop at the first that fails.
#include "ai/research/AiTechnologyRequirementsUtils.h"
#include "model/enums/TechnologyEnum.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

class AiTechnologyRequirements {
 public:
  AiTechnologyRequirements(const CommonsEntity::CoreGame::GameState& gameState, const AiPlayer& player)
      : player(player), utils(gameState, player) {}

  bool IsNeedResearchFishing() const;
  bool IsNeedResearchSailing() const;
  bool IsNeedResearchTrawlers() const;
  bool IsNeedWaterMastery() const;
  bool IsNeedBombard() const;
  bool IsNeedForaging() const;
  bool IsNeedFarms() const;
  bool IsNeedOrchards() const;
  bool IsNeedWindmills() const;
  bool IsNeedEarthMastery() const;
  bool IsNeedResearchHunting() const;
  bool IsNeedResearchCabins() const;
  bool IsNeedResearchArcher() const;
  bool IsNeedResearchWoodMastery() const;
  bool IsNeedResearchSawmills() const;
  bool IsNeedResearchRoads() const;
  bool IsNeedResearchCottages() const;
  bool IsNeedResearchAssassin() const;
  bool IsNeedResearchTradeHouse() const;
  bool IsNeedResearchChopping() const;
  bool IsNeedResearchArmories() const;
  bool IsNeedResearchMines() const;
  bool IsNeedResearchDemolition() const;
  bool IsNeedResearchBerserker() const;
  bool IsNeedResearchForts() const;

 private:
  bool Has(CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum technology) const;

  const AiPlayer& player;
  AiTechnologyRequirementsUtils utils;
};

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
