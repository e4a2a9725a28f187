// The speech bubbles through the match screen: the match's emoji and city events, their queues,
// the bubble's text, time and place, and a new binding clearing what was left.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CitiesRender.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapRenderManager.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "match_client/CoreEmojiUnits.h"
#include "match_hud/overlays/BubbleViews.h"
#include "match_hud/overlays/CityMessageView.h"
#include "match_hud/overlays/CityMessagesViews.h"
#include "match_hud/overlays/EmojiView.h"
#include "match_hud/overlays/UnitEmojiViews.h"
#include "model/state/city/City.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Camera.h"
#include "platform/Transform.h"
#include "match_hud/GameViewController.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::CityMessagesViews;
using Torvane::Quarn::Game::Ui::CityMessageView;
using Torvane::Quarn::Game::Ui::EmojiView;
using Torvane::Quarn::Game::Ui::UnitEmojiViews;
using Trigger = Torvane::MatchClient::EmojiTriggerEnum;

// A started match on the real screen (its map built), the camera over the user's capital.
struct Bubbles : HudProcess {
  Bubbles() {
    Start({.Seed = 9, .Turns = 4});
    screen = Screen();
    unit = play.UserPlayer().Units.begin()->second;
    // Until the planning phase, with the unit layer built.
    for (int i = 0; i < 100 && !(play.State.Get() == CorePlayState::PlaningPhase &&
                                 screen->mapRender->unitsRender->elements.contains(unit->Id));
         ++i) {
      Frame();
    }
    LookAtCapital();
    Frames(1);
    emojis = screen->unitEmojis;
    cities = screen->cityMessages;
  }
  GameViewController* screen = nullptr;
  UnitEmojiViews* emojis = nullptr;
  CityMessagesViews* cities = nullptr;
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
  template <class V>
  std::vector<V*> Shown(Platform::Component& layer) {
    std::vector<V*> out;
    auto& t = layer.GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
      if (auto* v = t.GetChild(i).Object().GetComponent<V>(); v != nullptr && v->IsBound()) out.push_back(v);
    }
    return out;
  }
  void Emoji(Trigger trigger) { play.EmojiActionDataEvent.Fire(std::make_shared<EmojiActionData>(unit, trigger)); }
  Platform::Vector2 Projected(const Platform::Vector3& world) {
    const auto s = engine.MainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
};

TEST(BubbleViews, AUnitsEmojiEventsFollowEachOtherASecondApartAndAnUnshownOneIsDropped) {
  Bubbles b;
  ASSERT_TRUE(b.screen->mapRender->unitsRender->elements.contains(b.unit->Id));
  b.Emoji(Trigger::KillInGap);
  b.Emoji(Trigger::Non);  // no row of the table: dropped when its turn comes
  b.Emoji(Trigger::CaptureCity);
  auto shown = b.Shown<EmojiView>(*b.emojis);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->labelMessage->Text(), "\u2716 Got one!");
  EXPECT_EQ(b.emojis->Queued(b.unit->Id), 3u);
  b.Frames(11);  // a second: the first has gone, the next shown has skipped the unshown one
  EXPECT_EQ(b.emojis->Queued(b.unit->Id), 1u);
  shown = b.Shown<EmojiView>(*b.emojis);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown.back()->labelMessage->Text(), "\u265C Ours now!");
  // A bubble stays its time (1 s), then goes.
  b.Frames(11);
  EXPECT_TRUE(b.Shown<EmojiView>(*b.emojis).empty());
  EXPECT_EQ(b.emojis->Queued(b.unit->Id), 0u);
}

TEST(BubbleViews, AnEmojiSitsOverTheUnitsViewAndOverItsTileOnceTheViewIsGone) {
  Bubbles b;
  b.Emoji(Trigger::GetShotUnit);
  auto* bubble = b.Shown<EmojiView>(*b.emojis).at(0);
  auto* view = b.screen->mapRender->unitsRender->elements.at(b.unit->Id).GetUnitView();
  ASSERT_NE(view, nullptr);
  b.Frames(1);
  bubble->Update();  // this frame's camera (the rig may move after the bubble's update)
  auto at = b.Projected(view->GetTransform().Position());
  EXPECT_NEAR(bubble->GetTransform().Position().x, at.x, 0.05f);
  EXPECT_NEAR(bubble->GetTransform().Position().y, at.y + 130, 0.05f);
  b.engine.Destroy(view->Object());
  b.Frames(1);
  bubble->Update();
  const auto& map = b.screen->mapRender->mapDimension;
  const auto& tile = b.unit->Position;
  at = b.Projected(map.GetTilePosition(tile.X, tile.Y));
  EXPECT_NEAR(bubble->GetTransform().Position().x, at.x, 0.05f);
  EXPECT_NEAR(bubble->GetTransform().Position().y, at.y + 130 + map.GetTileHeight(tile.X, tile.Y), 0.05f);
}

TEST(BubbleViews, ACitysMessageShowsItsCostWithTheCoinAtTheCitysOwnPlace) {
  Bubbles b;
  auto city = b.play.UserPlayer().Cities.begin()->second;
  b.play.CityActionDataEvent.Fire(std::make_shared<CityMessageActionData>(city, 12, "", "Farm"));
  auto shown = b.Shown<CityMessageView>(*b.cities);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->labelMessage->Text(), "Farm");
  EXPECT_EQ(shown[0]->labelValue->Text(), "12<sprite name=\"coin\">");
  // The camera off to the side: the bubble keeps to its city's projected x, off the middle.
  const auto& map = b.screen->mapRender->mapDimension;
  b.screen->cameraNavigation->MoveCameraToPoint(map.GetTilePosX(city->Position.X) + 12, map.GetTilePosY(city->Position.Y) + 10);
  b.Frames(2);
  shown[0]->Update();
  const auto* town = b.screen->mapRender->citiesRender->CityAt(city->Position);
  ASSERT_NE(town, nullptr);
  const float x = shown[0]->GetTransform().Position().x;
  EXPECT_NEAR(x, b.Projected(town->GetTransform().Position()).x, 0.05f);
  EXPECT_GT(std::abs(x - b.engine.MainCamera()->ScreenWidth / 2), 50) << x;
}

TEST(BubbleViews, ANewBindingEmptiesTheQueuesAndRemovesTheBubblesLeft) {
  Bubbles b;
  b.Emoji(Trigger::DeployUnit);
  b.Emoji(Trigger::DeployUnit);
  ASSERT_EQ(b.Shown<EmojiView>(*b.emojis).size(), 1u);
  b.screen->Unbind();
  b.screen->BindRaw(Torvane::Core::View::ViewModel::Value(&b.play));
  b.Frames(1);
  EXPECT_EQ(b.emojis->GetTransform().ChildCount(), 0);
  EXPECT_EQ(b.emojis->Queued(b.unit->Id), 0u);
  b.Frames(12);
  EXPECT_EQ(b.emojis->GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace MatchHudTests
