#pragma once
// The game's sound and music service over one AudioManager<SoundType>: one-shot sounds while
// the Sound setting is on, the default button-click sound, and the music chosen from the Main
// view, the match's state and the Music setting. Main thread only.
//
// What it listens to is handed over before Start (the holders of the settings, the view
// manager and the client match controller); the listeners are removed again when it goes.
#include <cstdint>
#include <functional>

#include "app/AdaptersManager.h"
#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Callback.h"
#include "data_keepers/Holder.h"
#include "ui_toolkit/ISounds.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/audio/AudioManager.h"
#include "ui_toolkit/audio/SoundType.h"

namespace Torvane::Core::Audio {

// The states of the client match controller that choose a track (its planning and range
// phases); every other state leaves the music alone.
inline constexpr std::int32_t PlaningPhaseState = 3;
inline constexpr std::int32_t RangePhaseState = 6;

struct AudioSources {
  // The player's settings.
  Common::DataKeepers::BoolHolder* Sound = nullptr;
  Common::DataKeepers::BoolHolder* Music = nullptr;
  // The view manager's current Main view.
  Common::DataKeepers::Holder<View::ViewType>* Main = nullptr;
  // The client match controller: whether a match is played, whether it has finished, and its
  // state as the number of its state enumeration.
  Common::DataKeepers::BoolHolder* Playing = nullptr;
  Common::DataKeepers::BoolHolder* Finished = nullptr;
  std::function<std::int32_t()> MatchState;
};

// An adapter of the registry (position 17); the entry object binds the engine-side audio
// adapter to AudioManager (see apps/EntryWiring.cpp).
class Audio : public GameAdapter, public ISounds {
 public:
  Audio() = default;
  ~Audio() override;

  Common::Audio::AudioManager<SoundType> AudioManager;
  // The last music requested, also while Music is off.
  SoundType currentMusic = SoundType::Click;
  bool isMusicPlaying = false;

  // Every holder must be present.
  void SetSources(AudioSources sources);

  // Installs the default click sound and listens to the Music setting, the Main view (called
  // at once with the current view as new and old) and the match's end.
  void Start() override;
  void PlaySound(SoundType sound) override;
  void PlayButtonClick() { PlaySound(SoundType::Click); }
  // Stops the current music and records the track; plays it when Music is on.
  void PlayMusic(SoundType track);

  void OnMainScreenChange(Common::DataKeepers::Holder<View::ViewType>& holder, const View::ViewType& now,
                          const View::ViewType& before);
  void OnMusicStateChange(Common::DataKeepers::Holder<bool>& holder, const bool& now, const bool& before);
  void OnFinish(Common::DataKeepers::Holder<bool>& holder, const bool& now, const bool& before);

 private:
  void StopListening();

  AudioSources sources_;
  bool started_ = false;
};

TORVANE_ADAPTER(Audio, 17);

}  // namespace Torvane::Core::Audio
