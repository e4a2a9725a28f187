#pragma once
// The full-screen rewarded ad of the project's own ad service: the seconds left of its countdown
// and a close button. A close after the countdown reports the ad watched, an earlier one reports
// it closed early (the model's Close); the ad service hides the view.
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "ads_service/RewardedAdModel.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Button;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_REWARDED_AD_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, countdownText) \
  L(Platform::UI::Button, closeButton)
class RewardedAdPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<Api::RewardedAdModel>> {
 public:
  RewardedAdPopupView();
  ~RewardedAdPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_REWARDED_AD_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Seconds since the view was bound.
  double Elapsed() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  // Shows the seconds left and, while some are, looks again in a second.
  void Tick();

  std::chrono::steady_clock::time_point opened_;
  Platform::Tweening::TweenPtr tick_;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(RewardedAdPopupViewData, RewardedAdPopupView, TORVANE_REWARDED_AD_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.RewardedAdPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
