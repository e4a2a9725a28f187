/*
 * Runs the life of one selection ring: binding names, shows and places it, and hiding shrinks it
 * through a tween and then destroys its object. A flag, reset by each bind, lets only the first
 * hide request start the tween.
 */
#include "map_scene/UnitSelectedMarker.h"

#include "platform/Engine.h"
#include "platform_tween/Sequence.h"
#include "platform_tween/Tween.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender {

using Platform::SceneObject;
namespace Tweens = Platform::Tweening::Tweens;

namespace Units {

void UnitSelectedMarker::Bind(std::shared_ptr<UnitMovedInfo> info) {
  // `info` must not be null: its tile is read at once.
  info_ = std::move(info);
  Object().SetActive(true);
  Object().SetName("SelectedMarker_" + info_->Position.ToString());
  hideTriggered_ = false;
  if (mapDimension != nullptr && mapDimension->OnMap(info_->Position.X, info_->Position.Y)) {
    GetTransform().SetPosition(mapDimension->GetTilePosition(info_->Position.X, info_->Position.Y) + Vector3{0, info_->markerShiftY, 0});
  }
}

void UnitSelectedMarker::Hide() {
  if (hideTriggered_) return;
  hideTriggered_ = true;
  // The hide: the ring shrinks away over the delay, then its object goes.
  auto seq = Host().System<Platform::Tweening::TweenManager>().NewSequence();
  seq->Append(Tweens::ScaleTo(GetTransform(), 0.0f, delayBeforeDestroy));
  // The callback holds a reference, not a raw pointer, because something else may remove the
  // object before the shrink ends.
  Platform::ObjectRef<SceneObject> self(Object());
  seq->AppendCallback([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
  seq->SetLink(Object());
}

}  // namespace Units

}  // namespace Torvane::Quarn::Game::MapRender
