#pragma once
// The menu tutorial's overlay on the Tutorial layer: a tint darkening the whole screen, framed
// cut-outs around the current stage's interface elements, the pointing finger at the first of
// them and the stage's message dialogue. The tint's touch filter lets touches through only
// inside the cut-outs, and a click on one of the stage's buttons (or on the message's continue
// button of a stage about no element) reports the stage's action to the tutorial adapter.
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/Rect.h"
#include "platform/Transform.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RaycastFilter.h"
#include "platform_ui/RectTransform.h"
#include "tutorial/MenuTutorial.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core {
class ThreadsApi;
}
namespace Torvane::Core::View {
class IViews;
}
namespace Common::Quarn::Api::L10n {
class LocaleApi;
}

namespace Torvane::Quarn::View::Toast {

namespace Tu = Core::Tutorial;
using TutorialFlowPtr = std::shared_ptr<Tu::ITutorialFlow>;
using MessageDialogPtr = std::shared_ptr<Tu::TutorialMessageDialog>;

// What the menu tutorial's views reach beyond their model, set by whoever runs the menu
// tutorial: its adapter, the navigation facade, the next-frame queue and the texts. Without an
// adapter or a facade the views bind and show nothing; without a queue the overlay lays itself
// out at once; without texts a key shows itself.
struct MenuTutorialContext {
  Tu::TutorialAdapter* adapter = nullptr;
  Core::View::IViews* views = nullptr;
  Core::ThreadsApi* threads = nullptr;
  const Common::Quarn::Api::L10n::LocaleApi* locale = nullptr;
  static MenuTutorialContext& Current();
};

// The tint's touch filter: with a list of rectangles (in the tint's own coordinates, lower-left
// origin) the tint catches a touch only outside all of them; without one it catches every touch.
class TintTouchView final : public Platform::Component, public Platform::UI::RaycastFilter {
 public:
  std::shared_ptr<std::vector<Platform::Rect>> rects;

  void SetAvailableTouchZone(std::vector<Platform::Rect> zone);
  bool IsRaycastLocationValid(Platform::Vector2 screenPoint) const override;
};

// One cut-out's frame, made from the overlay's mask template and placed by the overlay; the
// component only marks the template's root as a view the tools can make and check.
class TutorialMaskView final : public Common::Quarn::Bind::BindableMono<Platform::Rect> {};

class TutorialView final : public Common::Quarn::Bind::BindableMono<TutorialFlowPtr> {
 public:
  Platform::UI::Label* textDebug = nullptr;  // not used
  Platform::Transform* tutorialFinger = nullptr;
  TintTouchView* tintTouchView = nullptr;
  Platform::Transform* masksHolder = nullptr;
  std::string maskPrefab;  // the template of one cut-out
  Platform::UI::Image* tint = nullptr;
  float maskScaleKof = 0.2f;
  std::vector<Platform::Rect> tutorRects;
  const Tu::TutorialStageProperty* property = nullptr;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void HideAll();
  void ClearMasks();
  void RebuildAfterLayout();
  void Rebuild();
  void OnClick(const std::string& label);

  std::shared_ptr<bool> alive_;  // cleared at unbind: a pending rebuild or click is dropped
  Platform::Tweening::TweenPtr fade_;
};

class TutorialMessageView final : public Common::Quarn::Bind::BindableMono<MessageDialogPtr> {
 public:
  Platform::UI::Label* text = nullptr;
  Platform::Transform* tapToContinue = nullptr;
  Platform::UI::RectTransform* frame = nullptr;
  Platform::UI::Image* buttonFrame = nullptr;
  Platform::UI::Button* button = nullptr;
  float textTweenDuration = 2;
  Platform::Tweening::TweenPtr textOutputSequence;

  Core::View::ViewModel SampleModel() const override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;
};

}  // namespace Torvane::Quarn::View::Toast
