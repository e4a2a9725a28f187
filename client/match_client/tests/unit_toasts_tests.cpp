/*
 * Checks which toasts the match raises for the bonuses of a unit, both when it reaches a tile and
 * when the move phase begins. Toasts builds a running match, gives one unit known attributes and a
 * bare tile beside the capital, and records each toast in shown. A test then changes the unit, its
 * tile or the capital, fires the arrival or sets the state, and reads shown straight away, with no
 * frame in between. Each block makes its own Toasts, so no bonus carries over from one case to the
 * next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MatchFixture.h"
#include "app/LangIds.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/EnviromentResourceTypeEnum.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/Building.h"
#include "model/state/city/City.h"
#include "model/state/map/Cell.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"

namespace MatchClientTests {
namespace {

using namespace Torvane::CommonsEntity::CoreGame;
using Torvane::Core::LangIds;
using Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum;
using Torvane::Utils::Serializable::BinarySerialization;

std::string Text(std::int32_t key) { return KeyLocale().Get(static_cast<std::uint32_t>(key)); }

struct Toasts : ScriptedMatch {
  std::vector<ToastGameActionData> shown;
  std::shared_ptr<Unit> unit;
  std::shared_ptr<City> capital;

  Toasts() {
    StartAndBuild();
    // The settings are replaced by a copy before they are written to, so the values below stay
    // within this match.
    play.GameState->GameSettings = BinarySerialization::GetCopy(play.GameState->GameSettings);
    auto& defence = *play.GameState->GameSettings->Core->CommandCoreParameters->DefenceAttributes;
    // Three different values tell the sources apart: a toast of 30 can only come from the fort, 70
    // from the forest, and 50 would mean the city.
    defence.City->Ranged = 0.5f;
    defence.Fort->Ranged = 0.3f;
    defence.Forest->Ranged = 0.7f;
    auto& player = play.UserPlayer();
    unit = player.Units.begin()->second;
    capital = PlayersCitiesManagment::GetCapitalCity(player);
    // A unit of its own, with no ability, standing still on a bare tile next to the capital.
    for (auto* attribute : {&unit->Attribute, &unit->RealAttribute}) {
      *attribute = BinarySerialization::GetCopy(*attribute);
      (*attribute)->Ability = std::make_shared<AbilityParameters>();
    }
    unit->RoundData->IsMoved = false;
    unit->Position = Tile{capital->Position.X + 1, capital->Position.Y};
    Cell(unit->Position).EnviromentResourceType = EnviromentResourceTypeEnum::None;
    // Subscribed last, so toasts raised while the match starts and builds are not recorded.
    play.ToastGameActionDataEvent.AddListener([this](const ToastGameActionData& t) { shown.push_back(t); });
  }
  Torvane::CommonsEntity::Map::Cell& Cell(const Tile& tile) { return *play.GameState->Map->MapCells.Get(tile); }
  // Fires the arrival alone and moves nothing: the position and the cell must be set before the
  // call.
  void Arrive() { play.UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, unit); }
};

TEST(UnitToasts, ArrivalsNameTheBonusesOfTheTileTheUnitReached) {
  {
    Toasts m;  // a charging unit that moved onto a hill
    m.unit->Attribute->Ability->IsCharge = true;
    m.unit->RoundData->IsMoved = true;
    m.Cell(m.unit->Position).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
    m.Arrive();
    // Comparing the whole list also fixes the order, strike before vision, and rules out a third
    // toast.
    const std::vector<ToastGameActionData> expected = {
        {m.unit->Position, 1, Text(LangIds::TXT_STRIKE_MSG), Text(LangIds::TXT_CHARGE), false},
        {m.unit->Position, 1, Text(LangIds::TXT_VISION), "", false}};
    EXPECT_EQ(m.shown, expected);
  }
  {
    Toasts m;  // a forest: its ranged defence as a truncated percentage
    m.Cell(m.unit->Position).EnviromentResourceType = EnviromentResourceTypeEnum::Forest;
    m.Arrive();
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].Value, 70);
    EXPECT_TRUE(m.shown[0].Percent);
    EXPECT_EQ(m.shown[0].Msg, Text(LangIds::TXT_RANGE_DEFENCE));
  }
  {
    Toasts m;  // its own walled city: one fortify toast
    // A size of one below also shows that the city's ranged defence of 0.5 adds no toast of its
    // own here.
    m.capital->HasWalls.Set(true);
    m.unit->Position = m.capital->Position;
    m.Arrive();
    ASSERT_EQ(m.shown.size(), 1u);
    EXPECT_EQ(m.shown[0].Msg, Text(LangIds::TXT_FORTIFY));
  }
  {
    Toasts m;  // its own fort: fortify, then the fort's ranged defence (not the city's)
    auto fort = std::make_shared<Building>();
    fort->Position = m.unit->Position;
    fort->TypeBuilding = CoreGameEnums::BuildingTypeEnum::Fort;
    fort->PlayerId = LocalPlayer();
    // Ties the fort to the capital, whose 0.5 would show as 50 if the city's value were taken in
    // place of the fort's.
    fort->CityId = m.capital->Id();
    m.capital->Buildings.Add(fort->Id, fort);
    m.Arrive();
    ASSERT_EQ(m.shown.size(), 2u);
    EXPECT_EQ(m.shown[0].Msg, Text(LangIds::TXT_FORTIFY));
    EXPECT_EQ(m.shown[1].Value, 30);
    EXPECT_EQ(m.shown[1].ValuePostfix, Text(LangIds::TXT_RANGE_DEFENCE));
  }
  {
    Toasts m;  // someone else's unit gets nothing
    m.Cell(m.unit->Position).EnviromentResourceType = EnviromentResourceTypeEnum::Hill;
    // The unit stays in the local player's Units and only its owner id changes, so the empty list
    // follows from PlayerId.
    m.unit->PlayerId = PlayerId("0000");
    m.Arrive();
    EXPECT_TRUE(m.shown.empty());
  }
}

TEST(UnitToasts, TheMovePhaseNamesTheStandingBonusesOfUnitsThatDidNotMove) {
  Toasts m;
  // The state change concerns all the player's units, so the others are marked as moved and only
  // the prepared one can add to the count.
  for (const auto& [id, other] : m.play.UserPlayer().Units) {
    if (other != m.unit) other->RoundData->IsMoved = true;
  }
  // This case sets RealAttribute where the arrival case set Attribute. The fixture gave each its
  // own Ability object, so a flag set on one does not appear in the other.
  m.unit->RealAttribute->Ability->IsFortify = true;
  m.unit->RealAttribute->Ability->IsRapidFire = true;
  m.play.State.Set(CorePlayState::MovePhase);
  ASSERT_EQ(m.shown.size(), 2u);
  EXPECT_EQ(m.shown[0].ValuePostfix, Text(LangIds::TXT_STRIKE_MSG));
  EXPECT_EQ(m.shown[1].ValuePostfix, Text(LangIds::TXT_RANGE_ATTACK));

  m.shown.clear();
  // Leaves the move phase first, so that the next Set is a real change into it again.
  m.play.State.Set(CorePlayState::GapPhase);
  m.unit->RoundData->IsMoved = true;
  m.play.State.Set(CorePlayState::MovePhase);
  EXPECT_TRUE(m.shown.empty());
}

}  // namespace
}  // namespace MatchClientTests
