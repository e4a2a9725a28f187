/*
 * Checks that recruiting a unit reports the right block reason, with one small scene per
 * situation. A table pairs a function that alters a fresh Recruiting scene with the first reason
 * expected from it, and one loop runs the whole table. In the scene the city stands on (1, 1) and
 * its port on (2, 0), so units placed there test the occupied-tile rule. The last test covers
 * facts reused between validations and runs only where NDEBUG is not defined.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

#include "model/enums/UnitGroupEnum.h"
#include "model/settings/AISettingsEntity.h"
#include "model/settings/BuildingAttribute.h"
#include "model/state/city/CityExtension.h"
#include "rules/tests/RecruitingScene.h"
#include "rules/units/CreateUnitRules.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::CoreGameLogic::CoreRules::Testing {
namespace {

using CoreGameEnums::UnitGroupEnum;
using Reason = ActionBlockReasonCreateUnit;

TEST(CreateUnitRules, EachReasonHasItsCase) {
  // run receives the scene by reference, changes what its case needs and returns the first reason
  // found. Since it works on the caller's scene, two cases must not share one.
  struct Case {
    const char* name;
    std::function<Reason(Recruiting&)> run;
    Reason expected;
  };
  const Case cases[] = {
      {"land unit in the city", [](Recruiting& r) { return r.First(UnitTypeEnum::Warrior); }, Reason::None},
      {"boat at the port", [](Recruiting& r) { return r.First(UnitTypeEnum::Boat, r.port->Id); }, Reason::None},
      {"kind without settings", [](Recruiting& r) { return r.First(UnitTypeEnum::BlackKnight); }, Reason::NoConfigDataForUnit},
      {"another player's city",
       [](Recruiting& r) { return r.First(UnitTypeEnum::Warrior, std::nullopt, r.enemyCity.get()); },
       Reason::NotPlayerCity},
      {"unknown building", [](Recruiting& r) { return r.First(UnitTypeEnum::Boat, Common::Guid::NewGuid()); },
       Reason::NotBuildingInTile},
      {"building that is no port", [](Recruiting& r) { return r.First(UnitTypeEnum::Boat, r.farm->Id); },
       Reason::BuildingNotPort},
      {"boat in the city", [](Recruiting& r) { return r.First(UnitTypeEnum::Boat); }, Reason::WrongTypeUnitForTile},
      {"land unit at the port", [](Recruiting& r) { return r.First(UnitTypeEnum::Warrior, r.port->Id); },
       Reason::WrongTypeUnitForTile},
      {"own unit on the city, unmoved",
       [](Recruiting& r) {
         // (1, 1) is the city's tile, where a land unit would appear.
         r.Add(*r.red, UnitTypeEnum::Warrior, {1, 1});
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::TileBlockedByOtherUnit},
      {"own unit on the city, moved",
       [](Recruiting& r) {
         // For the player's own unit it makes no difference whether it has moved; the tile stays
         // blocked. Compare the enemy cases that follow.
         r.Add(*r.red, UnitTypeEnum::Warrior, {1, 1})->RoundData->IsMoved = true;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::TileBlockedByOtherUnit},
      {"enemy on the city since the round began",
       [](Recruiting& r) {
         r.Add(*r.blue, UnitTypeEnum::Warrior, {1, 1});
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::TileBlockedByOtherUnit},
      {"enemy that moved onto the city this round",
       [](Recruiting& r) {
         // An enemy that arrived this round does not stop recruiting, while one whose IsMoved flag
         // is not set does.
         r.Add(*r.blue, UnitTypeEnum::Warrior, {1, 1})->RoundData->IsMoved = true;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::None},
      {"enemy on the port",
       [](Recruiting& r) {
         // With a building id the port's tile is examined, not the city's, so this enemy on (2, 0)
         // blocks the boat.
         r.Add(*r.blue, UnitTypeEnum::Boat, {2, 0});
         return r.First(UnitTypeEnum::Boat, r.port->Id);
       },
       Reason::TileBlockedByOtherUnit},
      {"missing technology",
       [](Recruiting& r) {
         r.Meta(UnitTypeEnum::Warrior).TechnologyType = TechnologyEnum::Fishing;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::HaveNotTechnology},
      {"too few coins",
       [](Recruiting& r) {
         // One coin below the Warrior's cost of 3.
         r.red->Coins.SetValue(2);
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::NotEnoughCoin},
      {"population full",
       [](Recruiting& r) {
         r.Row(UnitTypeEnum::Warrior).Core->PopulationCost = 6;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::CityPopulationLimit},
      {"buildings and bonus raise the limit",
       [](Recruiting& r) {
         // A cost of 6 was too much in the case before. Here 8 fits because the Farm adds 2 and
         // the bonus adds 1, which raises the limit by 3.
         r.Row(UnitTypeEnum::Warrior).Core->PopulationCost = 8;
         r.b.BuildingKind(BuildingTypeEnum::Farm).Population = 2;
         r.city->BonusPopulation.Set(1);
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::None},
      {"reinforcement of another tribe",
       [](Recruiting& r) {
         // Being in the Reinforcements group brings in the tribe check. Corsair and Greatsword are
         // set up alike, so the different results come from the kind and the player's tribe.
         r.b.UnitKind(UnitTypeEnum::Corsair, {.Group = UnitGroupEnum::Reinforcements});
         return r.First(UnitTypeEnum::Corsair);
       },
       Reason::NoAvailableTribe},
      {"reinforcement of the own tribe",
       [](Recruiting& r) {
         r.b.UnitKind(UnitTypeEnum::Greatsword, {.Group = UnitGroupEnum::Reinforcements});
         return r.First(UnitTypeEnum::Greatsword);
       },
       Reason::None},
      {"champion without tokens",
       [](Recruiting& r) {
         r.b.UnitKind(UnitTypeEnum::Goat, {.Group = UnitGroupEnum::Champions});
         // A summon cost of 1 is already more than the player's tokens in the untouched scene.
         r.Row(UnitTypeEnum::Goat).Core->SummonCost = 1;
         return r.First(UnitTypeEnum::Goat);
       },
       Reason::NoSummonToken},
      {"champion summoned before",
       [](Recruiting& r) {
         r.b.UnitKind(UnitTypeEnum::Goat, {.Group = UnitGroupEnum::Champions});
         // The kind is entered in the summoning history without placing a unit, so the history
         // alone is enough to block it.
         r.red->StatisticsManager->SummonedChamptions.push_back(UnitTypeEnum::Goat);
         return r.First(UnitTypeEnum::Goat);
       },
       Reason::ChamptionAlreadySummoned},
      {"champion on the field",
       [](Recruiting& r) {
         r.b.UnitKind(UnitTypeEnum::Goat, {.Group = UnitGroupEnum::Champions});
         // The champion stands away from the city, so the reason is its presence in the player's
         // army and not an occupied tile.
         r.Add(*r.red, UnitTypeEnum::Goat, {4, 4});
         return r.First(UnitTypeEnum::Goat);
       },
       Reason::OnlyOneTypeChampionAllowed},
      {"bot, kind not for bots",
       [](Recruiting& r) {
         r.red->TypePlayer = TypePlayerEnum::Bot;
         // AvailableAI matters for bots; the last case of the table shows that a human may recruit
         // the same kind.
         r.Meta(UnitTypeEnum::Warrior).AvailableAI = false;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::NotAllowedTypes},
      {"bot, kind outside the allowed list",
       [](Recruiting& r) {
         r.red->TypePlayer = TypePlayerEnum::Bot;
         // The list is switched on and names Archer alone, so the Warrior is refused although its
         // AvailableAI flag is untouched.
         r.S().GameSettings->Core->AISettings->BuildOnlyAllowedTypes = true;
         r.S().GameSettings->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Archer};
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::NotAllowedTypes},
      {"bot, allowed kind not for bots",
       [](Recruiting& r) {
         r.red->TypePlayer = TypePlayerEnum::Bot;
         // Being on the active allowed list outweighs a false AvailableAI, so the bot may recruit
         // this kind.
         r.Meta(UnitTypeEnum::Warrior).AvailableAI = false;
         r.S().GameSettings->Core->AISettings->BuildOnlyAllowedTypes = true;
         r.S().GameSettings->Core->AISettings->AllowedUnitTypes = {UnitTypeEnum::Warrior};
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::None},
      {"human, kind not for bots",
       [](Recruiting& r) {
         r.Meta(UnitTypeEnum::Warrior).AvailableAI = false;
         return r.First(UnitTypeEnum::Warrior);
       },
       Reason::None},
  };
  for (const Case& c : cases) {
    // The cases change settings, coins and units, so a shared scene would let one case decide the
    // result of the next.
    Recruiting r;
    EXPECT_EQ(c.run(r), c.expected) << c.name;
  }
}

// Facts kept across validations trust that the city's tile and population stay as they were;
// checked builds look again and fail on a change.
TEST(CreateUnitRules, KeptFactsFailOnAChangeInCheckedBuilds) {
#ifdef NDEBUG
  // Reported as skipped rather than passed, since the check under test does not exist in such a
  // build.
  GTEST_SKIP() << "checked builds only";
#else
  Recruiting r;
  // The first Validate fills this and the second one reuses it. It holds what does not depend on
  // the unit kind, so it can serve several kinds as long as the city stays unchanged.
  CreateUnitRules::KindlessFacts facts;
  Reason reason = Reason::None;
  EXPECT_TRUE(CreateUnitRules::Validate(r.S(), *r.red, *r.city, std::nullopt, UnitTypeEnum::Warrior, reason, facts));
  // Puts a unit on the city's tile behind the back of the kept facts. Without the check, the
  // second call could answer from the earlier, empty tile. Code that recruits or moves units
  // between validations needs new facts.
  r.Add(*r.red, UnitTypeEnum::Warrior, {1, 1});
  EXPECT_THROW(CreateUnitRules::Validate(r.S(), *r.red, *r.city, std::nullopt, UnitTypeEnum::Warrior, reason, facts),
               std::logic_error);
#endif
}

}  // namespace
}  // namespace Torvane::CoreGameLogic::CoreRules::Testing
