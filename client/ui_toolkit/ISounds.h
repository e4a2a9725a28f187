#pragma once
// The sound service as headless code sees it: one-shot sounds, played only while the player's
// sound setting is on (the service decides).
#include "ui_toolkit/audio/SoundType.h"

namespace Torvane::Core::Audio {

class ISounds {
 public:
  virtual ~ISounds() = default;
  virtual void PlaySound(SoundType sound) = 0;

 protected:
  ISounds() = default;
  ISounds(const ISounds&) = delete;
  ISounds& operator=(const ISounds&) = delete;
};

}  // namespace Torvane::Core::Audio
