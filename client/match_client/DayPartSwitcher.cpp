/*
 * A single state listener, registered at game start, writes the shared lighting value.
 */
#include "match_client/DayPartSwitcher.h"

namespace Torvane::MatchClient {

void DayPartSwitcher::OnStartGame() {
  subs_.Add(corePlay.State, [this](auto&, const CorePlayState& state, const CorePlayState&) {
    switch (state) {
      case CorePlayState::PlaningPhase:
        corePlay.DayPart.Set(DayPart::Day);
        break;
      case CorePlayState::MovePhase:
        corePlay.DayPart.Set(DayPart::Sunset);
        break;
      case CorePlayState::GapPhase:
        corePlay.DayPart.Set(DayPart::Night);
        break;
      case CorePlayState::RangePhase:
        corePlay.DayPart.Set(DayPart::Sunrise);
        break;
      default:
        break;  // melee and upkeep keep the sunrise light
    }
  });
  // Sets the light for the start-up states, which the switch leaves alone, so it is day before the
  // first planning phase begins.
  corePlay.DayPart.Set(DayPart::Day);
}

}  // namespace Torvane::MatchClient
