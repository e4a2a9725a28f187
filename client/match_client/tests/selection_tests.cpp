/*
 * Checks what the client's selection announces as its unit, city, building and tile holders
 * change, how clearing and blocking behave, and what is picked again after a reconnect. Each test
 * sets up pieces on an ActionMatch, starts it, then drives the selection through its methods or by
 * setting a holder directly. SelectionLog listens to selection events and block reasons together,
 * so that order across the two channels can be compared. It is attached after the start, so it
 * holds only what the steps under test caused.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <vector>

#include "ActionsFixture.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/game/PhaseDataEntity.h"

namespace MatchClientTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Building;
using Torvane::CommonsEntity::CoreGame::City;
using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
using Torvane::CommonsEntity::CoreGame::SelectionEventType;

// The selection events in order, with what each named.
struct SelectionLog {
  std::vector<SelectionEventType> Types;
  std::vector<std::any> Objects;
  std::vector<ActionUserBlockReason> Reasons;
  // Each entry is the channel name plus the enum's numeric value, such as "reason 7", so
  // renumbering either enum changes the strings the tests must expect.
  std::vector<std::string> Order;  // both channels, interleaved
  // Listens while it lives: the match, made before it, still deselects as it quits.
  explicit SelectionLog(ActionMatch& m) : m_(m) {
    selection_ = m.Selection().SelectionEvents.AddListener([this](const SelectionEventType& t, const std::any& o) {
      Types.push_back(t);
      Objects.push_back(o);
      Order.push_back("selection " + std::to_string(static_cast<int>(t)));
    });
    reason_ = m.play.ActionBlockReasonEvent.AddListener([this](const ActionUserBlockReason& r) {
      Reasons.push_back(r);
      Order.push_back("reason " + std::to_string(static_cast<int>(r)));
    });
  }
  // The listeners capture this object's address and the keys are removed once on destruction, so a
  // copy would not be listening itself and would remove the same keys a second time.
  SelectionLog(const SelectionLog&) = delete;
  SelectionLog& operator=(const SelectionLog&) = delete;
  ~SelectionLog() {
    m_.Selection().SelectionEvents.RemoveListener(selection_);
    m_.play.ActionBlockReasonEvent.RemoveListener(reason_);
  }

 private:
  ActionMatch& m_;
  Common::DataKeepers::ListenerKey selection_, reason_;
};

TEST(Selection, ClearingFromAUnitAnnouncesNoneTwiceAroundTheDeselectReasonAndARepeatFiresNothing) {
  ActionMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {3, 3});
  m.Start();
  SelectionLog log(m);
  m.Selection().SelectUnit(unit);
  EXPECT_EQ(log.Types, std::vector<SelectionEventType>{SelectionEventType::UnitSelected});
  // The any must hold exactly a shared_ptr<Unit>; any_cast throws for any other stored type, even
  // a related pointer.
  EXPECT_EQ(std::any_cast<std::shared_ptr<Unit>>(log.Objects[0]), unit);
  m.Selection().SelectUnit(unit);  // no holder changes
  EXPECT_EQ(log.Types.size(), 1u);

  // Only the interleaved list is emptied, so the next check sees just what the deselect produces.
  log.Order.clear();
  m.Selection().DeSelectAll();
  EXPECT_EQ(log.Order, (std::vector<std::string>{"selection 0", "reason 7", "selection 0"}));
  EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
  EXPECT_TRUE(m.Selection().SelectedCity.Get() == City::None());
  EXPECT_TRUE(m.Selection().SelectedBuilding.Get() == Building::None());
  EXPECT_EQ(m.Selection().SelectedTile.Get(), Tile::None);
}

TEST(Selection, WhileBlockedNothingIsSelectedButClearingStillClears) {
  ActionMatch m;
  auto unit = m.Mine(UnitTypeEnum::Warrior, {3, 3});
  auto city = m.b.AddCity(*m.me, {6, 6});
  m.Start();
  m.Selection().SelectCity(city);
  m.Selection().BlockSelection();
  SelectionLog log(m);
  m.Selection().SelectUnit(unit);
  m.Selection().SelectTile({1, 1});
  // The log was attached after the city was selected and blocking began, so an empty list means
  // that neither blocked call sent an event.
  EXPECT_TRUE(log.Types.empty());
  EXPECT_EQ(m.Selection().SelectedCity.Get(), city);
  m.Selection().DeSelectAll();
  EXPECT_TRUE(m.Selection().SelectedCity.Get() == City::None());
  m.Selection().UnblockSelection();
  m.Selection().SelectUnit(unit);
  EXPECT_EQ(m.Selection().SelectedUnit.Get(), unit);
}

TEST(Selection, TheEventNamesAUnitBeforeACityBeforeABuildingBeforeATile) {
  ActionMatch m;
  auto city = m.b.AddCity(*m.me, {6, 6});
  auto building = m.b.AddBuilding(*city, Torvane::CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum::Farm, {6, 5});
  m.Start();
  SelectionLog log(m);
  // Switching from a tile to a city names the city last; the holders then hold a city and a
  // building together (the map's tap writes them directly).
  m.Selection().SelectTile({2, 2});
  m.Selection().SelectCity(city);
  EXPECT_EQ(log.Types.back(), SelectionEventType::CitySelected);
  // Writing the holder directly leaves the city in place, so both are held and the city still wins
  // the event.
  m.Selection().SelectedBuilding.Set(building);
  EXPECT_EQ(log.Types.back(), SelectionEventType::CitySelected);
  // With the city gone the building is next in precedence; the tile is named only once the
  // building is emptied too.
  m.Selection().SelectedCity.Set(City::None());
  EXPECT_EQ(log.Types.back(), SelectionEventType::BuildingSelected);
  m.Selection().SelectedTile.Set(Tile(6, 5));
  EXPECT_EQ(log.Types.back(), SelectionEventType::BuildingSelected);
  m.Selection().SelectedBuilding.Set(Building::None());
  EXPECT_EQ(log.Types.back(), SelectionEventType::TileSelected);
  EXPECT_EQ(std::any_cast<Tile>(log.Objects.back()), Tile(6, 5));
}

// The warrior is created first and is still passed over, and of the two archers the one created
// first is expected. The enemy at {7, 5} is two away from both in the first coordinate. Without an
// enemy there is nothing to shoot at, so no unit is selected.
TEST(Selection, AReconnectInTheGapSelectsTheFirstOwnUnitThatCanShootAndElseNothing) {
  for (const bool target : {false, true}) {
    ActionMatch m;
    m.ArcherKind();
    m.Mine(UnitTypeEnum::Warrior, {1, 1});
    auto first = m.Mine(UnitTypeEnum::Archer, {5, 5});
    m.Mine(UnitTypeEnum::Archer, {5, 6});
    if (target) m.Theirs(UnitTypeEnum::Warrior, {7, 5});
    m.b.State().PhaseData->Phase = PhaseBattleEnum::Gap;
    m.Start(CorePlayState::GapPhase);
    // Selecting a city first makes the clearing visible in both runs, including the one that ends
    // with no unit selected.
    m.Selection().SelectCity(m.b.AddCity(*m.me, {1, 8}));
    m.Selection().UpdateSelectedUnitAfterReconnect();
    EXPECT_TRUE(m.Selection().SelectedCity.Get() == City::None());
    if (target) {
      EXPECT_EQ(m.Selection().SelectedUnit.Get(), first);
    } else {
      EXPECT_TRUE(m.Selection().SelectedUnit.Get() == Unit::None());
    }
  }
}

}  // namespace
}  // namespace MatchClientTests
