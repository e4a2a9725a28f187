/*
 * Keeps a pooled indicator view over each city in the game state and places it on the screen every
 * frame. Changes to the players' city dictionaries and two kinds of map event lead to Sync, which
 * makes the id-to-view map agree with the game state. LateUpdate then walks that map, projects
 * each city through the camera and shifts the view off the screen's edges and off unit badges. The
 * shifting works on measured boxes in screen pixels, so margins given in canvas units are
 * converted first.
 */
#include "match_hud/city/CityIndicatorsView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "match_hud/city/CityFoodAnimation.h"

#include "match_hud/city/CityIndicatorView.h"
#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "map_scene/units/UnitsRender.h"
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

// The pointer is borrowed: the view goes back to the pool once its city leaves the game state, so
// look it up again rather than keep it across a Sync.
CityIndicatorView* CityIndicatorsView::IndicatorOf(const Common::Guid& city) const {
  const auto it = indicators_.find(city);
  return it == indicators_.end() ? nullptr : it->second;
}

std::optional<Platform::Vector2> CityIndicatorsView::OnScreen(const Tile& tile) const {
  // Until both are set no city has a screen point, and LateUpdate keeps the indicators hidden.
  if (mapDimension == nullptr || camera == nullptr) return std::nullopt;
  Platform::Vector3 at = mapDimension->GetTilePosition(tile.X, tile.Y);
  at.y += heightOverCity;
  const auto p = camera->CurrentCamera().WorldToScreenPoint(at);
  // A point level with the camera or behind it has no usable projection; without this test its
  // indicator could appear over an unrelated spot.
  if (p.z <= 0) return std::nullopt;
  return Platform::Vector2{p.x, p.y};
}

void CityIndicatorsView::OnBind() {
  if (!Live()) return;
  for (const auto& [id, player] : Play().GameState->Players) {
    BindDictEvent(&player->Cities, [this](const auto&, const auto&) { Sync(); });
  }
  // A level change keeps the same city object, so for it Sync refreshes the existing view instead
  // of making a new one.
  BindEnumEvent(Play().MapEvents, [this](const MatchClient::MapEventType& type, const std::any&) {
    using M = MatchClient::MapEventType;
    if (type == M::SeenCity || type == M::ChangedCityLevel) Sync();
  });
  // The subscriptions report later changes only; cities already present get their indicators here.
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
  // Keyed by city id across all players, so a city that passes to another player as the same
  // object keeps its indicator.
  std::unordered_map<Common::Guid, std::shared_ptr<City>> live;
  for (const auto& [pid, player] : Play().GameState->Players) {
    for (const auto& [cid, city] : player->Cities) live.emplace(city->Id(), city);
  }
  for (auto it = indicators_.begin(); it != indicators_.end();) {
    const auto found = live.find(it->first);
    // The id alone is not enough: if the state now holds a different City object under the same
    // id, the view is still bound to the old one. It is released here and the loop below makes a
    // fresh one.
    if (found == live.end() || it->second->Model() != found->second) {
      pool->ReleaseView(*it->second);
      // erase returns the following entry, which is why only the other branch advances the
      // iterator.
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
    // The match and the food animation's links are filled in before Bind, so they are in place
    // when binding runs.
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
    // Activation comes before the measuring below, because DrawnBox skips inactive objects: a view
    // just coming back into sight would have no box and would not be shifted.
    view->Object().SetActive(at.has_value());
    if (!at) continue;
    // Starts again from the projected point each frame, so the shifts below never add up from
    // frame to frame.
    view->GetTransform().SetPosition({at->x, at->y, 0});
    // Kept on the screen first: an indicator brought down from under the top bar may meet a
    // badge it was clear of over its city; then clear of the badges, and on the screen again
    // should that have moved it sideways past an edge.
    KeepOnScreen(*view);
    KeepClearOfBadges(*view);
    KeepOnScreen(*view);
  }
}

namespace {

// The screen box of what an object draws (its images' and labels' rectangles, itself and below).
void DrawnBox(const Platform::Transform& t, float box[4], bool& any) {
  if (!t.Object().ActiveSelf()) return;
  const bool draws = t.Object().GetComponent<Platform::UI::Image>() != nullptr || t.Object().GetComponent<Platform::UI::Label>() != nullptr;
  const auto* rect = t.Object().GetComponent<Platform::UI::RectTransform>();
  std::array<Platform::Vector2, 4> c;
  if (draws && rect != nullptr && rect->ScreenCorners(c)) {
    for (const auto& p : c) {
      // The first corner seeds the box. Growing it from the initial zeros would stretch every box
      // to the screen's origin: a label spanning 300 to 400 would measure 0 to 400.
      if (!any) {
        box[0] = box[2] = p.x;
        box[1] = box[3] = p.y;
        any = true;
      }
      box[0] = std::min(box[0], p.x);
      box[1] = std::min(box[1], p.y);
      box[2] = std::max(box[2], p.x);
      box[3] = std::max(box[3], p.y);
    }
  }
  // Children are visited even if this object draws nothing itself, and they extend the same box.
  for (const Platform::Transform* child : t.Children()) DrawnBox(*child, box, any);
}

}  // namespace

float CityIndicatorsView::PixelsPerUnit() const {
  const auto* area = holder != nullptr ? holder->Object().GetComponent<Platform::UI::RectTransform>() : nullptr;
  std::array<Platform::Vector2, 4> c;
  // A holder 1920 units wide that covers 960 pixels gives 0.5. Without a measurable holder the
  // scale is taken as 1.
  if (area != nullptr && area->Size().x > 0 && area->ScreenCorners(c)) return std::abs(c[2].x - c[0].x) / area->Size().x;
  return 1;
}

void CityIndicatorsView::KeepOnScreen(CityIndicatorView& view) const {
  float box[4] = {0, 0, 0, 0};  // left, bottom, right, top in screen pixels
  bool any = false;
  DrawnBox(view.GetTransform(), box, any);
  if (!any) return;
  const auto& screen = Host().GetScreen();
  const float width = static_cast<float>(screen.Width), top = static_cast<float>(screen.Height) - topReserve * PixelsPerUnit();
  float dx = 0, dy = 0;
  // The left edge wins when the box cannot fit. On a screen 1000 wide, a box from 900 to 1040
  // moves by -40, but one from 5 to 1040 moves only by -5, so its left edge stops at 0. The
  // vertical case favours the bottom edge in the same way.
  if (box[0] < 0) dx = -box[0];
  else if (box[2] > width) dx = std::max(width - box[2], -box[0]);
  if (box[1] < 0) dy = -box[1];
  else if (box[3] > top) dy = std::max(top - box[3], -box[1]);
  if (dx == 0 && dy == 0) return;
  const auto p = view.GetTransform().Position();
  view.GetTransform().SetPosition({p.x + dx, p.y + dy, p.z});
}

void CityIndicatorsView::KeepClearOfBadges(CityIndicatorView& view) const {
  if (view.Model() == nullptr) return;
  // The shown badges and interface parts, as boxes: left, bottom, right, top in screen pixels.
  std::vector<std::array<float, 4>> badges;
  const auto add = [&badges](const Platform::Transform& t) {
    // DrawnBox looks only at the object itself and what is below it, so a badge hidden through a
    // parent has to be ruled out here.
    if (!t.Object().ActiveInHierarchy()) return;
    std::array<float, 4> b{};
    bool any = false;
    DrawnBox(t, b.data(), any);
    if (any) badges.push_back(b);
  };
  if (unitsRender != nullptr) {
    for (const auto& [id, group] : unitsRender->elements) {
      const auto* indicator = group.GetIndicator();
      if (indicator != nullptr && indicator->BoundUnit() != nullptr) add(indicator->GetTransform());
    }
  }
  for (const auto* part : keepClearOf) {
    if (part != nullptr) add(*part);
  }
  if (badges.empty()) return;
  float box[4] = {0, 0, 0, 0};
  bool any = false;
  DrawnBox(view.GetTransform(), box, any);
  if (!any) return;
  const float gap = badgeGap * PixelsPerUnit();
  const float top = static_cast<float>(Host().GetScreen().Height) - topReserve * PixelsPerUnit();
  const auto overlapped = [&](float& low, float& high) {
    bool found = false;
    for (const auto& b : badges) {
      // Strict comparisons: boxes that merely share an edge do not count as overlapping.
      if (!(box[0] < b[2] && b[0] < box[2] && box[1] < b[3] && b[1] < box[3])) continue;
      // The first hit overwrites what the previous step left in low and high; later hits widen the
      // span to cover all the badges met.
      low = found ? std::min(low, b[1]) : b[1];
      high = found ? std::max(high, b[3]) : b[3];
      found = true;
    }
    return found;
  };
  // Above the badges it covers (the units on its city and beside it), as long as that stays
  // below the top bar; else below them. A few steps: a lifted indicator may meet higher badges.
  float dy = 0, low = 0, high = 0;
  for (int step = 0; step < 4 && overlapped(low, high); ++step) {
    // With a box from 100 to 140, a badge from 120 to 150 and a gap of 4, the shift is 54 and the
    // box lands at 154 to 194. If top is 180 that is too high, so the shift becomes -24 and the
    // box ends at 76 to 116, just under the badge.
    float shift = high + gap - box[1];
    if (box[3] + shift > top) shift = low - gap - box[3];
    box[1] += shift;
    box[3] += shift;
    dy += shift;
    // A move down is final; another step could send the indicator straight back up into the badges
    // it has just left.
    if (shift < 0) break;
  }
  if (dy == 0) return;
  const auto p = view.GetTransform().Position();
  view.GetTransform().SetPosition({p.x, p.y + dy, p.z});
}

}  // namespace Torvane::Quarn::Game::Ui
