#pragma once
// The engine-free model of sound and music: play, stop and pause requests for the sound ids of
// an enumeration become audio events, and the looping sounds (music) that run are kept, oldest
// first. One record is refilled for every event: a listener reads it during the event only.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "data_keepers/Events.h"

namespace Common::Audio {

enum class AudioEventType : std::int32_t { Play = 0, Stop = 1, Pause = 2, Unpause = 3 };

template <class S>
struct SoundData {
  S Id{};
  bool Loop = false;
};

template <class S>
class AudioManager {
 public:
  Common::DataKeepers::Events<AudioEventType, SoundData<S>> Events;

  // A looping id that already runs fires nothing.
  void Play(S id, bool loop = false) {
    _soundData.Id = id;
    _soundData.Loop = loop;
    if (loop) {
      if (std::find(_loopingSounds.begin(), _loopingSounds.end(), id) != _loopingSounds.end()) return;
      _loopingSounds.push_back(id);
    }
    Events.Fire(AudioEventType::Play, _soundData);
  }

  // Fires Stop whether or not the id runs (the record keeps its last loop flag).
  void Stop(S id) {
    _soundData.Id = id;
    std::erase(_loopingSounds, id);
    Events.Fire(AudioEventType::Stop, _soundData);
  }

  void Pause(S id) {
    _soundData.Id = id;
    Events.Fire(AudioEventType::Pause, _soundData);
  }

  // Stops the most recently started looping sound, if any.
  void StopCurrentLoopedSound() {
    if (!_loopingSounds.empty()) Stop(_loopingSounds.back());
  }

  const std::vector<S>& LoopingSounds() const { return _loopingSounds; }

 private:
  SoundData<S> _soundData;
  std::vector<S> _loopingSounds;
};

}  // namespace Common::Audio
