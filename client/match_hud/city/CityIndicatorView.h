#pragma once
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>
#include "data_keepers/Guid.h"
#include "match_hud/HudView.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::Ui {

class CityIndicatorView;
class CityFoodAnimation;

#define TORVANE_CITY_INDICATOR_VIEW_LINKS(L)                             \
  L(CityFoodAnimation, cityFoodAnimation)                                \
  L(Platform::SceneObject, capital)                                      \
  L(Platform::UI::Label, currentCityLevel)                               \
  L(Platform::SceneObject, levelUpRewardIndicator)                       \
  L(Platform::SceneObject, overIndicatorUnitsNumberContainer)            \
  L(Platform::UI::Label, overIndicatorUnitsNumberValueText)              \
  L(Platform::SceneObject, overIndicatorFoodNumberContainer)             \
  L(Platform::UI::Label, overIndicatorFoodNumberValueText)               \
  L(Platform::UI::Label, incomeValueText)                                \
  L(Platform::SceneObject, content)                                      \
  L(Platform::SceneObject, enemyIndicator)                               \
  L(Platform::Templates::ListOf<Platform::UI::Image>, unitSlots)         \
  L(Platform::Templates::ListOf<Platform::SceneObject>, cornSlots)       \
  L(Platform::Templates::ListOf<Platform::SceneObject>, corns)           \
  L(Platform::Templates::ListOf<Platform::SceneObject>, cornsRedStroked)
class CityIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_INDICATOR_VIEW_LINKS)
  float scaleDuration = 0.2f, valueMaxScale = 0.7f, levelUpScaleUpTime = 0.5f, levelUpScaleDownTime = 0.5f;
  float cellWidth = 1.5f, cellsSpaces = 0.02f;
  CorePlay* corePlay = nullptr;

  void UpdateState();
  // One food icon has arrived.
  void AddFood();
  void CityLevelValueAnimate(std::function<void(const std::shared_ptr<CommonsEntity::CoreGame::City>&)> onAnimationEnds);
  int ShowingFood() const { return showingFood_; }
  int ShowingLevel() const { return showingLevel_; }
  int LastFilledFoodSlotIndex() const { return lastFilledFoodSlotIndex_; }
  int OverFoodNumber() const { return overIndicatorFoodNumber_; }
  bool WaitingForFood() const { return waitAnimationForModify_; }
  // The panel's laid out size: the level box, the shown cells and the numbers beside them.
  static constexpr float kCellsLeft = 42, kCellStep = 24, kNumberWidth = 30, kRightPadding = 2;
  // The local x the content is centred at (in cells).
  float ContentX() const { return contentX_; }
  // Tools show the indicator unbound to a match: it binds and shows nothing.
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void SetupUnitSlots();
  void SetupCorns();
  void AddFoodStep();
  // Fits the panel to the cells it shows (and the number beside them), so that no empty panel
  // stands at its right.
  void FitWidth();
  void RefreshReward();
  int FoodForUp(int level) const;
  void Pulse(Platform::SceneObject* frame);

  int lastFilledFoodSlotIndex_ = -1;
  int showingLevel_ = 0;
  int showingFood_ = 0;
  int overIndicatorUnitsNumber_ = 0;
  int overIndicatorFoodNumber_ = 0;
  bool waitAnimationForModify_ = false;
  float contentX_ = 0;
  Platform::Tweening::TweenPtr levelUpSequence_;
  std::unordered_map<Platform::SceneObject*, Platform::Tweening::TweenPtr> pulses_;
};

}  // namespace Torvane::Quarn::Game::Ui
