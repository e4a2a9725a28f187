#pragma once
// The model of the full-screen rewarded ad (Popup_RewardedAdPopup): the placement, how long the
// ad runs, and what the view reports. The view counts down CountdownSeconds from its opening; the
// player may close it at any time, and the close counts as watched only once the countdown is
// over (the ad provider checks that on its own clock as well).
#include <cstdint>
#include <functional>
#include <string>

namespace Torvane::Api {

class RewardedAdModel {
 public:
  std::string PlacementId;
  std::int32_t CountdownSeconds = 0;
  // The countdown ran out and the player closed the ad.
  std::function<void()> Watched;
  // The player closed the ad before its end.
  std::function<void()> ClosedEarly;

  // The close button's report after `elapsedSeconds` of the countdown.
  void Close(double elapsedSeconds) const {
    const auto& report = elapsedSeconds >= CountdownSeconds ? Watched : ClosedEarly;
    if (report) report();
  }
};

}  // namespace Torvane::Api
