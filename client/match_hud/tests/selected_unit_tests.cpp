// The selected unit's panel on the real match screen of a seeded match, bound as whoever shows it
// would: units are selected through the rails bar's items in the window, the boat's passenger
// button is tapped there.
#include <gtest/gtest.h>

#include "match_hud/actions/ActionsBarView.h"
#include "ActionsTap.h"
#include "match_client/CityMenuController.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/ActionsBarUnitInfoView.h"
#include "match_hud/units/SelectedUnit.h"
#include "match_hud/units/UnitInfo.h"
#include "match_hud/RailsView.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "ui_toolkit/view/Views.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Unit;
using Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Torvane::Core::View::ViewType;
using Torvane::Quarn::Game::Ui::SelectedUnitView;

TEST(SelectedUnitScreens, TheSelectedUnitAndTheBoatsPassenger) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  std::vector<std::shared_ptr<void>> shown;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView && v == ViewType::Popup_UnitInfoPopup) shown.push_back(nullptr);
  });
  SelectedUnitView* panel = client.Hud()->selectedUnitView;
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsBound());  // the screen holds it without binding it
  panel->Bind(&client.play);
  EXPECT_FALSE(panel->frame->ActiveSelf());

  auto& units = client.play.UserPlayer().Units;
  ASSERT_GE(units.Count(), 1);
  const std::shared_ptr<Unit> walker = units.begin()->second;
  walker->RealAttribute->Health = std::max(1, walker->Attribute->Health - 4);
  ASSERT_TRUE(pointer.SelectUnit(walker));
  client.Frames(12);
  ASSERT_TRUE(panel->frame->ActiveSelf());
  EXPECT_EQ(panel->SelectedUnit(), walker);
  EXPECT_FALSE(panel->IsBoat());
  EXPECT_FALSE(panel->containedUnitInfoButton->Object().ActiveSelf());
  EXPECT_EQ(panel->unitInfoView->healthValue->Text(),
            std::to_string(walker->RealAttribute->Health) + "/" + std::to_string(walker->Attribute->Health));
  client.ExpectMatchesStored("hud_selected_unit");

  // The same unit at sea: a boat carrying its land kind.
  const UnitTypeEnum carried = walker->Attribute->UnitType;
  ASSERT_NE(carried, UnitTypeEnum::None);
  pointer.Tap(panel->closeButton->Object());
  EXPECT_FALSE(panel->frame->ActiveSelf());
  walker->UnitType = UnitTypeEnum::Boat;
  client.play.Selection->SelectUnit(walker);
  client.Frames(12);
  ASSERT_TRUE(panel->IsBoat());
  ASSERT_TRUE(panel->containedUnitInfoButton->Object().ActiveSelf());
  EXPECT_EQ(panel->containdedUnitInfoButtonIcon->GetSprite(),
            Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitIcons(carried).CoreIcon);
  ASSERT_NE(panel->ContainedUnit(), nullptr);
  EXPECT_EQ(panel->ContainedUnit()->UnitType, carried);
  EXPECT_NE(panel->ContainedUnit(), walker);
  // The line beside the button makes room for it.
  EXPECT_FLOAT_EQ(panel->unitDescriptionText->OffsetMin().x, panel->unitDescriptionBorderIdentIfInfoButtonValue);
  client.ExpectMatchesStored("hud_selected_boat");
  pointer.Tap(panel->containedUnitInfoButton->Object());
  EXPECT_EQ(shown.size(), 1u);
  client.views.HidePopup();

  // Another unit, then the boat again: the button goes and comes, a tap still opens one popup.
  walker->UnitType = carried;
  client.play.Selection->DeSelectAll();
  client.play.Selection->SelectUnit(walker);
  EXPECT_FALSE(panel->containedUnitInfoButton->Object().ActiveSelf());
  EXPECT_FLOAT_EQ(panel->unitDescriptionText->OffsetMin().x, panel->unitDescriptionBorderIdentValue);
  walker->UnitType = UnitTypeEnum::Boat;
  client.play.Selection->DeSelectAll();
  client.play.Selection->SelectUnit(walker);
  ASSERT_TRUE(panel->containedUnitInfoButton->Object().ActiveSelf());
  client.Frames(2);
  pointer.Tap(panel->containedUnitInfoButton->Object());
  EXPECT_EQ(shown.size(), 2u);
  client.views.HidePopup();
  walker->UnitType = carried;

  // In the gap phase the panel stays hidden whatever is selected.
  client.play.Selection->DeSelectAll();
  client.play.State.Set(CorePlayState::GapPhase);
  client.play.Selection->SelectUnit(walker);
  EXPECT_FALSE(panel->frame->ActiveSelf());
  panel->Unbind();
}

// A unit tapped in the rails bar: the unit bar is up at once while the rails bar slides away
// below it, and none of the rails bar shows through the unit bar's panel.
TEST(SelectedUnitScreens, TheUnitBarHidesTheRailsBarSlidingAwayBelowIt) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  auto& units = client.play.UserPlayer().Units;
  ASSERT_GE(units.Count(), 1);
  ASSERT_TRUE(pointer.SelectUnit(units.begin()->second));
  client.Frames(2);
  using Torvane::Quarn::Game::RailsBar::GameUiElementAnimationState;
  EXPECT_EQ(client.Hud()->railsBar->slide.currentState.Get(), GameUiElementAnimationState::MovingForHide);
  client.ExpectMatchesStored("hud_unit_bar_over_sliding_rails");
}

// The actions bar's card of a boat: after the unit's actions, the land unit it carries.
TEST(ActionsBarScreens, ABoatShowsTheUnitItCarries) {
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  ASSERT_TRUE(WaitForPlanning(client));
  client.LookAtCapital();
  Pointer pointer{client};
  std::vector<std::shared_ptr<Unit>> shown;
  client.views.Events.AddListener([&](const Torvane::Core::View::ViewsEventType& e, const ViewType& v) {
    if (e == Torvane::Core::View::ViewsEventType::OpenView && v == ViewType::Popup_UnitInfoPopup) shown.push_back(nullptr);
  });
  const std::shared_ptr<Unit> walker = client.play.UserPlayer().Units.begin()->second;
  const UnitTypeEnum carried = walker->Attribute->UnitType;
  walker->UnitType = UnitTypeEnum::Boat;
  walker->RealAttribute = Torvane::MatchClient::UserUnitAttribute(client.play, UnitTypeEnum::Boat);
  ASSERT_TRUE(walker->RealAttribute->IsWaterUnit());
  auto& bar = *client.Hud()->actionsBarView;
  // The bar opens on a selection (here the boat's tile), which sends the rails and the footer
  // out of its way.
  client.play.Selection->SelectTile(walker->Position);
  client.Frames(20);
  bar.ClearMenu();
  bar.ShowUnitActions(walker);
  client.Frames(40);
  ASSERT_FALSE(bar.Items().empty());
  auto* card = dynamic_cast<Torvane::Quarn::Game::ActionsBar::ActionsBarUnitInfoView*>(bar.Items().back());
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Object().Name(), "Boat");
  EXPECT_EQ(card->Model()->UnitType, carried);
  EXPECT_EQ(card->icon->GetSprite(), Torvane::Quarn::Game::ActionsBar::HudIcons().GetUnitIcon(carried));
  client.ExpectMatchesStored("hud_boat_card");
  pointer.Tap(card->button->Object());
  EXPECT_EQ(shown.size(), 1u);
  client.views.HidePopup();
  // A land unit has no such card.
  walker->UnitType = carried;
  walker->RealAttribute = Torvane::MatchClient::UserUnitAttribute(client.play, carried);
  bar.ClearMenu();
  bar.ShowUnitActions(walker);
  for (auto* item : bar.Items()) EXPECT_EQ(dynamic_cast<Torvane::Quarn::Game::ActionsBar::ActionsBarUnitInfoView*>(item), nullptr);
}

}  // namespace
}  // namespace MatchHudTests
