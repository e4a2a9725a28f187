#pragma once
// The score bar of a journey level in its star-reward popup: one bar per star from the previous
// star's score to this one's, filling up from empty to the level's score, a handle and the score
// over the bar the score is inside, and under each star's end its reward's mark (locked, ready
// to claim or claimed), that star's number of stars and the score it needs.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "match_popups/JourneyLevelIds.h"
#include "match_popups/PopupRecord.h"
#include "model/meta_types/Journey.h"
#include "platform_templates/StoredValues.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Platform::Tweening {
class Tween;
}

namespace Torvane::Quarn::View::Popups {

enum class JourneyRewardStateType : std::int32_t { None = 0, Locked = 1, Avaliable = 2, Claimed = 3 };

class JourneyRewardProgressItem {
 public:
  JourneyRewardProgressItem() = default;
  JourneyRewardProgressItem(std::int32_t index, std::shared_ptr<const CommonsEntity::MetaGame::JourneyLevelResult> result,
                            std::int32_t requiredScores)
      : index_(index), result_(std::move(result)), requiredScores_(requiredScores) {}
  std::int32_t GetIndex() const { return index_; }
  const std::shared_ptr<const CommonsEntity::MetaGame::JourneyLevelResult>& GetResult() const { return result_; }
  std::int32_t GetRequiredScores() const { return requiredScores_; }
  // Locked until the level is passed; then claimed, else ready once the star is won.
  JourneyRewardStateType State() const;

 private:
  std::int32_t index_ = 0;
  std::shared_ptr<const CommonsEntity::MetaGame::JourneyLevelResult> result_ = CommonsEntity::MetaGame::JourneyLevelResult::Empty();
  std::int32_t requiredScores_ = 0;
};

#define TORVANE_JOURNEY_REWARD_PROGRESS_ITEM_LINKS(L)                             \
  L(Platform::UI::Image, background)                                              \
  L(Platform::UI::Image, icon)                                                    \
  L(Platform::Templates::ListOf<Platform::SceneObject>, starsContainers)          \
  L(Platform::Templates::ListOf<Platform::UI::Image>, stars)                      \
  L(Platform::UI::Label, requiredScoresLabel)                                     \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, lockedBack)    \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, availableBack) \
  L(Platform::Templates::Stored<Platform::Templates::StoredColor>, claimedBack)   \
  L(PopupSprite, lockedIcon)                                                      \
  L(PopupSprite, avaliableIcon)                                                   \
  L(PopupSprite, claimedIcon)                                                     \
  L(PopupSprite, enabledStar)                                                     \
  L(PopupSprite, disabledStar)
class JourneyRewardProgressItemView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyRewardProgressItem>> {
 public:
  JourneyRewardProgressItemView();
  ~JourneyRewardProgressItemView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_REWARD_PROGRESS_ITEM_LINKS)

  JourneyRewardStateType currentState = JourneyRewardStateType::None;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Shows a state's look; one without a look shows as locked and is logged.
  void ShowState(JourneyRewardStateType state);

 protected:
  void OnBind() override;
};

// A bar: `fills` are the bars' filled pictures (filled horizontally), `handles` the marks that
// ride on them, `scoreLabels` the score over each bar, one of each per star.
#define TORVANE_JOURNEY_REWARD_PROGRESS_INDICATOR_LINKS(L)                       \
  L(Platform::Templates::ListOf<Platform::UI::Image>, sliders)                   \
  L(Platform::Templates::ListOf<Platform::UI::RectTransform>, sliderHandles)     \
  L(Platform::Templates::ListOf<Platform::UI::Label>, scoreLabels)               \
  L(Platform::Templates::ListOf<JourneyRewardProgressItemView>, rewardItems)     \
  L(Platform::SceneObject, bottomSliderFillObject)                               \
  L(Platform::Templates::Stored<float>, indicatorAnimationTime)
class JourneyRewardProgressIndicatorView final : public ::Common::Quarn::Bind::BindableMono<std::shared_ptr<JourneyLevelIds>> {
 public:
  JourneyRewardProgressIndicatorView();
  ~JourneyRewardProgressIndicatorView() override;
  TORVANE_VIEW_LINKS(TORVANE_JOURNEY_REWARD_PROGRESS_INDICATOR_LINKS)

  // One bar's range and value as last set.
  struct Slider {
    float Min = 0, Max = 1, Value = 0;
  };
  std::array<Slider, 3> sliderStates{};

  std::shared_ptr<const CommonsEntity::GameSettings::Journey::JourneyLevelSettings> settings;
  std::shared_ptr<const CommonsEntity::MetaGame::JourneyLevelResult> result;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  // Reads the level's settings and result again and shows them (the bars at the score).
  void FillIndicator();
  // Whether bar i's handle is shown.
  bool HandleShown(std::size_t i) const;

 protected:
  void OnBind() override;

 private:
  void SetSliderValue(std::size_t i, float value);
  std::shared_ptr<Platform::Tweening::Tween> fill_;
};

}  // namespace Torvane::Quarn::View::Popups

namespace Torvane::Quarn::View::Popups::Data {

TORVANE_LINK_RECORD(JourneyRewardProgressItemViewData, JourneyRewardProgressItemView, TORVANE_JOURNEY_REWARD_PROGRESS_ITEM_LINKS,
                    "Torvane.Quarn.View.Popups.JourneyRewardProgressItemViewData", "Torvane.Client");
TORVANE_LINK_RECORD(JourneyRewardProgressIndicatorViewData, JourneyRewardProgressIndicatorView,
                    TORVANE_JOURNEY_REWARD_PROGRESS_INDICATOR_LINKS, "Torvane.Quarn.View.Popups.JourneyRewardProgressIndicatorViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Popups::Data
