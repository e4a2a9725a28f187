/*
 * Chooses the looping music and lets one-shot sounds through only while the Sound setting is on.
 * SetSources stores the holders, Start registers three listeners and the global click hook, and
 * StopListening undoes both. The listeners decide which track fits, and PlayMusic carries that out
 * through AudioManager; currentMusic and isMusicPlaying are the state they share. SetSources has
 * to come before Start, which throws otherwise.
 */
#include "ui_toolkit/audio/Audio.h"

#include <stdexcept>

#include "ui_toolkit/utils/QuarnHelper.h"

namespace Torvane::Core::Audio {

using Common::DataKeepers::Callback;
using Common::DataKeepers::Holder;
using View::ViewType;

namespace {
// Adding and removing both build their callback here, so each pair must name the same method and
// object.
template <class T, auto Method>
Callback<void(Holder<T>&, const T&, const T&)> Listener(Audio& self) {
  return Callback<void(Holder<T>&, const T&, const T&)>::template Of<Method>(&self);
}
}  // namespace

Audio::~Audio() { StopListening(); }

void Audio::SetSources(AudioSources sources) {
  if (!sources.Sound || !sources.Music || !sources.Main || !sources.Playing || !sources.Finished || !sources.MatchState) {
    throw std::invalid_argument("Audio needs the Sound, Music, Main, Playing and Finished holders and the match state");
  }
  // The listeners have to leave the old holders before those pointers are overwritten; Start must
  // then be called again.
  StopListening();
  sources_ = std::move(sources);
}

void Audio::Start() {
  if (!sources_.Sound) throw std::logic_error("Audio started without its sources");
  // Drops an earlier registration, so a second Start does not leave two listeners on a holder.
  StopListening();
  Common::Quarn::Utils::QuarnHelper::OnDefaultClickSound = [this] { PlayButtonClick(); };
  started_ = true;
  sources_.Music->AddListener(Listener<bool, &Audio::OnMusicStateChange>(*this));
  sources_.Main->AddListenerNotify(Listener<ViewType, &Audio::OnMainScreenChange>(*this));
  sources_.Finished->AddListener(Listener<bool, &Audio::OnFinish>(*this));
}

void Audio::StopListening() {
  if (!started_) return;
  started_ = false;
  sources_.Music->RemoveListener(Listener<bool, &Audio::OnMusicStateChange>(*this));
  sources_.Main->RemoveListener(Listener<ViewType, &Audio::OnMainScreenChange>(*this));
  sources_.Finished->RemoveListener(Listener<bool, &Audio::OnFinish>(*this));
  Common::Quarn::Utils::QuarnHelper::OnDefaultClickSound = nullptr;
}

void Audio::PlaySound(SoundType sound) {
  if (sources_.Sound && sources_.Sound->Get()) AudioManager.Play(sound, false);
}

void Audio::PlayMusic(SoundType track) {
  // Stopping first takes the id out of the looping list; otherwise asking for the running track
  // again would fire no Play event.
  AudioManager.Stop(currentMusic);
  currentMusic = track;
  if (sources_.Music && sources_.Music->Get()) {
    AudioManager.Play(track, true);
    isMusicPlaying = true;
  }
}

void Audio::OnMainScreenChange(Holder<ViewType>& /*holder*/, const ViewType& now, const ViewType& before) {
  if (now == ViewType::Menu_IntroScreen) {
    PlayMusic(SoundType::IntroTrack);
  } else if (before == ViewType::Menu_IntroScreen) {
    // The intro track has stopped: a menu view after the intro gets the menu track below
    // instead of silence.
    AudioManager.StopCurrentLoopedSound();
    isMusicPlaying = false;
  }
  if (now == ViewType::Game_CoreGameScreen) {
    AudioManager.Stop(SoundType::MenuTrack);  // the match's music follows its phases
    return;
  }
  if (before == ViewType::Game_CoreGameScreen) {
    if (currentMusic == SoundType::MenuTrack) return;
    AudioManager.StopCurrentLoopedSound();
  } else if (isMusicPlaying) {
    // Moving between menu views keeps the running track, and an intro started above is not
    // replaced at once.
    return;
  }
  PlayMusic(SoundType::MenuTrack);
}

void Audio::OnMusicStateChange(Holder<bool>& /*holder*/, const bool& now, const bool& /*before*/) {
  if (sources_.Playing->Get()) {
    const std::int32_t state = sources_.MatchState();
    if (state == PlaningPhaseState) PlayMusic(SoundType::PlanningPhase);
    else if (state == RangePhaseState) PlayMusic(SoundType::ActionPhase);
    return;
  }
  if (now) {
    PlayMusic(SoundType::MenuTrack);
  } else {
    AudioManager.Stop(SoundType::MenuTrack);
    isMusicPlaying = false;
  }
}

void Audio::OnFinish(Holder<bool>& /*holder*/, const bool& now, const bool& /*before*/) {
  // Once this has switched to MenuTrack, leaving the match view finds it in currentMusic and does
  // not restart it.
  if (now && currentMusic != SoundType::MenuTrack) {
    AudioManager.StopCurrentLoopedSound();
    PlayMusic(SoundType::MenuTrack);
  }
}

}  // namespace Torvane::Core::Audio
