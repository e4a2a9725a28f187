/*
 * Generates the unit models from simple solids and registers the templates that assemble them.
 * Parts() maps part names to shape makers, Write saves those shapes as OBJ files, and the
 * templates refer to them only by file name, so a part's name must agree in all three places.
 * LookOf reduces a unit type to a body, a weapon and a few flags; Register stores that look in a
 * template, and BuildUnit turns it into an object tree when the template is instantiated. Register
 * can be called again on the same engine, as it skips what is already there.
 */
#include "map_scene/units/UnitKit.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>

#include "map_scene/units/PartMesh.h"
#include "map_scene/units/DamageNumber.h"
#include "map_scene/units/MaskHolder.h"
#include "map_scene/units/UnitAnimationController.h"
#include "map_scene/units/UnitAnimationEvents.h"
#include "map_scene/units/UnitRig.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsEffects.h"
#include "map_scene/units/UnitsRender.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform/Engine.h"
#include "platform_anim/Animator.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/ParticleEffect.h"
#include "platform_render/WorldText.h"

namespace Torvane::Quarn::Game::MapRender::Units {

using Platform::Color;
using Platform::SceneObject;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

namespace {


constexpr Color kSkin{0.93f, 0.74f, 0.58f, 1};
constexpr Color kSteel{0.80f, 0.82f, 0.86f, 1};
constexpr Color kWood{0.56f, 0.37f, 0.2f, 1};
constexpr Color kDarkWood{0.34f, 0.22f, 0.13f, 1};
constexpr Color kGold{0.98f, 0.8f, 0.25f, 1};
constexpr Color kCanvas{0.95f, 0.92f, 0.82f, 1};
constexpr Color kIron{0.25f, 0.25f, 0.28f, 1};
constexpr Color kFire{1.0f, 0.5f, 0.12f, 1};
constexpr Color kMagic{0.55f, 0.85f, 1.0f, 1};
constexpr Color kShaft{0.96f, 0.9f, 0.75f, 1};
constexpr float kFigureScale = 1.9f;

// ---- the parts

std::map<std::string, std::function<void(PartMesh&)>> Parts() {
  // Makers are only stored here; Write runs them, while AllMeshes needs just the keys. The map is
  // sorted, so both go through the parts in the same order.
  std::map<std::string, std::function<void(PartMesh&)>> p;
  // Bodies carry the banner on the back and, where the look has them, the shield (in the owner's
  // colour) and the champion's cape: one mesh, one draw.
  struct BodyKind {
    const char* name;
    std::function<void(PartMesh&)> make;
    float raise;   // riders sit higher
    // Negative is the left side, as the weapon hand is on the right. The value lies just outside
    // the widest box: the melee shoulders reach 0.96 / 2 = 0.48, so the shield's centre is at
    // -0.5.
    float shieldX;
  };
  const BodyKind bodies[] = {
      {"melee",
       [](PartMesh& m) {
         m.Box({0, 0.32f, 0}, {0.5f, 0.64f, 0.3f});
         m.Box({0, 1.02f, 0}, {0.62f, 0.76f, 0.38f});
         m.Box({0, 1.2f, 0.02f}, {0.96f, 0.36f, 0.22f});  // shoulders and upper arms
       },
       0, -0.5f},
      {"heavy",
       [](PartMesh& m) {
         m.Box({0, 0.32f, 0}, {0.66f, 0.64f, 0.4f});
         m.Box({0, 1.08f, 0}, {0.9f, 0.9f, 0.55f});
         m.Box({0, 1.4f, 0}, {1.3f, 0.26f, 0.5f});
       },
       0, -0.68f},
      {"ranged",
       [](PartMesh& m) {
         m.Box({0, 0.32f, 0}, {0.44f, 0.64f, 0.28f});
         // Four sides turned by 45 degrees put the corners on the diagonals and the faces square
         // to the axes. The radius is measured to the corners, so 0.3 gives a half-width of about
         // 0.21.
         m.Prism({0, 0.64f, 0}, 0.3f, 0.24f, 0.76f, 4, 0.7853982f);
         m.Box({0, 1.16f, 0.02f}, {0.8f, 0.3f, 0.2f});
         m.Prism({0, 1.58f, -0.04f}, 0.26f, 0.0f, 0.42f, 4, 0.7853982f);  // the hood's point
       },
       0, -0.42f},
      {"robe",
       [](PartMesh& m) {
         m.Prism({0, 0, 0}, 0.46f, 0.22f, 1.42f, 6);
         m.Box({0, 1.16f, 0.02f}, {0.78f, 0.3f, 0.2f});
         m.Prism({0, 1.6f, -0.02f}, 0.25f, 0.0f, 0.5f, 6);
       },
       0, -0.42f},
      {"rider",
       [](PartMesh& m) {
         m.Box({0, 1.02f, 0.12f}, {0.72f, 0.36f, 0.34f});  // thighs astride
         m.Box({0, 1.38f, 0}, {0.54f, 0.62f, 0.34f});
         m.Box({0, 1.52f, 0.02f}, {0.86f, 0.3f, 0.2f});
       },
       0.36f, -0.46f},
  };
  for (const auto& body : bodies) {
    // Each body is made in all four combinations, 20 meshes in all, named like
    // "body_heavy_shield_cape". BuildUnit puts the same suffixes together in the same order.
    for (int shield = 0; shield < 2; ++shield) {
      for (int cape = 0; cape < 2; ++cape) {
        std::string name = std::string("body_") + body.name + (shield ? "_shield" : "") + (cape ? "_cape" : "");
        // `body` is captured by value because the `bodies` array is gone by the time Write calls
        // the maker.
        p[name] = [body, shield, cape](PartMesh& m) {
          body.make(m);
          const float r = body.raise;
          m.Box({0, 1.55f + r, -0.28f}, {0.05f, 1.3f, 0.05f});  // the banner's pole and flag
          m.Box({0.2f, 2.02f + r, -0.28f}, {0.4f, 0.34f, 0.03f});
          if (shield) m.Box({body.shieldX, 1.0f + r, 0.14f}, {0.08f, 0.62f, 0.5f});
          if (cape) m.Box({0, 1.0f + r, -0.26f}, {0.7f, 1.0f, 0.06f});
        };
      }
    }
  }
  p["mount_horse"] = [](PartMesh& m) {
    m.Box({0, 0.8f, 0}, {0.52f, 0.5f, 1.3f});
    m.Box({0, 0.3f, 0.46f}, {0.44f, 0.6f, 0.14f});  // fore legs
    m.Box({0, 0.3f, -0.46f}, {0.44f, 0.6f, 0.14f});  // hind legs
    m.Box({0, 1.28f, 0.76f}, {0.24f, 0.5f, 0.42f});  // neck and head
  };
  p["head"] = [](PartMesh& m) { m.Box({0, 1.57f, 0}, {0.34f, 0.34f, 0.32f}); };
  p["head_rider"] = [](PartMesh& m) { m.Box({0, 1.89f, 0}, {0.34f, 0.34f, 0.32f}); };
  // The band stands on top of the plain head, whose box ends at 1.57 + 0.17 = 1.74. Three small
  // cones, 120 degrees apart, start where the band ends, at 1.84. For riders BuildUnit moves the
  // whole crown up.
  p["crown"] = [](PartMesh& m) {
    m.Prism({0, 1.74f, 0}, 0.2f, 0.22f, 0.1f, 6);
    for (int i = 0; i < 3; ++i) {
      const float a = static_cast<float>(i) * 2.0943951f;
      m.Prism({0.17f * std::cos(a), 1.84f, 0.17f * std::sin(a)}, 0.06f, 0.0f, 0.14f, 3);
    }
  };
  // Weapons in the right hand's frame (the hand at the origin, the blade up).
  p["sword"] = [](PartMesh& m) {
    m.Box({0, 0.22f, 0}, {0.26f, 0.05f, 0.08f});
    m.Box({0, 0.56f, 0}, {0.1f, 0.9f, 0.03f});
  };
  p["greatsword"] = [](PartMesh& m) {
    m.Box({0, 0.28f, 0}, {0.4f, 0.06f, 0.1f});
    m.Box({0, 0.95f, 0}, {0.14f, 1.4f, 0.04f});
  };
  p["spear"] = [](PartMesh& m) {
    m.Box({0, 0.55f, 0}, {0.05f, 2.0f, 0.05f});
    m.Prism({0, 1.55f, 0}, 0.09f, 0.0f, 0.34f, 4);
  };
  p["axe"] = [](PartMesh& m) {
    m.Box({0, 0.35f, 0}, {0.06f, 1.0f, 0.06f});
    m.Box({0, 0.78f, 0.14f}, {0.04f, 0.34f, 0.28f});
  };
  p["hammer"] = [](PartMesh& m) {
    m.Box({0, 0.4f, 0}, {0.07f, 1.1f, 0.07f});
    m.Box({0, 0.95f, 0}, {0.24f, 0.24f, 0.46f});
  };
  p["bow"] = [](PartMesh& m) {
    m.Box({0, 0, 0.06f}, {0.06f, 0.5f, 0.06f});
    m.Box({0, 0.38f, 0.0f}, {0.06f, 0.34f, 0.06f});
    m.Box({0, -0.38f, 0.0f}, {0.06f, 0.34f, 0.06f});
  };
  p["staff"] = [](PartMesh& m) {
    m.Box({0, 0.5f, 0}, {0.05f, 1.8f, 0.05f});
    // Two cones base to base make the gem: the first widens from a point at 1.38 to its full
    // radius at 1.52, the second narrows back to a point at 1.66. The bomb and the ball are built
    // the same way.
    m.Prism({0, 1.38f, 0}, 0.0f, 0.14f, 0.14f, 4);
    m.Prism({0, 1.52f, 0}, 0.14f, 0.0f, 0.14f, 4);
  };
  p["bomb"] = [](PartMesh& m) {
    m.Prism({0, 0.05f, 0}, 0.0f, 0.17f, 0.16f, 5);
    m.Prism({0, 0.21f, 0}, 0.17f, 0.0f, 0.16f, 5);
    m.Box({0, 0.4f, 0}, {0.03f, 0.1f, 0.03f});
  };
  p["dagger"] = [](PartMesh& m) {
    m.Box({0, 0.08f, 0}, {0.05f, 0.14f, 0.05f});
    m.Box({0, 0.32f, 0}, {0.07f, 0.36f, 0.02f});
  };
  p["torch"] = [](PartMesh& m) {
    m.Box({0, 0.3f, 0}, {0.06f, 0.8f, 0.06f});
    m.Prism({0, 0.7f, 0}, 0.14f, 0.0f, 0.4f, 5);
  };
  p["cannon"] = [](PartMesh& m) { m.LyingPrism({0, 0, 0.3f}, 0.17f, 0.13f, 1.0f, 8); };
  p["ram"] = [](PartMesh& m) { m.LyingPrism({0, 0, 0.4f}, 0.2f, 0.0f, 0.8f, 6); };
  p["arm"] = [](PartMesh& m) {
    m.Box({0, 0, 0.2f}, {0.12f, 0.12f, 1.6f});
    m.Box({0, 0.06f, 1.0f}, {0.36f, 0.14f, 0.36f});  // the bucket
  };
  // Ships and carts.
  p["hull_ship"] = [](PartMesh& m) {
    m.Box({0, 0.35f, -0.1f}, {1.2f, 0.5f, 2.4f});
    m.Prism({0, 0.1f, 1.1f}, 0.6f, 0.0f, 0.5f, 3);  // a bow wedge forward
    m.Box({0, 0.75f, -0.9f}, {1.0f, 0.4f, 0.6f});   // stern cabin
  };
  p["hull_boat"] = [](PartMesh& m) {
    m.Box({0, 0.22f, 0}, {0.7f, 0.3f, 1.3f});
    m.Prism({0, 0.07f, 0.65f}, 0.35f, 0.0f, 0.3f, 3);
  };
  p["sail_ship"] = [](PartMesh& m) {
    m.Box({0, 1.7f, 0.15f}, {0.08f, 2.5f, 0.08f});
    m.Box({0, 1.9f, 0.2f}, {1.4f, 1.2f, 0.04f});
    m.Box({0, 1.3f, -0.6f}, {0.06f, 1.6f, 0.06f});
    m.Box({0, 1.5f, -0.56f}, {0.9f, 0.7f, 0.04f});
  };
  p["sail_boat"] = [](PartMesh& m) {
    m.Box({0, 0.9f, 0.1f}, {0.05f, 1.3f, 0.05f});
    m.Box({0.18f, 1.05f, 0.1f}, {0.36f, 0.6f, 0.03f});
  };
  p["frame_siege"] = [](PartMesh& m) {
    m.Box({0, 0.5f, 0}, {1.0f, 0.22f, 1.6f});
    m.Box({-0.4f, 0.95f, 0.1f}, {0.14f, 0.8f, 0.14f});
    m.Box({0.4f, 0.95f, 0.1f}, {0.14f, 0.8f, 0.14f});
    m.Box({0, 1.3f, 0.1f}, {0.94f, 0.12f, 0.12f});
  };
  p["frame_cart"] = [](PartMesh& m) {
    m.Box({0, 0.6f, 0}, {0.9f, 0.4f, 1.4f});
    m.LyingPrism({0, 0.95f, 0}, 0.45f, 0.45f, 1.3f, 6);  // the cover
  };
  p["wheels"] = [](PartMesh& m) {
    for (float x : {-0.56f, 0.56f}) {
      for (float z : {-0.5f, 0.5f}) m.Box({x, 0.3f, z}, {0.1f, 0.56f, 0.56f});
    }
  };
  // Effects, tombstone, masks, projectiles.
  p["shadow"] = [](PartMesh& m) { m.Prism({0, 0, 0}, 0.7f, 0.7f, 0.02f, 10); };
  p["tomb"] = [](PartMesh& m) {
    m.Box({0, 0.35f, 0}, {0.5f, 0.7f, 0.16f});
    m.Box({0, 0.06f, 0}, {0.7f, 0.12f, 0.34f});
  };
  p["mask"] = [](PartMesh& m) { m.Box({0, 1.5f, 0.2f}, {0.38f, 0.34f, 0.06f}); };
  // Must point along +z, because RangeAttackUnit turns projectiles on the assumption that +z is
  // forward. The head's cone runs from z 0.8 to its tip at 1.2.
  p["arrow"] = [](PartMesh& m) {
    m.Box({0, 0, 0}, {0.14f, 0.14f, 1.8f});
    m.LyingPrism({0, 0, 1.0f}, 0.22f, 0.0f, 0.4f, 4);
    m.Box({0, 0, -0.8f}, {0.4f, 0.06f, 0.3f});  // fletching
  };
  p["ball"] = [](PartMesh& m) {
    m.Prism({0, -0.25f, 0}, 0.0f, 0.28f, 0.25f, 8);
    m.Prism({0, 0, 0}, 0.28f, 0.0f, 0.25f, 8);
  };
  return p;
}

// Write, AllMeshes and the renderers all take their paths from here, so "sword" is
// "units/sword.obj" both when it is saved and when it is used.
std::string MeshName(const std::string& part) { return "units/" + part + ".obj"; }


// Adds a child object with one mesh in one colour and returns its renderer, through which
// BuildUnit also reaches the child's transform. The mesh name isn't checked against Parts(): a
// misspelt one gives a path that Write never produces.
Platform::Render::MeshRenderer& Part(SceneObject& parent, const std::string& name, const std::string& mesh, Color colour,
                                     Vector3 at = {0, 0, 0}) {
  auto& o = parent.Host().NewObject(name, &parent.GetTransform());
  o.GetTransform().SetLocalPosition(at);
  auto& r = o.AddComponent<Platform::Render::MeshRenderer>();
  r.MeshFile = MeshName(mesh);
  r.Material = Platform::Render::Material(colour);
  r.CastShadows = false;
  return r;
}

// The names must be keys of Parts(). None gives an empty name, so BuildUnit tests for None before
// it calls this.
const char* WeaponMesh(UnitWeapon w) {
  switch (w) {
    case UnitWeapon::Sword: return "sword";
    case UnitWeapon::GreatSword: return "greatsword";
    case UnitWeapon::Spear: return "spear";
    case UnitWeapon::Axe: return "axe";
    case UnitWeapon::Hammer: return "hammer";
    case UnitWeapon::Bow: return "bow";
    case UnitWeapon::Staff: return "staff";
    case UnitWeapon::Bomb: return "bomb";
    case UnitWeapon::Dagger: return "dagger";
    case UnitWeapon::Torch: return "torch";
    case UnitWeapon::Cannon: return "cannon";
    case UnitWeapon::Ram: return "ram";
    case UnitWeapon::Arm: return "arm";
    case UnitWeapon::None: break;
  }
  return "";
}

Color WeaponColour(UnitWeapon w) {
  switch (w) {
    case UnitWeapon::Bow:
    case UnitWeapon::Staff:
    case UnitWeapon::Arm: return kWood;
    case UnitWeapon::Bomb:
    case UnitWeapon::Cannon:
    case UnitWeapon::Ram: return kIron;
    case UnitWeapon::Torch: return kFire;
    default: return kSteel;
  }
}

// The rig of one look: the view's object gets the view, the controller, the animator and the
// mark receiver; the parts hang under "Rig".
void BuildUnit(SceneObject& root, const UnitLook& look) {
  const auto& data = UnitAnimatorData::Get();
  auto& animator = root.AddComponent<Platform::Animation::Animator>();
  animator.SetController(data.Controller);
  auto& controller = root.AddComponent<UnitAnimationController>();
  controller.animator = &animator;
  root.AddComponent<UnitAnimationEvents>();
  auto& view = root.AddComponent<UnitView>();
  view.unitAnimation = &controller;
  // Towards the camera, a little to its left: the three-quarter view of the planning pose.
  view.lookAtPlayerVector = {-1, 1, -1};
  auto& rig = root.AddComponent<UnitRig>();
  rig.animator = &animator;
  auto& pivot = root.Host().NewObject("Rig", &root.GetTransform());
  // Figures stand about three fifths of a tile's side tall (more with the banner), so they are
  // the first thing the eye finds on a tile and read apart at the start zoom.
  const float size = look.Size * kFigureScale;
  // The scale is set on the pivot, not on the root, and rig.scale passes the same value to the
  // rig. A Golem, for example, gets 1.25 * 1.9 = 2.375.
  pivot.GetTransform().SetLocalScale({size, size, size});
  rig.pivot = &pivot.GetTransform();
  rig.scale = size;

  const bool rider = look.Body == UnitBody::Mounted;
  // Vessels and machines have no head, mask slot or suffixed body meshes; whatever is neither
  // counts as a figure, on foot or mounted. A new UnitBody has to be placed in one of these groups
  // and given a mesh in the switch below.
  const bool vessel = look.Body == UnitBody::Ship || look.Body == UnitBody::Boat;
  const bool machine = look.Body == UnitBody::Siege || look.Body == UnitBody::Cart;
  // The body (with banner, shield and cape) takes the player's materials; the other parts keep
  // their own colours.
  std::string body;
  switch (look.Body) {
    case UnitBody::Melee: body = "body_melee"; break;
    case UnitBody::Heavy: body = "body_heavy"; break;
    case UnitBody::Ranged: body = "body_ranged"; break;
    case UnitBody::Robe: body = "body_robe"; break;
    case UnitBody::Mounted: body = "body_rider"; break;
    case UnitBody::Ship: body = "hull_ship"; break;
    case UnitBody::Boat: body = "hull_boat"; break;
    case UnitBody::Siege: body = "frame_siege"; break;
    case UnitBody::Cart: body = "frame_cart"; break;
  }
  // A King becomes "body_heavy_shield_cape" and a BlackKnight "body_rider_cape". Hulls and frames
  // exist in one form only, so a suffix there would name a mesh that isn't made.
  if (!vessel && !machine) body += std::string(look.Shield ? "_shield" : "") + (look.Champion ? "_cape" : "");
  // Only the body is listed in the view's renderers; a part added there would lose its own colour
  // to the player's.
  view.meshRenderers.push_back(&Part(pivot, "Body", body, {0.6f, 0.6f, 0.6f, 1}));
  if (vessel) {
    Part(pivot, "Sails", look.Body == UnitBody::Ship ? "sail_ship" : "sail_boat", kCanvas);
  } else if (machine) {
    Part(pivot, "Wheels", "wheels", kDarkWood);
  } else {
    auto& head = Part(pivot, "Head", rider ? "head_rider" : "head", kSkin);
    // The mask needs an object of its own, because MaskHolder destroys everything under its
    // transform when the mask changes. Its separate animator lets the mask close or open without
    // touching the body's animation.
    auto& slot = root.Host().NewObject("MaskSlot", &head.GetTransform());
    auto& maskAnimator = slot.AddComponent<Platform::Animation::Animator>();
    maskAnimator.SetController(data.MaskController);
    auto& mask = slot.AddComponent<MaskHolder>();
    mask.animatorMask = &maskAnimator;
    view.maskHolder = &mask;
  }
  if (rider) Part(pivot, "Mount", "mount_horse", look.Mount);
  // The rider's head is 1.89 - 1.57 = 0.32 higher than the plain one, and the crown has to follow
  // it.
  if (look.Champion) Part(pivot, "Crown", "crown", kGold, {0, rider ? 0.32f : 0.0f, 0});
  if (look.Weapon != UnitWeapon::None) {
    // Later lines override earlier ones, so the general hand comes first and the special bodies
    // after it. A rider's hand is 0.92 + 0.36 = 1.28 high, raised by as much as the rider's banner
    // and shield.
    Vector3 hand{0.4f, rider ? 1.28f : 0.92f, 0.12f};
    if (look.Body == UnitBody::Heavy) hand = {0.56f, 0.88f, 0.14f};
    if (vessel) hand = {0, look.Body == UnitBody::Ship ? 0.7f : 0.45f, 0.6f};
    if (look.Body == UnitBody::Siege) hand = {0, 0.75f, -0.2f};
    auto& weapon = Part(pivot, "Weapon", WeaponMesh(look.Weapon), WeaponColour(look.Weapon), hand);
    // The bow's mesh is centred on its grip, so it is held higher and further forward than a
    // blade; an archer's ends up at 0.92 + 0.12 = 1.04.
    if (look.Weapon == UnitWeapon::Bow) weapon.GetTransform().SetLocalPosition({0.34f, hand.y + 0.12f, 0.3f});
    if (look.Weapon == UnitWeapon::Arm) weapon.GetTransform().SetLocalRotation(Platform::Quaternion::Euler(-30, 0, 0));
    // Set only when there is a weapon, so a Caravan or a Boat leaves the rig without one.
    rig.weapon = &weapon.GetTransform();
  }
  if (vessel || machine) {
    controller.AllowJump = false;
    view.DropTombStone = false;
  }
}

void Effect(SceneObject& o, Color start, Color end, float rate, float duration, float speed, float size) {
  auto& p = o.AddComponent<Platform::Render::ParticleEffect>();
  p.StartColour = start;
  p.EndColour = end;
  p.Rate = rate;
  p.Duration = duration;
  p.Speed = speed;
  p.Size = size;
  p.Lifetime = 0.6f;
  // The effect removes itself when it has played out, so code that spawns one, such as
  // ProjectileAnimation::OnHit, needn't keep hold of it.
  p.DestroyWhenDone = true;
}

}  // namespace

UnitLook UnitKit::LookOf(UnitTypeEnum type) {
  using B = UnitBody;
  using W = UnitWeapon;
  UnitLook l;
  // The trailing arguments are shield, champion and size, in that order: a Golem's `false, false,
  // 1.25f` means no shield, no cape or crown, and a quarter larger. Mount isn't touched, so it
  // keeps UnitLook's default unless a case sets it, as Goat does.
  const auto set = [&l](B body, W weapon, bool shield = false, bool champion = false, float size = 1) {
    l.Body = body, l.Weapon = weapon, l.Shield = shield, l.Champion = champion, l.Size = size;
  };
  switch (type) {
    case UnitTypeEnum::Barbarian: set(B::Melee, W::Axe); break;
    case UnitTypeEnum::Peasant: set(B::Robe, W::Staff); break;
    case UnitTypeEnum::Spearman: set(B::Melee, W::Spear, true); break;
    case UnitTypeEnum::Warrior: set(B::Melee, W::Sword, true); break;
    case UnitTypeEnum::Archer: set(B::Ranged, W::Bow); break;
    case UnitTypeEnum::Guard: set(B::Heavy, W::Spear, true); break;
    case UnitTypeEnum::Thief: set(B::Mounted, W::Dagger); break;
    case UnitTypeEnum::Adept: set(B::Robe, W::Staff); break;
    case UnitTypeEnum::Grenadier: set(B::Ranged, W::Bomb); break;
    case UnitTypeEnum::JumpMage: set(B::Mounted, W::Staff); break;
    case UnitTypeEnum::Berserker: set(B::Melee, W::Axe, false, false, 1.08f); break;
    case UnitTypeEnum::Assassin: set(B::Melee, W::Dagger); break;
    case UnitTypeEnum::Sharpshooter: set(B::Ranged, W::Bow, false, false, 1.05f); break;
    case UnitTypeEnum::Pyromaniac: set(B::Ranged, W::Torch); break;
    case UnitTypeEnum::WarpWalker: set(B::Mounted, W::Staff); break;
    case UnitTypeEnum::Golem: set(B::Heavy, W::Hammer, false, false, 1.25f); break;
    case UnitTypeEnum::Hammerdude: set(B::Heavy, W::Hammer); break;
    case UnitTypeEnum::Caravan: set(B::Cart, W::None); break;
    case UnitTypeEnum::Catapult: set(B::Siege, W::Arm); break;
    case UnitTypeEnum::Boat: set(B::Boat, W::None); break;
    case UnitTypeEnum::ArrowShip: set(B::Ship, W::Bow); break;
    case UnitTypeEnum::Juggernaut: set(B::Ship, W::Ram, false, false, 1.1f); break;
    case UnitTypeEnum::Bombard: set(B::Ship, W::Cannon); break;
    case UnitTypeEnum::Mercenary: set(B::Melee, W::Sword, false, true); break;
    case UnitTypeEnum::Corsair: set(B::Melee, W::Sword, false, true); break;
    case UnitTypeEnum::Greatsword: set(B::Melee, W::GreatSword, false, true); break;
    case UnitTypeEnum::Sentinel: set(B::Heavy, W::Spear, true, true); break;
    case UnitTypeEnum::SoulSniper: set(B::Ranged, W::Bow, false, true); break;
    case UnitTypeEnum::Cesar: set(B::Melee, W::Sword, true, true, 1.12f); break;
    case UnitTypeEnum::ExileKing: set(B::Heavy, W::Sword, true, true, 1.12f); break;
    case UnitTypeEnum::Hellion: set(B::Ranged, W::Bow, false, true, 1.12f); break;
    case UnitTypeEnum::Hellfiend: set(B::Melee, W::Axe, false, true, 1.15f); break;
    case UnitTypeEnum::BlackKnight: set(B::Mounted, W::GreatSword, false, true, 1.1f); break;
    case UnitTypeEnum::King: set(B::Heavy, W::Sword, true, true, 1.15f); break;
    case UnitTypeEnum::SwordSaint: set(B::Melee, W::GreatSword, false, true, 1.12f); break;
    case UnitTypeEnum::Devy: set(B::Ranged, W::Bow, false, true, 1.1f); break;
    case UnitTypeEnum::Deadeye: set(B::Ranged, W::Bow, false, true, 1.1f); break;
    case UnitTypeEnum::QueenOfLife: set(B::Robe, W::Staff, false, true, 1.12f); break;
    case UnitTypeEnum::Goat:
      set(B::Mounted, W::Spear, false, true, 1.1f);
      l.Mount = {0.88f, 0.86f, 0.8f, 1};
      break;
    case UnitTypeEnum::Badfang: set(B::Melee, W::Axe, true, true, 1.12f); break;
    case UnitTypeEnum::Axebiter: set(B::Melee, W::Axe, false, true, 1.12f); break;
    case UnitTypeEnum::Dreadbeard: set(B::Heavy, W::Hammer, false, true, 1.2f); break;
    case UnitTypeEnum::None: set(B::Melee, W::Sword); break;
  }
  return l;
}

// Returns the number of parts, including those whose file was already up to date. A maker that
// adds no triangle throws, and the parts before it in name order have been written by then.
int UnitKit::Write(const std::filesystem::path& meshFolder) {
  int n = 0;
  for (const auto& [name, make] : Parts()) {
    PartMesh m;
    make(m);
    if (m.Triangles() == 0) throw std::logic_error("unit part without a shape: " + name);
    WritePartIfChanged(meshFolder / MeshName(name), m.Obj());
    ++n;
  }
  return n;
}

std::vector<std::string> UnitKit::AllMeshes() {
  std::vector<std::string> names;
  for (const auto& entry : Parts()) names.push_back(MeshName(entry.first));
  return names;
}

std::vector<std::string> UnitKit::ModelTemplates(const CommonsEntity::GameSettings::GameStateSettings& settings) {
  // Types may share a model, so each template name is listed once, at its first place in the
  // settings' order. Types without a level 1 attribute or a model name have no template.
  std::vector<std::string> names;
  for (UnitTypeEnum type : settings.Units->UnitsTypeList()) {
    const auto attribute = settings.Units->GetUnitAttribute(type, 1);
    if (attribute == nullptr || !attribute->ModelName.Get().has_value()) continue;
    const std::string name = std::string(UnitsHolder::PathPrefix) + *attribute->ModelName.Get();
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

void UnitKit::Register(Platform::Engine& engine, const CommonsEntity::GameSettings::GameStateSettings& settings) {
  for (UnitTypeEnum type : settings.Units->UnitsTypeList()) {
    const auto attribute = settings.Units->GetUnitAttribute(type, 1);
    if (attribute == nullptr || !attribute->ModelName.Get().has_value()) continue;
    const std::string name = std::string(UnitsHolder::PathPrefix) + *attribute->ModelName.Get();
    // When several types share a model name, the first one in the list decides the look; the later
    // ones and repeated calls leave it alone.
    if (engine.HasTemplate(name)) continue;
    const UnitLook look = LookOf(type);
    // The builder runs at each instantiation, after this call has returned, so it keeps its own
    // copy of the look.
    engine.RegisterTemplate(name, [look](SceneObject& o) { BuildUnit(o, look); });
  }
  // The indicator is registered after all the meshes and bursts below, so finding it means that
  // those exist too. A template that must be added on later calls has to stand above this line.
  if (engine.HasTemplate("Units/Indicator")) return;  // the shared templates are made once per engine
  const auto mesh = [&engine](const std::string& name, const std::string& part, Color c, float scale = 1) {
    engine.RegisterTemplate(name, [part, c, scale](SceneObject& o) {
      auto& r = o.AddComponent<Platform::Render::MeshRenderer>();
      r.MeshFile = MeshName(part);
      r.Material = Platform::Render::Material(c);
      r.CastShadows = false;
      o.GetTransform().SetLocalScale({scale, scale, scale});
    });
  };
  // All bursts emit for the same 0.35. Their end colours have an alpha of 0, so the particles fade
  // out instead of vanishing at full strength.
  const auto burst = [&engine](const std::string& name, Color start, Color end, float rate, float speed, float size) {
    engine.RegisterTemplate(name, [=](SceneObject& o) { Effect(o, start, end, rate, 0.35f, speed, size); });
  };
  mesh("Units/Effects/DeathShadow", "shadow", {0.12f, 0.1f, 0.1f, 1});
  mesh("Units/Effects/Tomb", "tomb", {0.62f, 0.62f, 0.66f, 1});
  burst("Units/Effects/SwordHit", {1, 0.95f, 0.7f, 1}, {1, 0.4f, 0.1f, 0}, 80, 2.5f, 0.16f);
  burst("Units/Effects/Heal", {0.55f, 1, 0.55f, 1}, {0.2f, 0.9f, 0.4f, 0}, 50, 1.2f, 0.18f);
  burst("Units/Effects/Skirmish", {1, 0.75f, 0.3f, 1}, {0.8f, 0.2f, 0.1f, 0}, 120, 3.0f, 0.18f);
  burst("Units/Effects/Teleport", {0.7f, 0.6f, 1, 1}, {0.3f, 0.5f, 1, 0}, 90, 1.6f, 0.16f);
  burst("Units/Effects/Change", {1, 1, 0.85f, 1}, {0.9f, 0.85f, 0.6f, 0}, 40, 1.4f, 0.14f);
  burst("Units/Effects/HitMelee", {1, 0.9f, 0.6f, 1}, {1, 0.4f, 0.1f, 0}, 60, 1.8f, 0.12f);
  burst("Units/Effects/HitBomb", {1, 0.7f, 0.2f, 1}, {0.3f, 0.3f, 0.3f, 0}, 140, 3.2f, 0.22f);
  burst("Units/Effects/HitFire", {1, 0.6f, 0.1f, 1}, {0.9f, 0.1f, 0.05f, 0}, 120, 2.6f, 0.2f);
  burst("Units/Effects/HitArrow", {0.95f, 0.9f, 0.8f, 1}, {0.6f, 0.5f, 0.4f, 0}, 40, 1.2f, 0.1f);
  burst("Units/Effects/HitSupport", kMagic, {0.4f, 0.6f, 1, 0}, 70, 1.6f, 0.14f);
  mesh("Units/Projectiles/Arrow", "arrow", kShaft);
  mesh("Units/Projectiles/Bomb", "ball", kIron);
  mesh("Units/Projectiles/FireBall", "ball", kFire);
  // RangeAttackUnit multiplies this scale by the projectile's own, 1.3 by default, so the ball
  // flies at 0.6 * 1.3 = 0.78 of its mesh size.
  mesh("Units/Projectiles/MeleeRange", "ball", {1, 0.9f, 0.6f, 1}, 0.6f);
  mesh("Units/Projectiles/SupportRange", "ball", kMagic, 0.7f);
  // The names must match the Prefab strings in MasksHolder. All four share one mesh and start out
  // gold; what tells them apart is the template's material, which MaskHolder::SetMask puts on the
  // copy.
  for (const char* tribe : {"Europeans", "Persians", "Japanese", "Tribal"}) {
    mesh(std::string("Units/Masks/") + tribe, "mask", kGold);
  }
  engine.RegisterTemplate("Units/Indicator", [](SceneObject& o) { o.AddComponent<UnitIndicatorView>(); });
  engine.RegisterTemplate("Units/DamageNumber", [](SceneObject& o) {
    o.AddComponent<Platform::Render::WorldText>();
    o.AddComponent<DamageNumber>();
  });
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
