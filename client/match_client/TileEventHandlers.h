#pragma once
// The handlers of phase events that change tiles, cities and roads of the client's copy: builds,
// captures, explored ruins, roads and terraforming. Each tells the map scene through
// CorePlay::MapEvents. Some act only on other players' events (the client applied the user's own
// when it was given); captures, terraforming results and automatic roads act on every event,
// since they take effect only when the authority resolves them. Main thread only.
#include "data_keepers/Guid.h"
#include "model/state/PlayerId.h"
#include "model/state/Tile.h"

namespace Torvane::CommonsEntity::PhaseEvents::Items {
class BuildPhaseEvent;
class PrepareCaptureCityPhaseEvent;
class CaptureCityPhaseEvent;
class ExploreRuinsPhaseEvent;
class CreateRoadPhaseEvent;
class CreateAutoRoadPhaseEvent;
class PrepareTerraformingPhaseEvent;
class TerraformingPhaseEvent;
}  // namespace Torvane::CommonsEntity::PhaseEvents::Items

namespace Torvane::MatchClient {

class CorePlay;

// Lookups by key (a player the client copy lacks) fail with std::out_of_range; missing cities,
// units and buildings are skipped.
class TileEventHandler {
 public:
  explicit TileEventHandler(CorePlay& corePlay) : corePlay(corePlay) {}

 protected:
  bool IsUser(const CommonsEntity::CoreGame::PlayerId& player) const;
  bool IsVisible(const CommonsEntity::CoreGame::Tile& tile) const;
  CorePlay& corePlay;
};

class BuildActionHandler final : public TileEventHandler {
 public:
  using TileEventHandler::TileEventHandler;
  void Handle(const CommonsEntity::PhaseEvents::Items::BuildPhaseEvent& event);
};

class CaptureActionHandler final : public TileEventHandler {
 public:
  using TileEventHandler::TileEventHandler;
  void HandlePrepare(const CommonsEntity::PhaseEvents::Items::PrepareCaptureCityPhaseEvent& event);
  // A successful capture is reported as finished also when the client copy already shows the
  // city as the capturer's (the seen-tiles event may have brought it over first).
  void Handle(const CommonsEntity::PhaseEvents::Items::CaptureCityPhaseEvent& event);
};

class ExploreRuinsActionHandler final : public TileEventHandler {
 public:
  using TileEventHandler::TileEventHandler;
  void Handle(const CommonsEntity::PhaseEvents::Items::ExploreRuinsPhaseEvent& event);
  void Handle(const CommonsEntity::CoreGame::PlayerId& player, const Common::Guid& unitId,
              const CommonsEntity::CoreGame::Tile& target);
};

class ExploreRoadsActionHandler final : public TileEventHandler {
 public:
  using TileEventHandler::TileEventHandler;
  void Handle(const CommonsEntity::PhaseEvents::Items::CreateRoadPhaseEvent& event);
  void Handle(const CommonsEntity::PhaseEvents::Items::CreateAutoRoadPhaseEvent& event);
};

class TerraformingActionHandler final : public TileEventHandler {
 public:
  using TileEventHandler::TileEventHandler;
  void HandlePrepare(const CommonsEntity::PhaseEvents::Items::PrepareTerraformingPhaseEvent& event);
  void Handle(const CommonsEntity::PhaseEvents::Items::TerraformingPhaseEvent& event);
};

}  // namespace Torvane::MatchClient
