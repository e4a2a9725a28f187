/*
 * Simulates the particles on the CPU: Play resets the clock and the random stream, and Update
 * ages, moves and removes particles, then emits the new ones that are due. Registration with the
 * scene registry follows enabling and disabling.
 */
#include "platform_render/ParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_render/SceneRegistry.h"

namespace Torvane::Platform::Render {

void ParticleEffect::OnEnable() {
  Host().System<SceneRegistry>().Add(*this);
  // `played_` stays set, so enabling the effect again does not restart it.
  if (PlayOnEnable && !played_) Play();
}

void ParticleEffect::OnDisable() { Host().System<SceneRegistry>().Remove(*this); }

void ParticleEffect::Play() {
  emitting_ = true;
  played_ = true;
  elapsed_ = 0;
  owed_ = 0;
  // A xorshift state of 0 would stay 0 for good, so a zero seed becomes 1. Resetting it makes each
  // Play draw the same directions.
  state_ = Seed == 0 ? 1 : Seed;
  particles_.reserve(static_cast<std::size_t>(std::max(0.0f, Rate * Lifetime)) + 2);
}

float ParticleEffect::Next() {
  // xorshift32: a small repeatable stream per effect (looks only, never game state).
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The top 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
  return static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
}

void ParticleEffect::Update() {
  const float dt = Host().DeltaTime();
  for (Particle& p : particles_) {
    p.Age += dt;
    p.Position += p.Velocity * dt;
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.Age >= Lifetime - 1e-4f; });
  if (emitting_) {
    // Only the time left in Duration earns particles: with 0.1 s left, a 0.3 s frame at Rate 40
    // owes 4, not 12.
    const float step = std::min(dt, std::max(0.0f, Duration - elapsed_));
    elapsed_ += dt;
    owed_ += Rate * step;
    const Vector3 origin = GetTransform().Position();
    // Frame steps are compared with the engine-wide 1e-4 tolerance, so ten 0.1 s steps emit 10.
    for (; owed_ >= 1 - 1e-4f; owed_ -= 1) {
      // A direction in the upper half of the unit sphere.
      const float yaw = Next() * 6.2831853f;
      const float up = 0.2f + 0.8f * Next();
      // Makes the direction unit length, so particles leave at exactly Speed whatever their angle.
      const float side = std::sqrt(1 - up * up);
      particles_.push_back({origin, Vector3{std::cos(yaw) * side, up, std::sin(yaw) * side} * Speed, 0});
    }
    if (elapsed_ >= Duration - 1e-4f) emitting_ = false;
  }
  if (DestroyWhenDone && played_ && !IsPlaying()) Host().Destroy(Object());
}

Platform::Color ParticleEffect::ColourOf(const Particle& p) const {
  return Platform::Color::Lerp(StartColour, EndColour, Lifetime > 0 ? std::min(1.0f, p.Age / Lifetime) : 1.0f);
}

}  // namespace Torvane::Platform::Render
