/*
 * Fills a journey level's score bars and the reward marks under them from the level's settings and
 * the player's result. A bind first runs FillIndicator, which reads both through PopupContext,
 * stores each bar's score range in sliderStates and binds an item to each linked mark. OnBind then
 * empties the bars and starts a tween that hands one running score to SetSliderValue for every
 * bar. The ranges must be stored before that, because SetSliderValue works out the fill from them.
 */
#include "match_popups/JourneyRewardProgressIndicatorView.h"

#include <algorithm>

#include "app/Log.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/JourneyAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_tween/TweenManager.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::GameSettings::Journey::JourneyLevelSettings;
using CommonsEntity::MetaGame::JourneyLevelResult;

// ---- a star's reward mark ----

JourneyRewardStateType JourneyRewardProgressItem::State() const {
  if (!result_->Passed) return JourneyRewardStateType::Locked;
  // index_ counts from 0, so the mark stands for star index_ + 1. On a passed level with Star 2
  // and ClaimedRewardForStars 1, mark 0 is claimed, mark 1 is ready and mark 2 is locked.
  if (result_->ClaimedRewardForStars >= index_ + 1) return JourneyRewardStateType::Claimed;
  return result_->Star >= index_ + 1 ? JourneyRewardStateType::Avaliable : JourneyRewardStateType::Locked;
}

Core::View::ViewModel JourneyRewardProgressItemView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<JourneyRewardProgressItem>(0, JourneyLevelResult::Empty(), 500));
}

void JourneyRewardProgressItemView::ShowState(JourneyRewardStateType state) {
  currentState = state;
  const Platform::Templates::StoredColor* back = &lockedBack;
  const Platform::UI::SpriteRef* picture = &lockedIcon;
  switch (state) {
    case JourneyRewardStateType::Locked: break;
    case JourneyRewardStateType::Avaliable:
      back = &availableBack;
      picture = &avaliableIcon;
      break;
    case JourneyRewardStateType::Claimed:
      back = &claimedBack;
      picture = &claimedIcon;
      break;
    default: Core::Log::Warn("No income state for JourneyRewardProgressItemView"); break;
  }
  if (background != nullptr) background->SetColor(back->Get());
  SetIcon(icon, *picture);
}

void JourneyRewardProgressItemView::OnBind() {
  const auto& item = *Model();
  ShowState(item.State());
  // Container i holds i + 1 stars; star pictures 0, 1-2 and 3-5 are the containers' in turn.
  for (std::size_t i = 0; i < starsContainers.size(); ++i) {
    if (starsContainers[i] != nullptr) starsContainers[i]->SetActive(static_cast<std::int32_t>(i) == item.GetIndex());
  }
  const std::int32_t won = item.GetResult()->Star;
  // A running total of 1, 1 + 2 and 1 + 2 + 3, so a container is lit whole or not at all: with 2
  // stars won, pictures 0 to 2 are lit and the third container stays dark.
  const std::size_t lit = won >= 3 ? 6 : won == 2 ? 3 : won == 1 ? 1 : 0;
  for (std::size_t i = 0; i < stars.size(); ++i) {
    SetIcon(stars[i], i < lit ? enabledStar : disabledStar);
  }
  SetText(requiredScoresLabel, std::to_string(item.GetRequiredScores()));
}

JourneyRewardProgressItemView::JourneyRewardProgressItemView() = default;
JourneyRewardProgressItemView::~JourneyRewardProgressItemView() = default;

// ---- the bars ----

Core::View::ViewModel JourneyRewardProgressIndicatorView::SampleModel() const {
  return Core::View::ViewModel(std::make_shared<JourneyLevelIds>(JourneyLevelIds{"Chapter0", "level1", 1, "TXT_JOURNEY_LEVEL_0_1"}));
}

bool JourneyRewardProgressIndicatorView::HandleShown(std::size_t i) const {
  return i < sliderHandles.size() && sliderHandles[i] != nullptr && sliderHandles[i]->Object().ActiveSelf();
}

void JourneyRewardProgressIndicatorView::SetSliderValue(std::size_t i, float value) {
  // i is not checked against sliderStates, so callers must keep it in range; their loops stop at
  // the smaller of the two lists. The value is stored as given, and only the fraction is clamped.
  auto& s = sliderStates[i];
  s.Value = value;
  // Equal ends: the bar is full once the score reaches them (no division by an empty range).
  const float span = s.Max - s.Min;
  const float fraction = span > 0 ? std::clamp((value - s.Min) / span, 0.0f, 1.0f) : (value >= s.Max ? 1.0f : 0.0f);
  if (i < sliders.size() && sliders[i] != nullptr) sliders[i]->SetFillAmount(fraction);
  if (i < sliderHandles.size() && sliderHandles[i] != nullptr && i < sliders.size() && sliders[i] != nullptr) {
    // The handle rides on the bar's filled end.
    const auto* bar = sliders[i]->Object().GetComponent<Platform::UI::RectTransform>();
    const float width = bar != nullptr ? bar->GetRect().width : 0;
    auto position = sliderHandles[i]->AnchoredPosition();
    // The offset counts from the bar's middle: on a bar 400 wide, a fraction of 0.25 gives -100
    // and a full bar gives 200.
    position.x = (fraction - 0.5f) * width;
    sliderHandles[i]->SetAnchoredPosition(position);
  }
}

void JourneyRewardProgressIndicatorView::FillIndicator() {
  const auto& ids = *Model();
  auto* journey = PopupContext::Journey();
  auto* presets = journey != nullptr && journey->presets != nullptr ? journey->presets : PopupContext::Presets();
  const auto* profile = PopupContext::Profile();
  settings = presets != nullptr ? presets->GetJourneyLevelSettings(ids.ChapterId, ids.LevelId) : std::make_shared<JourneyLevelSettings>();
  result = profile != nullptr && profile->Journey != nullptr ? profile->Journey->GetLevelResult(ids.ChapterId, ids.LevelId)
                                                             : JourneyLevelResult::Empty();
  const auto score = static_cast<float>(result->Score);
  const std::size_t bars = std::min<std::size_t>(sliders.size(), sliderStates.size());
  for (std::size_t i = 0; i < bars; ++i) {
    auto& s = sliderStates[i];
    // Star scores of 100, 250 and 400 give the ranges 0-100, 100-250 and 250-400. A score of 300
    // then fills two bars and a third of the last.
    s.Min = i == 0 ? 0.0f : static_cast<float>(settings->GetScore(static_cast<std::int32_t>(i) - 1));
    s.Max = static_cast<float>(settings->GetScore(static_cast<std::int32_t>(i)));
    SetSliderValue(i, score);
    // Both comparisons are strict, so a score of 0, one exactly on a star's score or one past the
    // last star shows no handle.
    const bool inside = score > s.Min && score < s.Max;
    if (i < sliderHandles.size() && sliderHandles[i] != nullptr) sliderHandles[i]->Object().SetActive(inside);
    if (inside && i < scoreLabels.size()) SetText(scoreLabels[i], std::to_string(result->Score));
  }
  if (bottomSliderFillObject != nullptr) bottomSliderFillObject->SetActive(result->Score != 0);
  for (std::size_t i = 0; i < rewardItems.size(); ++i) {
    if (rewardItems[i] == nullptr) continue;
    const auto index = static_cast<std::int32_t>(i);
    BindBindable(std::make_shared<JourneyRewardProgressItem>(index, result, settings->GetScore(index)),
                 static_cast<::Common::Bind::IBindable<std::shared_ptr<JourneyRewardProgressItem>>*>(rewardItems[i]));
  }
}

void JourneyRewardProgressIndicatorView::OnBind() {
  // Runs first because the tween below needs its ranges and result. It also picks the visible
  // handles by the final score; the animation moves handles but never switches them.
  FillIndicator();
  // The bars fill up from empty to the score; the tween ends with the view's object.
  const auto bars = std::min<std::size_t>(sliders.size(), sliderStates.size());
  for (std::size_t i = 0; i < bars; ++i) SetSliderValue(i, 0);
  // A new bind of the pooled view takes over from the fill of the last one.
  if (fill_ != nullptr) fill_->Kill();
  auto& tweens = Host().System<Platform::Tweening::TweenManager>();
  // On the heap and shared by the getter and the setter, since both run after OnBind has returned.
  auto shown = std::make_shared<float>(0.0f);
  fill_ = tweens.To<float>([shown] { return *shown; },
                                [this, shown, bars](const float& value) {
                                  *shown = value;
                                  for (std::size_t i = 0; i < bars; ++i) SetSliderValue(i, value);
                                },
                                static_cast<float>(result->Score), indicatorAnimationTime);
  // The setter holds a bare this, so the tween must not outlive the view; the target ties it to
  // the view's object.
  fill_->SetTarget(Object());
}

JourneyRewardProgressIndicatorView::JourneyRewardProgressIndicatorView() = default;
JourneyRewardProgressIndicatorView::~JourneyRewardProgressIndicatorView() = default;

}  // namespace Torvane::Quarn::View::Popups
