#pragma once
// The engine side of an AudioManager: one audio source of the device plays its events. A
// looping sound replaces what the source plays; a one-shot sound is loaded at once and started
// at the task scheduler's next update, over whatever plays. Clips come through the resource
// service ("Audio/" + the id's name), so the clips the build writes are found; each decoded
// clip is kept. Main thread only.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Bindable.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "platform_audio/AudioClip.h"
#include "platform_audio/AudioSource.h"
#include "ui_toolkit/audio/AudioManager.h"

namespace Torvane::Platform::Audio {
class AudioDevice;
}

namespace Torvane::Core {
class Task;
class TaskApi;
}  // namespace Torvane::Core

namespace Common::Quarn::Api::ResourceApi {
class ResourceApi;
}

namespace Common::Quarn::Audio {

// The non-generic part: clip loading and the one-shot schedule.
class AudioClips {
 public:
  AudioClips(Torvane::Platform::Audio::AudioDevice& device, const Api::ResourceApi::ResourceApi& resources,
             Torvane::Core::TaskApi& tasks);
  ~AudioClips();
  AudioClips(const AudioClips&) = delete;
  AudioClips& operator=(const AudioClips&) = delete;

  // The clip at `path`: "asset not found: <path>" when there is none, "cannot decode audio
  // clip <path>" when its bytes are no sound.
  Torvane::Platform::Audio::ClipRef Load(const std::string& path);
  Torvane::Platform::Audio::AudioSource& Source();
  // Plays the clip once on the source at the scheduler's next update.
  void PlayOneShotNextUpdate(Torvane::Platform::Audio::ClipRef clip);
  // Drops the one-shot sounds not started yet.
  void CancelPending();
  int Pending() const;

 private:
  Torvane::Platform::Audio::AudioDevice& device_;
  const Api::ResourceApi::ResourceApi& resources_;
  Torvane::Core::TaskApi& tasks_;
  std::map<std::string, Torvane::Platform::Audio::ClipRef, std::less<>> clips_;
  std::vector<std::shared_ptr<Torvane::Core::Task>> pending_;
};

template <class S>
class QuarnAudioManagerAdapter : public Common::Bind::Bindable<Common::Audio::AudioManager<S>*> {
 public:
  using Manager = Common::Audio::AudioManager<S>;

  QuarnAudioManagerAdapter(Torvane::Platform::Audio::AudioDevice& device, const Api::ResourceApi::ResourceApi& resources,
                           Torvane::Core::TaskApi& tasks)
      : clips_(device, resources, tasks) {}
  ~QuarnAudioManagerAdapter() override { this->Unbind(); }

  // The source every sound plays on (made ready at bind time, looping on).
  Torvane::Platform::Audio::AudioSource& CreateAudioPlayer(bool /*loop*/) { return clips_.Source(); }

  void OnAudioEvent(Common::Audio::AudioEventType type, const Common::Audio::SoundData<S>& sound) {
    using Common::Audio::AudioEventType;
    auto& source = *_audioSource;
    switch (type) {
      case AudioEventType::Play:
        if (sound.Loop) {
          source.Stop();
          source.Play(GetSound(sound.Id), true);
        } else {
          clips_.PlayOneShotNextUpdate(GetSound(sound.Id));
        }
        break;
      case AudioEventType::Stop: source.Stop(); break;
      case AudioEventType::Pause: source.Pause(); break;
      case AudioEventType::Unpause: source.Unpause(); break;
    }
  }

  // "Audio/" + the id's name, loaded through the resource service.
  Torvane::Platform::Audio::ClipRef GetSound(S id) {
    auto it = _keys.find(id);
    if (it == _keys.end()) it = _keys.emplace(id, "Audio/" + Common::IO::Serialize::EnumName(id)).first;
    return clips_.Load(it->second);
  }

  // One-shot sounds requested and not started yet.
  int PendingOneShots() const { return clips_.Pending(); }

 protected:
  // The subscription is removed again on unbind, so a second bind does not double every sound.
  void OnBind() override {
    _audioSource = &CreateAudioPlayer(true);
    this->BindEnumEvents(this->Model->Events, [this](const Common::Audio::AudioEventType& type,
                                                     const Common::Audio::SoundData<S>& sound) { OnAudioEvent(type, sound); });
  }
  void OnUnbind() override { clips_.CancelPending(); }

 private:
  AudioClips clips_;
  std::map<S, std::string> _keys;
  Torvane::Platform::Audio::AudioSource* _audioSource = nullptr;
};

}  // namespace Common::Quarn::Audio
