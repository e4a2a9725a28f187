#include "match_hud/city/CityIndicatorsView.h"

#include "match_hud/city/CityFoodAnimation.h"

#include "match_hud/city/CityIndicatorView.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/state/city/City.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/unit/Unit.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "platform_ui/RectTransform.h"
#include "rules/cities/AddFoodDetail.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "ui_toolkit/ISounds.h"
#include "match_hud/actions/ActionsBar.h"

namespace Torvane::Quarn::Game::Ui {
using namespace CommonsEntity::CoreGame;

CityIndicatorView* CityIndicatorsView::IndicatorOf(const Common::Guid& city) const {
  const auto it = indicators_.find(city);
  return it == indicators_.end() ? nullptr : it->second;
}

std::optional<Platform::Vector2> CityIndicatorsView::OnScreen(const Tile& tile) const {
  if (mapDimension == nullptr || camera == nullptr) return std::nullopt;
  Platform::Vector3 at = mapDimension->GetTilePosition(tile.X, tile.Y);
  at.y += heightOverCity;
  const auto p = camera->CurrentCamera().WorldToScreenPoint(at);
  if (p.z <= 0) return std::nullopt;
  return Platform::Vector2{p.x, p.y};
}

void CityIndicatorsView::OnBind() {
  if (!Live()) return;
  for (const auto& [id, player] : Play().GameState->Players) {
    BindDictEvent(&player->Cities, [this](const auto&, const auto&) { Sync(); });
  }
  BindEnumEvent(Play().MapEvents, [this](const MatchClient::MapEventType& type, const std::any&) {
    using M = MatchClient::MapEventType;
    if (type == M::SeenCity || type == M::ChangedCityLevel) Sync();
  });
  Sync();
}

void CityIndicatorsView::OnUnbind() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  for (auto& [id, view] : indicators_) {
    if (pool != nullptr) pool->ReleaseView(*view);
  }
  indicators_.clear();
}

void CityIndicatorsView::Sync() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || indicatorPrefab == nullptr || holder == nullptr) return;
  std::unordered_map<Common::Guid, std::shared_ptr<City>> live;
  for (const auto& [pid, player] : Play().GameState->Players) {
    for (const auto& [cid, city] : player->Cities) live.emplace(city->Id(), city);
  }
  for (auto it = indicators_.begin(); it != indicators_.end();) {
    const auto found = live.find(it->first);
    if (found == live.end() || it->second->Model() != found->second) {
      pool->ReleaseView(*it->second);
      it = indicators_.erase(it);
    } else {
      it->second->UpdateState();
      ++it;
    }
  }
  for (const auto& [id, city] : live) {
    if (indicators_.count(id) != 0) continue;
    auto& made = pool->ObtainView(indicatorPrefab, holder, nullptr, false, true);
    auto* view = dynamic_cast<CityIndicatorView*>(&made);
    if (view == nullptr) continue;
    made.Object().SetName("CityIndicator " + city->Position.ToString());
    view->corePlay = Model();
    if (view->cityFoodAnimation != nullptr) {
      view->cityFoodAnimation->effectsRoot = holder;
      view->cityFoodAnimation->tileOnScreen = [this](const Tile& t) { return OnScreen(t); };
    }
    view->Bind(city);
    indicators_.emplace(id, view);
  }
}

void CityIndicatorsView::LateUpdate() {
  if (!IsBound() || !Live()) return;
  for (auto& [id, view] : indicators_) {
    const auto& city = view->Model();
    const auto at = city ? OnScreen(city->Position) : std::nullopt;
    view->Object().SetActive(at.has_value());
    if (at) view->GetTransform().SetPosition({at->x, at->y, 0});
  }
}

}  // namespace Torvane::Quarn::Game::Ui
