// The city menu's and the actions bar's offers for the selection: the lock reasons of the menu's
// buttons, the bar's order of tile actions, which units a city offers, the technology filter of
// the developments, and the popups and orders a choice leads to.
#include <gtest/gtest.h>

#include "ActionsFixture.h"
#include "match_client/ActionsBarController.h"
#include "match_client/CityMenuController.h"
#include "model/intents/items/CityTaxesIntent.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/city/CityRoundData.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "rules/units/CreateUnitAction.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CoreGameLogic::CoreRules;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using Torvane::CommonsEntity::GameSettings::Core::TechnologySettings;
using Torvane::Core::View::ViewType;
using U = ActionBlockReasonCreateUnit;
using R = ActionBlockReason;

// The main reason and the reason list are separate arguments, so a row can give a list that holds
// more than its main reason. The lock reason search has to look through the list for such a row.
UnitCreateAction Entry(U main, std::vector<U> all) {
  return UnitCreateAction(UnitTypeEnum::Warrior, std::nullopt, main, std::make_shared<std::vector<U>>(std::move(all)), 2, 0);
}
// The id becomes the X of the action's tile, which lets a test read back where an entry went after
// sorting, even when two entries share a reason and a cost.
CityCreateAction Development(R reason, int cost, int id = 0) {
  auto a = std::make_shared<TileBuildAction>();
  a->Cost = cost;
  a->Tile = Tile(id, 0);
  return CityCreateAction(a, reason);
}

// Both lock reason functions are static and work on a plain list of shown entries, so these checks
// need no match.
TEST(CityMenuLockReasons, AShownListIsLockedOnlyWhenEveryEntryIsBlockedAndThenForTheFirstReasonOfTheFixedOrder) {
  struct Case {
    const char* name;
    std::vector<UnitCreateAction> shown;
    U expected;
  };
  // In the population row the entry short of coins stands first in the list, yet
  // CityPopulationLimit is the answer: priority decides, not position. In the row after it, the
  // main reason is NotEnoughCoin, but TileBlockedByOtherUnit sits second in the list and outranks
  // it.
  const Case cases[] = {
      {"empty", {}, U::None},
      {"one free", {Entry(U::NotEnoughCoin, {U::NotEnoughCoin}), Entry(U::None, {})}, U::None},
      {"population before coins", {Entry(U::NotEnoughCoin, {U::NotEnoughCoin}), Entry(U::CityPopulationLimit, {U::CityPopulationLimit})},
       U::CityPopulationLimit},
      {"any reason of the list counts", {Entry(U::NotEnoughCoin, {U::NotEnoughCoin, U::TileBlockedByOtherUnit})},
       U::TileBlockedByOtherUnit},
      {"tokens", {Entry(U::NoSummonToken, {U::NoSummonToken})}, U::NoSummonToken},
  };
  for (const auto& c : cases) EXPECT_EQ(CityMenuController::UnitsLockReason(c.shown), c.expected) << c.name;
  // When the sole entry is blocked by NotPlayerCity the function throws. Returning None instead
  // would read as an unlocked button.
  EXPECT_THROW(CityMenuController::UnitsLockReason({Entry(U::NotPlayerCity, {U::NotPlayerCity})}), std::logic_error);

  // An empty list and a list with one free entry both give None. In the last two checks the
  // winning reason stands second, so the fixed order again overrides the list order: NotEnoughCoin
  // goes before MinCityLevel, and HaveNotTechnology before LimitPerCity.
  EXPECT_EQ(CityMenuController::DevelopLockReason({}), R::None);
  EXPECT_EQ(CityMenuController::DevelopLockReason({Development(R::MinCityLevel, 1), Development(R::None, 1)}), R::None);
  EXPECT_EQ(CityMenuController::DevelopLockReason({Development(R::MinCityLevel, 1), Development(R::NotEnoughCoin, 1)}), R::NotEnoughCoin);
  EXPECT_EQ(CityMenuController::DevelopLockReason({Development(R::LimitPerCity, 1), Development(R::HaveNotTechnology, 1)}),
            R::HaveNotTechnology);
}

TEST(ActionsBarOrder, FreeActionsComeByCostKeepingTiesThenThoseShortOfCoinsThenThoseShortOfATechnology) {
  // The third argument numbers the entries 0 to 7. The free ones are 0, 2 and 5 with costs 5, 2
  // and 2, giving 2, 5, 0 with the tie kept in input order. Those short of coins stay as 1, 7
  // although 7 is cheaper, because cost sorts the free group alone. Entry 3, short of a
  // technology, comes last.
  const std::vector<CityCreateAction> in = {Development(R::None, 5, 0), Development(R::NotEnoughCoin, 3, 1),
                                            Development(R::None, 2, 2),  Development(R::HaveNotTechnology, 1, 3),
                                            Development(R::EnemyUnitBlock, 0, 4), Development(R::None, 2, 5),
                                            Development(R::MinCityLevel, 0, 6), Development(R::NotEnoughCoin, 1, 7)};
  std::vector<int> order;
  for (const auto& a : ActionsBarController::SortTileActions(in)) order.push_back(a.TileAction->Tile.X);
  // The enemy-blocked and level-blocked actions pass the display filter but are not offered.
  EXPECT_EQ(order, (std::vector<int>{2, 5, 0, 1, 7, 3}));
}

// A match on the shipped settings with one city of the local player.
struct CityMatch : ActionMatch {
  std::shared_ptr<City> city;
  // The shipped settings go in before the city is added. The city stands at (5,5), and the tests
  // below place their buildings, roads and tiles relative to it. The purse starts at 100, and
  // tests that need a shortage set it to 0 themselves.
  CityMatch() {
    ShippedSettings();
    city = b.AddCity(*me, {5, 5});
    me->Coins.SetValue(100);
  }
  // Kinds fill the deck cells in the fixed order of the array, whatever the cell is named for, so
  // a Boat can land in LightUnits. The array has five cells, so a caller may pass at most five
  // kinds. Both callers fill the deck before Start.
  void Deck(std::vector<UnitTypeEnum> kinds) {
    using Cell = Torvane::CommonsEntity::MetaGame::Enums::DeckCellType;
    const Cell cells[] = {Cell::LightUnits, Cell::HeavyUnits, Cell::RangedUnits, Cell::SiegeUnits, Cell::FreeUnitType};
    for (std::size_t i = 0; i < kinds.size(); ++i) me->PlayerStartData->DeckUnits.Set(cells[i], kinds[i]);
  }
  // Looks the kind up through the play, so expected costs follow the settings in use and no test
  // has to hold a literal price.
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::UnitAttribute> Attribute(UnitTypeEnum t) { return UserUnitAttribute(play, t); }
};

TEST(ActionsBarCityUnits, TheDeckThePeasantAndTheOpenedShipsAreOfferedNeverTheBoatFewestReasonsFirst) {
  CityMatch m;
  // Boat is put in both the deck and the opened units and must still be left out. Golem is opened
  // but is not a ship, so it is not offered either, while Peasant is in neither list and is
  // offered all the same.
  m.Deck({UnitTypeEnum::Boat, UnitTypeEnum::Warrior, UnitTypeEnum::Archer});
  m.me->PlayerStartData->OpenedUnits = {UnitTypeEnum::Boat, UnitTypeEnum::ArrowShip, UnitTypeEnum::Golem};
  m.Start();
  const auto offered = m.play.ActionsBar->GetCityActions(*m.city);
  std::vector<UnitTypeEnum> kinds;
  // Holds the length of the previous entry's reason list. Starting at 0 lets the first entry pass
  // with any length, and from then on a shorter list than the one before fails.
  std::size_t reasons = 0;
  for (const auto& a : offered) {
    kinds.push_back(a.Type);
    EXPECT_GE(a.BlockReasonsList->size(), reasons) << "fewest reasons first";
    reasons = a.BlockReasonsList->size();
    EXPECT_EQ(a.CostInCoins, m.Attribute(a.Type)->Cost);
    // A ship is launched from a port; this city has none, so the rules judge it without one.
    EXPECT_FALSE(a.BuildingId.has_value());
  }
  // The order of the offer was checked in the loop, so here the kinds are sorted to compare them
  // as a set. The expected list must therefore be written in ascending enum order.
  std::sort(kinds.begin(), kinds.end());
  EXPECT_EQ(kinds, (std::vector<UnitTypeEnum>{UnitTypeEnum::Warrior, UnitTypeEnum::Archer, UnitTypeEnum::Peasant,
                                              UnitTypeEnum::ArrowShip}));
}

TEST(ActionsBarCityUnits, AShipIsJudgedAtTheCitysPort) {
  CityMatch m;
  m.b.Terrain({6, 5}, Torvane::CommonsEntity::Map::TerrainTypeEnum::ShallowWater);
  const auto port = m.b.AddBuilding(*m.city, BuildingTypeEnum::Port, {6, 5});
  m.me->PlayerStartData->OpenedUnits = {UnitTypeEnum::ArrowShip};
  m.Start();
  for (const auto& a : m.play.ActionsBar->GetCityActions(*m.city)) {
    // Comparing the two booleans checks both directions: the ship must name a building, and a land
    // unit offered beside it must not. The next check ties that building to the port added above.
    EXPECT_EQ(a.BuildingId.has_value(), a.Type == UnitTypeEnum::ArrowShip) << static_cast<int>(a.Type);
    if (a.BuildingId) EXPECT_EQ(*a.BuildingId, port->Id);
  }
}

TEST(CityMenuDeploy, AKindWithoutItsTechnologyIsListedButNotShownAndLeavesTheButtonLockedWithoutAReason) {
  CityMatch m;
  // A deck kind whose technology the player has not researched.
  UnitTypeEnum locked = UnitTypeEnum::None;
  // The shipped settings decide which kinds need a technology, so the test searches four
  // candidates instead of fixing one. A candidate must have a technology, one the player lacks,
  // and be available to players. If none fits, the assertion after the loop stops the test.
  for (const UnitTypeEnum t : {UnitTypeEnum::Archer, UnitTypeEnum::Spearman, UnitTypeEnum::Catapult, UnitTypeEnum::Guard}) {
    const auto tech = m.b.Settings().Units->GetUnitAttribute(t, 0)->TechnologyType;
    if (tech != TechnologyEnum::None && !m.me->Technologies.Contains(tech) && m.b.Settings().Units->GetUnitAttribute(t, 0)->IsAvailablePlayer) {
      locked = t;
      break;
    }
  }
  ASSERT_NE(locked, UnitTypeEnum::None);
  m.Deck({locked});
  m.Start();
  m.Selection().SelectCity(m.city);
  auto& menu = *m.play.CityMenu;
  // The menu's lists are read after an Update, which works on the selected city. The test calls it
  // again further down, once the technology and the coins have changed.
  menu.Update();
  // The deck's single kind is the only common unit listed, so the Peasant that the actions bar
  // offers is not counted among these.
  ASSERT_EQ(menu.AllCommonUnitsCreateActions().size(), 1u);
  EXPECT_FALSE(menu.IsAvailableToDisplayCommonUnitsActionsExist());
  // The shown list is empty, and an empty list has no lock reason. None alone therefore does not
  // mean the button can be used; a caller also has to ask whether there is anything to display.
  EXPECT_EQ(menu.GetDeployBlockReason(), U::None);
  // Researched, it is shown; short of coins it stays shown with its reason.
  m.me->Technologies.Add(m.Attribute(locked)->TechnologyType);
  m.me->Coins.SetValue(0);
  menu.Update();
  ASSERT_EQ(menu.GetDisplayingCommonUnitsCreateActions().size(), 1u);
  EXPECT_EQ(menu.GetDisplayingCommonUnitsCreateActions()[0].BlockReasonCreateUnit, U::NotEnoughCoin);
  EXPECT_EQ(menu.GetDeployBlockReason(), U::NotEnoughCoin);
}

TEST(CityMenuDevelop, ACityWithOneBuildingGetsExactlyOneDisassemblyEntryAndNoEntryRefusedForATechnology) {
  CityMatch m;
  m.b.AddBuilding(*m.city, BuildingTypeEnum::Farm, {4, 4});
  m.Start();
  m.Selection().SelectCity(m.city);
  m.play.CityMenu->Update();
  int disassemblies = 0;
  // Counts the disassembly entries over the whole offer and checks that the reasons left in it are
  // among four. HaveNotTechnology is not one of them: such developments are filtered out before
  // the list is returned.
  for (const auto& a : m.play.CityMenu->GetTileActions()) {
    disassemblies += a.TileAction->As<DisassembleBuildingAction>() != nullptr ? 1 : 0;
    EXPECT_TRUE(a.ActionBlockReason == R::None || a.ActionBlockReason == R::NotEnoughCoin ||
                a.ActionBlockReason == R::MinCityLevel || a.ActionBlockReason == R::EnemyUnitBlock)
        << a.TileAction->ToString();
  }
  EXPECT_EQ(disassemblies, 1);
  // The territory holds nine tiles, so a single disassembly entry means one for the building and
  // not one for each tile.
  EXPECT_EQ(m.city->Territory.Count(), 9);
}

TEST(ActionsBarTechnologyFilter, ALockedDevelopmentIsShownWhenItsTechnologyIsTheNextTheUserCanResearch) {
  CityMatch m;
  auto& list = *m.b.Settings().Core->TechnologySettingsList;
  // Replaces one technology's row, with its parents and its extra conditions as the parts that
  // vary. The test thus knows the whole chain it asks about, whatever the shipped settings say.
  const auto row = [&](TechnologyEnum t, std::vector<TechnologyEnum> parents, std::vector<TechnologyEnum> extra) {
    list.Set(t, std::make_shared<TechnologySettings>(t, 1, std::move(parents), std::move(extra), 1, std::nullopt, std::nullopt,
                                                     std::nullopt, 0.f, 0.f));
  };
  // Default leads to Fishing and Fishing to Sailing by parents. Trawlers has no real parent and
  // depends on its two extra conditions instead, which must both be met.
  row(TechnologyEnum::Default, {TechnologyEnum::None}, {});
  row(TechnologyEnum::Fishing, {TechnologyEnum::Default}, {});
  row(TechnologyEnum::Sailing, {TechnologyEnum::Fishing}, {});
  row(TechnologyEnum::Trawlers, {TechnologyEnum::None}, {TechnologyEnum::Fishing, TechnologyEnum::Sailing});
  m.me->Technologies.Clear();
  m.Start();
  const auto& bar = *m.play.ActionsBar;
  struct Case {
    std::vector<TechnologyEnum> researched;
    TechnologyEnum asked;
    bool next;
  };
  const Case cases[] = {
      {{}, TechnologyEnum::Default, true},    // the root
      {{}, TechnologyEnum::Fishing, false},   // its parent is not researched
      {{TechnologyEnum::Default}, TechnologyEnum::Fishing, true},
      {{TechnologyEnum::Fishing}, TechnologyEnum::Trawlers, false},  // one of two conditions
      {{TechnologyEnum::Fishing, TechnologyEnum::Sailing}, TechnologyEnum::Trawlers, true},
      {{TechnologyEnum::Sailing}, TechnologyEnum::Sailing, true},    // researched itself
  };
  // The cases share one started match, so the researched set is cleared before each of them;
  // otherwise technologies of earlier rows would open later ones.
  for (const auto& c : cases) {
    m.me->Technologies.Clear();
    for (const auto t : c.researched) m.me->Technologies.Add(t);
    EXPECT_EQ(bar.IsParentsOfMetaTechOpenedAtCore(c.asked), c.next) << static_cast<int>(c.asked);
  }
  // A road answers with Roads. A disassembly has no technology to name and throws, so a caller has
  // to keep it away from this question.
  TileRoadAction road;
  EXPECT_EQ(bar.RequiredTechnology(road), TechnologyEnum::Roads);
  DisassembleBuildingAction disassemble;
  EXPECT_THROW(bar.RequiredTechnology(disassemble), std::invalid_argument);
}

// The bar is where a road is laid: one entry where the road rules allow a road now, none where
// they do not (no technology, too few coins, a city's tile).
TEST(ActionsBarRoads, ARoadIsOfferedExactlyWhereTheRulesAllowOneNow) {
  CityMatch m;
  m.Start();
  // Asks the bar afresh on each call, so a change to technologies or coins shows in the next
  // result, and keeps the road entries alone.
  const auto roads = [&](const Tile& at) {
    std::vector<CityCreateAction> found;
    for (const auto& a : m.play.ActionsBar->GetTileActions(at)) {
      if (a.TileAction->As<TileRoadAction>() != nullptr) found.push_back(a);
    }
    return found;
  };
  const Tile beside(6, 5);
  EXPECT_TRUE(roads(beside).empty()) << "without the technology";
  m.me->Technologies.Add(TechnologyEnum::Roads);
  const auto offered = roads(beside);
  ASSERT_EQ(offered.size(), 1u);
  EXPECT_EQ(offered[0].ActionBlockReason, R::None);
  EXPECT_EQ(offered[0].TileAction->Tile, beside);
  EXPECT_TRUE(roads(m.city->Position).empty()) << "on the city";
  // Without coins the road disappears from the offer. City developments behave differently: they
  // can stay listed with NotEnoughCoin.
  m.me->Coins.SetValue(0);
  EXPECT_TRUE(roads(beside).empty()) << "without the coins";
}

TEST(ActionsBarChoices, ADevelopmentOpensItsPopupAndClearsTheTileNextFrameARecruitOpensTheDeployPopup) {
  CityMatch m;
  m.Start();
  m.Selection().SelectTile(Tile(5, 4));
  auto build = std::make_shared<TileBuildAction>();
  m.play.ActionsBar->Develop(build);
  ASSERT_FALSE(m.services.Views.ShownViews.empty());
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_BuildingDeployPopup);
  EXPECT_EQ(m.services.Views.ShownViews.back().Model, build);
  // The tile is still selected while the popup opens and is cleared one frame later, so code that
  // runs in the same frame as the choice can still read it.
  EXPECT_EQ(m.play.Selection->SelectedTile.Get(), Tile(5, 4));
  m.services.Frames.NextFrame();
  EXPECT_EQ(m.play.Selection->SelectedTile.Get(), Tile::None);
  m.play.ActionsBar->Develop(std::make_shared<TileTerraformingAction>());
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_TerraformingPopup);
  m.play.ActionsBar->Develop(std::make_shared<TileRoadAction>());
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_LayRoadPopup);

  // The entry is blocked and has no reason list, yet the popup opens. The action handed to it
  // takes its cost from the unit's attribute.
  m.play.ActionsBar->CreateUnit(UnitCreateAction(UnitTypeEnum::Warrior, std::nullopt, U::NotEnoughCoin, nullptr, 0, 0));
  EXPECT_EQ(m.services.Views.ShownViews.back().Type, ViewType::Popup_UnitDeployPopup);
  const auto recruit = std::static_pointer_cast<CreateUnitAction>(m.services.Views.ShownViews.back().Model);
  EXPECT_EQ(recruit->UnitTypeEnum, UnitTypeEnum::Warrior);
  EXPECT_EQ(recruit->Cost, m.Attribute(UnitTypeEnum::Warrior)->Cost);
}

TEST(CityMenuTaxes, TheCityIsMarkedBeforeTheTaxIsSent) {
  CityMatch m;
  m.Start();
  m.Selection().SelectCity(m.city);
  bool markedWhenSent = false;
  // The listener runs while the intent is being sent and stores the mark as it stands at that
  // moment. Reading the mark after FetchTaxes would not show which of the two came first.
  m.play.Interaction->Events.AddListener([&](const std::shared_ptr<IIntent>&) { markedWhenSent = m.city->RoundData->TaxReceived.Get(); });
  m.play.CityMenu->FetchTaxes();
  EXPECT_TRUE(markedWhenSent);
  ASSERT_EQ(m.SentKinds(), std::vector<IntentEnum>{IntentEnum::TaxCity});
}

}  // namespace
}  // namespace MatchClientTests
