// The actions bar on the real match screen of seeded matches: the player selects through the
// window (the rails bar's items, the map), the bar shows the selection's card and the offers of
// the actions bar controller, and the offered cards are tapped through the window.
#include <gtest/gtest.h>

#include <map>

#include "ActionsTap.h"
#include "match_client/ActionsBarController.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"

namespace MatchHudTests {
namespace {

TEST(ActionsBarScreens, ASelectedCityWithItsRecruits) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  auto& bar = *client.Hud()->actionsBarView;
  const auto capital = client.play.UserPlayer().Cities.begin()->second;
  ASSERT_TRUE(pointer.SelectCity(capital));
  EXPECT_EQ(client.play.Selection->City_(), capital);
  client.Frames(12);
  EXPECT_TRUE(bar.cityCard->ActiveSelf());
  EXPECT_FALSE(bar.Items().empty());
  client.ExpectMatchesStored("hud_city_selected");
}

TEST(ActionsBarScreens, ASelectedUnitWithItsActions) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  auto& bar = *client.Hud()->unitBarView;
  const auto unit = client.play.UserPlayer().Units.begin()->second;
  // Wounded in a fight, so it may rest.
  unit->RealAttribute->Health = 5;
  unit->RoundData->IsTakingPartInMeleeBattle = true;
  ASSERT_TRUE(pointer.SelectUnit(unit));
  EXPECT_EQ(client.play.Selection->Unit_(), unit);
  client.Frames(12);
  EXPECT_TRUE(bar.unitBarObject->ActiveSelf());
  // The slots hold what the rules allow the unit now.
  const auto allowed = client.play.ActionsBar->GetUnitAllowedActions(unit);
  ASSERT_FALSE(allowed.empty());
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(static_cast<bool>(bar.SlotActions()[i]), i < allowed.size()) << i;
  client.ExpectMatchesStored("hud_unit_selected");
}

}  // namespace
}  // namespace MatchHudTests
