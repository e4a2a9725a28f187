#pragma once
// The map's lighting follows the part of the turn: day while planning, sunset while units move,
// night in the gap phase, sunrise from the range phase until the next planning.
#include "match_client/CorePlay.h"
#include "match_client/Subscriptions.h"

namespace Torvane::MatchClient {

class DayPartSwitcher final : public CorePlayImplementer {
 public:
  using CorePlayImplementer::CorePlayImplementer;
  void OnStartGame() override;
  void OnQuitGame() override { subs_.Clear(); }
  int Subscribed() const override { return subs_.Count(); }

 private:
  Subscriptions subs_;
};

}  // namespace Torvane::MatchClient
