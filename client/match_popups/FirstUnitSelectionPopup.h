#pragma once
// The first-unit choice of the battle tutorial: a free unit that unlocks after a short
// countdown, or a better one for watching a rewarded advertisement, then claimed on the
// tutorial's tile.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/enums/UnitTypeEnum.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform {
class Transform;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Project::Scripts::Torvane::Core::CorePlay::Scenario {
class ScenarioTaskStepSettings;
}

namespace Torvane::Quarn::View::Popups {

// The battle tutorial's step that opens the popup: its popup parameter is the tile the first
// unit goes to.
using FirstUnitStep = ::Project::Scripts::Torvane::Core::CorePlay::Scenario::ScenarioTaskStepSettings;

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
class FirstUnitSelectionPopup final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<FirstUnitStep>> {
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

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

class FirstUnitSelectionPopupData : public T::ComponentRecord<FirstUnitSelectionPopupData, FirstUnitSelectionPopup> {
 public:
  using Self = FirstUnitSelectionPopupData;
  TORVANE_RECORD_LINKS(FirstUnitSelectionPopupData, TORVANE_FIRST_UNIT_SELECTION_POPUP_LINKS)
  std::int32_t countDownTimer = 3;
  void Apply(FirstUnitSelectionPopup& c) const { c.countDownTimer = countDownTimer; }
  void Connect(FirstUnitSelectionPopup& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(countDownTimer);
  }
};
TORVANE_RECORD(FirstUnitSelectionPopupData, T::ComponentData, "Torvane.Quarn.View.Popups.FirstUnitSelectionPopupData",
               "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
