#pragma once
// The model of the capture mode's toggles popup (Popup_DebugControlsUIPopup): a snapshot the
// capture bar takes each time it opens the popup, of what is shown now (true: shown or active)
// and the bar's six operations. It lives beside the bar, which makes it; the popup only reads it
// and flips its flags as the developer toggles.
#include <functional>
#include <utility>

namespace Torvane::Quarn::View::Popups {

class DebugControlsUIActions {
 public:
  using Action = std::function<void()>;
  DebugControlsUIActions() = default;
  DebugControlsUIActions(bool cameraTracking, bool ui, bool hpBars, bool cityMarkers, bool borders, bool unitMoveTiles,
                         Action changeCameraTracking, Action changeUi, Action changeHpBars, Action changeCityMarkers,
                         Action changeBorders, Action changeUnitMoveTiles)
      : IsChangeCameraTracking(cameraTracking),
        IsChangeUi(ui),
        IsChangeHpBars(hpBars),
        IsChangeCityMarkers(cityMarkers),
        IsChangeBorders(borders),
        IsChangeUnitMoveTiles(unitMoveTiles),
        ChangeCameraTracking(std::move(changeCameraTracking)),
        ChangeUi(std::move(changeUi)),
        ChangeHpBars(std::move(changeHpBars)),
        ChangeCityMarkers(std::move(changeCityMarkers)),
        ChangeBorders(std::move(changeBorders)),
        ChangeUnitMoveTiles(std::move(changeUnitMoveTiles)) {}

  bool IsChangeCameraTracking = true;
  bool IsChangeUi = true;
  bool IsChangeHpBars = true;
  bool IsChangeCityMarkers = true;
  bool IsChangeBorders = true;
  bool IsChangeUnitMoveTiles = true;
  Action ChangeCameraTracking;
  Action ChangeUi;
  Action ChangeHpBars;
  Action ChangeCityMarkers;
  Action ChangeBorders;
  Action ChangeUnitMoveTiles;
};

}  // namespace Torvane::Quarn::View::Popups
