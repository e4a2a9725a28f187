#pragma once
// A hand-made match whose playback the test paces: a camera that records each flight and lands
// when told, round results handed over as a transport would, and readers of what the playback
// told the map, the units and the sequencer.
#include <functional>
#include <memory>
#include <vector>

#include "ResultsFixture.h"
#include "match_client/ActionHandler.h"
#include "match_client/ActionPhaseManager.h"
#include "match_client/CameraCinematic.h"
#include "model/phase_events/items/MovePhaseEvent.h"
#include "model/phase_events/items/RangeAttackPhaseEvent.h"
#include "model/phase_events/items/TeleportPhaseEvent.h"
#include "model/phase_events/items/WildSwingDamage.h"
#include "model/phase_events/items/WildSwingPhaseEvent.h"
#include "model/results/RangeDamage.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"

namespace MatchClientTests {

// Records each flight; Land() ends the oldest one still under way.
struct RecordingCinematicCamera final : ICinematicCamera {
  struct Flight {
    CameraCinematicItem Item;
    std::function<void()> Arrived;
  };
  std::vector<Flight> Flights;
  std::size_t landed = 0;
  void Fly(const CameraCinematicItem& item, std::function<void()> arrived) override {
    Flights.push_back({item, std::move(arrived)});
  }
  bool Land() {
    if (landed >= Flights.size()) return false;
    auto arrived = Flights[landed++].Arrived;
    arrived();
    return true;
  }
  std::vector<Torvane::CommonsEntity::CoreGame::Tile> Destinations() const {
    std::vector<Torvane::CommonsEntity::CoreGame::Tile> out;
    for (const auto& f : Flights) out.push_back(f.Item.DestinationTile);
    return out;
  }
};

struct PlaybackMatch : ResultsMatch {
  using Tile = Torvane::CommonsEntity::CoreGame::Tile;
  RecordingCinematicCamera camera;
  std::vector<CorePlayState> requested;  // the playback's requests of the next client state
  int moveEnds = 0;

  explicit PlaybackMatch(int size = 10) : ResultsMatch(size) {
    play.CameraCinematic->AttachCamera(&camera);
    play.FinishedDrawUIState.AddListener([this](const Torvane::CommonsEntity::CoreGame::PhaseBattleEnum& phase) {
      if (phase == Torvane::CommonsEntity::CoreGame::PhaseBattleEnum::MoveAndSync) ++moveEnds;
    });
  }
  ~PlaybackMatch() { play.CameraCinematic->AttachCamera(nullptr); }
  // Starts in the planning, hands over the round result and enters `state`.
  void Play(PhaseEventList result, CorePlayState state) {
    Start();
    play.AnimationController->PhaseState.AddListener(
        [this](auto&, const CorePlayState& s, const CorePlayState&) { requested.push_back(s); });
    Result(std::move(result));
    play.State.Set(state);
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) services.Frames.NextFrame();
  }
  void Seconds(float s) { services.Scheduler.Advance(s); }
  // Flies and lands every queued flight, frame by frame, until none is left.
  void LandAll() {
    for (int i = 0; i < 50; ++i) {
      Frames();
      Seconds(0.25f);
      while (camera.Land()) {
      }
    }
  }
  void Arrive(const std::shared_ptr<Unit>& unit) { play.UnitEvents.Fire(UnitsEventType::UnitArrivedToDestination, unit); }

  static std::shared_ptr<Torvane::CommonsEntity::PhaseEvents::Items::MovePhaseEvent> Move(const Unit& unit, const Tile& to) {
    return std::make_shared<Torvane::CommonsEntity::PhaseEvents::Items::MovePhaseEvent>(unit.PlayerId, unit, unit.Position, to,
                                                                                        false, false);
  }
  static std::shared_ptr<Torvane::CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent> Shot(
      const Unit& attacker, const Tile& target, std::vector<std::pair<const Unit*, int>> hits) {
    auto shot = std::make_shared<Torvane::CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent>(attacker.PlayerId, attacker.Id);
    shot->AttakerPositon = attacker.Position;
    shot->TargetTile = target;
    shot->AffectedTiles = Torvane::CommonsEntity::CoreGame::TileSet::InitWithTile(target);
    for (const auto& [unit, damage] : hits) {
      shot->SetDamages.push_back(
          std::make_shared<Torvane::CommonsEntity::RangeAttack::RangeDamage>(unit->PlayerId, unit->Id, damage, attacker.UnitType));
    }
    return shot;
  }
};

}  // namespace MatchClientTests
