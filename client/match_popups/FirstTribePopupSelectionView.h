#pragma once
// The tutorial's first choice of a tribe: two pulsing buttons that only close it.
#include <memory>
#include <string>
#include <vector>

#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "match_popups/PopupRecord.h"

namespace Torvane::Core::Adapters {
class Profile;
}
namespace Torvane::Platform::Tweening {
class Sequence;
}
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

#define TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS(L) \
  L(Platform::UI::Label, headerValue) \
  L(Platform::UI::Label, descriptionValue) \
  L(Platform::UI::Label, leftButtonName) \
  L(Platform::UI::Label, rightButtonName) \
  L(Platform::UI::Button, leftButton) \
  L(Platform::UI::Button, rightButton) \
  L(Platform::UI::Image, leftButtonIcon) \
  L(Platform::UI::Image, rifghtButtonIcon)
// The tutorial's first tribe: two tribes whose buttons pulse in turn; either closes it, and
// neither records a choice.
class FirstTribePopupSelectionView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::Profile*> {
 public:
  FirstTribePopupSelectionView();
  ~FirstTribePopupSelectionView() override;
  TORVANE_VIEW_LINKS(TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS)
  float buttonScaleInterval = 0.5f;
  float buttonScaleMaxValue = 1.1f;
  float buttonScaleMinValue = 1;
  float buttonScaleMaxDuration = 0.25f;

  void MissingReferences(std::vector<std::string>& out) const override;
  Core::View::ViewModel SampleModel() const override;
  bool Pulsing() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::shared_ptr<Platform::Tweening::Sequence> buttonsAnimationSequence;
};

}  // namespace Torvane::Quarn::View::Popups

// The view's stored form: what its template holds for it (a reference per link, in the list's
// order, under the link's name).
namespace Torvane::Quarn::View::Popups::Data {

class FirstTribePopupSelectionViewData
    : public T::ComponentRecord<FirstTribePopupSelectionViewData, FirstTribePopupSelectionView> {
 public:
  using Self = FirstTribePopupSelectionViewData;
  TORVANE_RECORD_LINKS(FirstTribePopupSelectionViewData, TORVANE_FIRST_TRIBE_POPUP_SELECTION_VIEW_LINKS)
  float buttonScaleInterval = 0.5f;
  void Apply(FirstTribePopupSelectionView& c) const { c.buttonScaleInterval = buttonScaleInterval; }
  void Connect(FirstTribePopupSelectionView& c, const T::TemplateLinks& l) const {
    ConnectLinks(c, l);
  }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(buttonScaleInterval);
  }
};
TORVANE_RECORD(FirstTribePopupSelectionViewData, T::ComponentData,
               "Torvane.Quarn.View.Popups.FirstTribePopupSelectionViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
