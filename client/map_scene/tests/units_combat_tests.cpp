// Melee attacks, shots and projectiles, the wild swing, damage, death, type changes and masks.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "UnitsFixture.h"
#include "map_scene/units/MaskHolder.h"
#include "map_scene/units/ProjectilesRender.h"
#include "map_scene/units/UnitAnimationController.h"
#include "map_scene/units/UnitKit.h"
#include "match_client/UnitEventHandlers.h"
#include "model/phase_events/items/WildSwingDamage.h"
#include "model/results/RangeDamage.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_anim/Animator.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::CoreGame::TileSet;
using Torvane::CommonsEntity::PhaseEvents::Items::WildSwingDamage;
using Torvane::CommonsEntity::RangeAttack::RangeDamage;
using Units::ProjectileAttackType;
using Units::RangeAttackDetail;

// Builds the detail a shooter would send. The tiles and the hit units are separate lists, so a
// test can name a victim that stands on no affected tile or is not in the scene at all. Each
// victim gets a damage of 2.
std::shared_ptr<RangeAttackDetail> Shot(const Unit& shooter, Tile target, std::vector<Tile> affected,
                                        std::vector<std::shared_ptr<Unit>> hit) {
  auto d = std::make_shared<RangeAttackDetail>();
  d->PlayerId = shooter.PlayerId;
  d->UnitId = shooter.Id;
  // The position is copied now, so moving the shooter after this call does not change where the
  // shot starts.
  d->AttakerPositon = shooter.Position;
  d->TargetTile = target;
  d->UnitType = shooter.UnitType;
  for (const Tile& t : affected) d->AffectedTiles.Add(t);
  for (const auto& u : hit) d->AddDamages(std::make_shared<RangeDamage>(u->PlayerId, u->Id, 2, u->UnitType));
  return d;
}

TEST(ProjectileTest, AShotFliesLandsDamagesAndCompletesOnce) {
  UnitScene s;
  auto archer = s.Add(*s.user, UnitTypeEnum::Archer, {1, 1});
  auto target = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 1});
  s.Start();
  // Own, used further down, is read in these tests only for units that were passed to Watch, so
  // this has to come before the shot.
  s.Watch(target);
  // Whatever Start put on the map stream is dropped here, so the counts below start from zero.
  s.answers.map.clear();
  const auto detail = Shot(*archer, {3, 1}, {{3, 1}}, {target});
  archer->Events.Fire(UnitEventType::RangeAttack, std::any(detail));
  // No frame has run since the event, so the attack state must be entered inside the Fire call
  // itself.
  EXPECT_EQ(s.ViewOf(*archer)->unitAnimation->animator->CurrentState(), "RangeAttack1");
  // The projectile event goes out before the shooter's report, in the same call.
  ASSERT_EQ(s.answers.Count(MapEventType::ProjectileAttack), 1);
  const auto eight = std::find_if(s.answers.unit.begin(), s.answers.unit.end(), [](const auto& e) { return e.first == UnitsEventType::RangeAttack; });
  ASSERT_NE(eight, s.answers.unit.end());
  EXPECT_EQ(s.map->projectilesRender->InFlight(), 1);
  // The match waits for completion, so it must not come with the launch. It belongs to the
  // landing, a few frames later.
  EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 0);
  s.Frames(4);
  EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 1);
  // The landing hits the target once: one damage event, one damage animation and one safe-damage
  // report. A target with no health left would withhold that last report, as
  // DamageNumbersAndSafeDamage shows.
  EXPECT_EQ(s.answers.Own(UnitEventType::ReceiveDamage, target.get()), 1);
  EXPECT_EQ(s.answers.Own(UnitEventType::ReceiveDamageAnimation, target.get()), 1);
  EXPECT_EQ(s.answers.Count(UnitsEventType::ReceiveSafeDamage, target.get()), 1);
  // Twenty further frames give a late duplicate the time to show up. The count has to stay at 1.
  s.Frames(20);
  EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 1);
  EXPECT_EQ(s.map->projectilesRender->InFlight(), 0);
}

TEST(ProjectileTest, SplashesCompleteOnceAndLeaveTheSharedDetailAlone) {
  // The target tile gets no splash of its own. With target 4,4 the first case lists three tiles
  // including it, so 3 - 1 = 2 splashes fly. The second case leaves it out and its two tiles again
  // give 2.
  const struct {
    std::vector<Tile> affected;
    int projectiles;  // in flight after the main one lands
  } cases[] = {{{{4, 4}, {4, 5}, {5, 4}}, 2}, {{{4, 5}, {5, 4}}, 2}};
  for (const auto& c : cases) {
    UnitScene s;
    auto bomber = s.Add(*s.user, UnitTypeEnum::Grenadier, {1, 1});
    auto hit = s.Add(*s.enemy, UnitTypeEnum::Warrior, {4, 5});
    auto gone = std::make_shared<Unit>();  // died meanwhile: skipped
    gone->PlayerId = s.enemy->Id;
    s.Start();
    // The unit that is not in the scene comes first in the damage list, so the views must get past
    // it before they reach the one that exists.
    const auto detail = Shot(*bomber, {4, 4}, c.affected, {gone, hit});
    // Fired straight on the map stream, without the shooter's own event, so this exercises the
    // projectiles alone.
    s.Play().MapEvents.Fire(MapEventType::ProjectileAttack, std::any(detail));
    s.Frames(3);
    EXPECT_EQ(s.map->projectilesRender->InFlight(), c.projectiles);
    // The main projectile is down but the splashes are still in the air, and completion has to
    // wait for the last of them.
    EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 0);
    s.Frames(4);
    EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 1);
    // The detail is shared by pointer with the sender. Taking the target tile out of its list to
    // find the splash tiles would leave 2 entries instead of 3 in the first case.
    EXPECT_EQ(detail->AffectedTiles.Count(), static_cast<int>(c.affected.size()));
  }
}

TEST(ProjectileTest, AnInitDuringTheFlightStillCompletesTheAttack) {
  UnitScene s;
  auto archer = s.Add(*s.user, UnitTypeEnum::Archer, {1, 1});
  s.Start();
  // The hit list is empty, so completion cannot depend on there being a victim.
  s.Play().MapEvents.Fire(MapEventType::ProjectileAttack, std::any(Shot(*archer, {4, 1}, {{4, 1}}, {})));
  // The rebuild comes before any frame has run, while the projectile is certainly still under way.
  // If the rebuild dropped the flight without an answer, whoever waits for the completion would
  // wait forever.
  s.match->FireInit();
  s.Frames(2);
  EXPECT_EQ(s.answers.Count(MapEventType::ProjectileAttackComplete), 1);
}

TEST(ProjectileTest, ShootersPickTheirProjectile) {
  UnitScene s;
  s.Start();
  // A unit type of None still gets a projectile, the arrow, and so does a Warrior, which has a
  // ranged kind of its own.
  const struct {
    UnitTypeEnum type;
    ProjectileAttackType kind;
  } cases[] = {{UnitTypeEnum::None, ProjectileAttackType::Arrow},       {UnitTypeEnum::Pyromaniac, ProjectileAttackType::FireBall},
               {UnitTypeEnum::Grenadier, ProjectileAttackType::FireBall}, {UnitTypeEnum::JumpMage, ProjectileAttackType::FireBall},
               {UnitTypeEnum::Bombard, ProjectileAttackType::Bomb},     {UnitTypeEnum::Archer, ProjectileAttackType::Arrow},
               {UnitTypeEnum::Adept, ProjectileAttackType::SupportRange}, {UnitTypeEnum::Warrior, ProjectileAttackType::MeleeRange}};
  for (const auto& c : cases) EXPECT_EQ(s.map->projectilesRender->GetEffectTypeForUnit(c.type), c.kind);
  // A kind with no configured entry must fail loudly instead of giving back some default effect.
  EXPECT_THROW(s.map->projectilesRender->projectilesConfig.GetRangeAttackEffectData(static_cast<ProjectileAttackType>(9)),
               std::invalid_argument);
}

// Each melee attack plays one of the two attack states and one of the four melee sounds, drawn
// from the scene's stream: over a run of attacks both states and more than one sound show up,
// and nothing else is played or reported.
TEST(UnitCombatTest, AMeleeAttackPlaysAnAttackStateAndAMeleeSound) {
  using Torvane::Core::Audio::SoundType;
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  auto& played = s.match->services.Sounds.Played;
  // Cleared after Start, so that attack number i leaves exactly i + 1 sounds in the list.
  played.clear();
  const std::size_t reports = s.answers.unit.size();
  std::set<std::string> states;
  std::set<SoundType> sounds;
  // Sixteen attacks make a one-sided run unlikely: with an even draw between two states, one of
  // them would be missing in 2 of 65536 runs.
  for (int i = 0; i < 16; ++i) {
    u->Events.Fire(UnitEventType::Attack, std::any());
    // This must be an assertion that stops the test, because back() on an empty list below would
    // be undefined behaviour.
    ASSERT_EQ(played.size(), static_cast<std::size_t>(i + 1));
    const std::string state = s.ViewOf(*u)->unitAnimation->animator->CurrentState();
    EXPECT_TRUE(state == "Attack1" || state == "Attack2") << state;
    EXPECT_TRUE(played.back() == SoundType::Melee01 || played.back() == SoundType::Melee02 || played.back() == SoundType::Melee03 ||
                played.back() == SoundType::Melee04);
    states.insert(state);
    sounds.insert(played.back());
  }
  EXPECT_EQ(states.size(), 2u);
  EXPECT_GT(sounds.size(), 1u);
  EXPECT_EQ(s.answers.unit.size(), reports);
}

TEST(UnitCombatTest, AWildSwingHitsTheLivingAndReportsLater) {
  UnitScene s;
  auto swinger = s.Add(*s.user, UnitTypeEnum::Berserker, {3, 3});
  auto a = s.Add(*s.enemy, UnitTypeEnum::Warrior, {3, 4});
  auto b = s.Add(*s.enemy, UnitTypeEnum::Warrior, {4, 3});
  s.Start();
  s.Watch(a), s.Watch(b);
  std::vector<std::shared_ptr<WildSwingDamage>> damages;
  // The middle entry carries a fresh id that belongs to no unit. It sits between the two real
  // victims, so stopping at it would leave b unhurt and the sum below at 1.
  for (const auto& id : {a->Id, ::Common::Guid::NewGuid(), b->Id}) {
    auto d = std::make_shared<WildSwingDamage>();
    d->PlayerId = s.enemy->Id, d->UnitId = id, d->Damage = 3;
    damages.push_back(d);
  }
  swinger->Events.Fire(UnitEventType::WildSwing, std::any(damages));
  // Both hits arrive inside the Fire call, before any frame runs. Only the swinger's own report is
  // delayed.
  EXPECT_EQ(s.answers.Own(UnitEventType::ReceiveDamage, a.get()) + s.answers.Own(UnitEventType::ReceiveDamage, b.get()), 2);
  EXPECT_EQ(s.answers.Own(UnitEventType::ReceiveDamageAnimation, b.get()), 1);
  s.Frames(4);
  // The report is still missing after 4 frames and present after 6, which brackets the delay
  // without fixing the exact frame.
  EXPECT_EQ(s.answers.Count(UnitsEventType::WildSwing, swinger.get()), 0);
  s.Frames(2);
  EXPECT_EQ(s.answers.Count(UnitsEventType::WildSwing, swinger.get()), 1);
  // A payload of another type has to be turned into invalid_argument. A bare any_cast by value
  // would throw bad_any_cast instead.
  EXPECT_THROW(swinger->Events.Fire(UnitEventType::WildSwing, std::any(3)), std::invalid_argument);
}

TEST(UnitCombatTest, DamageNumbersAndSafeDamage) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  // With no health left the unit still shows its damage number, but the safe-damage report is
  // withheld.
  u->RealAttribute->Health = 0;
  u->Events.Fire(UnitEventType::ReceiveDamage, std::any(5));
  EXPECT_EQ(s.answers.Count(UnitsEventType::ReceiveSafeDamage, u.get()), 0);
  // Looks the number up afresh on every call, since a kept pointer would dangle once the object is
  // destroyed. Objects already marked for destruction can still be listed as children, so they are
  // passed over.
  const auto number = [&s, &u]() -> Platform::Transform* {
    for (auto* c : s.HolderOf(*u)->Children()) {
      if (c->Object().Name() == "Units/DamageNumber(Clone)" && !c->Object().PendingDestroy()) return c;
    }
    return nullptr;
  };
  ASSERT_NE(number(), nullptr);
  EXPECT_FLOAT_EQ(number()->LocalPosition().y, 3);
  s.Frames(8);
  EXPECT_EQ(number(), nullptr);
}

TEST(UnitCombatTest, DeathSinksThenLeavesShadowAndTomb) {
  for (bool tomb : {true, false}) {
    UnitScene s;
    auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
    s.Start();
    // The flag lives on the view, which has to exist first, hence after Start and before the death
    // that reads it.
    s.ViewOf(*u)->DropTombStone = tomb;
    u->Events.Fire(UnitEventType::Die, std::any());
    // A dying unit must leave its walking state at once, before the sinking starts.
    EXPECT_EQ(s.ViewOf(*u)->unitAnimation->animator->GetBool("Moving"), false);
    s.Frames(5);
    EXPECT_NE(s.ViewOf(*u), nullptr);  // still sinking
    s.Frames(8);
    // The death takes between 5 and 13 frames. By then the report has gone out once, the view is
    // gone and the remains lie directly on the layer.
    EXPECT_EQ(s.answers.Count(UnitsEventType::DestroyUnit, u.get()), 1);
    EXPECT_EQ(s.ViewOf(*u), nullptr);
    EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Units/Effects/DeathShadow"), 1);
    EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Units/Effects/Tomb"), tomb ? 1 : 0);
    // The shadow fades out in this time, while a tomb is there to stay.
    s.Frames(25);
    EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Units/Effects/DeathShadow"), 0);
    EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Units/Effects/Tomb"), tomb ? 1 : 0);
  }
}

TEST(UnitCombatTest, AModelWithoutBodyMeshesIsRemovedAtOnce) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  // With no meshes there is nothing to sink, so removal and report must both happen inside the
  // Fire call; no frame is run here.
  s.ViewOf(*u)->meshRenderers.clear();
  u->Events.Fire(UnitEventType::Die, std::any());
  EXPECT_EQ(s.answers.Count(UnitsEventType::DestroyUnit, u.get()), 1);
  EXPECT_TRUE(s.Layer().elements.empty());
}

TEST(UnitCombatTest, ATypeChangeWaitsForTheMoveToEndAndFiresOnce) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  // The handler is set up before the move starts, so that it is already listening when the walk
  // ends.
  Torvane::MatchClient::ChangeTypeHandler(s.Play()).Handle(u);
  u->Position = Tile(3, 1);
  u->UnitType = UnitTypeEnum::Boat;
  // The path holds start, destination and then the steps, which leave out the start tile: 1,1 to
  // 3,1 walks 2,1 and 3,1.
  u->Events.Fire(UnitEventType::Move, std::any(Torvane::CommonsEntity::PathFinder::FoundPath{{1, 1}, {3, 1}, {{2, 1}, {3, 1}}}));
  s.Frames(3);
  // The unit's data already says Boat, but the view must not follow it until the walk is over.
  EXPECT_EQ(s.answers.Count(UnitsEventType::ChangeUnitType, u.get()), 0);
  EXPECT_EQ(s.ViewOf(*u)->meshRenderers.front()->MeshFile, "units/body_melee_shield.obj");  // still walking as before
  s.Frames(30);
  EXPECT_EQ(s.answers.Count(UnitsEventType::ChangeUnitType, u.get()), 1);
  EXPECT_EQ(s.ViewOf(*u)->meshRenderers.front()->MeshFile, "units/hull_boat.obj");
  // A second end-of-move event must find the handler gone, otherwise the view would be rebuilt
  // again.
  u->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
  EXPECT_EQ(s.answers.Count(UnitsEventType::ChangeUnitType, u.get()), 1);
}

// A new order given while the unit still walks its previous one, which makes it change type (a
// walk onto water): the first walk's end comes at once and changes the type, so the new view
// takes the unit at its destination and the old one walks no more.
TEST(UnitCombatTest, ATypeChangingOrderGivenMidWalkLeavesTheNewViewAtTheDestination) {
  UnitScene s;
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  s.Start();
  u->Position = Tile(4, 1);
  u->Events.Fire(UnitEventType::Move, std::any(Torvane::CommonsEntity::PathFinder::FoundPath{{1, 1}, {4, 1}, {{2, 1}, {3, 1}, {4, 1}}}));
  // Five frames into a walk of three tiles the view is still on its way, which is the situation
  // under test.
  s.Frames(5);
  Torvane::MatchClient::ChangeTypeHandler(s.Play()).Handle(u);
  u->Position = Tile(4, 3);
  u->UnitType = UnitTypeEnum::Boat;
  // The new path starts at 4,1, the destination of the first order, although the view has not got
  // there yet.
  u->Events.Fire(UnitEventType::Move, std::any(Torvane::CommonsEntity::PathFinder::FoundPath{{4, 1}, {4, 3}, {{4, 2}, {4, 3}}}));
  // Checked without running a frame: the early end of the first walk happens within the second
  // Fire.
  EXPECT_EQ(s.answers.Count(UnitsEventType::ChangeUnitType, u.get()), 1);
  s.Frames(40);
  EXPECT_EQ(s.answers.Count(UnitsEventType::ChangeUnitType, u.get()), 1);
  ASSERT_NE(s.ViewOf(*u), nullptr);
  EXPECT_EQ(s.ViewOf(*u)->meshRenderers.front()->MeshFile, "units/hull_boat.obj");
  // Tile y runs along world z. Row 3 is the end of the second path, so a view left behind on row 1
  // would fail here.
  EXPECT_NEAR(s.HolderOf(*u)->Position().z, s.map->mapDimension.GetTilePosY(3), 0.5f);
}

TEST(UnitMaskTest, MasksCloseAndOpenOnceEach) {
  Platform::Engine engine(SceneEngineOptions());
  // The kit must be registered first, as Instantiate finds the model by its name.
  Units::UnitKit::Register(engine, ShippedSettings());
  auto& model = engine.Instantiate("Units/Warrior");
  auto* holder = model.GetComponent<Units::UnitView>()->maskHolder;
  ASSERT_NE(holder, nullptr);
  Units::MasksHolder masks;
  holder->SetMask(masks.GetMask(Torvane::CommonsEntity::CoreGame::TribesEnum::Japanese));
  holder->SetMask(masks.GetMask(Torvane::CommonsEntity::CoreGame::TribesEnum::Tribal));
  // The second mask replaces the first one instead of being stacked on it.
  EXPECT_EQ(holder->GetTransform().ChildCount(), 1);
  EXPECT_THROW(masks.GetMask(Torvane::CommonsEntity::CoreGame::TribesEnum::Non), std::invalid_argument);
  int closes = 0, opens = 0;
  holder->PlayMaskClose();
  closes += holder->animatorMask->GetBool("MakeClose");
  // The trigger is reset by hand so that the next read shows whether the second close set it
  // again. If it did, closes would be 2.
  holder->animatorMask->ResetTrigger("MakeClose");
  holder->PlayMaskClose();
  closes += holder->animatorMask->GetBool("MakeClose");
  holder->PlayMaskOpen();
  opens += holder->animatorMask->GetBool("MakeOpen");
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(opens, 1);
  EXPECT_FALSE(holder->maskClosed);
  // An inactive holder must refuse to close. If it were marked closed without playing anything,
  // its next real close would be skipped as a repeat.
  holder->Object().SetActive(false);
  holder->PlayMaskClose();
  EXPECT_FALSE(holder->maskClosed);
}

}  // namespace
}  // namespace MapSceneTests

namespace MapSceneTests {
namespace {

// Counts direct children by their full name, "(Clone)" included, and leaves out those awaiting
// destruction. The conditional binds last, so both tests together decide between 1 and 0.
int Live(const Platform::Transform& parent, const std::string& name) {
  int n = 0;
  for (auto* c : parent.Children()) n += c->Object().Name() == name && !c->Object().PendingDestroy() ? 1 : 0;
  return n;
}
// Gives the first live match or null. The pointer is borrowed from the scene and is good only as
// long as that object lives.
const Platform::Transform* First(const Platform::Transform& parent, const std::string& name) {
  for (auto* c : parent.Children()) {
    if (c->Object().Name() == name && !c->Object().PendingDestroy()) return c;
  }
  return nullptr;
}

TEST(UnitEffectsTest, HitsComeLateAndHighTeleportsLowAndAllGoAfterTheirTime) {
  UnitScene s;
  s.builder.EnvResource({2, 2}, Torvane::CommonsEntity::Map::EnviromentResourceTypeEnum::Hill);
  auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  auto& view = s.ViewOf(*u)->GetTransform();
  const auto& d = s.map->mapDimension;
  u->Events.Fire(UnitEventType::Attack, std::any());
  EXPECT_EQ(Live(view, "Units/Effects/SwordHit(Clone)"), 0);  // 0.18 s later
  s.Frames(2);
  ASSERT_EQ(Live(view, "Units/Effects/SwordHit(Clone)"), 1);
  // Measured from the content height, which includes the hill, not from the bare tile height. On
  // flat ground the two might agree and hide a mix-up.
  EXPECT_NEAR(First(view, "Units/Effects/SwordHit(Clone)")->Position().y, d.GetContentTileHeight(2, 2) + 2, 1e-3);
  EXPECT_GT(d.GetContentTileHeight(2, 2), d.GetTileHeight(2, 2));  // raised on the hill
  u->Position = Tile(4, 4);
  u->Events.Fire(UnitEventType::Teleport, std::any(Torvane::CommonsEntity::PathFinder::FoundPath{{2, 2}, {4, 4}, {{4, 4}}}));
  // One effect marks the tile left behind and one the tile reached.
  ASSERT_EQ(Live(view, "Units/Effects/Teleport(Clone)"), 2);
  for (auto* c : view.Children()) {
    if (c->Object().Name() == "Units/Effects/Teleport(Clone)") {
      // The tiles 2,2 and 4,4 differ in x, so x alone tells which end an effect belongs to. Each
      // must stand 0.3 above the content of its own tile.
      const bool old = std::fabs(c->Position().x - d.GetTilePosX(2)) < 1e-3f;
      EXPECT_NEAR(c->Position().y, (old ? d.GetContentTileHeight(2, 2) : d.GetContentTileHeight(4, 4)) + 0.3f, 1e-3);
    }
  }
  s.Frames(16);
  EXPECT_EQ(Live(view, "Units/Effects/SwordHit(Clone)"), 0);
  EXPECT_EQ(Live(view, "Units/Effects/Teleport(Clone)"), 0);
}

TEST(UnitEffectsTest, TheTombstoneLandsNearTheBodyAndHopsOn) {
  for (int seed = 0; seed < 6; ++seed) {
    UnitScene s;
    auto u = s.Add(*s.user, UnitTypeEnum::Warrior, {3, 3});
    s.Start();
    // Seeded after Start, so draws made while building the scene do not shift the throw.
    s.map->Random.Seed(static_cast<std::uint64_t>(seed));
    // Copied by value, because the view it is read from does not survive the death.
    const Vector3 body = s.ViewOf(*u)->GetTransform().Position();
    s.ViewOf(*u)->meshRenderers.clear();  // straight to the remains
    u->Events.Fire(UnitEventType::Die, std::any());
    const auto* tomb = First(s.Layer().GetTransform(), "Units/Effects/Tomb(Clone)");
    ASSERT_NE(tomb, nullptr);
    s.Frames(10);  // the throw takes 1 s
    const Vector3 landed = tomb->Position();
    const float first = std::hypot(landed.x - body.x, landed.z - body.z);
    // The throw lands in a ring around the body, between 0.4 and 1.0 away on the ground plane,
    // whatever the seed.
    EXPECT_GE(first, 0.4f - 1e-3f);
    EXPECT_LE(first, 1.0f + 1e-3f);
    s.Frames(13);
    const Vector3 rest = tomb->Position();
    // The hop goes straight on, away from the body: a landing at 0.7 comes to rest at 0.9. A
    // sideways hop of 0.2 would end at only about 0.73.
    EXPECT_NEAR(std::hypot(rest.x - body.x, rest.z - body.z), first + 0.2f, 1e-2);
    EXPECT_NEAR(rest.y, body.y, 1e-3);
    const auto* shadow = First(s.Layer().GetTransform(), "Units/Effects/DeathShadow(Clone)");
    EXPECT_EQ(shadow, nullptr);  // gone after 2 s; the tomb stays
    EXPECT_NE(First(s.Layer().GetTransform(), "Units/Effects/Tomb(Clone)"), nullptr);
  }
}

}  // namespace
}  // namespace MapSceneTests
