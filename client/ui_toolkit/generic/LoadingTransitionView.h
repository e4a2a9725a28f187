#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "data_keepers/Holder.h"
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Quaternion.h"
#include "platform_templates/ButtonData.h"
#include "platform_templates/ComponentData.h"
#include "platform_templates/LabelData.h"
#include "platform_templates/RectTransformData.h"
#include "platform_templates/TemplateStore.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Image.h"
#include "platform_ui/LayoutAudit.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/view/Views.h"

namespace Common::Quarn::Generic {

namespace T = Torvane::Platform::Templates;
using Torvane::Core::View::ViewModel;

// The component on the object that carries the cloud animation: the animation calls its two
// marks, covered (OnCloudClosing) and ended (OnEndAnimationCloudOpening), and each runs its
// action when one is set.
class TransitionView final : public Torvane::Platform::Component {
 public:
  std::function<void()> actionOnCloudClosing;
  std::function<void()> actionEndAnimationCloudOpening;
  void OnCloudClosing() {
    if (actionOnCloudClosing) actionOnCloudClosing();
  }
  void OnEndAnimationCloudOpening() {
    if (actionEndAnimationCloudOpening) actionEndAnimationCloudOpening();
  }
};

// The cloud transition of a long switch. Two banks of cloud close over the screen from its
// sides and open again on a splash; "Loading" with cycling dots stays on top. One pass is the
// clouds closing and opening again, `PassSeconds` of unscaled time, with two marks: covered
// (half-way: the splash appears in the first pass and goes in the second) and ended. The first
// pass plays as soon as the view is shown and runs the model's FinishCloudCLosing at its end;
// Views::HideLoading (the facade's CloseLoadingView) plays the second pass, from its start,
// after which the view hides itself; a HideLoading before the first pass has ended runs
// FinishCloudCLosing first (once), so the caller's continuation is never lost. A second
// CloseLoadingView changes nothing. The splash shows the picture of the menus' game mode (PvP,
// conquest, raid, journey, any other the default), the landscape picture on a landscape screen,
// and is turned upside down on the two rotated orientations.
#define TORVANE_LOADING_TRANSITION_VIEW_LINKS(L)      \
  L(Torvane::Platform::UI::Label, LoadingText)        \
  L(Torvane::Platform::UI::RectTransform, Splash)     \
  L(Torvane::Platform::UI::Image, SplashPicture)      \
  L(Torvane::Platform::UI::RectTransform, CloudLeft)  \
  L(Torvane::Platform::UI::RectTransform, CloudRight)
class LoadingTransitionView final : public Bind::BindableMono<std::shared_ptr<Torvane::Core::View::LoadingScreenData>>,
                                    public Torvane::Platform::UI::MovesItself {
 public:
  // The clouds slide while a pass runs.
  bool MovingNow() const override { return passing_; }
  TORVANE_VIEW_LINKS(TORVANE_LOADING_TRANSITION_VIEW_LINKS)
  // The companion the animation's marks go through (the view passes them on itself without).
  TransitionView* transitionView = nullptr;
  // The splash pictures by game mode and the one of a landscape screen.
  Torvane::Platform::UI::SpriteRef conquestBack, pvpBack, raidBack, journeyBack, defaultBack, backgroundSpriteHorizontal;
  float PassSeconds = 1.2f;
  // Seconds between two steps of the dots, and the count after which they start again.
  float DelayDots = 1;
  int MaxDotCount = 3;

  // False during the first pass, true once the second has started.
  bool IsNowClosingCloud() const { return isNowClosingCloud_; }
  const std::string& CurrentDots() const { return currentDots_; }
  // How far the clouds are closed: 0 open, 1 covering the screen.
  float Closed() const;
  // Restarts the pass as the second one when `isClose` differs from the current pass.
  void PlayOpenCloud(bool isClose);
  // Chooses the splash picture by the menus' game mode and applies the screen orientation.
  void SetupBackgroundImage();

  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void OnCloudClosing();
  void OnEndAnimationCloudOpening();
  void Continue();
  void TickDots();
  void PlaceClouds();

  bool isNowClosingCloud_ = false;
  std::optional<Torvane::Platform::Quaternion> splashRest_;
  bool continued_ = false;
  bool passing_ = false;
  bool covered_ = false;
  float passTime_ = 0;
  float dotsTime_ = 0;
  std::string currentDots_;
};

}  // namespace Common::Quarn::Generic
