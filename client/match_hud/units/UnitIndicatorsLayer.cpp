/*
 * Puts badges on the bound unit indicators of the map. `Update` compares the unit layer's count
 * with the last one seen and calls `Attach` when it differs or a badge has gone; `Attach` passes
 * over indicators that already have a badge, so it can run repeatedly. The badges are held as
 * references that give null once the object is gone, and unbinding destroys those that remain.
 */
#include "match_hud/units/UnitIndicatorsLayer.h"

#include "match_hud/units/UnitIndicatorView.h"
#include "match_hud/units/UnitIndicators.h"
#include <algorithm>
#include "map_scene/MapKit.h"
#include "match_hud/units/DamageIndicator.h"
#include "match_hud/units/PotentialDamageView.h"
#include "map_scene/units/UnitView.h"
#include "map_scene/units/UnitsRender.h"
#include "model/enums/UnitEventType.h"
#include "model/settings/AbilityParameters.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/game/GameState.h"
#include "model/state/game/PhaseDataEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitRoundData.h"
#include "platform/Engine.h"
#include "platform_ui/RectTransform.h"
#include "rules/combat/RangeAttackRules.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

void UnitIndicatorsLayer::OnBind() {
  seen_ = 0;
  badges_.clear();
}

void UnitIndicatorsLayer::OnUnbind() {
  for (auto& ref : badges_) {
    if (auto* badge = ref.Get()) Host().Destroy(badge->Object());
  }
  badges_.clear();
  seen_ = 0;
}

void UnitIndicatorsLayer::Update() {
  if (!IsBound() || !Live() || unitsRender == nullptr || badgePrefab.empty()) return;
  // The unit layer's set of units changes only with its events: a frame with the same count
  // and every badge still there does nothing.
  const std::size_t count = unitsRender->elements.size();
  // The count alone would miss one unit leaving and another coming between two updates: 5 stays 5,
  // but the badge that went with the old indicator now gives null.
  const bool lost = std::any_of(badges_.begin(), badges_.end(), [](const auto& b) { return b.Get() == nullptr; });
  if (count == seen_ && !lost) return;
  Attach();
  seen_ = count;
}

void UnitIndicatorsLayer::Attach() {
  // Dead references go first; left in the list they would make `Update` see a lost badge and
  // attach again on each call.
  badges_.erase(std::remove_if(badges_.begin(), badges_.end(), [](const auto& b) { return b.Get() == nullptr; }), badges_.end());
  for (auto& [id, group] : unitsRender->elements) {
    auto* indicator = group.GetIndicator();
    if (indicator == nullptr || !indicator->BoundUnit()) continue;
    auto& holder = indicator->GetTransform();
    bool has = false;
    for (int i = 0; i < holder.ChildCount() && !has; ++i) has = holder.GetChild(i).Object().GetComponent<UnitIndicatorView>() != nullptr;
    if (has) continue;
    auto* badge = Common::Quarn::Generic::ItemTemplates().Instantiate(badgePrefab, &holder).GetComponent<UnitIndicatorView>();
    if (badge == nullptr) continue;
    badge->GetTransform().SetLocalPosition({0, 0, 0});
    // The owners' colours are the map's (its borders and flags), by the same index.
    badge->playerOneColor = MapRender::MapKit::PlayerColour(0);
    // The field numbers don't follow the colour index: index 1 fills Four, 2 Five, 3 Three and 4
    // Two, while -1 is the colour for no owner.
    badge->playerFourColor = MapRender::MapKit::PlayerColour(1);
    badge->playerFiveColor = MapRender::MapKit::PlayerColour(2);
    badge->playerThreeColor = MapRender::MapKit::PlayerColour(3);
    badge->playerTwoColor = MapRender::MapKit::PlayerColour(4);
    badge->playerSixColor = MapRender::MapKit::PlayerColour(-1);
    badge->corePlay = Model();
    badge->PlayerIndex = indicator->PlayerIndex;
    // Bound last, so that the badge's `OnBind` finds the colours, the match and the owner's index
    // already set.
    badge->Bind(indicator->BoundUnit());
    // Only badges made here are listed, so `OnUnbind` doesn't destroy one that was found in place.
    badges_.emplace_back(badge);
  }
}

}  // namespace Torvane::Quarn::Game::Ui
