#pragma once
#include <functional>
#include <memory>
#include <optional>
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

namespace Torvane::Quarn::Game::Ui {

class CityIndicatorView;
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

}  // namespace Torvane::Quarn::Game::Ui
