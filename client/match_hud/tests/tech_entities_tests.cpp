// What a technology unlocks, listed from the shipped settings: the unit filters of a match and of
// the laboratory, a deck ship listed once, and the order of the common entries.
#include <gtest/gtest.h>

#include <set>

#include "MatchStates.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"

namespace MatchHudTests {
namespace {

using namespace Torvane::Quarn::Game::Ui;
using Tech = Enums::TechnologyEnum;
using Unit = Enums::UnitTypeEnum;

// Runs the technology unlock factory against a match's own settings and a hand-filled deck, then
// checks which entries come back and in what order. The fixture builds the state, the deck and the
// factory once per test. A test fills the deck's two sets first and asks for a list afterwards,
// because the deck's answers decide which units pass. The laboratory list goes by the opened
// units, the match list by the units in the cells. The last test needs no fixture and checks the
// names of single entries.
struct Deck final : ITechDeck {
  std::set<Unit> cells, opened;
  bool IsUnitPresentInAnyCell(Unit u) const override { return cells.contains(u); }
  bool IsUnitOpened(Unit u) const override { return opened.contains(u); }
};

struct Entities : ::testing::Test {
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::GameState> state = MatchClientTests::MatchState({});
  // Refers into the state above, so the state must be declared first and live as long as the
  // fixture.
  const Torvane::CommonsEntity::GameSettings::GameStateSettings& settings = *state->GameSettings;
  Torvane::CommonsEntity::MetaGame::UnitsLevelEntity levels;
  Deck deck;
  // Declared last because it is built from the three members before it. Tests change the deck
  // after this point and expect the factory to see the change.
  TechDependentEntityFactory factory{settings, levels, deck};

  std::shared_ptr<Torvane::CommonsEntity::CoreGame::UnitAttribute> Attribute(Unit u) const {
    return settings.Units->GetUnitAttribute(u, levels);
  }
  // The unit types of the settings whose attribute matches.
  template <class P>
  std::vector<Unit> UnitsWhere(P pass) const {
    std::vector<Unit> out;
    // The result follows the iteration order of the settings, so the front unit that a test picks
    // depends on that order.
    for (const auto& [type, s] : settings.Units->Settings) {
      if (pass(*Attribute(type))) out.push_back(type);
    }
    return out;
  }
  static std::vector<Unit> UnitsOf(const TechDependentEntityFactory::List& list) {
    std::vector<Unit> out;
    for (const auto& e : list) {
      // Other kinds of entry are dropped, while order and duplicates are kept, so callers can
      // check both.
      if (e.IsElementAreUnit()) out.push_back(e.GetUnitType());
    }
    return out;
  }
};

TEST_F(Entities, TheDefaultTechnologyListsOnlyCommonUnitsNeverTheKingOrABarbarian) {
  // With every unit opened the deck holds nothing back, so a unit missing from the list was left
  // out by the factory itself.
  for (const auto& [type, s] : settings.Units->Settings) deck.opened.insert(type);
  const auto listed = UnitsOf(*factory.GetElementsForMeta(Tech::Default));
  // An empty list would let the loop below pass without checking anything.
  ASSERT_FALSE(listed.empty());
  for (const Unit u : listed) {
    EXPECT_EQ(Attribute(u)->UnitGroup, Enums::UnitGroupEnum::Common) << static_cast<int>(u);
    EXPECT_NE(u, Unit::King);
    EXPECT_NE(u, Unit::Barbarian);
  }
}

TEST_F(Entities, AMatchListsTheDecksUnitsThenShipsEachOnceAndTheLaboratoryTheOpenedOnes) {
  // A technology with a ship among its units.
  const auto ships = UnitsWhere([](const auto& a) { return a.IsShip() && a.TechnologyType != Tech::None; });
  ASSERT_FALSE(ships.empty());
  const Tech tech = Attribute(ships.front())->TechnologyType;
  const auto ofTech = UnitsWhere([tech](const auto& a) { return a.TechnologyType == tech; });
  const auto landUnit = std::find_if(ofTech.begin(), ofTech.end(), [this](Unit u) { return !Attribute(u)->IsShip(); });
  // The ship is in the deck too: listed once, with the deck's units.
  deck.cells = {ships.front()};
  const auto core = UnitsOf(*factory.GetElementsForCore(tech));
  EXPECT_EQ(std::count(core.begin(), core.end(), ships.front()), 1);
  // Being first shows that the deck's units come ahead of the ships added from outside the deck.
  EXPECT_EQ(core.front(), ships.front());
  if (landUnit != ofTech.end()) {
    // Not in the deck and not a ship: left out of the match's list.
    EXPECT_EQ(std::count(core.begin(), core.end(), *landUnit), 0);
    // The ship is still in the cells but not opened, so the exact match below also shows that the
    // laboratory ignores the cells.
    deck.opened = {*landUnit};
    EXPECT_EQ(UnitsOf(*factory.GetElementsForMeta(tech)), std::vector<Unit>{*landUnit});
  }
}

TEST_F(Entities, CommonEntriesComeAsBuildingsThenGatheringsThenTerraformingsEachInItsOrder) {
  for (const auto& [id, s] : *settings.Core->TechnologySettingsList) {
    SCOPED_TRACE(static_cast<int>(id));
    const auto list = factory.GetElementsForMeta(id);
    int kind = 0, lastGathering = 0, lastTerraforming = 0;
    for (const auto& e : *list) {
      // Units rank 0, so they must precede the common entries: ranks 0, 1, 2, 3 pass, while a unit
      // after a building gives 0 after 1 and fails.
      const int k = e.IsElementAreBuilding() ? 1 : e.IsElementAreResourceGathering() ? 2 : e.IsElementAreTerraforming() ? 3 : 0;
      EXPECT_GE(k, kind);
      kind = k;
      if (k == 2) {
        // Strictly greater, so a repeated type fails as well as one out of order.
        EXPECT_GT(static_cast<int>(e.GetResourceGatheringType()), lastGathering);
        lastGathering = static_cast<int>(e.GetResourceGatheringType());
      }
      if (k == 3) {
        EXPECT_GT(static_cast<int>(e.GetTerraformingType()), lastTerraforming);
        lastTerraforming = static_cast<int>(e.GetTerraformingType());
      }
    }
  }
}

TEST(TechDependentEntity, ItsNameIsTheEnumerationNameOfItsKindAndItsKeyThatInUpperCase) {
  struct Case {
    TechDependentEntity entity;
    const char* name;
    const char* key;
  };
  // Words in a name are not separated in the key, and the None unit has an empty name, which
  // leaves only the prefix.
  const Case cases[] = {{TechDependentEntity(Enums::BuildingTypeEnum::Farm), "Farm", "TXT_FARM"},
                        {TechDependentEntity(Unit::Archer), "Archer", "TXT_ARCHER"},
                        {TechDependentEntity(Enums::TerraformingTypeEnum::GrowForest), "GrowForest", "TXT_GROWFOREST"},
                        {TechDependentEntity(Enums::ResourceGatheringTypeEnum::HarvestFruit), "HarvestFruit", "TXT_HARVESTFRUIT"},
                        {TechDependentEntity(Unit::None), "", "TXT_"}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.entity.GetElementName(), c.name);
    EXPECT_EQ(c.entity.NameKey(), c.key);
  }
}

}  // namespace
}  // namespace MatchHudTests
