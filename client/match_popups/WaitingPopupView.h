#pragma once
// The spinner shown while something the player waits for loads.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/view/Views.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Platform::UI {
class Image;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

// The spinner shown while something the player waits for loads; it turns until hidden.
using WaitingPopupData = Core::View::WaitingPopupData;
#define TORVANE_WAITING_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Image, loadingIcon)
class WaitingPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<WaitingPopupData>> {
 public:
  WaitingPopupView();
  ~WaitingPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_WAITING_POPUP_VIEW_LINKS)
  float rotationAnimationTime = 0.5f;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  const Platform::Tweening::TweenPtr& Spin() const { return spin_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  Platform::Tweening::TweenPtr spin_;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

class WaitingPopupViewData : public T::ComponentRecord<WaitingPopupViewData, WaitingPopupView> {
 public:
  using Self = WaitingPopupViewData;
  TORVANE_RECORD_LINKS(WaitingPopupViewData, TORVANE_WAITING_POPUP_VIEW_LINKS)
  float rotationAnimationTime = 0.5f;
  void Apply(WaitingPopupView& c) const { c.rotationAnimationTime = rotationAnimationTime; }
  void Connect(WaitingPopupView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(rotationAnimationTime);
  }
};
TORVANE_RECORD(WaitingPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.WaitingPopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
