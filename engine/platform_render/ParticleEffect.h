#pragma once
// A burst of particles from its object's position: while playing it emits `Rate` particles a
// second for `Duration` seconds; each flies off at `Speed` in a direction drawn from the effect's
// own seeded stream, fades from `StartColour` to `EndColour` and dies after `Lifetime`. The
// effect ends when the last particle dies (and then destroys its object with
// `DestroyWhenDone`). Particles are drawn as screen-facing squares of side `Size`.
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Vector3.h"

namespace Torvane::Platform::Render {

struct Particle {
  Vector3 Position;
  Vector3 Velocity;
  float Age = 0;
};

class ParticleEffect : public Component {
 public:
  float Duration = 1;
  float Rate = 40;
  float Lifetime = 0.8f;
  float Speed = 1.5f;
  float Size = 0.15f;
  Platform::Color StartColour{1, 0.85f, 0.3f, 1};
  Platform::Color EndColour{1, 0.3f, 0.1f, 0};
  bool PlayOnEnable = true;
  bool DestroyWhenDone = false;
  std::uint32_t Seed = 1;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // Starts (or restarts) emitting; particles in flight live on.
  void Play();
  // Stops emitting; particles in flight live on.
  void Stop() { emitting_ = false; }
  // Emitting, or particles still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  const std::vector<Particle>& Particles() const { return particles_; }
  Platform::Color ColourOf(const Particle& p) const;

 private:
  float Next();
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool played_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // particles due but not yet emitted (fractional)
  std::uint32_t state_ = 1;
};

}  // namespace Torvane::Platform::Render
