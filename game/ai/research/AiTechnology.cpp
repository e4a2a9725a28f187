/*
 * Walks a fixed table of technology and predicate pairs, and for each technology the player lacks
 * but the predicate asks for, climbs its parents recursively before trying the technology itself.
 * An accepted research is recorded as an intent and also applied to the game state at once, so
 * later entries of the same pass see the technology as owned and the coins as spent. A refusal
 * ends that branch but not the pass, and may raise the save-coins flag, which nothing here lowers
 * again. The walk vector holds the current chain of technologies and serves only to detect cyclic
 * parents.
 */
#include "ai/research/AiTechnology.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "ai/core/AiLogger.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "model/intents/items/ResearchTechnologyIntent.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/player/Player.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "rules/technologies/TechnologyTable.h"

namespace Torvane::CoreGameLogic::AILogic::Economics {

namespace {
using CoreRules::Technology::ActionBlockReasonResearchTechnology;
using CoreRules::Technology::PriceTechnologyRules;
using CoreRules::Technology::ResearchTechnologyRules;
using CoreRules::Technology::TechnologyTable;
using T = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Q = AiTechnologyRequirements;

constexpr const char* Source = "Research Technologies";

std::string Name(T technology) { return Common::IO::Serialize::EnumName(technology); }
}  // namespace

// Position is priority, since earlier entries spend coins first, and it also decides which answers
// can build on each other within one pass. Sailing asks for Fishing, listed just before it, so
// both can be researched in one pass. Windmills asks for Berserker, whose own entry comes later,
// so a Berserker researched there counts for Windmills only when the list is walked again.
const std::vector<AiTechnology::Entry>& AiTechnology::Order() {
  static const std::vector<Entry> order = {
      {T::Fishing, &Q::IsNeedResearchFishing},
      {T::Sailing, &Q::IsNeedResearchSailing},
      {T::Trawlers, &Q::IsNeedResearchTrawlers},
      {T::WaterMastery, &Q::IsNeedWaterMastery},
      {T::Bombard, &Q::IsNeedBombard},
      {T::Foraging, &Q::IsNeedForaging},
      {T::Farms, &Q::IsNeedFarms},
      {T::Orchards, &Q::IsNeedOrchards},
      {T::Windmills, &Q::IsNeedWindmills},
      {T::EarthMastery, &Q::IsNeedEarthMastery},
      {T::Hunting, &Q::IsNeedResearchHunting},
      {T::Cabins, &Q::IsNeedResearchCabins},
      {T::Archer, &Q::IsNeedResearchArcher},
      {T::WoodsMastery, &Q::IsNeedResearchWoodMastery},
      {T::Sawmills, &Q::IsNeedResearchSawmills},
      {T::Roads, &Q::IsNeedResearchRoads},
      {T::Cottages, &Q::IsNeedResearchCottages},
      {T::Assassin, &Q::IsNeedResearchAssassin},
      {T::TradeHouses, &Q::IsNeedResearchTradeHouse},
      {T::Chopping, &Q::IsNeedResearchChopping},
      {T::Armories, &Q::IsNeedResearchArmories},
      {T::Mines, &Q::IsNeedResearchMines},
      {T::Demolition, &Q::IsNeedResearchDemolition},
      {T::Berserker, &Q::IsNeedResearchBerserker},
      {T::Forts, &Q::IsNeedResearchForts},
  };
  return order;
}

void AiTechnology::ResearchNecessaryTechnologies() {
  for (const Entry& entry : Order()) ResearchNecessaryTechnology(entry.Technology, entry.IsNeed);
}

// Ownership is tested first because a technology may already have arrived as a parent of an
// earlier entry. The result of the parent walk is dropped here: a failure reaches the caller only
// through the save-coins flag.
void AiTechnology::ResearchNecessaryTechnology(TechnologyEnum technology, Predicate isNeedResearchTechFunction) {
  if (AiPlayerExtension::HasTechnology(player, technology) || !(technologyRequirements.*isNeedResearchTechFunction)()) {
    return;
  }
  Core::AiLogger::Log(Source, "must research " + Name(technology));
  ResearchTechnologyWithParent(technology);
}

bool AiTechnology::ResearchTechnologyWithParent(TechnologyEnum technology) {
  // Meeting a technology that is still on the walk means it is its own ancestor, and without this
  // check the recursion would not end. If A has parent B and B has parent A, the walk is A, B when
  // A comes up again, and the message lists "A -> B -> A".
  if (std::find(walk.begin(), walk.end(), technology) != walk.end()) {
    std::string cycle;
    for (auto it = std::find(walk.begin(), walk.end(), technology); it != walk.end(); ++it) cycle += Name(*it) + " -> ";
    throw std::logic_error("The parents of technology " + Name(technology) + " lead back to it: " + cycle +
                           Name(technology));
  }
  const std::vector<TechnologyEnum>& parents = TechnologyTable::Get(*gameState.GameSettings, technology).Parents;
  walk.push_back(technology);
  // Ownership is checked again for each parent as its turn comes, so an ancestor shared by two
  // branches is researched once. The first parent that fails ends the loop, leaving the remaining
  // parents and the technology itself untried, while parents already researched stay researched
  // and paid for.
  for (const TechnologyEnum parent : parents) {
    if (parent == T::None || parent == T::Default || AiPlayerExtension::HasTechnology(player, parent)) continue;
    Core::AiLogger::Log(Source, "need research parent technology " + Name(parent));
    if (!ResearchTechnologyWithParent(parent)) {
      walk.pop_back();
      return false;
    }
  }
  // Each push needs its pop on both return paths, or a later branch sharing this technology would
  // be taken for a cycle.
  walk.pop_back();
  return TryToResearchTechnology(technology);
}

bool AiTechnology::TryToResearchTechnology(TechnologyEnum technology) {
  ActionBlockReasonResearchTechnology reason = ActionBlockReasonResearchTechnology::None;
  if (ResearchTechnologyRules::Validate(gameState, *player.Player, technology, reason)) {
    ResearchTechnologyRealization(technology);
    return true;
  }
  Core::AiLogger::Log(Source, "can't research " + Name(technology) + " have to save up coins");
  // Only coins can be saved up for. A technology the bot did not bring stays out of reach however
  // long its cities wait, and saving for it would keep every city out of danger from summoning
  // and developing for the rest of the match.
  // The rules test the coins first, so a technology out of reach may be refused for coins too.
  if (reason == ActionBlockReasonResearchTechnology::NotEnoughCoin &&
      ResearchTechnologyRules::GetTechnologyStatus(gameState, *player.Player, technology) !=
          CoreRules::Technology::TechnologyStatus::LockedByMeta) {
    // A later success does not clear this, so one refusal for coins is enough for the whole pass.
    haveToSaveCoin = true;
  }
  return false;
}

// Call this only after the rules have accepted the technology, as nothing is checked again here.
// The local price serves the log line alone.
void AiTechnology::ResearchTechnologyRealization(TechnologyEnum technologyEnum) {
  intents.push_back(std::make_shared<CommonsEntity::Intents::Items::ResearchTechnologyIntent>(technologyEnum));
  // The price the turn engine will charge: taken before the technology counts among the
  // player's own. The research rule pays exactly that and adds the technology.
  const std::int32_t price = PriceTechnologyRules::GetCostTechnology(technologyEnum, gameState, *player.Player);
  ResearchTechnologyRules::ResearchTechnology(gameState, *player.Player, technologyEnum);
  Core::AiLogger::Log(Source, "researching " + Name(technologyEnum) + " price " + std::to_string(price));
}

}  // namespace Torvane::CoreGameLogic::AILogic::Economics
