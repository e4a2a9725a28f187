#pragma once
// The game's own sound clips, made by a small synthesiser (tones, noise, envelopes, filters):
// one clip per SoundType as a 16-bit mono WAV file. The same sound gives the same bytes on
// every run.
#include <string>

#include "ui_toolkit/audio/SoundType.h"

namespace Torvane::Core::Audio {

class ClipSynth {
 public:
  ClipSynth() = delete;
  static constexpr int SampleRate = 22050;
  // The WAV file of the sound.
  static std::string Make(SoundType sound);
};

}  // namespace Torvane::Core::Audio
