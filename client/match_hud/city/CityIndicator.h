#pragma once
// The indicator over every city on the map. For a city of the local player: its level, the
// capital mark, a row of unit slots (population against the limit), a row of corns towards the
// next level (red-stroked while food is owed), the coins per turn and a mark while level-up
// rewards wait; for any other city only an enemy marker. The food a city gains flies in from
// its tile, one icon per food, and each arrival fills one corn.
//
// The indicators live on the HUD's canvas and follow their city's screen position (the map's
// city layer draws the cities; the HUD projects each city's tile once a frame, a handful of
// multiplications per city).
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "data_keepers/Guid.h"
#include "match_hud/HudView.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CommonsEntity::CoreGame {
class City;
struct Tile;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}

namespace Torvane::Quarn::Game::Ui {

class CityIndicatorView;

// Flies one food icon per gained food from its tile to the indicator.
class CityFoodAnimation final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  CityIndicatorView* cityIndicator = nullptr;
  Platform::Transform* effectsRoot = nullptr;
  float flyDuration = 0.6f;
  float delayBetweenFood = 0.12f;
  float curveFactor = 4;
  CorePlay* corePlay = nullptr;
  // The screen position of a tile's centre (none: no flight, the food lands at once).
  std::function<std::optional<Platform::Vector2>(const CommonsEntity::CoreGame::Tile&)> tileOnScreen;
  Core::View::ViewModel SampleModel() const override { return nullptr; }
  int Flying() const { return flying_; }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void OnFoodStart(const CommonsEntity::CoreGame::Tile& from, int amount);
  std::vector<Platform::Tweening::TweenPtr> flights_;
  int flying_ = 0;
};

class CityIndicatorView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  CityFoodAnimation* cityFoodAnimation = nullptr;
  Platform::SceneObject* capital = nullptr;
  Platform::UI::Label* currentCityLevel = nullptr;
  Platform::SceneObject* levelUpRewardIndicator = nullptr;
  Platform::SceneObject* overIndicatorUnitsNumberContainer = nullptr;
  Platform::UI::Label* overIndicatorUnitsNumberValueText = nullptr;
  Platform::SceneObject* overIndicatorFoodNumberContainer = nullptr;
  Platform::UI::Label* overIndicatorFoodNumberValueText = nullptr;
  Platform::UI::Label* incomeValueText = nullptr;
  Platform::SceneObject* content = nullptr;
  Platform::SceneObject* enemyIndicator = nullptr;
  std::vector<Platform::UI::Image*> unitSlots;
  std::vector<Platform::SceneObject*> cornSlots, corns, cornsRedStroked;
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

// Keeps one indicator per city the local player knows of, over its city.
class CityIndicatorsView final : public HudView {
 public:
  Platform::Transform* holder = nullptr;
  Common::Quarn::Api::Pools::ViewTemplate indicatorPrefab;
  // Set by the screen: the map geometry and the camera the cities are projected with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  float heightOverCity = 4.5f;

  CityIndicatorView* IndicatorOf(const Common::Guid& city) const;
  void LateUpdate() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Sync();
  std::optional<Platform::Vector2> OnScreen(const CommonsEntity::CoreGame::Tile& tile) const;
  std::unordered_map<Common::Guid, CityIndicatorView*> indicators_;
};

}  // namespace Torvane::Quarn::Game::Ui
