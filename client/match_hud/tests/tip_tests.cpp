// The tip views on the real screen: the bubble on the HUD (at a tile, or on an interface element
// it follows) and the mark on the map, their marks and message, the popup a tap opens through
// the window and what its closing does, and the second step when the tip's target is selected.
#include <gtest/gtest.h>

#include <memory>

#include "ActionsTap.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/Tips.h"
#include "match_hud/tips/TipViews.h"
#include "platform/Camera.h"
#include "platform/ObjectRef.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::Core::View::ViewType;
using Torvane::MatchClient::Tip;
using Torvane::MatchClient::TipCity;
using Torvane::MatchClient::TipTile;
using Torvane::MatchClient::TipUnit;
using Torvane::Quarn::Game::Ui::Tutorial::TipUIView;
using Torvane::Quarn::Game::Ui::Tutorial::TipView;

struct TipScreen {
  HudProcess client{std::make_pair(1280, 720)};
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
  int callbacks = 0;

  TipScreen() {
    client.Start({.Seed = 9, .Turns = 6});
    EXPECT_TRUE(WaitForPlanning(client, 30));
    client.LookAtCapital();
    client.Frames(2);
    unit = client.play.UserPlayer().Units.begin()->second;
  }
  TipUIView& Bubble() {
    auto& made = client.store.Instantiate("Templates/UI/Game/TipBubble", &client.Hud()->GetTransform());
    auto& view = *made.GetComponent<TipUIView>();
    view.BindRaw(Torvane::Core::View::ViewModel::Value(&client.play));
    made.SetActive(false);
    return view;
  }
  TipView& Mark() {
    auto& made = client.store.Instantiate("Templates/UI/Game/TipMarker", nullptr);
    auto& view = *made.GetComponent<TipView>();
    view.BindRaw(Torvane::Core::View::ViewModel::Value(&client.play));
    made.SetActive(false);
    return view;
  }
  std::shared_ptr<TipUnit> UnitTip(std::string message = "Move me") {
    auto tip = std::make_shared<TipUnit>();
    tip->Unit = unit;
    tip->Title = "Your warrior";
    tip->Description = "Tap a marked tile to move it.";
    tip->BubbleMessage = std::move(message);
    tip->IsShowFingerAndWarning = false;
    tip->IsMoveCamera = false;
    return tip;
  }
  std::function<void()> Count() {
    return [this] { ++callbacks; };
  }
};

TEST(TipViews, TheBubbleShowsItsMarksAndMessageGrowsInOnceAndTapsOpenThePopupWhoseCloseEndsTheTip) {
  TipScreen s;
  auto& bubble = s.Bubble();
  const Tile at = s.unit->Position;

  // The marks by the tip's switches: finger and warning, finger only, question only.
  const struct {
    bool fingerAndWarning, onlyFinger, finger, mark;
  } marks[] = {{true, false, true, false}, {false, true, true, false}, {false, false, false, true}};
  for (const auto& m : marks) {
    auto tip = s.UnitTip();
    tip->IsShowFingerAndWarning = m.fingerAndWarning;
    tip->IsShowOnlyFinger = m.onlyFinger;
    tip->Description += m.onlyFinger ? "1" : "2";  // another tip each time
    bubble.Show(tip, at, {0, 0, 0}, nullptr);
    EXPECT_EQ(bubble.fingerSpriteRenderer->ActiveSelf(), m.finger);
    EXPECT_EQ(bubble.tipSpriteRenderer->Object().ActiveSelf(), m.mark);
    EXPECT_FALSE(bubble.questionButton->Object().ActiveSelf());
  }

  // The same tip at the same tile again does not restart its growth.
  auto tip = s.UnitTip();
  tip->Description = "Tap a marked tile to move it.";
  tip->BubbleMessageMargin = {10, 5, 0};
  bubble.Show(tip, at, {0, 0, 0}, s.Count());
  EXPECT_EQ(bubble.containerPosition->GetTransform().LocalScale().x, 0);
  s.client.Frames(2);
  const float grown = bubble.containerPosition->GetTransform().LocalScale().x;
  EXPECT_GT(grown, 0);
  bubble.Show(s.UnitTip(), at, {0, 0, 0}, s.Count());
  EXPECT_EQ(bubble.containerPosition->GetTransform().LocalScale().x, grown);
  EXPECT_EQ(bubble.IndexTip(), 0);
  s.client.Frames(3);
  EXPECT_FALSE(bubble.Animating());
  EXPECT_FLOAT_EQ(bubble.containerPosition->GetTransform().LocalScale().x, 1);
  // The message above the bubble, by its margin.
  ASSERT_TRUE(bubble.bubbleMessageContainer->Object().ActiveSelf());
  EXPECT_EQ(bubble.bubbleMessageText->Text(), "Move me");
  const auto& p = bubble.bubbleMessageContainer->GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(p.x, 10);
  EXPECT_FLOAT_EQ(p.y, bubble.containerPosition->GetTransform().LocalPosition().y + 75);
  s.client.ExpectMatchesStored("tip_bubble");

  // A tap through the window opens the tip's popup; its close runs the callback and hides.
  Pointer pointer{s.client};
  pointer.Tap(bubble.btnTip->Object());
  ASSERT_TRUE(s.client.views.IsShown(ViewType::Popup_TutorialTipPopup));
  EXPECT_TRUE(bubble.Object().ActiveSelf());
  EXPECT_EQ(s.callbacks, 0);
  s.client.views.Hide(ViewType::Popup_TutorialTipPopup);
  EXPECT_EQ(s.callbacks, 1);
  EXPECT_FALSE(bubble.Object().ActiveSelf());
  // Another popup's close is not the tip's.
  s.client.views.Show(ViewType::Popup_TutorialTipPopup, Torvane::Core::View::ViewModel(std::shared_ptr<Tip>(s.UnitTip())));
  s.client.views.Hide(ViewType::Popup_TutorialTipPopup);
  EXPECT_EQ(s.callbacks, 1);

  // Without a description a tap opens nothing; without a message the message hides.
  auto quiet = s.UnitTip("");
  quiet->Description.clear();
  bubble.Show(quiet, at, {0, 0, 0}, s.Count());
  EXPECT_FALSE(bubble.bubbleMessageContainer->Object().ActiveSelf());
  s.client.Frames(5);
  pointer.Tap(bubble.btnTip->Object());
  EXPECT_FALSE(s.client.views.IsShown(ViewType::Popup_TutorialTipPopup));
  EXPECT_TRUE(bubble.Object().ActiveSelf());
}

TEST(TipViews, SelectingTheTipsTargetMovesItToItsSecondStepOnceAndOtherSelectionsDoNot) {
  TipScreen s;
  auto& bubble = s.Bubble();
  auto& mark = s.Mark();
  auto& selection = *s.client.play.Selection;
  auto city = s.client.play.UserPlayer().Cities.begin()->second;

  auto unitTip = s.UnitTip();
  auto cityTip = std::make_shared<TipCity>();
  cityTip->City = city;
  cityTip->Description = "Your capital.";
  auto tileTip = std::make_shared<TipTile>();
  tileTip->Tile = city->Position;
  tileTip->Description = "A tile.";
  const struct {
    std::shared_ptr<Tip> tip;
    std::function<void()> select;
  } cases[] = {
      {unitTip, [&] { selection.SelectedUnit.Set(s.unit); }},
      {cityTip, [&] { selection.SelectedCity.Set(city); }},
      {tileTip, [&] { selection.SelectedTile.Set(city->Position); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tip->Description);
    selection.SelectedUnit.Set(nullptr);
    selection.SelectedCity.Set(nullptr);
    selection.SelectedTile.Set(Tile::None);  // cleared selections are ignored
    s.callbacks = 0;
    bubble.Show(c.tip, Tile(0, 0), {0, 0, 0}, s.Count());
    mark.Show({1, 2, 3}, c.tip, s.Count());
    EXPECT_EQ(s.callbacks, 0);
    c.select();
    EXPECT_EQ(bubble.IndexTip(), 1);
    EXPECT_EQ(mark.IndexTip(), 1);
    EXPECT_EQ(s.callbacks, 2);
    // Selecting it again: the step is taken once.
    selection.SelectedUnit.Set(nullptr);
    selection.SelectedCity.Set(nullptr);
    selection.SelectedTile.Set(Tile::None);
    c.select();
    EXPECT_EQ(bubble.IndexTip(), 1);
    EXPECT_EQ(s.callbacks, 2);
    s.client.Frames(5);  // the shrink and grow back
    EXPECT_FLOAT_EQ(bubble.containerPosition->GetTransform().LocalScale().x, 1);
  }
  // Another unit, city or tile is not the tip's target.
  bubble.Show(unitTip, Tile(1, 1), {0, 0, 0}, s.Count());
  auto other = std::make_shared<Torvane::CommonsEntity::CoreGame::Unit>(*s.unit);
  other->Id = Common::Guid::NewGuid();
  selection.SelectedUnit.Set(other);
  EXPECT_EQ(bubble.IndexTip(), 0);
}

TEST(TipViews, ABubbleOnAnInterfaceElementSitsOnItAndFollowsIt) {
  TipScreen s;
  auto& bubble = s.Bubble();
  auto& element = *s.client.Hud()->phaseButtonView->Object().GetComponent<Torvane::Platform::UI::RectTransform>();
  auto tip = s.UnitTip("");
  bubble.Show(tip, element, nullptr);
  s.client.Frames(1);
  const auto centre = [](const Torvane::Platform::UI::RectTransform& r) {
    const auto c = r.WorldCorners();
    return (c[0] + c[2]) * 0.5f;
  };
  EXPECT_NEAR(centre(*bubble.containerPosition).x, centre(element).x, 1);
  EXPECT_NEAR(centre(*bubble.containerPosition).y, centre(element).y, 1);
  // The element moves: the bubble moves with it on the next frame.
  auto at = element.AnchoredPosition();
  element.SetAnchoredPosition({at.x - 200, at.y + 40});
  s.client.Frames(1);
  EXPECT_NEAR(centre(*bubble.containerPosition).x, centre(element).x, 1);
  EXPECT_NEAR(centre(*bubble.containerPosition).y, centre(element).y, 1);
  bubble.Hide();
  EXPECT_FALSE(bubble.Object().ActiveSelf());
}

TEST(HudScreens, ATouchOnTheTipsMarkOnTheMapOpensItsPopupAndItsCloseHidesTheMark) {
  TipScreen s;
  auto& mark = s.Mark();
  auto* screen = s.client.Screen();
  auto& dim = screen->mapRender->mapDimension;
  const Tile at = s.unit->Position;
  const auto world = dim.GetTilePosition(at.X, at.Y) + Torvane::Platform::Vector3{0, 3, 0};
  auto tip = s.UnitTip();
  mark.Show(world, tip, s.Count());
  s.client.Frames(5);
  EXPECT_FLOAT_EQ(mark.spriteRenderer->GetTransform().LocalScale().x, 1);
  // Shown again at the same point with an equal tip: nothing restarts.
  mark.Show(world, s.UnitTip(), s.Count());
  EXPECT_FLOAT_EQ(mark.spriteRenderer->GetTransform().LocalScale().x, 1);
  s.client.ExpectMatchesStored("tip_mark");

  const auto p = screen->cameraNavigation->CurrentCamera().WorldToScreenPoint(world);
  Pointer pointer{s.client};
  EXPECT_FALSE(mark.IsTouchTip({p.x + 300, p.y}));  // beside it
  EXPECT_FALSE(mark.IsTouchTip({-1, p.y}));
  pointer.Tap({p.x, p.y});
  ASSERT_TRUE(s.client.views.IsShown(ViewType::Popup_TutorialTipPopup));
  s.client.views.Hide(ViewType::Popup_TutorialTipPopup);
  EXPECT_EQ(s.callbacks, 1);
  s.client.Frames(5);  // shrinks away, then goes inactive
  EXPECT_FALSE(mark.Object().ActiveSelf());
}

}  // namespace
}  // namespace MatchHudTests
