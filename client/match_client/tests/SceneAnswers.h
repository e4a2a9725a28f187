#pragma once
// The map scene as the playback hears it, without a scene: a camera that plays the cinematic
// queue, unit views that report each move's arrival (a teleport's inside the call, as the scene
// teleports without an animation) and a projectile layer that reports each shot complete. Every
// answer comes on a later frame; with a seed, each waits a random number of frames, so answers
// of different sources (and of different units) arrive delayed and out of order.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "MatchFakes.h"
#include "match_client/CameraCinematic.h"
#include "match_client/CorePlay.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"

namespace MatchClientTests {

class SceneAnswers final : public ICinematicCamera {
 public:
  using Unit = Torvane::CommonsEntity::CoreGame::Unit;
  using UnitEventType = Torvane::CommonsEntity::CoreGame::UnitEventType;

  // `maxDelayFrames` 0: every answer on the next frame; otherwise a random 1..max+1 frames.
  SceneAnswers(CorePlay& play, FrameQueue& frames, unsigned seed = 0, int maxDelayFrames = 0)
      : play_(play), frames_(frames), random_(seed), maxDelay_(maxDelayFrames) {
    play_.CameraCinematic->AttachCamera(this);
    keys_.push_back({&play_.UnitEvents, play_.UnitEvents.AddListener([this](const UnitsEventType&, const auto&) { Sweep(); })});
    mapKey_ = play_.MapEvents.AddListener([this](const MapEventType& type, const std::any&) {
      Sweep();
      if (type == MapEventType::ProjectileAttack) Answer([this] { ProjectileLanded(); });
    });
  }
  ~SceneAnswers() override {
    play_.CameraCinematic->AttachCamera(nullptr);
    for (auto& [events, key] : keys_) events->RemoveListener(key);
    play_.MapEvents.RemoveListener(mapKey_);
    for (auto& [raw, view] : views_) {
      if (auto unit = view.unit.lock()) unit->Events.RemoveListener(view.key);
    }
  }
  SceneAnswers(const SceneAnswers&) = delete;
  SceneAnswers& operator=(const SceneAnswers&) = delete;

  int flights = 0, arrivals = 0, projectiles = 0;
  // Answers not given yet.
  int Waiting() const { return waiting_; }

  void Fly(const CameraCinematicItem&, std::function<void()> arrived) override {
    ++flights;
    Answer(std::move(arrived));
  }

  // Listens to the units of the client's copy that it does not hear yet (as the unit layer makes
  // a view for each unit it is told of).
  void Sweep() {
    if (!play_.GameState) return;
    for (const auto& [id, player] : play_.GameState->Players) {
      for (const auto& [unitId, unit] : player->Units) {
        auto& view = views_[unit.get()];
        if (view.unit.lock() == unit) continue;
        view.unit = unit;
        std::weak_ptr<Unit> weak = unit;
        view.key = unit->Events.AddListener([this, weak](const UnitEventType& type, const std::any&) {
          auto unit = weak.lock();
          if (!unit) return;
          if (type == UnitEventType::Move) Answer([this, weak] { Arrive(weak); });
          if (type == UnitEventType::Teleport) {
            if (maxDelay_ == 0) {
              Arrive(weak);
            } else {
              Answer([this, weak] { Arrive(weak); });
            }
          }
          if (type == UnitEventType::RangeAttack) Answer([this] { ProjectileLanded(); });
        });
      }
    }
  }

 private:
  struct View {
    std::weak_ptr<Unit> unit;
    Common::DataKeepers::ListenerKey key;
  };

  void Answer(std::function<void()> answer) {
    ++waiting_;
    const int frames = maxDelay_ == 0 ? 1 : std::uniform_int_distribution<int>(1, maxDelay_ + 1)(random_);
    Later(frames, [this, answer = std::move(answer)] {
      --waiting_;
      answer();
    });
  }
  void Later(int frames, std::function<void()> action) {
    if (frames <= 1) {
      frames_.RunNextTime(std::move(action));
      return;
    }
    frames_.RunNextTime([this, frames, action = std::move(action)]() mutable { Later(frames - 1, std::move(action)); });
  }
  void Arrive(const std::weak_ptr<Unit>& weak) {
    auto unit = weak.lock();
    if (!unit) return;
    ++arrivals;
    unit->Events.Fire(UnitEventType::FinishMoveAnimation, std::any());
    play_.UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, unit);
  }
  void ProjectileLanded() {
    ++projectiles;
    play_.MapEvents.Fire(MapEventType::ProjectileAttackComplete, std::any());
  }

  CorePlay& play_;
  FrameQueue& frames_;
  std::mt19937 random_;
  int maxDelay_;
  int waiting_ = 0;
  std::vector<std::pair<Torvane::MatchClient::CorePlay::Events<UnitsEventType, std::shared_ptr<Unit>>*, Common::DataKeepers::ListenerKey>>
      keys_;
  Common::DataKeepers::ListenerKey mapKey_;
  std::map<const Unit*, View> views_;
};

}  // namespace MatchClientTests
