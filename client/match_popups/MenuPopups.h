#pragma once
// The in-match menu (settings, quit the match, back; Escape closes it) and the first-unit choice
// of the battle tutorial: a free unit that unlocks after a short countdown, or a better one for
// watching a rewarded advertisement, then claimed on the tutorial's tile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "match_client/CorePlay.h"
#include "model/enums/UnitTypeEnum.h"
#include "model/state/Tile.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform {
class Transform;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// The in-match menu. Its model is the running match (the game gives it as the menu's default
// model when the match screen opens it with none).
class MenuPopupView final : public Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  MenuPopupView();
  ~MenuPopupView() override;
  Platform::UI::Button* settingsButton = nullptr;
  Platform::UI::Button* quitGameButton = nullptr;
  Platform::UI::Button* backButton = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  void Update() override;

 protected:
  void OnBind() override;
};

// The tutorial step's request: where the first unit goes.
class FirstUnitSelectionData {
 public:
  CommonsEntity::CoreGame::Tile PopupParameter;
};

// How a rewarded advertisement is shown: the placement, then exactly one of the two callbacks.
// Without an advertisement service it fails at once (the player keeps the free choice).
using ShowRewardedAd = std::function<void(const std::string& placement, std::function<void()> success, std::function<void()> failure)>;

class FirstUnitSelectionPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<FirstUnitSelectionData>> {
 public:
  FirstUnitSelectionPopup();
  ~FirstUnitSelectionPopup() override;
  static constexpr const char* AdsPlacementId = "first_unit";
  static inline ShowRewardedAd RewardedAds;

  Platform::UI::Button* freeButton = nullptr;
  Platform::UI::Button* watchButton = nullptr;
  Platform::UI::Button* claimButton = nullptr;
  Platform::UI::Label* freeButtonText = nullptr;
  Platform::Transform* transformSelection = nullptr;
  Platform::Transform* transformClaim = nullptr;
  Platform::UI::Image* freeUnitImage = nullptr;
  Platform::UI::Image* adsUnitImage = nullptr;
  Platform::UI::Image* claimedImage = nullptr;
  std::int32_t countDownTimer = 3;

  void MissingReferences(std::vector<std::string>& out) const override;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum SelectedStartType() const { return selectedStartType; }
  int CurrentTimer() const { return currentTimer; }

 protected:
  void OnBind() override;
  // The countdown stops with the popup.
  void OnUnbind() override;

 private:
  void Tick();
  void ShowClaim();

  int currentTimer = 0;
  int ticksLeft = 0;
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum selectedStartType = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum::None;
  bool selectedAdsUnit = false;
  std::shared_ptr<void> task_;
  std::shared_ptr<bool> alive_;
};

}  // namespace Torvane::Quarn::View::Popups
