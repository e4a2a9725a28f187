#pragma once
// The sound effects of a match: each event of the match's channels (units, map, selection, the
// phase controller, the meta game, the action phases, the rails bar) that deserves a sound is
// mapped to one SoundType and played through the sound service (which honours the player's sound
// setting). The city-captured and city-lost sounds play at most once each between two changes of
// the user's finished-turn flag. Music is not played here. Main thread only.
#include <any>
#include <memory>

#include "match_client/CorePlay.h"
#include "model/enums/SelectionEventType.h"

namespace Torvane::MatchClient {

class AudioController final : public ListeningImplementer {
 public:
  using SoundType = Core::Audio::SoundType;
  using ListeningImplementer::ListeningImplementer;

  bool isPlayedCaptureSoundOnceAtPhase = false;
  bool isPlayedLostSoundOnceAtPhase = false;

  void OnStartGame() override;
  // The phase timer's warning while it runs out.
  void PlayTimerTickingOutSound();

  void OnUnitsEvents(UnitsEventType type, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& unit);
  // A CreateBuilding whose argument is not a building throws std::bad_any_cast.
  void OnMapEvents(MapEventType type, const std::any& argument);
  void OnSelectionEvents(CommonsEntity::CoreGame::SelectionEventType type, const std::any& argument);
  void OnMetaEvents(MetaGameEventType type);
  void OnActionPhaseEvent(ActionPhaseEventType type);
  void OnRailsUserActionsEvent(RailsUserActions type);

 private:
  void Play(SoundType sound);
};

}  // namespace Torvane::MatchClient
