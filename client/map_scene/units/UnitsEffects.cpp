#include "map_scene/units/UnitsEffects.h"

#include <cmath>
#include <stdexcept>

#include "map_scene/MapKit.h"
#include "map_scene/units/UnitView.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform_render/MeshRenderer.h"
#include "platform_render/WorldText.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender::Units {

namespace Tw = Platform::Tweening;
using Platform::Quaternion;

namespace {
Vector3 TilePosition(const UnitView& view, int x, int y) {
  const auto& d = *view.MapDimension;
  return {d.GetTilePosX(x), d.GetContentTileHeight(x, y), d.GetTilePosY(y)};
}
}  // namespace

Platform::SceneObject& UnitsEffects::Spawn(const std::string& name, Vector3 at, Quaternion rotation, Platform::Transform& parent,
                                           float lifetime) {
  auto& o = Host().Instantiate(name, at, rotation, &parent);
  if (lifetime > 0) {
    Platform::ObjectRef<Platform::SceneObject> ref(o);
    Host().System<Tw::TweenManager>().DelayedCall(lifetime, [ref] {
      if (auto* x = ref.Get(); x != nullptr && !x->PendingDestroy()) x->Host().Destroy(*x);
    }, &o);
  }
  return o;
}

float UnitsEffects::Uniform(float a, float b) {
  const int step = Random != nullptr ? Random->GetRandom(10001) : 5000;
  return a + (b - a) * static_cast<float>(step) / 10000.0f;
}

void UnitsEffects::ShowMeleeCombatFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  Platform::ObjectRef<Platform::SceneObject> owner(view.Object());
  Host().System<Tw::TweenManager>().DelayedCall(delayBeforeMelee, [this, owner, at] {
    if (auto* o = owner.Get(); o != nullptr && !o->PendingDestroy()) Spawn(swordHitPFX, at, Quaternion::Identity(), o->GetTransform(), effectLifetime);
  }, &view.Object());
}

void UnitsEffects::ShowHealFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  Spawn(healPFX, at, Quaternion::Identity(), view.GetTransform(), effectLifetime);
}

void UnitsEffects::ShowSkirmishFX(int x, int y, UnitView& view) {
  Vector3 at = TilePosition(view, x, y);
  at.y += effectShiftY;
  Spawn(skirmishPFX, at, Quaternion::Identity(), view.GetTransform(), effectLifetime);
}

void UnitsEffects::ShowTeleportFX(int oldX, int oldY, int newX, int newY, UnitView& view) {
  for (const auto& [x, y] : {std::pair{oldX, oldY}, std::pair{newX, newY}}) {
    Vector3 at = TilePosition(view, x, y);
    at.y += teleportShiftY;
    Spawn(teleport, at, Quaternion::Euler(-90, 0, 0), view.GetTransform(), effectLifetime);
  }
}

Platform::SceneObject* UnitsEffects::PlaceDeathShadow(UnitView& view) {
  Vector3 at = view.GetTransform().Position();
  at.y -= deathShiftY;
  auto& shadow = Spawn(deathPFX, at, Quaternion::Identity(), *view.Holder().Parent(), shadowLifetime);
  shadow.GetTransform().SetLocalScale({1.85f, 1.85f, 1.85f});
  return &shadow;
}

Platform::SceneObject* UnitsEffects::PlaceTomb(UnitView& view) {
  const float d = Uniform(0.4f, 1.0f);
  const float a = Uniform(0, 360);
  const Vector3 direction = Quaternion::Euler(0, a, 0) * Vector3{1, 0, 0};
  const Vector3 body = view.GetTransform().Position();
  const Vector3 start{body.x, body.y - tombShiftY, body.z};
  const Vector3 end = start + direction * d;
  auto& tomb = Host().Instantiate(tompPrefab, start, Quaternion::Euler(0, Uniform(0, 360), 0), view.Holder().Parent());
  auto& tweens = Host().System<Tw::TweenManager>();
  auto throwing = tweens.NewSequence();
  throwing->SetLink(tomb);
  auto arc = Tw::Tweens::JumpTo(tomb.GetTransform(), end, 3, 1, 1);
  arc->SetEase(Tw::Ease::Linear);
  auto hop = Tw::Tweens::JumpTo(tomb.GetTransform(), end + direction * 0.2f, 1, 1, 1);
  throwing->Append(arc).Append(hop);
  return &tomb;
}

MaskTemplate& MasksHolder::GetMask(CommonsEntity::CoreGame::TribesEnum tribe) {
  using CommonsEntity::CoreGame::TribesEnum;
  switch (tribe) {
    case TribesEnum::Persians: return persian;
    case TribesEnum::Europeans: return europeans;
    case TribesEnum::Japanese: return japanese;
    case TribesEnum::Tribal: return tiki;
    default: throw std::invalid_argument("unsupported tribe mask");
  }
}

void MaskHolder::ClearPreviousMask() {
  for (Platform::Transform* child : GetTransform().Children()) {
    if (!child->Object().PendingDestroy()) Host().DestroyImmediate(child->Object());
  }
  mask.Reset();
}

void MaskHolder::SetMask(const MaskTemplate& prefab) {
  ClearPreviousMask();
  auto& copy = Host().Instantiate(prefab.Prefab, &GetTransform());
  mask = copy;
  if (auto* r = GetMeshRenderer()) r->Material = prefab.material;
}

Platform::Render::MeshRenderer* MaskHolder::GetMeshRenderer() const {
  auto* m = mask.Get();
  return m != nullptr ? m->GetComponentInChildren<Platform::Render::MeshRenderer>(true) : nullptr;
}

void MaskHolder::PlayMaskClose() {
  if (maskClosed || animatorMask == nullptr || !Object().ActiveInHierarchy()) return;
  maskClosed = true;
  animatorMask->SetTrigger("MakeClose");
}

void MaskHolder::PlayMaskOpen() {
  if (!maskClosed || animatorMask == nullptr || !Object().ActiveInHierarchy()) return;
  maskClosed = false;
  animatorMask->SetTrigger("MakeOpen");
}

void MaskHolder::LateUpdate() {
  auto* m = mask.Get();
  if (m == nullptr || animatorMask == nullptr) return;
  const std::string state = animatorMask->CurrentState();
  float down = 0;  // 0 raised on the forehead, 1 over the face
  const float t = std::fmin(1.0f, animatorMask->NormalizedTime());
  if (state == "Closed") down = 1;
  if (state == "Closing") down = t;
  if (state == "Opening") down = 1 - t;
  m->GetTransform().SetLocalPosition({0, 0.18f * (1 - down), 0.02f * down});
  m->GetTransform().SetLocalRotation(Quaternion::Euler(-70 * (1 - down), 0, 0));
}

void DamageNumber::Bind(int damage, int playerIndex) {
  auto* text = Object().GetComponent<Platform::Render::WorldText>();
  if (text == nullptr) text = &Object().AddComponent<Platform::Render::WorldText>();
  text->Text = "-" + std::to_string(damage);
  // Red, with a trace of the owner's colour.
  text->Colour = Platform::Color::Lerp(MapKit::PlayerColour(playerIndex), Platform::Color{1, 0.18f, 0.12f, 1}, 0.8f);
  text->CharacterSize = 1.1f;
  auto& t = GetTransform();
  auto rising = Tw::Tweens::LocalMoveYTo(t, t.LocalPosition().y + rise, duration);
  rising->SetLink(Object());
  Platform::ObjectRef<Platform::SceneObject> self(Object());
  rising->OnKill([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
}

}  // namespace Torvane::Quarn::Game::MapRender::Units
