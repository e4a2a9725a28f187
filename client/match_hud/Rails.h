#pragma once
// The rails bar: the turn order of the user's units and cities and one icon per playback phase.
// The match's AnimationController plays its phase transitions here; every show or hide it
// starts is answered exactly once on AnimationRailsBarPhaseEndEvent (by the phase's icon, or at
// once when the bar holds no icon for it), and the items' exit at the end of the player's step
// reports StopClearChainSpace, on which the rails chains end the step.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/Holder.h"
#include "match_client/CorePlayEnums.h"
#include "match_hud/HudView.h"
#include "model/state/city/City.h"
#include "model/state/unit/Unit.h"
#include "platform/Color.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/CanvasGroup.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/bind/ObsListAdapter.h"
#include "ui_toolkit/layout/FastAxisLayoutGroup.h"


namespace Torvane::Quarn::Game::Ui {
class WaitingView;
}

namespace Torvane::Quarn::Game::RailsBar {

using Ui::CorePlay;
using Ui::CorePlayState;
using MatchClient::AnimationsRailsStateEventType;

// The slide state of a HUD element that slides out of view and back.
enum class GameUiElementAnimationState : std::int32_t { None = 0, Shown = 1, MovingForShow = 2, MovingForHide = 3, Hided = 4 };

// The slide of a HUD element out of view and back. A hide request while shown starts the hide;
// a show request while hidden starts the show; a request against the running slide jumps that
// slide to its end (without its end step) and starts the other. Anything else does nothing.
class ElementSlide {
 public:
  Common::DataKeepers::Holder<GameUiElementAnimationState> currentState{GameUiElementAnimationState::Shown};
  // The slides; each ends by calling the given end step (which the slide places last).
  std::function<Platform::Tweening::TweenPtr(std::function<void()> ended)> makeHide, makeShow;

  void Request(bool show);
  // Completes a running slide at once (an unbind).
  void CompleteRunning();
  // Completes the running show (hide) slide at once, when one runs.
  void CompleteShowing();
  void CompleteHiding();
  // Forgets the slides without touching them (their objects are gone).
  void Reset();

 private:
  void Start(bool show);
  Platform::Tweening::TweenPtr showing_, hiding_;
};

class RailsPhaseIconView final : public Ui::HudView {
 public:
  RailsPhaseIconView();
  ~RailsPhaseIconView() override;
  Platform::UI::Image* image = nullptr;
  Platform::UI::Image* bgImage = nullptr;
  Platform::UI::CanvasGroup* labelGroup = nullptr;
  Platform::UI::RectTransform* mainViewRect = nullptr;
  Platform::UI::Label* labelText = nullptr;
  Platform::UI::Label* dotText = nullptr;
  CorePlayState state = CorePlayState::MovePhase;
  float delayBeforeHide = 1;
  float normalStateWidth = 125;
  float phaseStateWidth = 750;
  float moveXPosEnd = 67;
  float contentTimeMoveDeltaX = 0.7f;
  float labelTimeMoveX = 0.7f;
  float labelTimeFadeIn = 0.7f, labelTimeFadeOut = 0.7f;
  float dotReplaceTime = 0.7f;
  int dotSize = 150;
  Platform::Color activeColor{0.98f, 0.8f, 0.3f, 1};
  Platform::Color notActiveColor{0.55f, 0.6f, 0.7f, 1};

  // The show, paused, for the caller to play; it answers `kind` once, on completion or when it
  // is stopped first.
  Platform::Tweening::TweenPtr RunShowAnimationPhase(AnimationsRailsStateEventType kind);
  void RunHideAnimationPhase(AnimationsRailsStateEventType kind);
  CorePlayState GetState() const { return state; }
  bool IsActive() const { return isActive_; }
  static std::string DotPattern(int index, int size);
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Recolour();
  void Reset();
  void StepDots();
  void StopSequence();

  int currentIndexDot_ = 0;
  bool isActive_ = false;
  Platform::Tweening::TweenPtr sequence_;
  Platform::Tweening::TweenPtr dots_;
};

// The shared look and life of a rails item (a unit or a city): entrance, done mark, selected
// look, and the exit when the chains are cleared at the end of the player's step.
template <class T>
class RailsAnimationView : public Common::Quarn::Bind::BindableMono<std::shared_ptr<T>> {
 public:
  Platform::UI::Image* icon = nullptr;
  Platform::UI::RectTransform* parentRect = nullptr;
  Platform::UI::CanvasGroup* mainContent = nullptr;
  Platform::UI::CanvasGroup* actionCompleteContainer = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  // The item's figures (health or coins) and its level, and its tap area.
  Platform::UI::Label* valueLabel = nullptr;
  Platform::UI::Label* level = nullptr;
  Platform::UI::Button* mainButton = nullptr;
  // Opens the unit's or the city's information popup.
  Platform::UI::Button* infoButton = nullptr;
  Platform::Color activeColor{0.55f, 0.6f, 0.65f, 1};
  float mainWidth = 216;
  float contentTimeMoveDeltaX = 1.4f;
  float contentDistanceMove = 250;
  float contentTimeMove = 1.4f;
  float contentTimeAlpha = 1.4f;
  float contentTimeScaleUp = 0.7f, contentScaleUp = 1.3f, contentTimeScaleDown = 0.7f;
  float completeIconTimeAlpha = 0.9f, completeBgTimeColor = 0.9f;
  // The match the item belongs to (its list sets it before it binds the item).
  CorePlay* corePlay = nullptr;

  virtual bool IsDidAction() const = 0;
  // Checks the acted mark again (an action of this turn plays the done animation once).
  void CheckActionState();
  // The selected or unselected look; a selected item has the bar scroll to it.
  virtual void SetSelected(bool selected);
  bool Selected() const { return selected_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;
  virtual void BindItem() {}
  bool selected_ = false;

 private:
  void ResetActionState();
  void PlayEntrance();
  void PlayExit();
  Platform::Tweening::TweenPtr sequence_;
};

class RailsUnitView final : public RailsAnimationView<CommonsEntity::CoreGame::Unit> {
 public:
  RailsUnitView();
  ~RailsUnitView() override;
  Platform::Color notFocusedTextColor{0.62f, 0.66f, 0.74f, 1};
  int notFocusedTextSize = 18;
  // The item's action button: hidden at bind and shown by nothing (so it takes no taps), but
  // prepared whenever the item becomes selected with the first special action open to the
  // unit (capture, destroy a building, explore, destroy a city, else rest): its picture,
  // background and label.
  Platform::UI::Button* actionButton = nullptr;
  Platform::UI::Label* actionText = nullptr;
  Platform::UI::Image* actionImage = nullptr;
  Platform::UI::Image* actionBgImage = nullptr;
  Platform::Color restBgColor{0.3f, 0.42f, 0.62f, 1};
  Platform::Color captureBgColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color ruinsBgColor{0.36f, 0.6f, 0.4f, 1};
  Platform::Color pillageBgColor{0.75f, 0.28f, 0.24f, 1};
  Platform::Color destroyBuildingBgColor{0.62f, 0.34f, 0.22f, 1};
  // The special actions open to the unit, as last computed.
  bool allowCaptureCity = false, allowDestroyBuilding = false, allowExploreRuins = false, allowDestroyCity = false,
       allowRestButton = false;
  bool IsDidAction() const override;
  void SetSelected(bool selected) override;
  void OnMainClick();
  Core::View::ViewModel SampleModel() const override;

 protected:
  void BindItem() override;

 private:
  void PrepareActionButton();
};

// A city item's row of action pips: the first (per turn - used) show actions still open, the
// next `used` spent ones, the rest are hidden; a pip that becomes spent plays its change (it
// grows, flashes, and shrinks back in the spent look).
class RailsCityEnergyBar final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  RailsCityEnergyBar();
  ~RailsCityEnergyBar() override;
  std::vector<Platform::UI::Image*> icons;
  // The pips' looks: an action still open, one spent, and the flash between the two.
  Platform::Color normalColor{0.98f, 0.78f, 0.2f, 1};
  Platform::Color disableColor{0.35f, 0.38f, 0.45f, 1};
  Platform::Color shineColor{1, 1, 1, 1};
  float endScaleUp = 1.2f;
  float timeScaleUpSprite = 1.2f, timeScaleDownSprite = 1.2f;
  float timeChangeShineSprite = 1.4f, timeChangeNewSprite = 1.4f;
  CorePlay* corePlay = nullptr;
  // The pips shown and the spent ones among them, as last set.
  int Shown() const;
  int Spent() const;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::City>()); }

 protected:
  void OnBind() override;

 private:
  void Refresh();
  std::vector<bool> spent_;
};

class RailsCityView final : public RailsAnimationView<CommonsEntity::CoreGame::City> {
 public:
  RailsCityView();
  ~RailsCityView() override;
  // The free unit slots, the tax the city would bring (its box shows while the item is
  // selected) and the action pips.
  Platform::UI::Label* freeSlotsIcon = nullptr;
  Platform::UI::Label* actionValueTxt = nullptr;
  RailsCityEnergyBar* energyBar = nullptr;
  // The item's action button ("collect tax") and its label: kept hidden, like the unit item's.
  Platform::UI::Button* actionButton = nullptr;
  Platform::UI::Label* actionButtonTxt = nullptr;
  bool IsDidAction() const override;
  void SetSelected(bool selected) override;
  void OnMainClick();
  Core::View::ViewModel SampleModel() const override;
  // The city's free unit slots: its population limit less its common units and ships.
  int FreeSlots() const;

 protected:
  void BindItem() override;

 private:
  void RefreshTexts();
  void ShowTaxBox(bool shown);
  void HideActionButton();
};

// A chain's item list: every item gets the match before it binds.
template <class T, class V>
class RailsChainView : public Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V> {
 public:
  CorePlay* corePlay = nullptr;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(std::make_shared<Common::DataKeepers::ObsList<std::shared_ptr<T>>>());
  }

 protected:
  V& CreateView(const std::shared_ptr<T>& element, int index) override {
    // The item needs the match: bound once more now that it knows it.
    V& view = Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::CreateView(element, index);
    view.corePlay = corePlay;
    view.Bind(element);
    return view;
  }
  // An empty chain takes no room in the bar.
  void OnAdd(const std::shared_ptr<T>& element, int index) override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::OnAdd(element, index);
    this->Object().SetActive(true);
  }
  void OnRemove(const std::shared_ptr<T>& element, int index) override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::OnRemove(element, index);
    this->Object().SetActive(!this->Views().empty());
  }
  void ClearViews() override {
    Common::Quarn::Bind::ObsListAdapter<std::shared_ptr<T>, V>::ClearViews();
    this->Object().SetActive(false);
  }
};
using RailsUnitsView = RailsChainView<CommonsEntity::CoreGame::Unit, RailsUnitView>;
using RailsCitiesView = RailsChainView<CommonsEntity::CoreGame::City, RailsCityView>;

class RailsView final : public Ui::HudView {
 public:
  RailsView();
  ~RailsView() override;
  // The waiting indicator of a multiplayer match, bound with the bar.
  Ui::WaitingView* waitingView = nullptr;
  RailsUnitsView* planingUnitsIcons = nullptr;
  RailsUnitsView* rangeUnitsIcons = nullptr;
  RailsCitiesView* citiesIcons = nullptr;
  std::vector<RailsPhaseIconView*> phaseIconViews;
  Platform::UI::RectTransform* content = nullptr;
  Platform::UI::RectTransform* planingRectItem = nullptr;
  Platform::UI::RectTransform* moveRectItem = nullptr;
  Platform::UI::RectTransform* gapRectItem = nullptr;
  Platform::UI::RectTransform* rangeRectItem = nullptr;
  Platform::UI::RectTransform* fightRectItem = nullptr;
  Platform::UI::RectTransform* upkeepRectItem = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* mainLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* unitsPlaningLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* unitsRangeLayout = nullptr;
  Common::Quarn::Layout::FastAxisLayoutGroup* citiesLayout = nullptr;
  float toCityTimeMove = 0.5f;
  // The scrolled content's transparency, and how long its fades take.
  Platform::UI::CanvasGroup* scrollGroup = nullptr;
  float fadeOutContentTime = 0.5f, fadeInContentTime = 0.5f;
  // What slides down out of view while something is selected on the map.
  Platform::Transform* animationTarget = nullptr;
  float TransitionDistance = 300;
  float TransitionTime = 0.5f;
  ElementSlide slide;

  // The bar's own layouts are rebuilt on the frames after something in the bar changed
  // (an item came or went, an icon changed width), not on every frame.
  void LateUpdate() override;
  int Rebuilds() const { return rebuilds_; }
  // Fade the scrolled content out or in (for the templates' events; nothing in the bar calls them).
  Platform::Tweening::TweenPtr FadeOutContent();
  Platform::Tweening::TweenPtr FadeInContent();
  void CompleteShowingAnimation() { slide.CompleteShowing(); }
  void CompleteHidingAnimation() { slide.CompleteHiding(); }
  // The anchored X of the content that brings `target` into view.
  float ScrollPosition(const Platform::UI::RectTransform& target, float margin) const;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnPhaseStart(AnimationsRailsStateEventType kind);
  void ShowPhase(CorePlayState phase, AnimationsRailsStateEventType kind);
  void HidePhase(CorePlayState phase, AnimationsRailsStateEventType kind);
  RailsPhaseIconView* IconOf(CorePlayState phase) const;
  Platform::UI::RectTransform* RectOf(CorePlayState phase) const;
  Platform::Tweening::TweenPtr SnapTo(Platform::UI::RectTransform* target, bool autoStart, float margin = 0);
  void MarkDirty() { dirty_ = true; }

  bool dirty_ = true;
  int rebuilds_ = 0;
  float restY_ = 0;
  Platform::Tweening::TweenPtr sequenceScroll_;
};

// Skips the remaining units of the planning or gap phase (and so ends the player's step); it
// slides out of view to the right while it has nothing to skip.
class RailsSkipUnitButton final : public Common::Quarn::Bind::BindableMono<MatchClient::RailsChains*> {
 public:
  RailsSkipUnitButton();
  ~RailsSkipUnitButton() override;
  Platform::UI::Button* mainButton = nullptr;
  Platform::Transform* animationTarget = nullptr;
  // Shown for a moment after a tap.
  Platform::UI::Image* fadeImage = nullptr;
  float TransitionDistance = 200;
  float TransitionTime = 1;
  // The tap's spin: half a turn about Y while growing, and back.
  float halfRotateCycleDuration = 0.3f;
  float scaleValue = 1.4f;
  float scaleDuration = 0.3f;
  float disableFadeInterval = 0.3f;
  ElementSlide slide;
  CorePlay* corePlay = nullptr;
  // Completes a running tap spin (show slide, hide slide) at once.
  void CompleteAfterInteractionAnimation();
  void CompleteShowingAnimation() { slide.CompleteShowing(); }
  void CompleteHidingAnimation() { slide.CompleteHiding(); }
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel::Value(Ui::HudView::IdleMatch().RailsChains.get());
  }
  void MissingReferences(std::vector<std::string>& out) const override { Require(mainButton, "mainButton", out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnStateChange(CorePlayState state);
  void OnTap();
  void PlayTapFeedback();
  float restX_ = 0;
  Platform::Tweening::TweenPtr afterInteraction_, fadeHide_;
};

}  // namespace Torvane::Quarn::Game::RailsBar
