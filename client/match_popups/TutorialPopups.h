#pragma once
// The tutorial's popups, in one card design: the tip (a titled explanation with its picture), the
// note (a short text typed out over a flickering mask), the quest-info bubble (a speech bubble
// pointing at a map tile), the welcome prompt (a typed greeting, the rating and the makers' site)
// and the tutorial match's losing-advantage choice (skip the tutorial, restart, continue).
//
// The tip's clip: a tip without a picture plays its clip ("Tutorial/Videos/" + the clip's name)
// looping in the video container, once the scale-in has shown the container; a tip with a
// picture shows the picture ("Tutorial/Images/" + its name) instead, even when it also names a
// clip. A missing clip leaves the player without one, a missing picture the image empty.
#include <memory>
#include <string>
#include <vector>

#include "match_client/Tips.h"
#include "match_popups/AnimationPopupBase.h"
#include "match_popups/PopupRecord.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Core::Adapters {
class RateUs;
}
namespace Torvane::MatchClient {
class CorePlay;
}
namespace Torvane::Platform {
class SceneObject;
}
namespace Torvane::Platform::Audio {
class AudioSource;
}
namespace Torvane::Platform::Video {
class VideoClip;
class VideoPlayer;
}  // namespace Torvane::Platform::Video
namespace Torvane::Platform::UI {
class Button;
class Image;
class Label;
class RectTransform;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Popups {

using TutorialTip = MatchClient::Tip;

#define TORVANE_TUTORIAL_TIP_POPUP_VIEW_LINKS(L) \
  L(Platform::Transform, mainContainer)          \
  L(Platform::UI::Label, titleValue)             \
  L(Platform::UI::Label, descriptionValue)       \
  L(Platform::UI::Image, descriptionImage)       \
  L(Platform::SceneObject, videoContainer)       \
  L(Platform::UI::Image, videoSurface)           \
  L(Platform::UI::Button, bottomButton)          \
  L(Platform::UI::Label, bottomButtonText)
// The tip the match screen's tip views open when the player touches a tip. Its button closes it
// and then runs the tip's completion. The video player sits on the video container and renders
// into the surface image; the clip's sound would go to `audioSource` (none is given: the tips'
// clips have no sound).
class TutorialTipPopupView final : public AnimationPopupBase<std::shared_ptr<TutorialTip>> {
 public:
  TutorialTipPopupView();
  ~TutorialTipPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_TIP_POPUP_VIEW_LINKS)
  static constexpr const char* ImagesFolder = "Tutorial/Images/";
  static constexpr const char* VideosFolder = "Tutorial/Videos/";
  // How long the play routine waits, once, for a clip that is not prepared yet.
  static constexpr float PrepareWaitSeconds = 0.3f;
  Platform::Audio::AudioSource* audioSource = nullptr;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Whether this showing is of the clip (the tip names no picture).
  bool IsVideo() const { return isVideo_; }
  bool IsPrepared() const { return isPrepared_; }
  // The player (made with the first showing) and the clip of this showing (null when missing).
  Platform::Video::VideoPlayer* Player() const { return videoPlayer_; }
  const std::shared_ptr<const Platform::Video::VideoClip>& CurrentClip() const { return currentClip_; }

  // The video starts here, once the container is shown.
  void Update() override;

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  void ResetPlayer();
  Platform::Routine PlayVideo(std::shared_ptr<const Platform::Video::VideoClip> clip);
  Platform::Video::VideoPlayer* videoPlayer_ = nullptr;
  std::shared_ptr<const Platform::Video::VideoClip> currentClip_;
  Platform::RoutineId playRoutine_ = 0;
  bool isBind_ = false;
  bool isPrepared_ = false;
  bool isVideo_ = false;
};

#define TORVANE_TUTORIAL_NOTE_POPUP_VIEW_LINKS(L) \
  L(Platform::Transform, mainContainer)           \
  L(Platform::UI::Label, descriptionValue)        \
  L(Platform::UI::Button, contentButton)          \
  L(Platform::UI::Button, nextButton)             \
  L(Platform::UI::Image, maskImage)
// A note of the tutorial: while shown, taps on the map count as taps on the interface. Its text is
// typed out after the mask has flickered through its pictures; either button goes on: the tip's
// before-close action, the hide, then its completion.
class TutorialNotePopupView final : public AnimationPopupBase<std::shared_ptr<TutorialTip>> {
 public:
  TutorialNotePopupView();
  ~TutorialNotePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_NOTE_POPUP_VIEW_LINKS)
  // The mask's pictures (sprite names), shown in turn; the index carries over between showings.
  std::vector<std::string> maskSprites;
  float timeSlideAnimation = 0.2f;
  float timeTextAnimation = 0.9f;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  const Platform::Tweening::TweenPtr& MaskAnimation() const { return sequencesMask_; }
  const Platform::Tweening::TweenPtr& TextAnimation() const { return tweenText_; }

 protected:
  void OnStartBind() override;
  void OnUnbind() override;

 private:
  void ShowDescription();
  void NextMask();
  void Next();
  void KillMask();
  std::size_t currentIndexMask_ = 0;
  Platform::Tweening::TweenPtr sequencesMask_;
  Platform::Tweening::TweenPtr tweenText_;
};

#define TORVANE_TUTORIAL_TIP_QUEST_INFO_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, titleValue)                        \
  L(Platform::UI::Label, descriptionValue)                  \
  L(Platform::UI::Button, actionButton)                     \
  L(Platform::UI::Image, bubbleBodyImage)                   \
  L(Platform::UI::Image, bubbleTriangleImage)               \
  L(Platform::UI::RectTransform, bubbleTriangleRect)        \
  L(Platform::UI::RectTransform, bubbleBodyRect)
// A speech bubble pointing at a map tile: its triangle above the body for a bubble below the tile
// (`Bottom`), under it otherwise; placed at the tile one main-thread pass after binding.
class TutorialTipQuestInfoPopupView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<MatchClient::TipInfoPopup>> {
 public:
  TutorialTipQuestInfoPopupView();
  ~TutorialTipQuestInfoPopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_TIP_QUEST_INFO_POPUP_VIEW_LINKS)
  std::string triangleBottomImage;
  std::string triangleTopImage;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Places the bubble at the settings' tile (nothing without a main camera or a map geometry).
  void SetPositionToTile();

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  std::shared_ptr<bool> alive_;
};

#define TORVANE_TUTORIAL_WELCOME_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Label, descriptionValue)           \
  L(Platform::UI::Button, siteButton)                \
  L(Platform::UI::Button, actionButton)              \
  L(Platform::UI::Button, closeButton)               \
  L(Platform::UI::Image, step0Image)                 \
  L(Platform::UI::Image, step1Image)                 \
  L(Platform::UI::Image, step2Image)
// The greeting of a first start, with the rating prompt as its model: the first greeting text is
// typed out; the rate button asks for the rating and closes, the site button opens the makers'
// site. The close button is not wired.
class TutorialWelcomePopupView final : public Common::Quarn::Bind::BindableMono<Core::Adapters::RateUs*> {
 public:
  TutorialWelcomePopupView();
  ~TutorialWelcomePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_WELCOME_POPUP_VIEW_LINKS)
  float timeTextAnimation = 0.9f;
  // The greeting's texts, one a step.
  static constexpr const char* StepsInfoTag[] = {"TXT_TUTORIAL_INTRO", "TXT_TUTORIAL_INTRO1", "TXT_TUTORIAL_INTRO2"};

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  int CurrentStep() const { return currentStep_; }
  const Platform::Tweening::TweenPtr& TextAnimation() const { return tweenText_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void ShowStep();
  void Close();
  // The step objects: none are made with the view.
  std::vector<Platform::SceneObject*> steps_;
  int currentStep_ = 0;
  Platform::Tweening::TweenPtr tweenText_;
};

#define TORVANE_TUTORIAL_LOSING_ADVANTAGE_POPUP_VIEW_LINKS(L) \
  L(Platform::UI::Button, skipButton)                         \
  L(Platform::UI::Button, restartButton)                      \
  L(Platform::UI::Button, continueButton)
// The tutorial match's choice when the player falls behind: skip the tutorial (the match ends and
// the main menu opens), restart it (the match ends; what follows is the game's), or play on.
class TutorialLosingAdvantagePopupView final : public Common::Quarn::Bind::BindableMono<MatchClient::CorePlay*> {
 public:
  TutorialLosingAdvantagePopupView();
  ~TutorialLosingAdvantagePopupView() override;
  TORVANE_VIEW_LINKS(TORVANE_TUTORIAL_LOSING_ADVANTAGE_POPUP_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void Quit(bool toMainMenu);
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(TutorialTipPopupViewData, TutorialTipPopupView, TORVANE_TUTORIAL_TIP_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TutorialTipPopupViewData", "Torvane.Client");

class TutorialNotePopupViewData : public T::ComponentRecord<TutorialNotePopupViewData, TutorialNotePopupView> {
 public:
  using Self = TutorialNotePopupViewData;
  TORVANE_RECORD_LINKS(TutorialNotePopupViewData, TORVANE_TUTORIAL_NOTE_POPUP_VIEW_LINKS)
  std::vector<std::string> maskSprites;
  float timeSlideAnimation = 0.2f;
  float timeTextAnimation = 0.9f;
  void Apply(TutorialNotePopupView& c) const {
    c.maskSprites = maskSprites;
    c.timeSlideAnimation = timeSlideAnimation;
    c.timeTextAnimation = timeTextAnimation;
  }
  void Connect(TutorialNotePopupView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(maskSprites);
    TORVANE_POPUP_FIELD(timeSlideAnimation);
    TORVANE_POPUP_FIELD(timeTextAnimation);
  }
};
TORVANE_RECORD(TutorialNotePopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TutorialNotePopupViewData", "Torvane.Client");

class TutorialTipQuestInfoPopupViewData
    : public T::ComponentRecord<TutorialTipQuestInfoPopupViewData, TutorialTipQuestInfoPopupView> {
 public:
  using Self = TutorialTipQuestInfoPopupViewData;
  TORVANE_RECORD_LINKS(TutorialTipQuestInfoPopupViewData, TORVANE_TUTORIAL_TIP_QUEST_INFO_POPUP_VIEW_LINKS)
  std::string triangleBottomImage;
  std::string triangleTopImage;
  void Apply(TutorialTipQuestInfoPopupView& c) const {
    c.triangleBottomImage = triangleBottomImage;
    c.triangleTopImage = triangleTopImage;
  }
  void Connect(TutorialTipQuestInfoPopupView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(triangleBottomImage);
    TORVANE_POPUP_FIELD(triangleTopImage);
  }
};
TORVANE_RECORD(TutorialTipQuestInfoPopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TutorialTipQuestInfoPopupViewData",
               "Torvane.Client");

class TutorialWelcomePopupViewData : public T::ComponentRecord<TutorialWelcomePopupViewData, TutorialWelcomePopupView> {
 public:
  using Self = TutorialWelcomePopupViewData;
  TORVANE_RECORD_LINKS(TutorialWelcomePopupViewData, TORVANE_TUTORIAL_WELCOME_POPUP_VIEW_LINKS)
  float timeTextAnimation = 0.9f;
  void Apply(TutorialWelcomePopupView& c) const { c.timeTextAnimation = timeTextAnimation; }
  void Connect(TutorialWelcomePopupView& c, const T::TemplateLinks& l) const { ConnectLinks(c, l); }
  template <class V>
  static void Reflect(V& v) {
    ReflectLinks(v);
    TORVANE_POPUP_FIELD(timeTextAnimation);
  }
};
TORVANE_RECORD(TutorialWelcomePopupViewData, T::ComponentData, "Torvane.Quarn.View.Popups.TutorialWelcomePopupViewData", "Torvane.Client");

TORVANE_LINK_RECORD(TutorialLosingAdvantagePopupViewData, TutorialLosingAdvantagePopupView,
                    TORVANE_TUTORIAL_LOSING_ADVANTAGE_POPUP_VIEW_LINKS,
                    "Torvane.Quarn.View.Popups.TutorialLosingAdvantagePopupViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
