#pragma once
// The handlers that apply one unit event of another player to the client's copy and start its
// animation: a move (with the push-back of other units), a teleport and a range attack. The
// model changes first; then the unit's own channel tells its view what to animate. The playback
// calls them when each event is to be shown. Main thread only.
#include <memory>

#include "data_keepers/Guid.h"
#include "model/results/FoundPath.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"
#include "rules/units/UnitMoveDetail.h"

namespace Torvane::CommonsEntity::CoreGame {
class Unit;
}
namespace Torvane::CommonsEntity::PhaseEvents::Items {
class MovePhaseEvent;
class TeleportPhaseEvent;
class RangeAttackPhaseEvent;
}  // namespace Torvane::CommonsEntity::PhaseEvents::Items

namespace Torvane::MatchClient {

class CorePlay;

// Waits for the unit's move animation to end, once, then announces its change of type.
class ChangeTypeHandler {
 public:
  explicit ChangeTypeHandler(CorePlay& corePlay) : corePlay_(corePlay) {}
  void Handle(const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);

 private:
  CorePlay& corePlay_;
};

class MoveActionHandler {
 public:
  using Tile = CommonsEntity::CoreGame::Tile;
  using PlayerId = CommonsEntity::CoreGame::PlayerId;
  using Unit = CommonsEntity::CoreGame::Unit;
  using FoundPath = CommonsEntity::PathFinder::FoundPath;

  explicit MoveActionHandler(CorePlay& corePlay) : corePlay(corePlay) {}
  virtual ~MoveActionHandler() = default;

  // Another player's move (the user's own are applied when given).
  void Handle(const CommonsEntity::PhaseEvents::Items::MovePhaseEvent& event);
  // std::out_of_range for a player the client copy lacks; a unit it lacks is skipped.
  void MoveUnit(const Tile& start, const Tile& target, const PlayerId& playerId, const Common::Guid& unitId,
                bool pushBack);
  // Every unit of other players on `start` is put on `target` and told it was pushed back.
  void PushBackOtherUnit(const Tile& start, const Tile& target, const PlayerId& pushingPlayer);

 protected:
  virtual void MoveView(const std::shared_ptr<Unit>& unit, const FoundPath& path);
  virtual CoreGameLogic::CoreRules::UnitMoveDetail MoveModel(const Unit& unit, const Tile& target);
  // The unit of the player, or null; std::out_of_range for an absent player.
  std::shared_ptr<Unit> FindUnit(const PlayerId& playerId, const Common::Guid& unitId) const;

  CorePlay& corePlay;
};

class TeleportActionHandler final : public MoveActionHandler {
 public:
  using MoveActionHandler::MoveActionHandler;
  void Handle(const CommonsEntity::PhaseEvents::Items::TeleportPhaseEvent& event);
  // Never pushes other units back; the path is the jump itself.
  void Teleport(const Tile& start, const Tile& target, const PlayerId& playerId, const Common::Guid& unitId);

 protected:
  void MoveView(const std::shared_ptr<Unit>& unit, const FoundPath& path) override;
  CoreGameLogic::CoreRules::UnitMoveDetail MoveModel(const Unit& unit, const Tile& target) override;
};

class RangeAttackActionHandler {
 public:
  explicit RangeAttackActionHandler(CorePlay& corePlay) : corePlay_(corePlay) {}
  // Counts the shot on the attacker and animates it; an attacker out of sight shows the
  // projectile alone. The damages are the range playback's to apply.
  void Handle(const CommonsEntity::PhaseEvents::Items::RangeAttackPhaseEvent& event);

 private:
  CorePlay& corePlay_;
};

}  // namespace Torvane::MatchClient
