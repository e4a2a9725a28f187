/*
 * Shows a city's actions of the turn as a row of pips and animates the ones that become spent.
 * Changes of the city's RoundAction or Level lead to Refresh, which works out the whole row anew
 * from the level's ActionsPerStep and the actions used. spent_ keeps the previous result for each
 * pip, so that a change can be told from a repeat.
 */
#include "match_hud/RailsCityEnergyBar.h"

#include "match_hud/Rails.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/WaitingView.h"
#include "app/LangIds.h"
#include "data_keepers/ToText.h"
#include "match_client/PhaseSequencer.h"
#include "match_client/GapTargeting.h"
#include "match_client/RailsChains.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "model/state/game/GameState.h"
#include "model/state/game/TurnInfoEntity.h"
#include "model/state/city/City.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerStartBattleData.h"
#include "model/enums/UnitEventType.h"
#include "rules/cities/CityFoodExtention.h"
#include "rules/cities/CityPopulationExtension.h"
#include "rules/economy/CoinRules.h"
#include "match_client/CameraCinematic.h"
#include "match_client/MatchServices.h"
#include "model/queries/GameStateExtention.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/settings/UnitAttribute.h"
#include "ui_toolkit/IViews.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;

int RailsCityEnergyBar::Shown() const {
  int n = 0;
  for (const auto* pip : icons) n += pip != nullptr && pip->Object().ActiveSelf();
  return n;
}

// Before the first complete bind spent_ is empty while icons may not be, so the loop is bounded by
// both sizes.
int RailsCityEnergyBar::Spent() const {
  int n = 0;
  for (std::size_t i = 0; i < icons.size() && i < spent_.size(); ++i) n += icons[i] != nullptr && icons[i]->Object().ActiveSelf() && spent_[i];
  return n;
}

void RailsCityEnergyBar::OnBind() {
  if (!Model() || corePlay == nullptr || !corePlay->GameState) return;
  // Refresh indexes spent_ by pip, so it must have the size of icons before the listeners below
  // are added. Starting from false also means that actions already spent play their change at the
  // first refresh.
  spent_.assign(icons.size(), false);
  for (auto* pip : icons) {
    if (pip == nullptr) continue;
    pip->SetColor(normalColor);
    pip->GetTransform().SetLocalScale({1, 1, 1});
  }
  BindHolderEventNotify(&Model()->RoundData->RoundAction, [this](auto&, const int&, const int&) { Refresh(); });
  BindHolderEvent(&Model()->Level, [this](auto&, const int&, const int&) { Refresh(); });
}

void RailsCityEnergyBar::Refresh() {
  const auto& levels = corePlay->Settings().Core->Cities->Levels;
  const int level = Model()->Level.Get();
  int perStep = 0;
  // A level outside the table, or one without an entry, leaves perStep at 0, which hides the whole
  // row.
  if (levels && level >= 0 && level < static_cast<int>(levels->size()) && (*levels)[level]) perStep = (*levels)[level]->ActionsPerStep;
  const int used = Model()->RoundData->RoundAction.Get();
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    auto* pip = icons[i];
    if (pip == nullptr) continue;
    pip->Object().SetActive(i < perStep);
    // Pips are spent from the right end of the shown ones. With 3 actions per step and 1 used,
    // pips 0 and 1 are open, pip 2 is spent and the rest are hidden. If used exceeds perStep, all
    // shown pips count as spent.
    const bool spent = i < perStep && i >= perStep - used;
    if (spent && !spent_[i]) {
      // Newly spent: it grows, flashes and shrinks back in the spent look.
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::ScaleTo(pip->GetTransform(), endScaleUp, timeScaleUpSprite));
      seq->Append(Tw::Tweens::ColorTo(*pip, shineColor, timeChangeShineSprite));
      seq->Append(Tw::Tweens::ScaleTo(pip->GetTransform(), 1, timeScaleDownSprite));
      seq->Join(Tw::Tweens::ColorTo(*pip, disableColor, timeChangeNewSprite));
      seq->SetLink(Object());
    } else if (!spent) {
      // Open and hidden pips take the open colour at once, so a new turn needs no animation.
      pip->SetColor(normalColor);
    }
    // Without this memory, a refresh caused by a level change would replay the animation of pips
    // that were spent before.
    spent_[i] = spent;
  }
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
RailsCityEnergyBar::RailsCityEnergyBar() = default;
RailsCityEnergyBar::~RailsCityEnergyBar() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
