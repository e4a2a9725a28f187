// The damage numbers of units hit in melee, made by the map's unit layer through the HUD's
// indicators: one per hit under the unit's holder, showing the hit, gone after its rise; the
// unit layer's own numbers are not made beside them.
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "match_hud/city/CityIndicatorsView.h"
#include "HudFixture.h"
#include "map_scene/MapRenderManager.h"
#include "map_scene/units/DamageNumber.h"
#include "map_scene/units/UnitsEffects.h"
#include "map_scene/units/UnitsRender.h"
#include "match_hud/units/DamageIndicatorView.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/ObjectRef.h"
#include "platform_ui/Label.h"

namespace MatchHudTests {
namespace {

using Torvane::Quarn::Game::MapRender::Units::DamageNumber;
using Torvane::Quarn::Game::MapRender::Units::UnitEventType;
using Torvane::Quarn::Game::Ui::DamageIndicatorView;

// The indicators (and the map's own numbers) under a unit's holder.
template <class C>
std::vector<C*> Under(Platform::Transform& holder) {
  std::vector<C*> found;
  for (auto* t : holder.Children()) {
    if (auto* c = t->Object().GetComponent<C>(); c != nullptr && !t->Object().PendingDestroy()) found.push_back(c);
  }
  return found;
}

struct HitUnit {
  HudProcess client{std::make_pair(1280, 720)};
  std::shared_ptr<Torvane::CommonsEntity::CoreGame::Unit> unit;
  Platform::Transform* holder = nullptr;

  HitUnit() {
    client.Start({.Seed = 9, .Turns = 4});
    client.Frames(3);
    client.LookAtCapital();
    client.Frames(2);
    auto& units = client.play.UserPlayer().Units;
    if (units.Count() == 0) return;
    unit = units.begin()->second;
    auto* group = client.Screen()->mapRender->unitsRender->GroupOf(unit->Id);
    if (group != nullptr && group->GetUnitView() != nullptr) holder = &group->GetUnitView()->Holder();
  }
};

TEST(DamageNumbers, EachMeleeHitMakesTheHudsIndicatorOverTheUnitAndTheMapMakesNoneOfItsOwn) {
  HitUnit h;
  ASSERT_TRUE(h.unit && h.holder != nullptr);
  auto& indicators = h.client.Screen()->damageIndicators;
  for (const int damage : {7, 0}) {
    SCOPED_TRACE(damage);
    h.unit->Events.Fire(UnitEventType::ReceiveDamage, std::any(damage));
    const auto shown = Under<DamageIndicatorView>(*h.holder);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->text->Text(), "-" + std::to_string(damage));
    EXPECT_EQ(shown[0]->Model()->Player, h.unit->PlayerId);
    EXPECT_TRUE(Under<DamageNumber>(*h.holder).empty());
    Platform::ObjectRef<Platform::SceneObject> alive(shown[0]->Object());
    h.client.Frames(7);  // 0.5 s and the frame it removes itself on
    EXPECT_EQ(alive.Get(), nullptr);
  }
  EXPECT_EQ(indicators.Made(), 2);
}

TEST(HudScreens, AMeleeHitShowsItsDamageRisingOverTheUnit) {
  HitUnit h;
  ASSERT_TRUE(h.unit && h.holder != nullptr);
  // The city's indicator and the unit's speech bubble would stand over the number: they are put
  // away for the picture.
  h.client.Hud()->cityIndicatorsView->Object().SetActive(false);
  h.unit->Events.Fire(UnitEventType::ReceiveDamage, std::any(12));
  h.client.Frames(1);
  for (auto* layer : {"UnitEmojis", "CityMessages"}) {
    if (auto* t = h.client.Hud()->GetTransform().Find(layer)) t->Object().SetActive(false);
  }
  h.client.Frames(1);
  ASSERT_EQ(Under<DamageIndicatorView>(*h.holder).size(), 1u);
  h.client.ExpectMatchesStored("damage_number");
}

}  // namespace
}  // namespace MatchHudTests
