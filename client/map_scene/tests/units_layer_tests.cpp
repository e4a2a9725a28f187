// The unit layer and the unit models: every unit type of the shipped settings has a model with
// the full rig and animator; groups follow the unit events; indicators, slots, materials.
#include <gtest/gtest.h>

#include <set>

#include "UnitsFixture.h"
#include "map_scene/units/UnitAnimationController.h"
#include "map_scene/units/UnitAnimationEvents.h"
#include "map_scene/units/UnitRig.h"
#include "map_scene/units/UnitKit.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform_anim/Animator.h"

namespace MapSceneTests {
namespace {

using Torvane::CommonsEntity::CoreGame::TileUnitPosition;
using Torvane::Platform::Animation::ParameterType;

// Returns the mesh file of one part below the model's Rig node, or an empty string when the part
// or its renderer is missing. A test can therefore also assert that a part is absent, as
// ClassesLookApart does for the Warrior's crown.
std::string MeshOf(Platform::SceneObject& model, const std::string& part) {
  auto* t = model.GetTransform().Find("Rig/" + part);
  if (t == nullptr) return "";
  auto* r = t->Object().GetComponent<Platform::Render::MeshRenderer>();
  return r != nullptr ? r->MeshFile : "";
}

// The types come from the shipped settings, so a type added there is checked here without a change
// to the test. The kit is registered on the engine first because the prefab names from GetUnitView
// are instantiated on that same engine.
TEST(UnitKitTest, EveryUnitTypeResolvesToARiggedModel) {
  Platform::Engine engine(SceneEngineOptions());
  const auto& settings = ShippedSettings();
  Units::UnitKit::Register(engine, settings);
  Units::UnitsHolder holder;
  const Torvane::CommonsEntity::MetaGame::UnitsLevelEntity levels;
  const auto types = settings.Units->UnitsTypeList();
  // With an empty type list the loop would check nothing and still pass, so a minimum count is
  // asserted first.
  ASSERT_GE(types.size(), 40u);
  for (UnitTypeEnum type : types) {
    SCOPED_TRACE(::Common::IO::Serialize::EnumName(type));
    const std::string prefab = holder.GetUnitView(engine, type, settings, levels);
    auto& model = engine.Instantiate(prefab);
    auto* view = model.GetComponent<Units::UnitView>();
    // The ASSERTs run from view to controller to animator because each pointer is dereferenced by
    // the check after it.
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view->unitAnimation, nullptr);
    ASSERT_NE(view->unitAnimation->animator, nullptr);
    EXPECT_TRUE(view->unitAnimation->animator->HasController());
    EXPECT_NE(model.GetComponent<Units::UnitAnimationEvents>(), nullptr);
    // The view lists a single renderer even for models with several drawn parts, such as a body
    // and a weapon. That is why the loop below searches the children instead of using this list.
    ASSERT_EQ(view->meshRenderers.size(), 1u);
    // Every part of the rig is a generated mesh drawn without a texture.
    for (auto* r : model.GetComponentsInChildren<Platform::Render::MeshRenderer>(true)) {
      // With a start position of 0, rfind can match at index 0 alone, so this is a prefix test:
      // "units/bow.obj" gives 0, while "x/units/bow.obj" gives npos.
      EXPECT_EQ(r->MeshFile.rfind("units/", 0), 0u) << r->MeshFile;
      EXPECT_TRUE(r->Material.GetTexture(Platform::Render::Material::MainTexture).empty());
    }
  }
  // The cache answers by type alone.
  EXPECT_EQ(holder.cachedPrefabs.size(), types.size());
}

TEST(UnitKitTest, TheAnimatorHasEveryNamedParameterStateAndMark) {
  const auto& data = Units::UnitAnimatorData::Get();
  const auto& c = *data.Controller;
  const std::pair<const char*, ParameterType> params[] = {
      {"Select", ParameterType::Trigger},       {"Unselect", ParameterType::Trigger},
      {"JumpTrigger", ParameterType::Trigger},  {"JumpAttack1Trigger", ParameterType::Trigger},
      {"SpecialAttack1Trigger", ParameterType::Trigger}, {"LightHitTrigger", ParameterType::Trigger},
      {"DeathTrigger", ParameterType::Trigger}, {"MakeClose", ParameterType::Trigger},
      {"MakeOpen", ParameterType::Trigger},     {"Moving", ParameterType::Bool},
      {"Running", ParameterType::Bool},         {"MoveFinish", ParameterType::Bool},
      {"Input Z", ParameterType::Float},        {"Jumping", ParameterType::Int},
      {"Dash", ParameterType::Int}};
  for (const auto& [name, type] : params) {
    // A missing parameter gives a negative index. The ASSERT has to stop the test there, because
    // the cast to size_t would turn -1 into a huge index.
    const int i = c.FindParameter(name);
    ASSERT_GE(i, 0) << name;
    EXPECT_EQ(c.Parameters[static_cast<std::size_t>(i)].Type, type) << name;
  }
  const auto& layer = c.Layers.at(0);
  for (const char* state : {"Attack1", "Attack2", "RangeAttack1", "Death", "Idle"}) EXPECT_GE(layer.FindState(state), 0) << state;
  // The set folds marks that repeat across states, for example a footstep used by two gaits, so
  // the comparison after the loop is about names and not about how often they occur.
  std::set<std::string> marks;
  for (const auto& s : layer.States) {
    for (const auto& m : s.Marks) marks.insert(m.Method);
    EXPECT_TRUE(data.ClipOfState.contains(s.Name)) << s.Name;
  }
  // The sets must be equal in both directions: a lost mark fails, and so does a new one until its
  // name is added here.
  EXPECT_EQ(marks, (std::set<std::string>{"FootL", "FootR", "Hit", "Land", "Shoot"}));
}

TEST(UnitKitTest, ClassesLookApart) {
  Platform::Engine engine(SceneEngineOptions());
  Units::UnitKit::Register(engine, ShippedSettings());
  // Each call instantiates a fresh model by its template name, so a lookup doesn't depend on the
  // ones before it.
  const auto mesh = [&engine](const char* model, const std::string& part) {
    return MeshOf(engine.Instantiate(std::string("Units/") + model), part);
  };
  EXPECT_EQ(mesh("Archer", "Weapon"), "units/bow.obj");
  EXPECT_EQ(mesh("Spearman", "Weapon"), "units/spear.obj");
  EXPECT_EQ(mesh("Spearman", "Body"), "units/body_melee_shield.obj");
  EXPECT_EQ(mesh("Warrior", "Body"), "units/body_melee_shield.obj");
  EXPECT_EQ(mesh("Barbarian", "Body"), "units/body_melee.obj");
  EXPECT_EQ(mesh("Archer", "Body"), "units/body_ranged.obj");
  EXPECT_EQ(mesh("Thief", "Mount"), "units/mount_horse.obj");
  EXPECT_EQ(mesh("Boat", "Body"), "units/hull_boat.obj");
  EXPECT_EQ(mesh("ArrowShip", "Body"), "units/hull_ship.obj");
  EXPECT_EQ(mesh("Catapult", "Weapon"), "units/arm.obj");
  EXPECT_EQ(mesh("King", "Crown"), "units/crown.obj");
  EXPECT_EQ(mesh("King", "Body"), "units/body_heavy_shield_cape.obj");
  // The empty string is MeshOf's answer for a part that isn't there: the crown belongs to the
  // King, not to the Warrior.
  EXPECT_EQ(mesh("Warrior", "Crown"), "");
  // Every mesh a model names is one the kit writes.
  const auto all = Units::UnitKit::AllMeshes();
  const std::set<std::string> written(all.begin(), all.end());
  for (const auto& name : Units::UnitKit::ModelTemplates(ShippedSettings())) {
    for (auto* r : engine.Instantiate(name).GetComponentsInChildren<Platform::Render::MeshRenderer>(true)) {
      EXPECT_TRUE(written.contains(r->MeshFile)) << name << " " << r->MeshFile;
    }
  }
}

// The units are added before Start, so the layer builds their holders from the state, without any
// CreateUnit event being fired by the test.
TEST(UnitsRenderTest, BuildsOneNamedHolderPerUnitAtItsSlot) {
  UnitScene s;
  auto a = s.Add(*s.user, UnitTypeEnum::Warrior, {2, 3});
  auto b = s.Add(*s.enemy, UnitTypeEnum::Archer, {5, 5});
  s.Start();
  ASSERT_NE(s.ViewOf(*a), nullptr);
  EXPECT_EQ(s.HolderOf(*a)->Object().Name(), "Unit_" + a->Id.ToString());
  EXPECT_EQ(s.HolderOf(*a)->Parent(), &s.Layer().GetTransform());
  const auto& d = s.map->mapDimension;
  EXPECT_FLOAT_EQ(s.HolderOf(*b)->Position().x, d.GetTilePosX(5));
  // The board is flat on x and z: the tile's Y coordinate becomes the world z.
  EXPECT_FLOAT_EQ(s.HolderOf(*b)->Position().z, d.GetTilePosY(5));
  EXPECT_EQ(s.Layer().elements.size(), 2u);
  EXPECT_EQ(s.Layer().Building(), 0);
  EXPECT_TRUE(a->RoundData->IsFirstVisible);
  // Own units in the player's colour, the enemy's in the enemy set.
  EXPECT_EQ(s.ViewOf(*a)->material.Tint(), s.Layer().materials[0].Tint());
  // Both sets are indexed by the player's index, so the enemy, as the second player, is looked up
  // at 1 and not at 0.
  EXPECT_EQ(s.ViewOf(*b)->material.Tint(), s.Layer().enemyMaterials[1].Tint());
}

TEST(UnitsRenderTest, EventsShowHideAndDestroyGroups) {
  UnitScene s;
  auto a = s.Add(*s.enemy, UnitTypeEnum::Warrior, {2, 2});
  s.Start();
  auto& events = s.Play().UnitEvents;
  // Hiding and showing keep the same group, so this pointer stays usable until DestroyUnit is
  // fired; the test doesn't touch it after that.
  auto* group = s.Layer().GroupOf(a->Id);
  ASSERT_NE(group, nullptr);
  // The unit already has a group from Start. Neither event may build a second one, so the element
  // count stays at 1.
  events.Fire(UnitsEventType::SeenUnit, a);
  events.Fire(UnitsEventType::CreateUnit, a);
  EXPECT_EQ(s.Layer().elements.size(), 1u);
  events.Fire(UnitsEventType::HideUnit, a);
  EXPECT_FALSE(group->IsVisible());
  EXPECT_FALSE(s.ViewOf(*a)->Object().ActiveSelf());
  // An indicator hidden on purpose stays hidden through a hide and show of the unit.
  events.Fire(UnitsEventType::HideIndicator, a);
  events.Fire(UnitsEventType::SeenUnit, a);
  EXPECT_TRUE(group->IsVisible());
  EXPECT_EQ(s.Layer().elements.size(), 1u);
  EXPECT_FALSE(group->GetIndicator()->Object().ActiveSelf());
  events.Fire(UnitsEventType::ShowIndicator, a);
  EXPECT_TRUE(group->GetIndicator()->Object().ActiveSelf());
  // While hidden, ShowIndicator shows the indicator alone.
  events.Fire(UnitsEventType::HideUnit, a);
  events.Fire(UnitsEventType::ShowIndicator, a);
  EXPECT_TRUE(group->GetIndicator()->Object().ActiveSelf());

  events.Fire(UnitsEventType::DestroyUnit, a);
  events.Fire(UnitsEventType::DestroyUnit, a);
  EXPECT_TRUE(s.Layer().elements.empty());
  // No frame runs between the destroy event and this count, so the holder has to be out of the
  // layer's children within the call itself.
  EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Unit_"), 0);
  EXPECT_THROW(s.Layer().GetIndicator(*a), std::out_of_range);
  // Events without a unit, or for units without a group, do nothing.
  events.Fire(UnitsEventType::HideIndicator, a);
  events.Fire(UnitsEventType::SeenUnit, nullptr);
}

TEST(UnitsRenderTest, IndicatorsStandByGroup) {
  UnitScene s;
  auto common = s.Add(*s.user, UnitTypeEnum::Warrior, {1, 1});
  auto champion = s.Add(*s.user, UnitTypeEnum::King, {3, 1});
  auto boat = s.Add(*s.user, UnitTypeEnum::Boat, {5, 1});
  s.Start();
  const struct {
    std::shared_ptr<Unit> unit;
    Vector3 shift;
  } cases[] = {{common, {1.8f, 1.5f, 0.5f}}, {champion, {2.1f, 1.8f, 0.5f}}, {boat, {2.2f, 0.8f, 0.5f}}};
  for (const auto& c : cases) {
    // The position is local, so the unit's tile plays no part in it. The expected height depends
    // on the kind of unit: 1.5 for the Warrior, 1.8 for the King and 0.8 for the Boat.
    const Vector3 at = s.Layer().GetIndicator(*c.unit).GetTransform().LocalPosition();
    EXPECT_FLOAT_EQ(at.y, c.shift.y);
    EXPECT_FLOAT_EQ(at.x, c.shift.x);
    EXPECT_EQ(s.Layer().GroupOf(c.unit->Id)->GetIndicator()->PlayerIndex, 0);
  }
}

TEST(UnitsRenderTest, TwoUnitsOnATileTakeTwoSlotsAFrameLater) {
  UnitScene s;
  auto a = s.Add(*s.user, UnitTypeEnum::Warrior, {3, 3});
  s.Start();
  // Added after Start, this unit is unknown to the layer until the CreateUnit event below.
  auto b = s.Add(*s.user, UnitTypeEnum::Archer, {3, 3});
  s.Play().UnitEvents.Fire(UnitsEventType::CreateUnit, b);
  s.Frames(1);
  EXPECT_NE(a->TileUnitPosition.Get(), b->TileUnitPosition.Get());
  // The unit that was there first has to give up the centre too; it isn't enough for the newcomer
  // to step aside.
  EXPECT_NE(a->TileUnitPosition.Get(), TileUnitPosition::Center);
  s.Frames(12);
  // Both have hopped to their slots: 1.8 from the centre on each axis.
  const float cx = s.map->mapDimension.GetTilePosX(3);
  // The absolute value leaves open which side each unit takes, since a slot lies at either +1.8 or
  // -1.8 on x.
  EXPECT_NEAR(std::fabs(s.HolderOf(*a)->Position().x - cx), 1.8f, 1e-3);
  EXPECT_NEAR(std::fabs(s.HolderOf(*b)->Position().x - cx), 1.8f, 1e-3);
  EXPECT_GT(s.answers.Count(MapEventType::UpdateUnitAnglePosition), 0);
}

TEST(UnitsRenderTest, ATypeChangeRebuildsTheViewHiddenOutOfSight) {
  for (bool inSight : {true, false}) {
    UnitScene s;
    auto a = s.Add(*s.enemy, UnitTypeEnum::Warrior, {4, 4});
    // The tile leaves the player's sight before Start, so the group is already out of sight when
    // the type changes.
    if (!inSight) s.user->VisibleTerritory.Remove(Tile(4, 4));
    s.Start();
    // This pointer is compared by address only, because the rebuild replaces the view it points
    // to.
    auto* before = s.ViewOf(*a);
    const int effects = HeadlessScene::Children(s.Layer(), "Units/Effects/Change");
    // The state changes before the event, as the event carries the unit and not the new type.
    a->UnitType = UnitTypeEnum::Boat;
    s.Play().UnitEvents.Fire(UnitsEventType::ChangeUnitType, a);
    auto* after = s.ViewOf(*a);
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(s.Layer().GroupOf(a->Id)->IsVisible(), inSight);
    // The change effect is counted against the number taken before the event and has to appear
    // once in both runs, in sight or not.
    EXPECT_EQ(HeadlessScene::Children(s.Layer(), "Units/Effects/Change"), effects + 1);
    EXPECT_EQ(after->meshRenderers.front()->MeshFile, "units/hull_boat.obj");
  }
}

TEST(UnitsRenderTest, MaterialsByPlayerIndex) {
  UnitScene s;
  s.Start();
  auto& layer = s.Layer();
  Torvane::CommonsEntity::CoreGame::Player nobody;
  nobody.Index = -1;
  // Comparing addresses shows that the default material itself is returned, not an equal copy. An
  // index of -1 stands for no player and is valid input.
  EXPECT_EQ(&layer.GetUnitMaterial(nobody), &layer.defaultMaterial);
  EXPECT_EQ(&layer.GetSelectedMaterial(nobody), &layer.defaultMaterial);
  EXPECT_EQ(&layer.GetMovedMaterial(nobody), &layer.defaultMaterial);
  Torvane::CommonsEntity::CoreGame::Player far;
  // The first index past the end. Unlike -1 it must throw and not fall back to the default
  // material.
  far.Index = static_cast<int>(layer.materials.size());
  EXPECT_THROW(layer.GetUnitMaterial(far), std::out_of_range);
  EXPECT_THROW(layer.GetMovedMaterial(far), std::out_of_range);
}

}  // namespace
}  // namespace MapSceneTests
