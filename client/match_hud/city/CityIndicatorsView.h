#pragma once
#include <optional>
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
struct Tile;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
namespace Units {
class UnitsRender;
}  // namespace Units
}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

class CityIndicatorView;
class CityIndicatorView;

#define TORVANE_CITY_INDICATORS_VIEW_LINKS(L) L(Platform::Transform, holder)
// Keeps one indicator per city the local player knows of, over its city.
class CityIndicatorsView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_INDICATORS_VIEW_LINKS)
  Common::Quarn::Api::Pools::ViewTemplate indicatorPrefab;
  // Set by the screen: the map geometry and the camera the cities are projected with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  float heightOverCity = 4.5f;
  // Canvas units at the screen's top kept clear for the top bar (64) and the phase label hanging
  // under it (down to 98): an indicator over a city near an edge of the screen is moved
  // inwards, wholly on the screen and below them.
  float topReserve = 102;
  // Set by the screen: the map's unit layer. The badges of the units on and beside a city (its
  // leader's first) stay readable: the indicator moves above those it would cover, or below
  // them where above would pass under the top bar.
  MapRender::Units::UnitsRender* unitsRender = nullptr;
  // Canvas units left between an indicator and the badges it moves clear of.
  float badgeGap = 4;
  // Set by the screen: interface parts over the map that an indicator must not cover either (the
  // phase line down the screen's left); it moves clear of them as of the badges.
  std::vector<const Platform::Transform*> keepClearOf;

  CityIndicatorView* IndicatorOf(const Common::Guid& city) const;
  void LateUpdate() override;
  // Moves an indicator placed at its city's point inwards as far as it leaves the screen.
  void KeepOnScreen(CityIndicatorView& view) const;
  // Moves an indicator off the unit badges it would cover.
  void KeepClearOfBadges(CityIndicatorView& view) const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void Sync();
  std::optional<Platform::Vector2> OnScreen(const CommonsEntity::CoreGame::Tile& tile) const;
  // Screen pixels per canvas unit of the holder.
  float PixelsPerUnit() const;
  std::unordered_map<Common::Guid, CityIndicatorView*> indicators_;
};

}  // namespace Torvane::Quarn::Game::Ui
