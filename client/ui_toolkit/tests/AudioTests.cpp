/*
 * Tests sound in three layers, from game state down to the output device. The manager remembers
 * which sounds loop and fires an event for each request it accepts, and EventLog turns those
 * events into text. The GameAudio tests change settings, view and match holders and read which
 * tracks are started and stopped in answer. The DeviceAudio tests bind an adapter that carries the
 * same events to a device without audible output. Take empties the log, so an expected list covers
 * just what happened since the Take before it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <unistd.h>

#include "app/TaskApi.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "platform_audio/AudioDevice.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/audio/QuarnAudioManagerAdapter.h"
#include "ui_toolkit/resources/ResourceApi.h"
#include "ui_toolkit/utils/QuarnHelper.h"

namespace Torvane::Core::Audio {
namespace {

using namespace std::chrono_literals;
using Common::Audio::AudioEventType;
using Common::Audio::SoundData;
using View::ViewType;

// What the manager fired, as "Play MenuTrack loop", "Stop Click", ...
struct EventLog {
  std::vector<std::string> lines;
  // The listener captures this log and is not removed here, so the log must stay where it was
  // built and no event may fire once it is gone.
  explicit EventLog(Common::Audio::AudioManager<SoundType>& manager) {
    manager.Events.AddListener([this](const AudioEventType& type, const SoundData<SoundType>& sound) {
      // Indexed by the enum's value, so the names must keep the order of AudioEventType.
      static const char* kNames[] = {"Play", "Stop", "Pause", "Unpause"};
      std::string line = std::string(kNames[static_cast<int>(type)]) + " " + Common::IO::Serialize::EnumName(sound.Id);
      // Only a Play shows the loop flag, so the stop of a looping track reads simply "Stop
      // MenuTrack".
      if (type == AudioEventType::Play && sound.Loop) line += " loop";
      lines.push_back(std::move(line));
    });
  }
  // Hands out the lines and leaves the log empty for the next step.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
};
using Lines = std::vector<std::string>;

TEST(AudioManager, LoopsRunOnceStopsAlwaysFireAndTheNewestLoopStopsFirst) {
  Common::Audio::AudioManager<SoundType> manager;
  EventLog log(manager);
  manager.Play(SoundType::MenuTrack, true);
  manager.Play(SoundType::MenuTrack, true);  // already looping: nothing
  manager.Play(SoundType::IntroTrack, true);
  manager.Play(SoundType::Click);
  EXPECT_EQ(log.Take(), (Lines{"Play MenuTrack loop", "Play IntroTrack loop", "Play Click"}));
  // Kept in the order the loops started, with the newest at the back. The one-shot Click does not
  // enter the list.
  EXPECT_EQ(manager.LoopingSounds(), (std::vector<SoundType>{SoundType::MenuTrack, SoundType::IntroTrack}));

  manager.StopCurrentLoopedSound();
  manager.Stop(SoundType::Victory01);  // not looping: still fires
  // Pausing leaves the track among the looping sounds, which is why the next
  // StopCurrentLoopedSound still finds it.
  manager.Pause(SoundType::MenuTrack);
  manager.StopCurrentLoopedSound();
  manager.StopCurrentLoopedSound();  // none left: nothing
  EXPECT_EQ(log.Take(), (Lines{"Stop IntroTrack", "Stop Victory01", "Pause MenuTrack", "Stop MenuTrack"}));
  EXPECT_TRUE(manager.LoopingSounds().empty());
}

// The game's audio over fake settings, view and match holders.
class GameAudio : public ::testing::Test {
 protected:
  // `audio` is given the addresses of these holders. They are declared before it and so destroyed
  // after it, and are still there when it lets go of them.
  Common::DataKeepers::BoolHolder sound{true}, music{true}, playing{false}, finished{false};
  Common::DataKeepers::Holder<ViewType> main{ViewType::None};
  // Read through a callback whenever it is needed, so a test can change the phase without raising
  // an event.
  std::int32_t state = 0;
  Audio audio;
  EventLog log{audio.AudioManager};

  void StartAudio() {
    audio.SetSources({&sound, &music, &main, &playing, &finished, [this] { return state; }});
    audio.Start();
  }
};

TEST_F(GameAudio, TheMenuTrackStartsAtOnceAndTheSoundSettingGatesOnlyOneShots) {
  StartAudio();
  // A change of track fires a Stop ahead of the Play, even at the start, when no track has run
  // yet.
  EXPECT_EQ(log.Take(), (Lines{"Stop Click", "Play MenuTrack loop"}));
  ASSERT_TRUE(Common::Quarn::Utils::QuarnHelper::OnDefaultClickSound);
  Common::Quarn::Utils::QuarnHelper::OnDefaultClickSound();
  audio.PlaySound(SoundType::Purchase01);
  sound.Set(false);
  audio.PlayButtonClick();
  audio.PlaySound(SoundType::Purchase01);
  audio.PlayMusic(SoundType::IntroTrack);
  // Click and Purchase01 were each asked for twice but appear once, since the second requests came
  // with the sound setting off. The change of music goes through regardless.
  EXPECT_EQ(log.Take(), (Lines{"Play Click", "Play Purchase01", "Stop MenuTrack", "Play IntroTrack loop"}));
}

TEST_F(GameAudio, WithMusicOffTracksAreRecordedAndSwitchingItOnInTheMenusPlaysTheMenuTrack) {
  music.Set(false);
  StartAudio();
  EXPECT_EQ(log.Take(), (Lines{"Stop Click"}));
  audio.PlayMusic(SoundType::IntroTrack);
  EXPECT_EQ(audio.currentMusic, SoundType::IntroTrack);
  music.Set(true);
  // This list spans two calls. PlayMusic stopped the recorded menu track without playing the
  // intro; switching the music on then stopped the recorded intro and played the menu track.
  EXPECT_EQ(log.Take(), (Lines{"Stop MenuTrack", "Stop IntroTrack", "Play MenuTrack loop"}));
  music.Set(false);
  EXPECT_EQ(log.Take(), (Lines{"Stop MenuTrack"}));
  EXPECT_FALSE(audio.isMusicPlaying);
}

TEST_F(GameAudio, IntroThenMatchThenItsEndChooseTheTracks) {
  StartAudio();
  log.Take();
  main.Set(ViewType::Menu_IntroScreen);
  EXPECT_EQ(log.Take(), (Lines{"Stop MenuTrack", "Play IntroTrack loop"}));
  main.Set(ViewType::Game_CoreGameScreen);  // the intro stops, no menu track
  // The menu track gets a Stop although it was not playing: stops are sent without asking whether
  // the sound loops.
  EXPECT_EQ(log.Take(), (Lines{"Stop IntroTrack", "Stop MenuTrack"}));

  playing.Set(true);
  audio.PlayMusic(SoundType::PlanningPhase);  // the phase banner
  log.Take();
  finished.Set(true);
  // Two requests to stop the same track reach the manager, and both fire. The second changes
  // nothing that can be heard, but it belongs to the expected sequence.
  EXPECT_EQ(log.Take(), (Lines{"Stop PlanningPhase", "Stop PlanningPhase", "Play MenuTrack loop"}));
  main.Set(ViewType::Menu_MainMenuScreen);  // back from the match: the menu track plays on
  // An empty log means the track was not restarted, so the player hears no break on the way back
  // to the menus.
  EXPECT_TRUE(log.Take().empty());
  main.Set(ViewType::Menu_IntroScreen);
  main.Set(ViewType::Menu_MainMenuScreen);  // leaving the intro stops it and starts the menu track
  // No Take separates the two view changes, so the list holds entering the intro (first two lines)
  // and leaving it (last three).
  EXPECT_EQ(log.Take(), (Lines{"Stop MenuTrack", "Play IntroTrack loop", "Stop IntroTrack", "Stop IntroTrack",
                               "Play MenuTrack loop"}));
}

TEST_F(GameAudio, TheMusicSwitchInAMatchActsOnlyInThePlanningAndRangePhases) {
  StartAudio();
  main.Set(ViewType::Game_CoreGameScreen);
  playing.Set(true);
  audio.PlayMusic(SoundType::ActionPhase);
  log.Take();
  struct Case {
    std::int32_t state;
    Lines expected;
  };
  // The rows depend on their order, because the recorded track carries over. The third row records
  // PlanningPhase while the music is off, so the fourth has that track to stop.
  const Case cases[] = {
      {4, {}},                                       // move phase: the track plays on
      {7, {}},                                       // melee phase
      {PlaningPhaseState, {"Stop ActionPhase"}},     // the planning track, not played with Music off
      {RangePhaseState, {"Stop PlanningPhase"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    state = c.state;
    music.Set(false);
    EXPECT_EQ(log.Take(), c.expected);
    // Turns the switch back on without telling the listeners, so the next row's log starts empty.
    music.SetInternal(true);
  }
  state = PlaningPhaseState;
  // The loop left the switch on. Turning it off quietly makes the Set below a real change, and the
  // only one in the log. The "Stop ActionPhase" there is for the track the range phase recorded.
  music.SetInternal(false);
  music.Set(true);
  EXPECT_EQ(log.Take(), (Lines{"Stop ActionPhase", "Play PlanningPhase loop"}));
}

TEST_F(GameAudio, ListenersAndTheClickHookGoWithTheAdapter) {
  {
    // The inner scope ends this Audio while the holders live on, which is the case under test.
    Audio other;
    EventLog otherLog(other.AudioManager);
    other.SetSources({&sound, &music, &main, &playing, &finished, [] { return 0; }});
    other.Start();
    other.Start();  // a second start does not listen twice
    otherLog.Take();
    main.Set(ViewType::Menu_IntroScreen);
    EXPECT_EQ(otherLog.Take(), (Lines{"Stop MenuTrack", "Play IntroTrack loop"}));
  }
  // The click hook is one static shared by the whole process. It has to be emptied, or a later
  // click would call into a destroyed object.
  EXPECT_FALSE(Common::Quarn::Utils::QuarnHelper::OnDefaultClickSound);
  // The holders outlive the adapter and no longer call it.
  main.Set(ViewType::Menu_MainMenuScreen);
  music.Set(false);
  finished.Set(true);
  // The fixture's own `audio` was not started in this test, so these changes must leave its log
  // empty too.
  EXPECT_TRUE(log.Take().empty());
  // A null holder is refused when the sources are set, before Start could use it.
  EXPECT_THROW(audio.SetSources({&sound, nullptr, &main, &playing, &finished, [] { return 0; }}), std::invalid_argument);
}

// Through the engine's audio device on SDL's silent driver, with the clips the build writes.
class DeviceAudio : public ::testing::Test {
 protected:
  static Platform::Audio::AudioOptions Silent() {
    Platform::Audio::AudioOptions o;
    o.Driver = "dummy";
    return o;
  }
  // The first read throws away the peak gathered so far, so the result covers only the span. The
  // sleep is real time because the device plays on its own clock, not on engine frames.
  float PeakOver(std::chrono::milliseconds span) {
    device.OutputPeak();
    std::this_thread::sleep_for(span);
    return device.OutputPeak();
  }
  // The adapter is built from the device, the resources and the tasks, and binds to the manager.
  // It is declared last so that it is destroyed before all of them.
  Platform::Audio::AudioDevice device{Silent()};
  Common::Quarn::Api::ResourceApi::ResourceApi resources;
  TaskApi tasks;
  Common::Audio::AudioManager<SoundType> manager;
  Common::Quarn::Audio::QuarnAudioManagerAdapter<SoundType> adapter{device, resources, tasks};
};

TEST_F(DeviceAudio, MusicLoopsAndOneShotsStartAtTheNextUpdateOverIt) {
  adapter.Bind(&manager);
  manager.Play(SoundType::MenuTrack, true);
  // A looping sound reaches the device within the Play call, whereas the one-shot further down
  // waits for an Update.
  ASSERT_NE(device.Sound().Clip(), nullptr);
  EXPECT_EQ(device.Sound().Clip()->Name(), "Audio/MenuTrack");
  EXPECT_GT(PeakOver(300ms), 0.05f);

  manager.Play(SoundType::Purchase01);
  // The one-shot is queued with the task runner, and nothing but the Update below starts it.
  EXPECT_EQ(adapter.PendingOneShots(), 1);
  tasks.Update();
  EXPECT_EQ(adapter.PendingOneShots(), 0);
  EXPECT_EQ(device.Sound().Clip()->Name(), "Audio/MenuTrack");  // the music plays on under it

  manager.Pause(SoundType::MenuTrack);
  EXPECT_TRUE(device.Sound().IsPaused());
  manager.Stop(SoundType::Click);  // whatever the id, the source stops
  EXPECT_FALSE(device.Sound().IsPlaying());
  EXPECT_EQ(device.Sound().Clip(), nullptr);
}

TEST_F(DeviceAudio, ARebindHearsEachEventOnceAndAnUnbindDropsWhatHasNotStarted) {
  adapter.Bind(&manager);
  adapter.Unbind();
  adapter.Bind(&manager);
  manager.Play(SoundType::Click);
  // One pending shot, not two: the first binding left no listener behind.
  EXPECT_EQ(adapter.PendingOneShots(), 1);
  adapter.Unbind();
  // No Update has run, so the count falls because Unbind dropped the shot, not because it started.
  EXPECT_EQ(adapter.PendingOneShots(), 0);
  manager.Play(SoundType::Click);
  EXPECT_EQ(adapter.PendingOneShots(), 0);
  EXPECT_EQ(manager.Events.Size(), 0);
}

TEST_F(DeviceAudio, AMissingClipRaisesAfterTheMusicHasStopped) {
  adapter.Bind(&manager);
  manager.Play(SoundType::MenuTrack, true);
  ASSERT_TRUE(device.Sound().IsPlaying());
  // The root is static and shared with the other tests in the process, so the old value is saved
  // and put back at the end.
  const auto built = Common::Quarn::Api::ResourceApi::ResourceApi::BuiltRoot();
  // The process id keeps test runs that go on side by side out of each other's directory.
  const auto empty = std::filesystem::temp_directory_path() / ("torvane-no-clips-" + std::to_string(::getpid()));
  std::filesystem::create_directories(empty);
  Common::Quarn::Api::ResourceApi::ResourceApi::SetBuiltRoot(empty);
  // Written out instead of using EXPECT_THROW because the message is checked as well as the type.
  try {
    manager.Play(SoundType::IntroTrack, true);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "asset not found: Audio/IntroTrack");
  }
  // The old track is stopped before the new clip is looked up, so a failed lookup leaves silence
  // and not the previous music.
  EXPECT_FALSE(device.Sound().IsPlaying());
  // The root is an empty directory now, so this clip can only come from the adapter's memory.
  EXPECT_EQ(adapter.GetSound(SoundType::MenuTrack)->Name(), "Audio/MenuTrack");  // decoded clips are kept
  Common::Quarn::Api::ResourceApi::ResourceApi::SetBuiltRoot(built);
  std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace Torvane::Core::Audio
