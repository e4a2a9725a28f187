#pragma once
// The map's lighting follows the part of the turn: day while planning, sunset while units move,
// night in the gap phase, sunrise from the range phase until the next planning.
#include "match_client/CorePlay.h"

namespace Torvane::MatchClient {

class DayPartSwitcher final : public ListeningImplementer {
 public:
  using ListeningImplementer::ListeningImplementer;
  void OnStartGame() override;

 private:
};

}  // namespace Torvane::MatchClient
