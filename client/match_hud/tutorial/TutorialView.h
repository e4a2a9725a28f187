#pragma once
// The menu tutorial's overlay: a tint darkening the whole screen, framed cut-outs around the
// current stage's interface elements, the pointing finger at the first of them and the stage's
// message dialogue. The tint's touch filter lets touches through only inside the cut-outs, and a
// click on one of the stage's buttons (or on the message's continue button of a stage about no
// element) reports the stage's action to the tutorial adapter.
#include "match_hud/tutorial/TintTouchView.h"
#include "match_hud/tutorial/TutorialMenuViews.h"

namespace Torvane::Quarn::View::Toast {

// textDebug: not used; maskPrefab: the template of one cut-out.
#define TORVANE_TUTORIAL_VIEW_LINKS(L)                             \
  L(Platform::Templates::Optional<Platform::UI::Label>, textDebug) \
  L(Platform::Transform, tutorialFinger)                           \
  L(Quarn::View::Toast::TintTouchView, tintTouchView)              \
  L(Platform::Transform, masksHolder)                              \
  L(Platform::Templates::Stored<std::string>, maskPrefab)          \
  L(Platform::UI::Image, tint)
class TutorialView final : public Common::Quarn::Bind::BindableMono<TutorialFlowPtr> {
 public:
  TutorialView();
  ~TutorialView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_VIEW_LINKS)
  float maskScaleKof = 0.2f;
  std::vector<Platform::Rect> tutorRects;
  const Tu::TutorialStageProperty* property = nullptr;

  // The frame of the cut-out around `element`: grown by `grow` of its size on each side, and
  // kept on a screen of `width` x `height` (an element at the screen's edge is not framed past it).
  static Platform::Rect MaskFrame(const Platform::Rect& element, float grow, float width, float height);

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

}  // namespace Torvane::Quarn::View::Toast
