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
#include "platform_templates/ViewLinks.h"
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

#define TORVANE_MENU_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, settingsButton) \
  L(Platform::UI::Button, quitGameButton) \
  L(Platform::UI::Button, backButton)
// The in-match menu. Its model is the running match (the game gives it as the menu's default
// model when the match screen opens it with none).
class MenuPopupView final : public Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  MenuPopupView();
  ~MenuPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_MENU_POPUP_VIEW_LINKS)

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

#define TORVANE_FIRST_UNIT_SELECTION_POPUP_LINKS(L) \
  L(Platform::UI::Button, freeButton) \
  L(Platform::UI::Button, watchButton) \
  L(Platform::UI::Button, claimButton) \
  L(Platform::UI::Label, freeButtonText) \
  L(Platform::Transform, transformSelection) \
  L(Platform::Transform, transformClaim) \
  L(Platform::Templates::Optional<Platform::UI::Image>, freeUnitImage) \
  L(Platform::Templates::Optional<Platform::UI::Image>, adsUnitImage) \
  L(Platform::Templates::Optional<Platform::UI::Image>, claimedImage)
class FirstUnitSelectionPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<FirstUnitSelectionData>> {
 public:
  FirstUnitSelectionPopup();
  ~FirstUnitSelectionPopup() override;
  static constexpr const char* AdsPlacementId = "first_unit";
  static inline ShowRewardedAd RewardedAds;

  TORVANE_VIEW_LINKS(TORVANE_FIRST_UNIT_SELECTION_POPUP_LINKS)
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
