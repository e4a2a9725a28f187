#pragma once
// The city bonus notice: a short line over the match that closes itself after a moment.
#include <memory>
#include <string>
#include <vector>

#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Sequence.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}
namespace Torvane::Platform::UI {
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_CITY_BONUS_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, bonusAction)
class CityBonusPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  CityBonusPopupView();
  ~CityBonusPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_CITY_BONUS_POPUP_VIEW_LINKS)
  // Seconds from the binding to the close.
  float delayBeforeClose = 0.9f;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::shared_ptr<Platform::Tweening::Sequence> close_;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(CityBonusPopupViewData, CityBonusPopupView, TORVANE_CITY_BONUS_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.CityBonusPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
