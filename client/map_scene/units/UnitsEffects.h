#pragma once
// The short effects of units and the tribe masks.
//
// `UnitsEffects` (one for the layer) makes the sword hit of a melee (after `delayBeforeMelee`),
// the heal sparkle, the skirmish burst, the two teleport flashes, and after a death the shadow
// and the thrown tombstone. The first four hang under the unit view (they follow it and die with
// it) and go after 1.5 s; the shadow (2 s, scale 1.85) and the tombstone (stays) go under the
// layer's root so they outlive the view.
//
// `MasksHolder` keeps the four tribes' mask templates; `MaskHolder` (on a model's head) wears a
// copy and closes or opens it through its own animator, each request once.
#include <string>

#include "map_scene/MapCommonRenderer.h"
#include "model/enums/TribesEnum.h"
#include "platform/Component.h"
#include "platform/ObjectRef.h"
#include "platform_anim/Animator.h"
#include "platform_render/Material.h"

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

// A damage number over a unit: "-N" in the owner's colour rising 1.5 over 0.5 s, then gone.
class DamageNumber : public Platform::Component {
 public:
  float rise = 1.5f;
  float duration = 0.5f;
  void Bind(int damage, int playerIndex);
};

// A mask template: the model and the material the layer gives it before it is worn.
struct MaskTemplate {
  std::string Prefab;
  Platform::Render::Material material;
};

class MasksHolder {
 public:
  MaskTemplate europeans{"Units/Masks/Europeans", {}};
  MaskTemplate persian{"Units/Masks/Persians", {}};
  MaskTemplate japanese{"Units/Masks/Japanese", {}};
  MaskTemplate tiki{"Units/Masks/Tribal", {}};
  // Throws "unsupported tribe mask" for any tribe but the four.
  MaskTemplate& GetMask(CommonsEntity::CoreGame::TribesEnum tribe);
};

class MaskHolder : public Platform::Component {
 public:
  Platform::ObjectRef<Platform::SceneObject> mask;
  Platform::Animation::Animator* animatorMask = nullptr;
  bool maskClosed = false;

  void SetMask(const MaskTemplate& prefab);
  void ClearPreviousMask();
  Platform::Render::MeshRenderer* GetMeshRenderer() const;
  void PlayMaskClose();
  void PlayMaskOpen();
  // Lowers the mask over the face while it is closed.
  void LateUpdate() override;
};

}  // namespace Torvane::Quarn::Game::MapRender::Units
