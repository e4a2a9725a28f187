// The badges over the units: the health bar's measure, the owner's colour, the leader's crown,
// the grey state of a unit that has used its turn, a death, the badges over a board of several
// players as the player sees it, and the damage label a shot would deal at a badge's corner.
#include <gtest/gtest.h>

#include "HudFixture.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/MapRenderManager.h"
#include "map_scene/SelectedUnitActionsMarkers.h"
#include "map_scene/units/UnitsRender.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_hud/units/UnitIndicators.h"
#include "match_hud/units/UnitIndicatorView.h"
#include "platform/ObjectRef.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "rules/combat/RangeDamagesDetail.h"
#include "model/enums/UnitEventType.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::Ui::HealthBarPlacement;
using Torvane::Quarn::Game::Ui::UnitIndicatorView;
using Torvane::CommonsEntity::CoreGame::UnitEventType;

TEST(UnitIndicators, TheHealthBarShrinksFromItsRightEndWithTheShareOfHealthLeft) {
  struct Case {
    int health, full;
    float x, scale;
  };
  for (const Case c : {Case{3, 10, 0.255f, 0.3f}, Case{10, 10, 0.5f, 1}, Case{0, 10, 0.15f, 0}, Case{-4, 10, 0.15f, 0},
                       Case{5, 0, 0.15f, 0}}) {
    SCOPED_TRACE(std::to_string(c.health) + "/" + std::to_string(c.full));
    const auto at = HealthBarPlacement::Of(c.health, c.full, 0.7f, 0.5f);
    EXPECT_NEAR(at.x, c.x, 1e-5f);
    EXPECT_NEAR(at.scale, c.scale, 1e-5f);
  }
}

struct Badges : BoundScreen {
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
  Badges() { unit = play.UserPlayer().Units.begin()->second; }
  UnitIndicatorView& Badge(int playerIndex) {
    auto& view = *Common::Quarn::Generic::ItemTemplates()
                      .Instantiate("Templates/UI/Game/UnitIndicator", &popups)
                      .GetComponent<UnitIndicatorView>();
    view.corePlay = &play;
    view.PlayerIndex = playerIndex;
    view.Bind(unit);
    return view;
  }
};

TEST(UnitIndicators, TheShieldTakesItsOwnersColourAndAnUnknownIndexKeepsTheTemplates) {
  Badges b;
  struct Case {
    int index;
    Platform::Color UnitIndicatorView::*colour;
  };
  for (const Case c : {Case{0, &UnitIndicatorView::playerOneColor}, Case{1, &UnitIndicatorView::playerFourColor},
                       Case{2, &UnitIndicatorView::playerFiveColor}, Case{3, &UnitIndicatorView::playerThreeColor},
                       Case{4, &UnitIndicatorView::playerTwoColor}, Case{-1, &UnitIndicatorView::playerSixColor}}) {
    SCOPED_TRACE(c.index);
    auto& badge = b.Badge(c.index);
    EXPECT_EQ(badge.shield->GetColor(), badge.*c.colour);
    EXPECT_EQ(badge.HealthbarColor(), badge.*c.colour);
    badge.Unbind();
  }
  auto& other = b.Badge(7);
  EXPECT_EQ(other.shield->GetColor(), (Platform::Color{1, 1, 1, 1}));
}

TEST(UnitIndicators, TheShieldShowsTheClassPictureAndAShipTheNavalOne) {
  namespace E = Torvane::CommonsEntity::CoreGame::CoreGameEnums;
  struct Case {
    E::UnitClassEnum unitClass;
    bool ship;
    const char* picture;
  };
  Badges b;
  for (const Case c : {Case{E::UnitClassEnum::Soldier, false, "hud/class_soldier"}, Case{E::UnitClassEnum::Assault, false, "hud/class_assault"},
                       Case{E::UnitClassEnum::Ranged, false, "hud/class_ranged"}, Case{E::UnitClassEnum::Defend, false, "hud/class_defend"},
                       Case{E::UnitClassEnum::Ranged, true, "hud/class_naval"}}) {
    SCOPED_TRACE(c.picture);
    b.unit->RealAttribute->UnitClass = c.unitClass;
    b.unit->RealAttribute->UnitGroup = c.ship ? E::UnitGroupEnum::Ships : E::UnitGroupEnum::Common;
    auto& badge = b.Badge(0);
    ASSERT_TRUE(badge.type->GetSprite());
    EXPECT_EQ(badge.type->GetSprite()->Name, c.picture);
    badge.Unbind();
  }
}

TEST(UnitIndicators, TheLeaderWearsTheCrownAUsedUnitGreysAndADeathLeavesOnlyTheLevel) {
  Badges b;
  b.play.UserPlayer().IdLeaderUnit = b.unit->Id;
  auto& badge = b.Badge(0);
  EXPECT_TRUE(badge.leaderIcon->Object().ActiveSelf());
  EXPECT_FALSE(badge.type->Object().ActiveSelf());
  EXPECT_FALSE(badge.Greyed());
  // A melee unit that moved is greyed at the next state, in either action phase.
  b.unit->RealAttribute->ManualRangedDamage = 0;
  b.unit->RoundData->IsMoved = true;
  b.play.GameState->PhaseData->Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Gap;
  b.play.State.Set(CorePlayState::GapPhase);
  EXPECT_TRUE(badge.Greyed());
  EXPECT_TRUE(badge.shieldGrayscaling->ActiveSelf());
  EXPECT_EQ(badge.healthValue->GetColor(), badge.afterActionColor);
  // An attack clears it; the health follows damage.
  b.unit->Events.Fire(UnitEventType::Attack, std::any());
  EXPECT_FALSE(badge.Greyed());
  b.unit->RealAttribute->Health = 0;
  b.unit->Events.Fire(UnitEventType::ReceiveDamage, std::any());
  EXPECT_EQ(badge.healthValue->Text(), "0");
  EXPECT_EQ(badge.healthbar->GetTransform().LocalScale().x, 0);
  b.unit->Events.Fire(UnitEventType::Die, std::any());
  EXPECT_FALSE(badge.healthbar->Object().ActiveSelf());
  EXPECT_FALSE(badge.shield->Object().ActiveSelf());
  EXPECT_TRUE(badge.levelValue->Object().ActiveSelf());
  // Destroyed with its unit's indicator, it lets go of the unit.
  b.engine.DestroyImmediate(badge.Object());
  b.unit->Events.Fire(UnitEventType::Heal, std::any());
}

TEST(UnitIndicators, ARangedUnitThatMovedKeepsItsColoursInTheGapWhileItCanStillShoot) {
  Badges b;
  auto& badge = b.Badge(0);
  b.unit->RealAttribute->ManualRangedDamage = 2;
  b.unit->RoundData->IsMoved = true;
  b.unit->RoundData->RangeAttackCount = 0;
  // An archer: one shot a round.
  b.unit->UnitType = Torvane::CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::Archer;
  b.play.GameState->PhaseData->Phase = Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::Gap;
  b.play.State.Set(CorePlayState::GapPhase);
  EXPECT_FALSE(badge.Greyed());
  b.unit->RoundData->RangeAttackCount = 1;
  b.play.State.Set(CorePlayState::PlaningPhase);
  EXPECT_TRUE(badge.Greyed());
}

// Every unit of a seeded four-player board carries its badge in its owner's colour.
TEST(HudScreens, UnitBadgesOverABoardOfSeveralPlayers) {
  HudProcess client(std::make_pair(1280, 720), true);
  // The user sees the whole board: every player's units are on show.
  client.Start({.Seed = 9, .Turns = 4, .Players = 4}, false, [](Torvane::CommonsEntity::CoreGame::ServerGameState& s) {
    auto& user = *s.Players.At(MatchClientTests::LocalPlayer());
    for (int x = 0; x < s.Map->Width; ++x) {
      for (int y = 0; y < s.Map->Height; ++y) {
        user.ExploredTerritory.Add(Torvane::CommonsEntity::CoreGame::Tile(x, y));
        user.VisibleTerritory.Add(Torvane::CommonsEntity::CoreGame::Tile(x, y));
      }
    }
  });
  client.Frames(3);
  // Every drawn badge stands wholly at its unit's left on the screen, clear of the figure (whose
  // left half reaches less than a third of a tile from its middle): at the start zoom and at the
  // closest one. The stored frame is at zoom 1, where most of the board is in view.
  const auto badgesBesideTheirUnits = [](HudProcess& c, const char* zoom) {
    auto* screen = c.Screen();
    ASSERT_NE(screen, nullptr);
    const auto camera = screen->cameraNavigation->CurrentCamera();
    const float size = screen->mapRender->mapDimension.PrefabSize;
    int checked = 0;
    for (const auto& [id, group] : screen->mapRender->unitsRender->elements) {
      const auto* indicator = group.GetIndicator();
      if (indicator == nullptr || !indicator->Object().ActiveInHierarchy()) continue;
      const auto& holder = *indicator->GetTransform().Parent();
      const float middle = camera.WorldToScreenPoint(holder.Position()).x;
      const float figureLeft = middle - (camera.WorldToScreenPoint(holder.Position() + Torvane::Platform::Vector3{size / 3, 0, 0}).x - middle);
      for (const char* part : {"Content/Shield", "Content/Back", "Content/Level"}) {
        const auto* badge = indicator->GetTransform().ChildCount() > 0 ? indicator->GetTransform().GetChild(0).Find(part) : nullptr;
        const auto* rect = badge != nullptr ? badge->Object().GetComponent<Torvane::Platform::UI::RectTransform>() : nullptr;
        std::array<Torvane::Platform::Vector2, 4> corners;
        if (rect == nullptr || !rect->ScreenCorners(corners, &camera)) continue;
        for (const auto& p : corners) EXPECT_LT(p.x, figureLeft + 0.5f) << zoom << ": " << part << " of the unit at " << middle;
        ++checked;
      }
    }
    EXPECT_GE(checked, 3) << zoom;
  };
  MatchPlayer player;
  player.skipAfterFrames = 60;
  bool shot = false, close = false;
  player.onFrame = [&](HudProcess& c, CorePlayState state, int frame) {
    if (state != CorePlayState::PlaningPhase) return;
    auto& rig = *c.Screen()->cameraNavigation;
    if (!shot && frame == 20) {
      badgesBesideTheirUnits(c, "start");
      rig.SetZoom(1, 1 / rig.GetZoom());
    } else if (!shot && frame == 30) {
      shot = true;
      c.ExpectMatchesStored("unit_badges");
      badgesBesideTheirUnits(c, "zoom 1");
      const float zoom = rig.GetActiveZoomConfig().MaxZoom;
      rig.SetZoom(zoom, zoom / rig.GetZoom());
    } else if (shot && !close && frame == 33) {
      close = true;
      badgesBesideTheirUnits(c, "closest");
    }
  };
  ASSERT_TRUE(player.PlayThrough(client));
  ASSERT_TRUE(close);
}

// The badges match the units the map shows.
// A listener of the unit's own channel heard before the badge may let go of the badge (the unit
// layer rebuilds the unit's view and badge when a move ends the walk under way and the unit
// changes type): the channel still calls the badge's listener in that pass, which must then do
// nothing, whether the badge was unbound or destroyed.
TEST(UnitIndicators, ABadgeLetGoOfWhileItsUnitsEventIsToldHearsNothingMore) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Badges b;
    UnitIndicatorView* badge = nullptr;
    const auto key = b.unit->Events.AddListener([&](const UnitEventType& e, const std::any&) {
      if (e != UnitEventType::Move || badge == nullptr) return;
      if (destroy) {
        b.engine.DestroyImmediate(badge->Object());
      } else {
        badge->Unbind();
      }
      badge = nullptr;
    });
    badge = &b.Badge(0);
    UnitIndicatorView* letGo = badge;
    // A badge that keeps listening shows that the move greys a badge that hears it.
    UnitIndicatorView& kept = b.Badge(0);
    const int listeners = b.unit->Events.Size();
    b.unit->RoundData->IsMoved = true;
    b.unit->Events.Fire(UnitEventType::Move, std::any());
    EXPECT_EQ(badge, nullptr);  // let go of in that pass
    EXPECT_TRUE(kept.Greyed());
    if (!destroy) EXPECT_FALSE(letGo->Greyed());  // its listener, still called, did nothing
    EXPECT_EQ(b.unit->Events.Size(), listeners - 1);  // and is gone from the channel
    b.unit->Events.Fire(UnitEventType::Move, std::any());
    if (!destroy) EXPECT_FALSE(letGo->Greyed());
    b.unit->Events.RemoveListener(key);
  }
}

TEST(UnitIndicators, EveryUnitTheMapShowsCarriesOneBadge) {
  HudProcess client;
  client.Start({.Seed = 9, .Turns = 4, .Players = 4});
  client.Frames(40);
  auto* layer = client.Screen()->unitIndicators;
  ASSERT_NE(layer, nullptr);
  int units = 0;
  for (const auto& [id, player] : client.play.GameState->Players) units += static_cast<int>(player->Units.Count());
  EXPECT_EQ(layer->Badges(), static_cast<int>(client.Screen()->mapRender->unitsRender->elements.size()));
  EXPECT_GT(layer->Badges(), 0);
  EXPECT_LE(layer->Badges(), units);
}

// In the gap phase a shot of the selected unit labels the units it would hit: the screen makes
// each label on the unit's badge, beside its right end, with the damage; redrawing the targets
// outside the gap phase takes it away.
TEST(HudScreens, AShotsDamageLabelSitsAtTheBadgesRightCorner) {
  using Torvane::CommonsEntity::CoreGame::PhaseBattleEnum;
  HudProcess client(std::make_pair(1280, 720));
  client.Start({.Seed = 9, .Turns = 4});
  client.Frames(3);
  client.LookAtCapital();
  client.Frames(2);
  auto& units = client.play.UserPlayer().Units;
  ASSERT_GT(units.Count(), 0u);
  const auto unit = units.begin()->second;
  auto& map = *client.Screen()->mapRender;
  auto* badge = [&]() -> UnitIndicatorView* {
    auto& holder = map.unitsRender->GetIndicator(*unit).GetTransform();
    for (int i = 0; i < holder.ChildCount(); ++i) {
      if (auto* b = holder.GetChild(i).Object().GetComponent<UnitIndicatorView>()) return b;
    }
    return nullptr;
  }();
  ASSERT_NE(badge, nullptr);
  client.play.Selection->SelectedUnit.Set(unit);
  client.Frames(1);
  map.Targets.RangeTiles.Clear();
  client.play.GameState->PhaseData->Phase = PhaseBattleEnum::Gap;
  Torvane::CoreGameLogic::CoreRules::RangeAttack::RangeDamagesDetail shot;
  shot.AddDamages(9, 7, 0, unit->Position, true);
  client.play.AvailableTiles->SelectedUnitDetailAttacks = {shot};
  map.Targets.RangeTiles.Add(unit->Position);
  auto* label = map.actionsMarker->DamageLabelOf(unit->Id);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->Name(), "PotentialDamage_" + unit->Id.ToString());
  EXPECT_EQ(label->GetTransform().Parent(), &badge->GetTransform());
  const auto texts = label->GetComponentsInChildren<Platform::UI::Label>();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front()->Text(), "-7");
  ASSERT_NE(label->GetComponent<Platform::UI::RectTransform>(), nullptr);
  const float corner = badge->indicatorContent->GetTransform().LocalPosition().x +
                       (badge->GetIndicatorRightCorner() - badge->fullHpHealthbarPosition) * badge->barUnits;
  EXPECT_FLOAT_EQ(label->GetComponent<Platform::UI::RectTransform>()->AnchoredPosition().x, corner);
  EXPECT_EQ(client.Screen()->potentialDamageLabels.Made(), 1);
  client.Frames(2);
  client.ExpectMatchesStored("potential_damage_label");

  Platform::ObjectRef<Platform::SceneObject> made(label);
  client.play.GameState->PhaseData->Phase = PhaseBattleEnum::Planning;
  map.Targets.RangeTiles.Clear();
  EXPECT_TRUE(made.Get() == nullptr || made->PendingDestroy());
}

}  // namespace
}  // namespace MatchHudTests
