/*
 * Draws one city's indicator and steps its corn row as food lands. UpdateState redraws the whole
 * indicator from the city, while AddFood moves only the shown state forward by one, so the row can
 * trail the city's real food during a flight. SetupCorns sets showingFood_,
 * lastFilledFoodSlotIndex_ and overIndicatorFoodNumber_ together, and AddFoodStep relies on them
 * agreeing. The match has to be set before the bind, which also binds the food animation.
 */
#include "match_hud/city/CityIndicatorView.h"

#include "match_hud/city/CityFoodAnimation.h"
#include <algorithm>
#include <type_traits>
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
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using namespace CommonsEntity::CoreGame;

namespace {
// Gives null for an index outside the list, so the corn lists may differ in length.
Platform::SceneObject* At(const std::vector<Platform::SceneObject*>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<std::size_t>(i)] : nullptr;
}

}  // namespace

Core::View::ViewModel CityIndicatorView::SampleModel() const { return Core::View::ViewModel(std::make_shared<City>()); }

// Gives 0 for a level outside the table, such as one past the last row; the row then shows no corn
// slots.
int CityIndicatorView::FoodForUp(int level) const {
  const auto& cities = corePlay->Settings().Core->Cities;
  if (!cities || !cities->Levels || level < 0 || level >= static_cast<int>(cities->Levels->size())) return 0;
  const auto& row = (*cities->Levels)[static_cast<std::size_t>(level)];
  return row ? row->FoodForUp : 0;
}

void CityIndicatorView::OnBind() {
  if (corePlay == nullptr || !Model()) return;
  City& city = *Model();
  // A gain of food only raises or lowers the waiting flag, as the flying icons bring the row up to
  // date; a loss has no flight and is redrawn at once.
  BindEnumEvent(city.Events, [this](const CityEventType& e, const std::any&) {
    if (e == CityEventType::IncFoodStart) waitAnimationForModify_ = true;
    if (e == CityEventType::IncFoodFinish) waitAnimationForModify_ = false;
    if (e == CityEventType::RemoveFood) UpdateState();
  });
  BindHolderEvent(&city.BonusPopulation, [this](auto&, const int&, const int&) { SetupUnitSlots(); });
  BindListEvent(&city.Units, [this](const auto&, const auto&) { SetupUnitSlots(); });
  BindListEvent(&city.UnReceivedRewardOnLevels, [this](const auto&, const auto&) {
    // A reward earned while food is still on its way is not marked yet; the next UpdateState shows
    // it.
    if (!waitAnimationForModify_) RefreshReward();
  });
  BindDictEvent(&city.Buildings, [this](const auto&, const auto&) { UpdateState(); });
  UpdateState();
  if (cityFoodAnimation != nullptr) {
    // The animation gets its indicator and match before its bind, since a food event uses both.
    cityFoodAnimation->cityIndicator = this;
    cityFoodAnimation->corePlay = corePlay;
    cityFoodAnimation->Bind(Model());
  }
}

void CityIndicatorView::OnUnbind() {
  if (cityFoodAnimation != nullptr && cityFoodAnimation->IsBound()) cityFoodAnimation->Unbind();
  // Moving the pointer out first leaves the member empty by the time the sequence is stopped.
  if (auto s = std::move(levelUpSequence_)) s->Kill();
  for (auto& [frame, pulse] : pulses_) {
    if (pulse) pulse->Kill();
  }
  pulses_.clear();
}

void CityIndicatorView::UpdateState() {
  if (corePlay == nullptr || !Model()) return;
  const City& city = *Model();
  // Another player's city shows only the marker, and nothing else is worked out for it.
  if (city.PlayerId != corePlay->PlayerId) {
    Show(enemyIndicator, true);
    Show(content, false);
    return;
  }
  Show(enemyIndicator, false);
  Show(content, true);
  // Levels count from 0 in the model and from 1 on screen.
  if (currentCityLevel != nullptr) currentCityLevel->SetText(std::to_string(city.Level.Get() + 1));
  showingLevel_ = city.Level.Get();
  const auto* owner = corePlay->GameState->Players.Find(city.PlayerId);
  Show(capital, owner != nullptr && *owner && PlayersCitiesManagment::GetIdCapitalCity(**owner) == city.Id());
  SetupUnitSlots();
  SetupCorns();
  if (incomeValueText != nullptr) {
    incomeValueText->SetText("+" + std::to_string(CoreGameLogic::Extentions::CityFoodExtention::GetCoinPerStep(city, corePlay->Settings())));
  }
  RefreshReward();
  // Has to come after the unit and corn rows are set, because it measures which cells are switched
  // on.
  FitWidth();
  // Centred over the city: the row grows with the level.
  const int level = city.Level.Get();
  // Half the row's width to the left: with the default cell sizes, level 0 gives -0.5 * (1.5 * 2 +
  // 0.02 * 1) = -1.51.
  contentX_ = -0.5f * (cellWidth * static_cast<float>(level + 2) + cellsSpaces * static_cast<float>(level + 1));
}

void CityIndicatorView::RefreshReward() {
  if (Model()) Show(levelUpRewardIndicator, Model()->UnReceivedRewardOnLevels.Count() > 0);
}

// Sums the population cost of the city's units, so one unit can fill several slots. Units the
// owner no longer has are skipped.
void CityIndicatorView::SetupUnitSlots() {
  if (corePlay == nullptr || !Model()) return;
  const City& city = *Model();
  int population = 0;
  if (const auto* owner = corePlay->GameState->Players.Find(city.PlayerId); owner != nullptr && *owner) {
    for (const auto& id : city.Units) {
      if (const auto* unit = (*owner)->Units.Find(id); unit != nullptr && *unit) population += (*unit)->RealAttribute->PopulationCost;
    }
  }
  const int limit = CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(city, *corePlay->GameState);
  const auto& icons = ActionsBar::HudIcons();
  const int slots = static_cast<int>(unitSlots.size());
  for (int i = 0; i < slots; ++i) {
    auto* slot = unitSlots[static_cast<std::size_t>(i)];
    if (slot == nullptr) continue;
    slot->SetSprite(i < population ? icons.unitslotFilled : icons.unitslot);
    // Showing up to the larger of the two keeps an overfull city visible: with population 4 and
    // limit 3, four filled slots appear.
    Show(slot, i < std::max(population, limit));
  }
  // The number covers the part of the limit that the row has no slots for: 5 slots and a limit of
  // 7 give +2.
  overIndicatorUnitsNumber_ = slots < limit ? limit - slots : 0;
  Show(overIndicatorUnitsNumberContainer, slots < limit);
  if (slots < limit && overIndicatorUnitsNumberValueText != nullptr) {
    overIndicatorUnitsNumberValueText->SetText("+" + std::to_string(overIndicatorUnitsNumber_));
  }
}

// Rebuilds the corn row from the city's food. Negative food is a debt and shows as red-stroked
// slots; otherwise the slots show what the level needs and the corns what is there.
void CityIndicatorView::SetupCorns() {
  if (corePlay == nullptr || !Model()) return;
  const City& city = *Model();
  const int n = static_cast<int>(corns.size());
  const int food = city.Food.Get();
  if (food < 0) {
    const int owed = -food;
    for (int i = 0; i < n; ++i) {
      Show(At(corns, i), false);
      Show(At(cornSlots, i), i < owed);
      Show(At(cornsRedStroked, i), i < owed);
    }
    if (owed > n) {
      // Negative here, unlike in the branch below, and AddFoodStep tells the two cases apart by
      // this sign. With 5 corns and 7 owed it is -2, and the index is set to 5, one past the row.
      overIndicatorFoodNumber_ = n - owed;
      Show(overIndicatorFoodNumberContainer, true);
      if (overIndicatorFoodNumberValueText != nullptr) overIndicatorFoodNumberValueText->SetText(std::to_string(overIndicatorFoodNumber_));
      lastFilledFoodSlotIndex_ = n;
    } else {
      overIndicatorFoodNumber_ = 0;
      Show(overIndicatorFoodNumberContainer, false);
      // Points at the last red slot, which is the first to be paid off: 3 owed gives 2.
      lastFilledFoodSlotIndex_ = owed - 1;
    }
  } else {
    const int needed = FoodForUp(city.Level.Get());
    for (int i = 0; i < n; ++i) {
      Show(At(cornsRedStroked, i), false);
      Show(At(cornSlots, i), i < needed);
      Show(At(corns, i), i < food);
    }
    if (needed > n) {
      // The need beyond the row: 8 needed with 6 corns gives +2.
      overIndicatorFoodNumber_ = needed - n;
      Show(overIndicatorFoodNumberContainer, true);
      if (overIndicatorFoodNumberValueText != nullptr) overIndicatorFoodNumberValueText->SetText("+" + std::to_string(overIndicatorFoodNumber_));
      lastFilledFoodSlotIndex_ = n;
    } else {
      overIndicatorFoodNumber_ = 0;
      Show(overIndicatorFoodNumberContainer, false);
      // With no food this is -1, so the next step fills slot 0.
      lastFilledFoodSlotIndex_ = food - 1;
    }
  }
  showingFood_ = food;
}

void CityIndicatorView::Pulse(Platform::SceneObject* frame) {
  if (frame == nullptr) return;
  auto& t = frame->GetTransform();
  // Stops a pulse still running on this slot, so that two sequences do not scale it at once. The
  // new one ends at scale 1 wherever the old one stopped.
  if (auto running = std::move(pulses_[frame])) running->Kill();
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, 2.0f, scaleDuration / 2));
  seq->Append(Tw::Tweens::ScaleTo(t, 1.0f, scaleDuration / 2));
  seq->SetLink(Object());
  pulses_[frame] = seq;
}

// Sizes the frame to the cells now shown and puts the numbers right after them.
void CityIndicatorView::FitWidth() {
  const auto shownCells = [](const auto& list) {
    int cells = 0, i = 0;
    for (auto* cell : list) {
      ++i;
      if (cell == nullptr) continue;
      // Unit slots are components and corn slots are scene objects, so the active flag is reached
      // in two ways.
      if constexpr (std::is_base_of_v<Platform::Component, std::remove_pointer_t<decltype(cell)>>) {
        // Keeps the position of the last shown cell, not a count, so a gap in the row still takes
        // up its space.
        if (cell->Object().ActiveSelf()) cells = i;
      } else if (cell->ActiveSelf()) {
        cells = i;
      }
    }
    return cells;
  };
  // Both rows use the longer one's end, so the two numbers stand in one column.
  const int cells = std::max(shownCells(unitSlots), shownCells(cornSlots));
  const float numbersX = kCellsLeft + kCellStep * static_cast<float>(cells);
  bool numbers = false;
  for (auto* number : {overIndicatorUnitsNumberContainer, overIndicatorFoodNumberContainer}) {
    if (number == nullptr) continue;
    numbers = numbers || number->ActiveSelf();
    if (auto* rect = number->GetComponent<Platform::UI::RectTransform>()) {
      rect->SetAnchoredPosition({numbersX, rect->AnchoredPosition().y});
    }
  }
  auto* rect = Object().GetComponent<Platform::UI::RectTransform>();
  if (rect == nullptr) return;
  const float width = numbersX + (numbers ? kNumberWidth + kRightPadding : 0) + kRightPadding;
  rect->SetSizeDelta({width, rect->SizeDelta().y});
}

// The step returns from several places; the wrapper makes sure the width is fitted after each of
// them.
void CityIndicatorView::AddFood() {
  AddFoodStep();
  FitWidth();
}

// Moves the shown food up by one: fills a slot, pays off a red one or shrinks the debt number,
// depending on the shown state. Where no single step fits, the row is rebuilt from the city.
void CityIndicatorView::AddFoodStep() {
  if (corePlay == nullptr || !Model()) return;
  const int n = static_cast<int>(corns.size());
  // A positive number means that the level needs more than the row can show, so there is no single
  // slot to step.
  if (overIndicatorFoodNumber_ > 0) {
    SetupCorns();
    return;
  }
  if (showingFood_ >= 0 && lastFilledFoodSlotIndex_ < n - 1) {
    const int i = ++lastFilledFoodSlotIndex_;
    Show(At(cornsRedStroked, i), false);
    Show(At(cornSlots, i), true);
    Show(At(corns, i), true);
    ++showingFood_;
    Pulse(At(cornSlots, i));
    // The last needed corn is in: with 4 needed this is slot 3. The full redraw then picks up the
    // level, food and rewards the city has by now.
    if (i + 1 == FoodForUp(showingLevel_)) UpdateState();
    return;
  }
  // Every slot of the row is already counted as filled, so the city's own food decides what is
  // shown.
  if (showingFood_ >= 0) {
    SetupCorns();
    return;
  }
  // A debt that fits the row is paid from its right end: with 3 owed, slot 2 goes first and -3
  // becomes -2.
  if (lastFilledFoodSlotIndex_ >= 0 && lastFilledFoodSlotIndex_ < n) {
    const int i = lastFilledFoodSlotIndex_--;
    Show(At(cornsRedStroked, i), false);
    Show(At(cornSlots, i), false);
    ++showingFood_;
    Pulse(At(cornSlots, i));
    // The debt is gone and its slots are hidden, so the empty slots for the current level are laid
    // out.
    if (showingFood_ == 0) {
      const int needed = FoodForUp(Model()->Level.Get());
      for (int k = 0; k < n; ++k) Show(At(cornSlots, k), k < needed);
    }
    return;
  }
  // The deficit is larger than the row: the number beside it shrinks first.
  if (-overIndicatorFoodNumber_ >= 2) {
    ++overIndicatorFoodNumber_;
    if (overIndicatorFoodNumberValueText != nullptr) overIndicatorFoodNumberValueText->SetText(std::to_string(overIndicatorFoodNumber_));
  } else {
    // The last unit beyond the row is paid. The index moves from one past the end onto the last
    // slot, so the next step clears a red corn: from 7 owed with 5 corns, this is the second step.
    overIndicatorFoodNumber_ = 0;
    Show(overIndicatorFoodNumberContainer, false);
    --lastFilledFoodSlotIndex_;
  }
  ++showingFood_;
}

void CityIndicatorView::CityLevelValueAnimate(std::function<void(const std::shared_ptr<City>&)> onAnimationEnds) {
  if (currentCityLevel == nullptr) return;
  auto& t = currentCityLevel->GetTransform();
  const Platform::Vector3 scale = t.LocalScale();
  if (auto s = std::move(levelUpSequence_)) s->Kill();
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(t, valueMaxScale, levelUpScaleUpTime));
  seq->Append(Tw::Tweens::ScaleTo(t, scale, levelUpScaleDownTime));
  seq->AppendCallback([this, done = std::move(onAnimationEnds)] {
    // The caller's work runs before the redraw, so changes it makes to the city are shown straight
    // away.
    if (done) done(Model());
    UpdateState();
  });
  seq->SetLink(Object());
  levelUpSequence_ = seq;
}

}  // namespace Torvane::Quarn::Game::Ui
