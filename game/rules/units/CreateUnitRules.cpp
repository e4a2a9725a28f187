/*
 * Decides whether a city may recruit a unit of a kind, and carries the recruitment out. Run puts
 * the tests' outcomes into one Checks record, from which Validate draws a single reason and
 * ValidateAllBlockReasons a list. KindlessFacts carries the answers that do not depend on the
 * kind, the spawn tile's and the free population, from one validation to the next, so that going
 * through many kinds works them out once. CreateUnit tests neither price nor tile, so a successful
 * validation must come before it.
 */
#include "rules/units/CreateUnitRules.h"

#include <algorithm>
#include <stdexcept>

#include "data_keepers/CheckedBuild.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/TypePlayerEnum.h"
#include "model/enums/UnitGroupEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/queries/PlayerExtention.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/city/City.h"
#include "model/state/city/CityExtension.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::CoreGameLogic::CoreRules {

namespace {
using namespace CommonsEntity::CoreGame;
using CoreGameEnums::BuildingTypeEnum;
using CoreGameEnums::UnitGroupEnum;
using CoreGameEnums::UnitTypeEnum;
using Extentions::CityPopulationExtension;
using CreateReason = ActionBlockReasonCreateUnit;

template <class C, class T>
bool Holds(const C& items, const T& value) {
  return std::find(items.begin(), items.end(), value) != items.end();
}

// The outcome of every test, computed once; Validate and ValidateAllBlockReasons only differ in
// the order they read it and in stopping early.
struct Checks {
  // True means refused, except for isBot and onlyAllowedTypes, which tell how the bot tests are to
  // be read. A test that was not reached stays false and so looks like a pass.
  bool noConfig = false;
  bool notPlayerCity = false;
  bool noBuilding = false;
  bool notPort = false;
  bool wrongTypeForTile = false;
  bool tileBlocked = false;
  bool noTechnology = false;
  bool noCoins = false;
  bool populationLimit = false;
  bool noTribe = false;
  bool noSummonToken = false;
  bool alreadySummoned = false;
  bool championFielded = false;
  bool isBot = false;
  bool onlyAllowedTypes = false;
  bool notInAllowedTypes = false;
  bool notAvailableAI = false;
};

// When on, a kept answer is worked out again at each use and compared, which gives up the saving
// in order to catch facts that were kept too long.
constexpr bool kCheckKindlessFacts = Common::kCheckedBuild;

// The spawn tile's test: a unit stands there that has not moved away this round, or is the player's.
bool RecruitSpawnBlocked(const GameState& gameState, const Player& player, const Tile& spawn) {
  std::shared_ptr<Unit> standing;
  if (!GameStateExtention::HasUnitOnTile(gameState, spawn, standing)) return false;
  return CreateUnitRules::IsSpawnBlockedBy(player, standing.get());
}

// Room left in the city: a limit of 5 with 3 taken gives 2, so a kind with a population cost of 2
// fits and one of 3 is refused.
std::int32_t RecruitFreePopulation(const GameState& gameState, const City& city) {
  return CityPopulationExtension::GetCityPopulationLimit(city, gameState) -
         CityPopulationExtension::GetCityPopulation(city, gameState);
}

// Each kindless answer once per set of facts (and checked again in checked builds).
template <class T, class Compute>
void KeepKindlessAnswer(bool& known, T& value, Compute&& compute) {
  // The flag is set after the computation, so one that throws leaves the answer unknown and the
  // next call tries again.
  if (!known) {
    value = compute();
    known = true;
  } else if (kCheckKindlessFacts && compute() != value) {
    throw std::logic_error("the units or the population of a city changed between two recruiting validations");
  }
}

// Goes on after a failed test, because ValidateAllBlockReasons needs the later outcomes too. The
// one early return is for a building that cannot be found.
Checks Run(const GameState& gameState, const Player& player, const City& city,
           const CreateUnitRules::BuildingId& buildingId, UnitTypeEnum type, CreateUnitRules::KindlessFacts& facts) {
  Checks c;
  const auto& settings = *gameState.GameSettings;
  static const CommonsEntity::MetaGame::UnitsLevelEntity noLevels;
  // A player without start data or unit levels is looked up with a default-made level record.
  const auto& levels = player.PlayerStartData && player.PlayerStartData->UnitsLevels ? *player.PlayerStartData->UnitsLevels
                                                                                     : noLevels;
  const auto attribute = settings.Units->GetUnitAttribute(type, levels);
  // The settings mark a kind they have no data for by an attribute whose UnitType is None; the
  // remaining tests still run on that attribute.
  c.noConfig = attribute->UnitType == UnitTypeEnum::None;
  c.notPlayerCity = !(city.PlayerId == player.Id);

  Tile spawn = city.Position;
  if (buildingId) {
    const auto building = CityBuildingExtension::GetBuilding(city, *buildingId);
    // Without the building there is no spawn tile to test. The later fields keep their false
    // values, so both validations must look at noBuilding before those.
    if (!building) {
      c.noBuilding = true;
      return c;
    }
    c.notPort = building->TypeBuilding != BuildingTypeEnum::Port;
    spawn = building->Position;
  }
  const bool water = attribute->IsWaterUnit();
  // Water kinds need a building and land kinds must come without one: a ship asked of the city
  // itself gives true != false, a land unit asked of a port gives false != true, and both are
  // refused.
  c.wrongTypeForTile = water != buildingId.has_value();

  // Facts kept for another player, city or spawn tile are dropped. Player and city are compared by
  // address, so a unit moved or recruited in between goes unnoticed; start with fresh facts after
  // such a change.
  if (facts.ForPlayer != &player || facts.InCity != &city || facts.Spawn != spawn) {
    facts = CreateUnitRules::KindlessFacts{&player, &city, spawn};
  }
  KeepKindlessAnswer(facts.TileKnown, facts.TileBlocked, [&] { return RecruitSpawnBlocked(gameState, player, spawn); });
  c.tileBlocked = facts.TileBlocked;
  c.noTechnology = !player.Technologies.Contains(attribute->TechnologyType);
  // Having exactly the price is enough: 5 coins pay for a cost of 5. Tokens and population are
  // compared the same way.
  c.noCoins = player.Coins.GetValue() < attribute->Cost;
  KeepKindlessAnswer(facts.PopulationKnown, facts.FreePopulation, [&] { return RecruitFreePopulation(gameState, city); });
  c.populationLimit = facts.FreePopulation < attribute->PopulationCost;

  const UnitGroupEnum group = attribute->UnitGroup;
  // Only reinforcements depend on the list of units available to the player; other groups leave
  // noTribe false.
  if (group == UnitGroupEnum::Reinforcements) {
    c.noTribe = !Holds(PlayerExtention::GetAvailableReinforcementUnits(player), type);
  }
  if (group == UnitGroupEnum::Champions || group == UnitGroupEnum::Reinforcements) {
    c.noSummonToken = player.SummonToken.Get() < attribute->SummonCost;
    // This reads the record that CreateUnit writes, whereas the champion loop below looks at the
    // units the player holds at this moment.
    c.alreadySummoned = Holds(player.StatisticsManager->SummonedChamptions, type);
    if (group == UnitGroupEnum::Champions) {
      for (const auto& [id, unit] : player.Units) {
        if (unit->UnitType == type) c.championFielded = true;
      }
    }
  }
  c.isBot = player.TypePlayer == TypePlayerEnum::Bot;
  // The AI settings are read for bots alone, so they must be present once a bot recruits.
  if (c.isBot) {
    const auto& ai = *settings.Core->AISettings;
    c.onlyAllowedTypes = ai.BuildOnlyAllowedTypes;
    c.notInAllowedTypes = ai.BuildOnlyAllowedTypes && !Holds(ai.AllowedUnitTypes, type);
    c.notAvailableAI = !attribute->IsAvailableAI;
  }
  return c;
}

using Entry = std::pair<bool, CreateReason>;

// The tests the two validations read in the same order: the spawn tile's, then the price's.
std::vector<Entry> TileTests(const Checks& c) {
  return {{c.notPort, CreateReason::BuildingNotPort},
          {c.wrongTypeForTile, CreateReason::WrongTypeUnitForTile},
          {c.tileBlocked, CreateReason::TileBlockedByOtherUnit}};
}
std::vector<Entry> PriceTests(const Checks& c) {
  return {{c.noCoins, CreateReason::NotEnoughCoin},
          {c.populationLimit, CreateReason::CityPopulationLimit},
          {c.noTribe, CreateReason::NoAvailableTribe},
          {c.noSummonToken, CreateReason::NoSummonToken},
          {c.alreadySummoned, CreateReason::ChamptionAlreadySummoned},
          {c.championFielded, CreateReason::OnlyOneTypeChampionAllowed}};
}

// The first failing entry, if any.
const Entry* FirstFailing(const std::vector<Entry>& entries) {
  // The result points into the caller's vector and is valid only while that vector lives
  // unchanged.
  for (const Entry& e : entries) {
    if (e.first) return &e;
  }
  return nullptr;
}

}  // namespace

// A null unit means the tile is free. Another player's unit stops blocking once it has moved this
// round, while the player's own blocks whether it has moved or not.
bool CreateUnitRules::IsSpawnBlockedBy(const Player& player, const Unit* standing) {
  return standing != nullptr && (!standing->RoundData->IsMoved || standing->PlayerId == player.Id);
}

bool CreateUnitRules::Validate(const GameState& gameState, const Player& player, const City& city,
                               const BuildingId& buildingId, UnitTypeEnum type, ActionBlockReasonCreateUnit& reason) {
  // Facts made for this one call, so nothing is carried over from an earlier validation.
  KindlessFacts facts;
  return Validate(gameState, player, city, buildingId, type, reason, facts);
}

// Writes the reason on success as well, as None. The caller may pass the same facts for the next
// kind as long as units and population stay unchanged.
bool CreateUnitRules::Validate(const GameState& gameState, const Player& player, const City& city,
                               const BuildingId& buildingId, UnitTypeEnum type, ActionBlockReasonCreateUnit& reason,
                               KindlessFacts& facts) {
  const Checks c = Run(gameState, player, city, buildingId, type, facts);
  std::vector<Entry> order = {{c.noConfig, CreateReason::NoConfigDataForUnit},
                              {c.notPlayerCity, CreateReason::NotPlayerCity},
                              {c.noBuilding, CreateReason::NotBuildingInTile}};
  for (const Entry& e : TileTests(c)) order.push_back(e);
  // Technology stands between the tile and the price: a player lacking both technology and coins
  // is told HaveNotTechnology, but with a blocked tile too the answer is TileBlockedByOtherUnit.
  order.emplace_back(c.noTechnology, CreateReason::HaveNotTechnology);
  for (const Entry& e : PriceTests(c)) order.push_back(e);
  if (const Entry* failed = FirstFailing(order)) {
    reason = failed->second;
    return false;
  }
  // A bot with a list of allowed kinds is judged by that list alone.
  const bool botRefused = c.isBot && (c.onlyAllowedTypes ? c.notInAllowedTypes : c.notAvailableAI);
  // The bot test comes last, so a bot that is also short of coins gets NotEnoughCoin.
  reason = botRefused ? CreateReason::NotAllowedTypes : CreateReason::None;
  return !botRefused;
}

std::vector<ActionBlockReasonCreateUnit> CreateUnitRules::ValidateAllBlockReasons(const GameState& gameState,
                                                                                  const Player& player,
                                                                                  const City& city,
                                                                                  const BuildingId& buildingId,
                                                                                  UnitTypeEnum type) {
  KindlessFacts facts;
  const Checks c = Run(gameState, player, city, buildingId, type, facts);
  std::vector<CreateReason> reasons;
  if (c.noConfig) reasons.push_back(CreateReason::NoConfigDataForUnit);
  if (c.notPlayerCity) reasons.push_back(CreateReason::NotPlayerCity);
  // Run stopped at the missing building, so there are no further outcomes to list.
  if (c.noBuilding) {
    reasons.push_back(CreateReason::NotBuildingInTile);
    return reasons;
  }
  std::vector<Entry> order = TileTests(c);
  for (const Entry& e : PriceTests(c)) order.push_back(e);
  order.emplace_back(c.notInAllowedTypes, CreateReason::NotAllowedTypes);
  order.emplace_back(c.isBot && c.notAvailableAI, CreateReason::NotAllowedTypes);
  // Technology is read after the price here, so the first entry of this list can differ from
  // Validate's reason: without technology and coins it is NotEnoughCoin.
  order.emplace_back(c.noTechnology, CreateReason::HaveNotTechnology);
  for (const auto& [failed, why] : order) {
    if (failed) reasons.push_back(why);
  }
  return reasons;
}

std::shared_ptr<Unit> CreateUnitRules::CreateUnit(GameState& gameState, Player& player, City& city,
                                                  const BuildingId& buildingId, UnitTypeEnum type,
                                                  const Common::Guid& unitId) {
  Tile spawn = city.Position;
  if (buildingId) {
    const auto building = CityBuildingExtension::GetBuilding(city, *buildingId);
    // Thrown before the unit is made or anything is charged, so a wrong building id leaves the
    // player as it was.
    if (!building) throw std::out_of_range("the city has no building " + buildingId->ToString());
    spawn = building->Position;
  }
  auto unit = UnitFactory::GenerateUnit(type, player, spawn, unitId, city, *gameState.GameSettings);
  player.StatisticsManager->OnCreateUnit(*unit);
  unit->RoundData->IsBorn = true;
  // The charge follows the new unit's own values, not a price handed in by the caller.
  const auto& attribute = *unit->RealAttribute;
  // Nothing stops the balance at zero: 12 coins less a cost of 5 leave 7, but 3 would become -2
  // without the earlier validation.
  player.Coins.SetValue(player.Coins.GetValue() - attribute.Cost);
  // The same two groups whose tokens Run tests; keep both conditions alike. Recording the kind
  // makes a later validation of it answer ChamptionAlreadySummoned while the record stands.
  if (attribute.UnitGroup == UnitGroupEnum::Champions || attribute.UnitGroup == UnitGroupEnum::Reinforcements) {
    player.SummonToken.Set(player.SummonToken.Get() - attribute.SummonCost);
    player.StatisticsManager->SummonedChamptions.push_back(type);
  }
  return unit;
}

}  // namespace Torvane::CoreGameLogic::CoreRules
