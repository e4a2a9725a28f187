#pragma once
// The short effects of units.
//
// `UnitsEffects` (one for the layer) makes the sword hit of a melee (after `delayBeforeMelee`),
// the heal sparkle, the skirmish burst, the two teleport flashes, and after a death the shadow
// and the thrown tombstone. The first four hang under the unit view (they follow it and die with
// it) and go after 1.5 s; the shadow (2 s, scale 1.85) and the tombstone (stays) go under the
// layer's root so they outlive the view.
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "platform/Component.h"

namespace Torvane::Quarn::Game::MapRender::Units {

class UnitView;

class UnitsEffects : public Platform::Component {
 public:
  std::string swordHitPFX = "Units/Effects/SwordHit";
  float effectShiftY = 2;
  float delayBeforeMelee = 0.18f;
  float deathShiftY = -0.03f;
  std::string deathPFX = "Units/Effects/DeathShadow";
  float tombShiftY = 0;
  std::string tompPrefab = "Units/Effects/Tomb";
  float teleportShiftY = 0.3f;
  std::string teleport = "Units/Effects/Teleport";
  std::string skirmishPFX = "Units/Effects/Skirmish";
  std::string healPFX = "Units/Effects/Heal";
  float effectLifetime = 1.5f;
  float shadowLifetime = 2;
  SceneRandom* Random = nullptr;

  void ShowMeleeCombatFX(int x, int y, UnitView& view);
  void ShowHealFX(int x, int y, UnitView& view);
  void ShowSkirmishFX(int x, int y, UnitView& view);
  void ShowTeleportFX(int oldX, int oldY, int newX, int newY, UnitView& view);
  Platform::SceneObject* PlaceDeathShadow(UnitView& view);
  Platform::SceneObject* PlaceTomb(UnitView& view);

 private:
  Platform::SceneObject& Spawn(const std::string& name, Vector3 at, Platform::Quaternion rotation, Platform::Transform& parent,
                               float lifetime);
  float Uniform(float a, float b);
};


}  // namespace Torvane::Quarn::Game::MapRender::Units
