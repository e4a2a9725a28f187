// The toasts over tiles (their queue per tile, their rise and end, following a scroll), the
// capture markers, and the disconnect banner's button and pulse.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "map_scene/MapRenderManager.h"
#include "match_client/Selection.h"
#include "match_hud/toasts/Toasts.h"
#include "match_hud/toasts/DisconnectView.h"
#include "match_hud/toasts/ToastGameAction.h"
#include "match_hud/toasts/UnitToastsView.h"
#include "model/enums/SelectionEventType.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/map/MapData.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Camera.h"
#include "platform/Transform.h"
#include "room_client/RoomApis.h"
#include "room_lobby/ConnectionTracker.h"
#include "rules/cities/CityCaptureRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace MatchHudTests {
namespace {

using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
using Torvane::Quarn::Game::Ui::ToastGameActionData;
using Torvane::CommonsEntity::CoreGame::Tile;
using Torvane::Quarn::Game::Ui::DisconnectView;
using Torvane::Quarn::Game::Ui::TileScreenPoint;
using Torvane::Quarn::Game::Ui::ToastGameAction;
using Torvane::Quarn::Game::Ui::UnitToastsView;

// Puts the shared screen fixture into the planning phase with a known camera, and gives the tests
// below a way to fire toasts and list those on screen.
struct Toasts : BoundScreen {
  UnitToastsView& layer = *screen->unitToasts;
  Toasts() {
    // The phase goes into the game state before State is set, so whoever reacts to State already
    // reads Planning.
    play.GameState->PhaseData->Phase = PhaseBattleEnum::Planning;
    play.State.Set(CorePlayState::PlaningPhase);
    if (auto* camera = engine.MainCamera()) {
      // Equal height and distance with a 45 degree tilt: the middle of the view falls on the
      // world's origin, near the tiles used here.
      camera->Position = {0, 40, -40};
      camera->Rotation = Platform::Quaternion::Euler(45, 0, 0);
    }
  }
  // Lists the bound toasts in child order, so back() is the one added last. The layer also holds
  // capture markers, which are skipped. The pointers are raw and a toast removes itself at its
  // end, so take a new list after time has passed.
  std::vector<ToastGameAction*> Shown() {
    std::vector<ToastGameAction*> out;
    auto& t = layer.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
      if (auto* toast = t.GetChild(i).Object().GetComponent<ToastGameAction>(); toast != nullptr && toast->IsBound()) out.push_back(toast);
    }
    return out;
  }
  void Toast(Tile tile, int value) { play.ToastGameActionDataEvent.Fire(ToastGameActionData{tile, value, "coins", "Harvest", false}); }
};

// Only the scheduler advances here, no frames run, so shown toasts do not play out and the count
// only grows: 2 at the start, 3 after one second, 4 after two.
TEST(UnitToasts, ToastsOnOneTileFollowEachOtherADelayApartWhileOtherTilesRunSideBySide) {
  Toasts t;
  const Tile a{2, 3}, b{5, 1};
  for (const int v : {1, 2, 3}) t.Toast(a, v);
  t.Toast(b, 9);
  auto shown = t.Shown();
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[0]->Model()->Value, 1);
  EXPECT_EQ(shown[1]->Model()->Value, 9);
  // The toast on screen still counts as queued: three were fired at this tile, one is showing, and
  // the queue says 3.
  EXPECT_EQ(t.layer.Queued(a), 3u);
  t.services.Scheduler.Advance(0.5f);
  EXPECT_EQ(t.Shown().size(), 2u);
  t.services.Scheduler.Advance(0.5f);
  shown = t.Shown();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown.back()->Model()->Value, 2);
  t.services.Scheduler.Advance(1);
  EXPECT_EQ(t.Shown().back()->Model()->Value, 3);
  // Nothing is left to show, but the last toast keeps its place in the queue until its own delay
  // has passed.
  t.services.Scheduler.Advance(1);
  EXPECT_EQ(t.layer.Queued(a), 0u);
  EXPECT_EQ(t.layer.Queued(b), 0u);
  EXPECT_EQ(t.Shown().size(), 4u);
}

TEST(UnitToasts, AToastScalesInRisesScalesAwayAndRemovesItself) {
  Toasts t;
  t.Toast({2, 3}, -3);
  auto* toast = t.Shown().at(0);
  EXPECT_EQ(toast->labelMsg->Text(), "Harvest");
  // The searched text is 16 characters long (2 for the number, 8 for the closing tag, 6 for the
  // unit), so finding it at size - 16 means the label ends with it.
  EXPECT_EQ(toast->labelValue->Text().find("-3</color> coins"), toast->labelValue->Text().size() - 16) << toast->labelValue->Text();
  EXPECT_NEAR(toast->GetTransform().LocalScale().x, 0, 1e-4f);
  // Read before any frame runs, so the rise is measured from the resting height.
  const float start = toast->labelHolder->GetTransform().LocalPosition().y;
  t.Frames(4);  // scaled in
  EXPECT_NEAR(toast->GetTransform().LocalScale().x, 1, 1e-3f);
  t.Frames(10);  // risen
  EXPECT_NEAR(toast->labelHolder->GetTransform().LocalPosition().y, start + toast->shiftyY, 1e-3f);
  t.Frames(6);  // scaled away and gone
  EXPECT_TRUE(t.Shown().empty());
  // Shown() would also be empty if the toast were merely unbound; the child count proves that its
  // object has left the layer. The toast pointer must not be used from here on.
  EXPECT_EQ(t.layer.GetTransform().ChildCount(), 0);
}

TEST(UnitToasts, AToastFollowsItsTileWhenTheMapScrolls) {
  Toasts t;
  auto* camera = t.engine.MainCamera();
  ASSERT_NE(camera, nullptr);
  const Tile tile{2, 3};
  t.Toast(tile, 4);
  auto* toast = t.Shown().at(0);
  const auto& map = t.screen->mapRender->mapDimension;
  // Projects the tile anew at each call, so after the camera moves the same lambda gives the new
  // target. The toast's raise is added in screen units, after the projection.
  auto expected = [&] {
    const auto at = *TileScreenPoint(t.engine, &map, tile);
    return Platform::Vector3{at.x, at.y + toast->raise, 0};
  };
  EXPECT_NEAR(toast->GetTransform().Position().x, expected().x, 0.01f);
  EXPECT_NEAR(toast->GetTransform().Position().y, expected().y, 0.01f);
  camera->Position = camera->Position + Platform::Vector3{6, 0, 3};
  // No frame runs between the event and the checks: the toast has to move within the event, and to
  // where the camera now stands, as the shift passed is a default one.
  t.play.ScrollMapEvent.Fire(CameraShift{});
  EXPECT_NEAR(toast->GetTransform().Position().x, expected().x, 0.01f);
  EXPECT_NEAR(toast->GetTransform().Position().y, expected().y, 0.01f);
}

// A unit of the player, not yet moved, standing on a city or village it may capture.
struct Captures : Toasts {
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
  // Stays None if no site passes the capture rule, so a test has to check it before relying on a
  // marker.
  Tile village = Tile::None;
  Captures() {
    unit = play.UserPlayer().Units.begin()->second;
    unit->RoundData->IsMoved = false;
    unit->RoundData->IsBorn = false;
    // An enemy city, its garrison sent away.
    for (const auto& site : play.GameState->Map->CityPositions) {
      // Units of the other players on this site are moved to tile 0,0, several onto the same tile
      // if need be. Sites that are then rejected stay emptied too.
      for (auto& [playerId, player] : play.GameState->Players) {
        if (playerId == play.PlayerId) continue;
        for (const auto& [id, other] : player->Units) {
          if (other->Position == site) other->Position = Tile{0, 0};
        }
      }
      // The unit is moved first because the rule judges it where it stands.
      unit->Position = site;
      if (Torvane::CoreGameLogic::CoreRules::Cities::CityCaptureRules::IsAllowCapture(*play.GameState, *unit)) {
        village = site;
        break;
      }
    }
    // The base constructor entered planning before the unit was moved here. Leaving the phase and
    // entering it again makes the layer look at the units anew.
    play.State.Set(CorePlayState::Initialize);
    play.State.Set(CorePlayState::PlaningPhase);
  }
};

TEST(CaptureMarkers, StandOverUnitsThatMayCaptureAndGoWhileTheUnitIsSelectedOrAfterPlanning) {
  Captures c;
  ASSERT_FALSE(c.village.IsNone());
  ASSERT_EQ(c.layer.CaptureMarkers(), 1u);
  // Valid only until the unit is selected, which takes the marker away; the later checks go by the
  // count instead.
  auto* marker = c.layer.CaptureMarkerAt(c.village);
  ASSERT_NE(marker, nullptr);
  // It follows the tile's screen point as the camera moves.
  c.Frames(2);
  c.engine.MainCamera()->Position = c.engine.MainCamera()->Position + Platform::Vector3{4, 0, 0};
  c.Frames(2);
  const auto at = *TileScreenPoint(c.engine, &c.screen->mapRender->mapDimension, c.village);
  EXPECT_NEAR(marker->GetTransform().Position().x, at.x, 0.01f);

  // The match is not started here: the selection's holders change, and its events are fired
  // as the started selection fires them.
  c.play.Selection->SelectUnit(c.unit);
  // The event carries the shared_ptr itself, and std::any gives a value back only as the exact
  // type stored, so a raw pointer would not do here.
  c.play.Selection->SelectionEvents.Fire(Torvane::CommonsEntity::CoreGame::SelectionEventType::UnitSelected, std::any(c.unit));
  EXPECT_EQ(c.layer.CaptureMarkers(), 0u);
  c.play.Selection->DeSelectAll();
  c.play.Selection->SelectionEvents.Fire(Torvane::CommonsEntity::CoreGame::SelectionEventType::None, std::any());
  EXPECT_EQ(c.layer.CaptureMarkers(), 1u);

  // The flag changes before the event, since the event is what makes the layer check the unit
  // again.
  c.unit->RoundData->IsMoved = true;
  c.play.UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, c.unit);
  EXPECT_EQ(c.layer.CaptureMarkers(), 0u);
  // Cleared again so that the phase, not the moved flag, is what keeps the marker away in the next
  // check.
  c.unit->RoundData->IsMoved = false;
  c.play.GameState->PhaseData->Phase = PhaseBattleEnum::MoveAndSync;
  c.play.State.Set(CorePlayState::MovePhase);
  EXPECT_EQ(c.layer.CaptureMarkers(), 0u);
  // The marker count is zero at once; the layer's child objects are counted after one more frame.
  c.Frames(1);
  EXPECT_EQ(c.layer.GetTransform().ChildCount(), 0);
}

TEST(DisconnectBanner, OffersTheButtonOnlyOnceTheRetriesAreUsedUpAndPulsesWhileShown) {
  BoundScreen s;
  Torvane::RoomClient::OstrelApi ostrel;
  Torvane::RoomClient::TorvaneProtocolApi api{ostrel};
  // A peer with no address: an attempt goes nowhere.
  ostrel.Initialize(api, Torvane::RoomClient::RoomPeerOptions{});
  Common::DataKeepers::BoolHolder offline;
  auto tracker = std::make_shared<Torvane::RoomLobby::ConnectionTracker>(ostrel, s.services.Views, s.services.Scheduler, s.play, offline);
  auto& banner = s.Make<DisconnectView>("Templates/UI/Toast/DisconnectView", Torvane::Core::View::ViewModel(tracker));
  ASSERT_NE(banner.reconnectButton, nullptr);
  EXPECT_FALSE(banner.reconnectButton->Object().ActiveSelf());
  EXPECT_TRUE(banner.Pulsing());
  s.Frames(10);
  // One full pulse takes about twenty frames: ten down to minFade, ten back to full opacity.
  EXPECT_NEAR(banner.icon->GetColor().a, banner.minFade, 0.1f);
  s.Frames(10);
  EXPECT_NEAR(banner.icon->GetColor().a, 1, 0.1f);
  // Set by hand in place of running through the retries; the button follows the holder without a
  // frame in between.
  tracker->AllowManualConnecting.Set(true);
  EXPECT_TRUE(banner.reconnectButton->Object().ActiveSelf());
  banner.reconnectButton->OnClick.Invoke();
  // The click takes the permission back, and the button hides because the holder went false.
  EXPECT_FALSE(tracker->AllowManualConnecting.Get());
  EXPECT_FALSE(banner.reconnectButton->Object().ActiveSelf());
  // The locals declared after s are destroyed before it, so the banner lets go of the tracker
  // while ostrel and offline still exist.
  banner.Unbind();
  EXPECT_FALSE(banner.Pulsing());
}

}  // namespace
}  // namespace MatchHudTests
