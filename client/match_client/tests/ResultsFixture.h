#pragma once
// A running match on the hand-made state of ActionMatch, with readers of what the round-result
// handlers told the map and the units, and a way to hand the match a round result or a pre-phase
// list as a transport would.
#include <any>
#include <stdexcept>
#include <memory>
#include <vector>

#include "ActionsFixture.h"
#include "match_client/ActionHandler.h"
#include "match_client/PhaseEventManager.h"
#include "model/phase_events/ResultPhaseData.h"
#include "turn_engine/network/NetworkResultPhaseData.h"
#include "turn_engine/network/OnResultPhaseResponse.h"

namespace MatchClientTests {

struct ResultsMatch : ActionMatch {
  std::vector<MapEventType> MapTypes;
  std::vector<std::any> MapPayloads;
  std::vector<UnitsEventType> UnitTypes;

  explicit ResultsMatch(int size = 10) : ActionMatch(size) {
    play.MapEvents.AddListener([this](const MapEventType& t, const std::any& p) {
      MapTypes.push_back(t);
      MapPayloads.push_back(p);
    });
    play.UnitEvents.AddListener([this](const UnitsEventType& t, const auto&) { UnitTypes.push_back(t); });
  }
  static Torvane::CommonsEntity::NetworkCommunication::NetworkResultPhaseData Pack(PhaseEventList events) {
    auto result = std::make_shared<Torvane::CommonsEntity::NetworkCommunication::ResultPhaseData>();
    result->PhaseEvents = std::move(events);
    return Torvane::CommonsEntity::NetworkCommunication::NetworkResultPhaseData(result);
  }
  void Result(PhaseEventList events) {
    transport->Results.Fire(Torvane::CommonsEntity::NetworkCommunication::OnResultPhaseResponse(Pack(std::move(events))));
  }
  void PrePhase(PhaseEventList events) {
    OnPrePhaseEventResponse response;
    response.Data = Pack(std::move(events));
    transport->PrePhase.Fire(response);
  }
  void ClearRecords() {
    MapTypes.clear();
    MapPayloads.clear();
    UnitTypes.clear();
  }
  int Count(MapEventType type) const { return static_cast<int>(std::count(MapTypes.begin(), MapTypes.end(), type)); }
  int Count(UnitsEventType type) const { return static_cast<int>(std::count(UnitTypes.begin(), UnitTypes.end(), type)); }
  // The payload of the last map event of the kind.
  template <class T>
  T Last(MapEventType type) const {
    for (std::size_t i = MapTypes.size(); i-- > 0;) {
      if (MapTypes[i] == type) return std::any_cast<T>(MapPayloads[i]);
    }
    throw std::logic_error("no such map event");
  }
  // The map events of the listed kinds, in order, the others left out.
  std::vector<MapEventType> Only(std::initializer_list<MapEventType> kinds) const {
    std::vector<MapEventType> out;
    for (const auto t : MapTypes) {
      if (std::find(kinds.begin(), kinds.end(), t) != kinds.end()) out.push_back(t);
    }
    return out;
  }
};

}  // namespace MatchClientTests
