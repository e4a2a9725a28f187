/*
 * Turns its object into a rising damage figure: Bind sets the text and colour, starts the upward
 * tween and lets the end of that tween destroy the object.
 */
#include "map_scene/units/DamageNumber.h"

#include <string>

#include "map_scene/MapKit.h"
#include "platform/Engine.h"
#include "platform_render/WorldText.h"
#include "platform_tween/Tween.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::MapRender::Units {

namespace Tw = Platform::Tweening;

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
  // The kill callback may run when the object is already gone or marked for destruction, so it
  // holds a checked reference and destroys nothing twice.
  Platform::ObjectRef<Platform::SceneObject> self(Object());
  rising->OnKill([self] {
    if (auto* o = self.Get(); o != nullptr && !o->PendingDestroy()) o->Host().Destroy(*o);
  });
}


}  // namespace Torvane::Quarn::Game::MapRender::Units
