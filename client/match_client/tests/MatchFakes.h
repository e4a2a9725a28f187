#pragma once
// Recording stand-ins for what a running match calls (the frame queue, the game-clock scheduler,
// sounds, toasts, texts, the meta game, the map scene) and for the parts of the client that are
// not headless (the HUD's rails bar and new-turn popup, the match screen, the map scene's layer
// builds), each driven frame by frame from the test.
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "match_client/CorePlay.h"
#include "match_client/InitCorePlayLogic.h"
#include "match_client/MatchServices.h"
#include "match_client/PhaseSequencer.h"
#include "ui_toolkit/testing/RecordingViews.h"

namespace MatchClientTests {

using namespace Torvane::MatchClient;
using Torvane::Core::View::ViewType;
using Torvane::Core::View::ViewsEventType;
using Torvane::Core::View::Testing::RecordingViews;

// RunInMain runs at once (tests are the main thread); RunNextTime waits for NextFrame.
class FrameQueue final : public IMainQueue {
 public:
  void RunInMain(Action action) override { action(); }
  void RunNextTime(Action action) override { next_.push_back(std::move(action)); }
  // Runs what was queued before this frame; what those actions queue waits for the next one.
  void NextFrame() {
    auto now = std::move(next_);
    next_.clear();
    for (auto& action : now) action();
  }
  std::size_t Queued() const { return next_.size(); }

 private:
  std::vector<Action> next_;
};

class ManualScheduler final : public IScheduler {
 public:
  struct Entry {
    std::function<void()> Action;
    float Due = 0;
    bool Scheduled = true;
  };
  Handle ScheduleAfterSec(std::function<void()> action, float delay) override {
    auto e = std::make_shared<Entry>(Entry{std::move(action), now_ + delay, true});
    entries_.push_back(e);
    return e;
  }
  void Cancel(const Handle& task) override {
    if (task) std::static_pointer_cast<Entry>(task)->Scheduled = false;
  }
  bool IsScheduled(const Handle& task) const override {
    return task && std::static_pointer_cast<Entry>(task)->Scheduled;
  }
  void Advance(float seconds) {
    now_ += seconds;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
      auto e = entries_[i];
      if (e->Scheduled && e->Due <= now_) {
        e->Scheduled = false;
        e->Action();
      }
    }
  }
  int Pending() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->Scheduled; }));
  }

 private:
  float now_ = 0;
  std::vector<std::shared_ptr<Entry>> entries_;
};

struct RecordingSounds final : Torvane::Core::Audio::ISounds {
  std::vector<Torvane::Core::Audio::SoundType> Played;
  void PlaySound(Torvane::Core::Audio::SoundType sound) override { Played.push_back(sound); }
};

struct RecordingToasts final : IToasts {
  std::vector<std::string> Shown;
  void ShowToast(const std::string& text) override {
    if (!text.empty()) Shown.push_back(text);
  }
};

struct KeyLocale final : ILocale {
  std::string Get(std::uint32_t key) const override { return "text " + std::to_string(key); }
};

struct RecordingMeta final : IMetaGame {
  std::vector<MetaGameEventType> Fired;
  // The end-of-match line each event carried.
  std::vector<std::shared_ptr<Torvane::CommonsEntity::CoreGame::EndGame::PlayerEndGame>> Records;
  void Fire(MetaGameEventType event,
            const std::shared_ptr<Torvane::CommonsEntity::CoreGame::EndGame::PlayerEndGame>& record) override {
    Fired.push_back(event);
    Records.push_back(record);
  }
};

struct RecordingMapScene final : IMapScene {
  int Resets = 0;
  bool Fail = false;
  void ResetBlockingUserAction() override {
    ++Resets;
    if (Fail) throw std::runtime_error("no map scene");
  }
};

// The raid calls: the reports sent, the answer still to come, and the battles whose records
// were kept.
struct RecordingRaids final : IRaids {
  std::vector<std::shared_ptr<Report>> Reports;
  std::function<void(const Answer&)> Pending;
  std::vector<::Common::Guid> RaidRewards, BattleRewards;
  void EndGame(const std::shared_ptr<Report>& report, std::function<void(const Answer&)> answered) override {
    Reports.push_back(report);
    Pending = std::move(answered);
  }
  void UpdateRaidRewards(const ::Common::Guid& battle, const std::shared_ptr<Rewards>&) override { RaidRewards.push_back(battle); }
  void UpdateBattleRewards(const ::Common::Guid& battle, const std::shared_ptr<Applied>&, const std::shared_ptr<PlayerMeta>&) override {
    BattleRewards.push_back(battle);
  }
};

// Everything one CorePlay needs, owned together.
struct Services {
  RecordingViews Views;
  RecordingSounds Sounds;
  FrameQueue Frames;
  ManualScheduler Scheduler;
  RecordingMapScene MapScene;
  RecordingToasts Toasts;
  KeyLocale Locale;
  RecordingMeta Meta;
  RecordingRaids Raids;

  MatchServices Wiring(bool testMode = false) {
    MatchServices s;
    s.Views = &Views;
    s.Sounds = &Sounds;
    s.Main = &Frames;
    s.Scheduler = &Scheduler;
    s.MapScene = &MapScene;
    s.Toasts = &Toasts;
    s.Locale = &Locale;
    s.MetaGame = &Meta;
    s.Raids = &Raids;
    s.TestMode = testMode;
    return s;
  }
};

// The client's screens as far as the match needs them, answering on later frames: the match
// screen reports itself shown, the map scene builds `Layers` layers (each reported started on
// the frame after the Init, finished on the frame after that), the rails bar ends each
// animation it starts, and the new-turn popup ends with NewTurnHide.
class ClientScreens {
 public:
  int Layers = 2;
  std::vector<AnimationsRailsStateEventType> Started;

  ClientScreens(CorePlay& corePlay, Services& services) : play_(corePlay), services_(services) {
    services_.Views.Events.AddListener([this](const ViewsEventType& type, const ViewType& view) {
      if (type != ViewsEventType::OpenView) return;
      if (view == ViewType::Game_CoreGameScreen) services_.Frames.RunNextTime([this] { play_.InitLogic->GameViewShown(); });
      if (view == ViewType::Popup_NewTurnPopup) {
        services_.Frames.RunNextTime(
            [this] { play_.AnimationController->AnimationRailsBarPhaseEndEvent.Fire(AnimationsRailsStateEventType::NewTurnHide); });
      }
    });
    play_.MapEvents.AddListener([this](const MapEventType& type, const std::any&) {
      if (type != MapEventType::Init) return;
      const int layers = Layers;
      services_.Frames.RunNextTime([this, layers] {
        for (int i = 0; i < layers; ++i) play_.InitLogic->StartGeneratedRenderer();
        services_.Frames.RunNextTime([this, layers] {
          for (int i = 0; i < layers; ++i) play_.InitLogic->EndGeneratedRenderer();
        });
      });
    });
  }
  // Listens to the rails bar of the running match (its channel lives with the match).
  void Bind() {
    play_.AnimationController->AnimationRailsBarPhaseStartEvent.AddListener([this](const AnimationsRailsStateEventType& t) {
      Started.push_back(t);
      if (t == AnimationsRailsStateEventType::PlaningPhaseEnded) return;
      services_.Frames.RunNextTime([this, t] { play_.AnimationController->AnimationRailsBarPhaseEndEvent.Fire(t); });
    });
  }

 private:
  CorePlay& play_;
  Services& services_;
};

}  // namespace MatchClientTests
