#include "match_hud/actions/ActionsBar.h"
#include "match_hud/Rails.h"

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
#include <cstdio>
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {

namespace Tw = Platform::Tweening;
using MatchClient::AnimationsEventType;
using MatchClient::RailsAnimationStateEnum;
using RailsAnimation = AnimationsRailsStateEventType;

namespace {
Tw::TweenManager& RailsTweens(const Platform::Component& c) { return c.Host().System<Tw::TweenManager>(); }
void SetRailsState(CorePlay& play, RailsAnimationStateEnum state) {
  if (play.RailsChains) play.RailsChains->RailsAnimationState.Set(state);
}
void SetWidth(Platform::UI::RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }
void SetLocalX(Platform::Transform& t, float x) {
  auto p = t.LocalPosition();
  t.SetLocalPosition({x, p.y, p.z});
}
}  // namespace

// ---- slides ----

void ElementSlide::Start(bool show) {
  currentState.Set(show ? GameUiElementAnimationState::MovingForShow : GameUiElementAnimationState::MovingForHide);
  auto ended = [this, show] {
    (show ? showing_ : hiding_).reset();
    currentState.Set(show ? GameUiElementAnimationState::Shown : GameUiElementAnimationState::Hided);
  };
  auto& maker = show ? makeShow : makeHide;
  (show ? showing_ : hiding_) = maker ? maker(ended) : nullptr;
  if (!(show ? showing_ : hiding_)) ended();
}

void ElementSlide::Request(bool show) {
  const auto state = currentState.Get();
  if (state == GameUiElementAnimationState::Shown && !show) {
    Start(false);
  } else if (state == GameUiElementAnimationState::Hided && show) {
    Start(true);
  } else if (state == GameUiElementAnimationState::MovingForShow && !show) {
    // The running show jumps to its end position; its end step does not run.
    if (auto s = std::move(showing_)) s->Complete();
    Start(false);
  } else if (state == GameUiElementAnimationState::MovingForHide && show) {
    if (auto s = std::move(hiding_)) s->Complete();
    Start(true);
  }
}

void ElementSlide::CompleteRunning() {
  for (auto* running : {&showing_, &hiding_}) {
    if (auto s = std::move(*running)) s->Complete();
  }
}

void ElementSlide::CompleteShowing() {
  if (auto s = std::move(showing_)) s->Complete();
}

void ElementSlide::CompleteHiding() {
  if (auto s = std::move(hiding_)) s->Complete();
}

void ElementSlide::Reset() {
  showing_.reset();
  hiding_.reset();
  currentState.Set(GameUiElementAnimationState::Shown);
}

// ---- phase icon ----

void RailsPhaseIconView::MissingReferences(std::vector<std::string>& out) const {
  Require(mainViewRect, "mainViewRect", out);
  Require(labelGroup, "labelGroup", out);
  Require(labelText, "labelText", out);
  Require(dotText, "dotText", out);
}

std::string RailsPhaseIconView::DotPattern(int index, int size) {
  const std::string big = "<size=" + std::to_string(size) + "%>.</size>";
  if (index == 0) return big + "..";
  if (index == 1) return "." + big + ".";
  return ".." + big;
}

void RailsPhaseIconView::OnBind() {
  if (!Live()) return;
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState&, const CorePlayState&) { Recolour(); });
  std::int32_t key = 0;
  switch (state) {
    case CorePlayState::MovePhase: key = Core::LangIds::TXT_PHASBAR_MOVE; break;
    case CorePlayState::RangePhase: key = Core::LangIds::TXT_PHASBAR_RANGED; break;
    case CorePlayState::MeleePhase: key = Core::LangIds::TXT_PHASBAR_MELEE; break;
    case CorePlayState::Upkeep: key = Core::LangIds::TXT_PHASBAR_UPKEEP; break;
    default: break;
  }
  if (labelText != nullptr) labelText->SetText(key != 0 ? Text(key) : std::string());
  Reset();
}

void RailsPhaseIconView::OnUnbind() {
  isActive_ = false;
  if (dots_) dots_->Kill();
  dots_.reset();
  StopSequence();
}

void RailsPhaseIconView::StopSequence() {
  // Killing runs the finish hook of a sequence that has not answered yet.
  if (auto s = std::move(sequence_)) s->Kill();
}

void RailsPhaseIconView::Recolour() {
  const auto& colour = Play().State.Get() == state ? activeColor : notActiveColor;
  if (image != nullptr) image->SetColor(colour);
  if (bgImage != nullptr) bgImage->SetColor(image != nullptr ? image->GetColor() : colour);
}

void RailsPhaseIconView::Reset() {
  if (mainViewRect != nullptr) SetWidth(*mainViewRect, normalStateWidth);
  if (labelGroup != nullptr) {
    SetLocalX(labelGroup->GetTransform(), -phaseStateWidth);
    labelGroup->Alpha = 0;
  }
  currentIndexDot_ = 0;
  if (dotText != nullptr) dotText->SetText(DotPattern(0, dotSize));
  SetRailsState(Play(), RailsAnimationStateEnum::RebuildMain);
}

Tw::TweenPtr RailsPhaseIconView::RunShowAnimationPhase(RailsAnimation kind) {
  StopSequence();
  Reset();
  auto seq = RailsTweens(*this).NewSequence();
  seq->Pause();
  CorePlay* play = Model();
  auto answered = std::make_shared<bool>(false);
  seq->OnKill([play, kind, answered] {
    if (*answered) return;
    *answered = true;
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
  });
  if (state == CorePlayState::Upkeep) {
    seq->AppendInterval(0.9f);
    sequence_ = seq;
    return seq;
  }
  isActive_ = true;
  if (mainViewRect != nullptr) seq->Append(Tw::Tweens::WidthTo(*mainViewRect, phaseStateWidth, contentTimeMoveDeltaX));
  if (labelGroup != nullptr) {
    seq->Append(Tw::Tweens::LocalMoveXTo(labelGroup->GetTransform(), moveXPosEnd, labelTimeMoveX));
    seq->Join(Tw::Tweens::FadeTo(*labelGroup, 1, labelTimeFadeIn));
  }
  seq->AppendInterval(delayBeforeHide);
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  sequence_ = seq;
  StepDots();
  return seq;
}

void RailsPhaseIconView::RunHideAnimationPhase(RailsAnimation kind) {
  if (state == CorePlayState::Upkeep) {
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  StopSequence();
  auto seq = RailsTweens(*this).NewSequence();
  CorePlay* play = Model();
  Platform::ObjectRef<RailsPhaseIconView> self(this);
  auto answered = std::make_shared<bool>(false);
  seq->OnKill([play, kind, answered, self] {
    if (*answered) return;
    *answered = true;
    if (auto* v = self.Get()) v->isActive_ = false;
    play->AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
  });
  if (mainViewRect != nullptr) seq->Join(Tw::Tweens::WidthTo(*mainViewRect, normalStateWidth, contentTimeMoveDeltaX));
  if (labelGroup != nullptr) {
    seq->Join(Tw::Tweens::LocalMoveXTo(labelGroup->GetTransform(), -200, labelTimeMoveX));
    seq->Join(Tw::Tweens::FadeTo(*labelGroup, 0, labelTimeFadeOut));
  }
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  sequence_ = seq;
}

void RailsPhaseIconView::StepDots() {
  if (!isActive_) {
    dots_.reset();
    return;
  }
  if (dotText != nullptr) dotText->SetText(DotPattern(currentIndexDot_, dotSize));
  Platform::ObjectRef<RailsPhaseIconView> self(this);
  dots_ = RailsTweens(*this).DelayedCall(
      dotReplaceTime,
      [self] {
        auto* v = self.Get();
        if (v == nullptr) return;
        v->currentIndexDot_ = (v->currentIndexDot_ + 1) % 3;
        v->StepDots();
      },
      &Object());
}

// ---- items ----

template <class T>
void RailsAnimationView<T>::OnBind() {
  if (!this->Model() || corePlay == nullptr) return;
  BindItem();
  this->BindEvent(corePlay->AnimationController->AnimationStartEvent, [this](const AnimationsEventType& type) {
    if (type == AnimationsEventType::ClearRails) PlayExit();
  });
  CheckActionState();
  if (mainContent != nullptr) mainContent->Alpha = 0;
  PlayEntrance();
}

template <class T>
void RailsAnimationView<T>::OnUnbind() {
  if (auto s = std::move(sequence_)) s->Kill();
}

template <class T>
void RailsAnimationView<T>::ResetActionState() {
  if (parentRect != nullptr) parentRect->GetTransform().SetLocalScale({1, 1, 1});
  if (mainContent != nullptr) mainContent->GetTransform().SetLocalScale({1, 1, 1});
  if (actionCompleteContainer != nullptr) actionCompleteContainer->Alpha = 0;
  if (icon != nullptr) icon->SetColor({1, 1, 1, 1});
}

template <class T>
void RailsAnimationView<T>::CheckActionState() {
  if (!IsDidAction()) {
    ResetActionState();
    return;
  }
  if (actionCompleteContainer == nullptr || actionCompleteContainer->Alpha > 0 || mainContent == nullptr) return;
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), contentScaleUp, contentTimeScaleUp));
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), 1, contentTimeScaleDown));
  seq->Join(Tw::Tweens::FadeTo(*actionCompleteContainer, 1, completeIconTimeAlpha));
  if (icon != nullptr) seq->Join(Tw::Tweens::ColorTo(*icon, activeColor, completeBgTimeColor));
  seq->SetLink(this->Object());
}

template <class T>
void RailsAnimationView<T>::PlayEntrance() {
  ResetActionState();
  if (auto s = std::move(sequence_)) s->Kill();
  if (parentRect == nullptr || mainContent == nullptr) return;
  SetWidth(*parentRect, 0);
  SetLocalX(mainContent->GetTransform(), -contentDistanceMove);
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::WidthTo(*parentRect, mainWidth, contentTimeMoveDeltaX));
  seq->Append(Tw::Tweens::LocalMoveXTo(mainContent->GetTransform(), 0, contentTimeMove));
  seq->Join(Tw::Tweens::FadeTo(*mainContent, 1, contentTimeAlpha));
  CorePlay* play = corePlay;
  seq->OnStart([play] { SetRailsState(*play, RailsAnimationStateEnum::StartMoveSpace); });
  seq->OnComplete([play] { SetRailsState(*play, RailsAnimationStateEnum::StopMoveSpace); });
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class T>
void RailsAnimationView<T>::PlayExit() {
  CorePlay* play = corePlay;
  SetRailsState(*play, RailsAnimationStateEnum::StartClearChainSpace);
  if (auto s = std::move(sequence_)) s->Kill();
  auto seq = RailsTweens(*this).NewSequence();
  if (parentRect != nullptr) {
    seq->Join(Tw::Tweens::WidthTo(*parentRect, 0, contentTimeMoveDeltaX));
    seq->Join(Tw::Tweens::ScaleTo(parentRect->GetTransform(), 0, contentTimeScaleDown));
  }
  if (mainContent != nullptr) seq->Join(Tw::Tweens::FadeTo(*mainContent, 0, contentTimeAlpha));
  if (parentRect == nullptr && mainContent == nullptr) seq->AppendInterval(0);
  const auto serial = play->MatchSerial();
  seq->OnComplete([play, serial] {
    if (play->MatchSerial() != serial) return;
    play->AnimationController->AnimationEndEvent.Fire(AnimationsEventType::ClearRails);
    SetRailsState(*play, RailsAnimationStateEnum::StopClearChainSpace);
  });
  seq->SetLink(this->Object());
  sequence_ = seq;
}

template <class T>
void RailsAnimationView<T>::SetSelected(bool selected) {
  selected_ = selected;
  if (mainContent == nullptr) return;
  // The selected item stands out a little; the look's sizes are the template's.
  auto seq = RailsTweens(*this).NewSequence();
  seq->Append(Tw::Tweens::ScaleTo(mainContent->GetTransform(), selected ? 1.1f : 1.0f, selected ? 0.6f : 0.4f));
  seq->SetLink(this->Object());
}

template class RailsAnimationView<CommonsEntity::CoreGame::Unit>;
template class RailsAnimationView<CommonsEntity::CoreGame::City>;

bool RailsUnitView::IsDidAction() const {
  if (corePlay != nullptr && corePlay->RailsChains) return corePlay->RailsChains->IsUnitDidAction(*Model());
  return CommonsEntity::CoreGame::RailsExtention::IsDidAction(*Model());
}

Core::View::ViewModel RailsUnitView::SampleModel() const { return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::Unit>()); }

void RailsUnitView::BindItem() {
  const auto& unit = *Model();
  const std::string type = Common::DataKeepers::ToText(unit.UnitType);
  Object().SetName("RailsUnit" + type);  // the battle tutorial finds the item by this name
  if (nameLabel != nullptr) nameLabel->SetText(corePlay != nullptr ? ActionsBar::LocalizedValue(*corePlay, type) : type);
  if (icon != nullptr) icon->SetSprite(ActionsBar::HudIcons().GetUnitIcon(unit.UnitType));
  BindEnumEvent(Model()->Events, [this](const CommonsEntity::CoreGame::UnitEventType& e, const std::any&) {
    using E = CommonsEntity::CoreGame::UnitEventType;
    if (e == E::Move || e == E::RangeAttack || e == E::CaptureCity || e == E::ExploreRuins || e == E::Rested) CheckActionState();
  });
  BindHolderEventNotify(&corePlay->Selection->SelectedUnit, [this](auto&, const std::shared_ptr<CommonsEntity::CoreGame::Unit>& s, const auto&) {
    SetSelected(s && !CommonsEntity::CoreGame::UnitExt::IsNull(s) && s->Id == Model()->Id);
  });
  BindClick(mainButton, [this] { OnMainClick(); });
  BindClick(infoButton, [this] {
    if (auto* views = corePlay->Services().Views) {
      views->Show(Core::View::ViewType::Popup_UnitInfoPopup, Core::View::ViewModel(Model()), Core::View::ViewLayer::Popups);
    }
  });
  if (valueLabel != nullptr) {
    const int real = unit.RealAttribute ? unit.RealAttribute->Health : 0;
    const int max = unit.Attribute ? unit.Attribute->Health : 0;
    const auto& c = notFocusedTextColor;
    char hex[10];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                  static_cast<int>(c.b * 255 + 0.5f), static_cast<int>(c.a * 255 + 0.5f));
    valueLabel->SetText("<sprite name=\"health\">" + std::to_string(real) + "<size=" + std::to_string(notFocusedTextSize) +
                        "><color=#" + hex + ">/" + std::to_string(max) + "</color></size>");
  }
  if (level != nullptr) {
    // The level of the unit's type in its owner's start data, counted from 1.
    int stored = 0;
    if (const auto* owner = corePlay->GameState->Players.Find(unit.PlayerId)) {
      const auto& start = (*owner)->PlayerStartData;
      if (start && start->UnitsLevels) stored = start->UnitsLevels->GetLevelUnit(unit.UnitType);
    }
    level->SetText(std::to_string(stored + 1));
  }
  if (actionButton != nullptr) actionButton->Object().SetActive(false);
}

void RailsUnitView::SetSelected(bool selected) {
  RailsAnimationView::SetSelected(selected);
  if (selected) PrepareActionButton();
  if (selected && corePlay != nullptr && parentRect != nullptr) {
    corePlay->AnimationController->AnimationEvent.Fire(AnimationsEventType::ScrollToRailsUnitView, std::any(parentRect));
  }
}

void RailsUnitView::PrepareActionButton() {
  if (corePlay == nullptr) return;
  MatchClient::UnitAvailableAction(*corePlay).CalculationAvailableAction(Model(), allowCaptureCity, allowDestroyBuilding,
                                                                         allowExploreRuins, allowDestroyCity, allowRestButton);
  const auto& icons = ActionsBar::HudIcons();
  const Platform::UI::SpriteRef* picture = &icons.rest;
  Platform::Color background = restBgColor;
  std::int32_t label = Core::LangIds::TXT_REST;
  if (allowCaptureCity) {
    picture = &icons.capture, background = captureBgColor, label = Core::LangIds::TXT_CAPTURE;
  } else if (allowDestroyBuilding) {
    picture = &icons.destroyBuilding, background = destroyBuildingBgColor, label = Core::LangIds::TXT_QUEST_DESTROYBUILDING_TITLE;
  } else if (allowExploreRuins) {
    picture = &icons.explore, background = ruinsBgColor, label = Core::LangIds::TXT_EXPLORE;
  } else if (allowDestroyCity) {
    picture = &icons.pillage, background = pillageBgColor, label = Core::LangIds::TXT_PILLAGE;
  }
  if (actionImage != nullptr) actionImage->SetSprite(*picture);
  if (actionBgImage != nullptr) actionBgImage->SetColor(background);
  if (actionText != nullptr) {
    const std::string text = Ui::LocalText(*corePlay, label);
    actionText->SetText(text.empty() ? "REST" : text);
  }
}

void RailsUnitView::OnMainClick() {
  if (corePlay == nullptr) return;
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockTileByTutorial(Model()->Position)) return;
  if (IsDidAction()) {
    if (auto* toasts = corePlay->Services().Toasts) toasts->ShowToast("already did action");
    return;
  }
  const auto selected = corePlay->Selection->SelectedUnit.Get();
  if (selected && selected->Id == Model()->Id) {
    // The selected unit's item again: the camera goes to it.
    if (corePlay->CameraCinematic) corePlay->CameraCinematic->MoveToTile(Model()->Position);
    return;
  }
  corePlay->Selection->DeSelectAll();
  corePlay->Selection->SelectUnit(Model());
}

bool RailsCityView::IsDidAction() const { return false; }

Core::View::ViewModel RailsCityView::SampleModel() const { return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::City>()); }

void RailsCityView::BindItem() {
  if (nameLabel != nullptr) nameLabel->SetText("");
  if (icon != nullptr) icon->SetSprite(ActionsBar::HudIcons().GetCityIcon(Model()->Level.Get(), {}));
  BindHolderEventNotify(&corePlay->Selection->SelectedCity, [this](auto&, const std::shared_ptr<CommonsEntity::CoreGame::City>& s, const auto&) {
    SetSelected(s && s->Id() == Model()->Id());
  });
  BindClick(mainButton, [this] { OnMainClick(); });
  BindClick(infoButton, [this] {
    if (auto* views = corePlay->Services().Views) {
      views->Show(Core::View::ViewType::Popup_CityInfoPopup, Core::View::ViewModel(Model()), Core::View::ViewLayer::Popups);
    }
  });
  if (energyBar != nullptr) {
    energyBar->corePlay = corePlay;
    BindBindable(Model(), energyBar);
  }
  auto& round = *Model()->RoundData;
  BindHolderEventNotify(&Model()->Level, [this](auto&, const int&, const int&) { RefreshTexts(); });
  BindHolderEventNotify(&round.RoundAction, [this](auto&, const int&, const int&) { RefreshTexts(); });
  // A city's development of this turn (a building, a recruit, taxes, a summon, a technology).
  for (auto* flag : {&round.DevelopedBuilding, &round.UnitCreated, &round.TaxReceived, &round.UnitSummon, &round.TechResearched}) {
    BindHolderEvent(flag, [this](auto&, const bool&, const bool&) {
      HideActionButton();
      CheckActionState();
    });
  }
  BindHolderEvent(&round.RoundAction, [this](auto&, const int&, const int&) {
    HideActionButton();
    ShowTaxBox(selected_ && !IsDidAction());
  });
  ShowTaxBox(false);
  HideActionButton();
}

void RailsCityView::HideActionButton() {
  if (actionButton != nullptr) actionButton->Object().SetActive(false);
}

void RailsCityView::RefreshTexts() {
  const auto& city = *Model();
  if (level != nullptr) level->SetText(std::to_string(city.Level.Get() + 1));
  if (corePlay == nullptr || !corePlay->GameState) return;
  if (actionButtonTxt != nullptr) actionButtonTxt->SetText(Ui::LocalText(*corePlay, Core::LangIds::TXT_TAX_AND_SKIP));
  if (valueLabel != nullptr) {
    valueLabel->SetText("<sprite name=\"coin\">+" +
                        std::to_string(CoreGameLogic::Extentions::CityFoodExtention::GetCoinPerStep(city, corePlay->Settings())));
  }
  if (actionValueTxt != nullptr) {
    const int tax = CoreGameLogic::CoreRules::EconomicRules::CoinRules::GetCoinsPerTaxCity(*corePlay->GameState, corePlay->UserPlayer(), city);
    actionValueTxt->SetText("<sprite name=\"coin\">+" + std::to_string(tax));
  }
  if (freeSlotsIcon != nullptr) freeSlotsIcon->SetText("<sprite name=\"unitslot\">" + std::to_string(FreeSlots()));
}

int RailsCityView::FreeSlots() const {
  using Group = CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  const auto& city = *Model();
  const auto& state = *corePlay->GameState;
  int counted = 0;
  const auto units = CommonsEntity::CoreGame::GameStateExtention::GetAllUnits(state);
  for (const auto& id : city.Units) {
    for (const auto& unit : units) {
      if (!unit || unit->Id != id || !unit->Attribute) continue;
      if (unit->Attribute->UnitGroup == Group::Common || unit->Attribute->UnitGroup == Group::Ships) ++counted;
      break;
    }
  }
  return CoreGameLogic::Extentions::CityPopulationExtension::GetCityPopulationLimit(city, state) - counted;
}

void RailsCityView::ShowTaxBox(bool shown) {
  if (actionValueTxt == nullptr) return;
  // The box is the tax text's parent.
  if (auto* box = actionValueTxt->GetTransform().Parent()) box->Object().SetActive(shown);
}

void RailsCityView::SetSelected(bool selected) {
  RailsAnimationView::SetSelected(selected);
  HideActionButton();
  ShowTaxBox(selected && !IsDidAction());
  if (selected && corePlay != nullptr && parentRect != nullptr) {
    corePlay->AnimationController->AnimationEvent.Fire(AnimationsEventType::ScrollToRailsCityView, std::any(parentRect));
  }
}

void RailsCityView::OnMainClick() {
  if (corePlay == nullptr) return;
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockTileByTutorial(Model()->Position)) return;
  const auto selected = corePlay->Selection->SelectedCity.Get();
  if (selected && selected->Id() == Model()->Id()) {
    if (corePlay->CameraCinematic) corePlay->CameraCinematic->MoveToTile(Model()->Position);
    return;
  }
  corePlay->Selection->DeSelectAll();
  corePlay->Selection->SelectedCity.Set(Model());
}

// ---- a city's action pips ----

int RailsCityEnergyBar::Shown() const {
  int n = 0;
  for (const auto* pip : icons) n += pip != nullptr && pip->Object().ActiveSelf();
  return n;
}

int RailsCityEnergyBar::Spent() const {
  int n = 0;
  for (std::size_t i = 0; i < icons.size() && i < spent_.size(); ++i) n += icons[i] != nullptr && icons[i]->Object().ActiveSelf() && spent_[i];
  return n;
}

void RailsCityEnergyBar::OnBind() {
  if (!Model() || corePlay == nullptr || !corePlay->GameState) return;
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
  if (levels && level >= 0 && level < static_cast<int>(levels->size()) && (*levels)[level]) perStep = (*levels)[level]->ActionsPerStep;
  const int used = Model()->RoundData->RoundAction.Get();
  for (int i = 0; i < static_cast<int>(icons.size()); ++i) {
    auto* pip = icons[i];
    if (pip == nullptr) continue;
    pip->Object().SetActive(i < perStep);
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
      pip->SetColor(normalColor);
    }
    spent_[i] = spent;
  }
}

// ---- the bar ----

void RailsView::MissingReferences(std::vector<std::string>& out) const {
  Require(content, "content", out);
  Require(mainLayout, "mainLayout", out);
  Require(planingUnitsIcons, "planingUnitsIcons", out);
  Require(rangeUnitsIcons, "rangeUnitsIcons", out);
  Require(citiesIcons, "citiesIcons", out);
  if (phaseIconViews.empty()) out.emplace_back("phaseIconViews");
}

namespace {
template <class L>
std::shared_ptr<L> Borrowed(L& list) {
  return std::shared_ptr<L>(std::shared_ptr<void>{}, &list);
}
}  // namespace

void RailsView::OnBind() {
  if (!Live()) return;
  BindBindable(Model(), static_cast<Common::Bind::IBindable<Ui::HudModel>*>(waitingView));
  auto& chains = *Play().RailsChains;
  for (auto* list : {planingUnitsIcons, rangeUnitsIcons}) {
    if (list != nullptr) list->corePlay = Model();
  }
  if (citiesIcons != nullptr) citiesIcons->corePlay = Model();
  BindBindable(Borrowed(chains.PlaningChain), planingUnitsIcons);
  BindBindable(Borrowed(chains.GapChain), rangeUnitsIcons);
  BindBindable(Borrowed(chains.CitiesChain), citiesIcons);
  for (auto* icon : phaseIconViews) BindBindable(Model(), icon);
  BindHolderEventNotify(&chains.RailsAnimationState, [this](auto&, const RailsAnimationStateEnum& s, const RailsAnimationStateEnum&) {
    MarkDirty();
    if (s == RailsAnimationStateEnum::StartClearChainSpace) SnapTo(planingRectItem, true);
  });
  BindEvent(Play().AnimationController->AnimationRailsBarPhaseStartEvent,
                [this](const RailsAnimation& kind) { OnPhaseStart(kind); });
  BindEnumEvent(Play().AnimationController->AnimationEvent, [this](const AnimationsEventType& type, const std::any& payload) {
    if (type != AnimationsEventType::ScrollToRailsUnitView && type != AnimationsEventType::ScrollToRailsCityView) return;
    if (const auto* rect = std::any_cast<Platform::UI::RectTransform*>(&payload); rect != nullptr && *rect != nullptr) {
      SnapTo(*rect, true, (*rect)->SizeDelta().x);
    }
  });
  BindHolderEventNotify(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::GapPhase) SnapTo(gapRectItem, true);
  });
  // Out of the way while something is selected on the map, back when nothing is.
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    restY_ = target->Position().y;
    slide.makeHide = [this, target](std::function<void()> ended) {
      auto seq = RailsTweens(*this).NewSequence();
      seq->Append(Tw::Tweens::MoveYTo(*target, target->Position().y - TransitionDistance, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target](std::function<void()> ended) {
      auto seq = RailsTweens(*this).NewSequence();
      seq->AppendInterval(TransitionTime);
      seq->Append(Tw::Tweens::MoveYTo(*target, restY_, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindEnumEvent(Play().Selection->SelectionEvents, [this](const auto& kind, const std::any&) {
    slide.Request(kind == CommonsEntity::CoreGame::SelectionEventType::None);
  });
  // Items coming and going change the chains' widths.
  auto dirty = [this](const auto&, const auto&) { MarkDirty(); };
  BindListEvent(&chains.PlaningChain, dirty);
  BindListEvent(&chains.GapChain, dirty);
  BindListEvent(&chains.CitiesChain, dirty);
  MarkDirty();
}

void RailsView::OnUnbind() {
  if (auto s = std::move(sequenceScroll_)) s->Kill();
  slide.CompleteRunning();
}

RailsPhaseIconView* RailsView::IconOf(CorePlayState phase) const {
  for (auto* icon : phaseIconViews) {
    if (icon != nullptr && icon->GetState() == phase) return icon;
  }
  return nullptr;
}

Platform::UI::RectTransform* RailsView::RectOf(CorePlayState phase) const {
  switch (phase) {
    case CorePlayState::PlaningPhase: return planingRectItem;
    case CorePlayState::MovePhase: return moveRectItem;
    case CorePlayState::RangePhase: return rangeRectItem;
    case CorePlayState::MeleePhase: return fightRectItem;
    case CorePlayState::Upkeep: return upkeepRectItem;
    default: return nullptr;
  }
}

void RailsView::OnPhaseStart(RailsAnimation kind) {
  switch (kind) {
    case RailsAnimation::NewTurnShow: SnapTo(planingRectItem, true); break;
    case RailsAnimation::RangeShow: ShowPhase(CorePlayState::RangePhase, kind); break;
    case RailsAnimation::RangeHide: HidePhase(CorePlayState::RangePhase, kind); break;
    case RailsAnimation::MeleeShow: ShowPhase(CorePlayState::MeleePhase, kind); break;
    case RailsAnimation::MeleeHide: HidePhase(CorePlayState::MeleePhase, kind); break;
    case RailsAnimation::MoveShow: ShowPhase(CorePlayState::MovePhase, kind); break;
    case RailsAnimation::MoveHide: HidePhase(CorePlayState::MovePhase, kind); break;
    case RailsAnimation::UpkeepShow: ShowPhase(CorePlayState::Upkeep, kind); break;
    case RailsAnimation::UpkeepHide: HidePhase(CorePlayState::Upkeep, kind); break;
    default: break;
  }
}

void RailsView::ShowPhase(CorePlayState phase, RailsAnimation kind) {
  auto* icon = IconOf(phase);
  if (icon == nullptr) {
    // No icon for the phase: answer at once, or the match would wait for good.
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  // The content scrolls to the phase first; the icon's show plays when the scroll is done.
  auto scroll = SnapTo(RectOf(phase), true);
  auto show = icon->RunShowAnimationPhase(kind);
  if (scroll) show->SetDelay(toCityTimeMove);
  show->Play();
}

void RailsView::HidePhase(CorePlayState phase, RailsAnimation kind) {
  auto* icon = IconOf(phase);
  if (icon == nullptr) {
    Play().AnimationController->AnimationRailsBarPhaseEndEvent.Fire(kind);
    return;
  }
  icon->RunHideAnimationPhase(kind);
}

float RailsView::ScrollPosition(const Platform::UI::RectTransform& target, float margin) const {
  // In the scroll area's space (the content's anchored X): the content's X minus the target's
  // (the content's X plus the target's own X in the content), then half the target's width,
  // the spacing and the margin.
  const float spacing = mainLayout != nullptr ? mainLayout->Spacing : 0;
  const float contentX = content != nullptr ? content->AnchoredPosition().x : 0;
  const float targetX = contentX + target.GetTransform().LocalPosition().x;
  return contentX - targetX + target.SizeDelta().x / 2 + spacing + margin;
}

Tw::TweenPtr RailsView::SnapTo(Platform::UI::RectTransform* target, bool autoStart, float margin) {
  if (target == nullptr || content == nullptr) return nullptr;
  auto scroll = Tw::Tweens::AnchorPosXTo(*content, ScrollPosition(*target, margin), toCityTimeMove);
  scroll->SetEase(Tw::Ease::OutCubic);
  if (autoStart) {
    if (sequenceScroll_) sequenceScroll_->Kill();
    sequenceScroll_ = scroll;
  } else {
    scroll->Pause();
  }
  return scroll;
}

Tw::TweenPtr RailsView::FadeOutContent() {
  if (scrollGroup == nullptr) return nullptr;
  auto fade = Tw::Tweens::FadeTo(*scrollGroup, 0, fadeOutContentTime);
  fade->SetEase(Tw::Ease::OutQuad);
  return fade;
}

Tw::TweenPtr RailsView::FadeInContent() {
  if (scrollGroup == nullptr) return nullptr;
  auto fade = Tw::Tweens::FadeTo(*scrollGroup, 1, fadeInContentTime);
  fade->SetEase(Tw::Ease::InQuad);
  return fade;
}

void RailsView::LateUpdate() {
  if (!IsBound() || !dirty_) return;
  // Widths animate while an item enters or leaves or an icon widens: keep laying out until the
  // bar's own animations have settled.
  const bool moving = Model() != nullptr && Play().RailsChains &&
                      Play().RailsChains->RailsAnimationState.Get() == RailsAnimationStateEnum::StartMoveSpace;
  for (auto* layout : {citiesLayout, unitsPlaningLayout, unitsRangeLayout}) {
    if (layout != nullptr && layout->GetTransform().ChildCount() > 0) layout->Rebuild();
  }
  if (mainLayout != nullptr) mainLayout->Rebuild();
  ++rebuilds_;
  dirty_ = moving || Play().RailsChains->RailsAnimationState.Get() == RailsAnimationStateEnum::StartClearChainSpace;
}

// ---- skip button ----

void RailsSkipUnitButton::OnBind() {
  if (Model() == nullptr || corePlay == nullptr || !corePlay->GameState) return;
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    restX_ = target->Position().x;
    Platform::ObjectRef<Platform::UI::Button> button(mainButton);
    slide.makeHide = [this, target, button](std::function<void()> ended) {
      if (auto* b = button.Get()) b->Interactable = false;
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_ + TransitionDistance, TransitionTime));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target, button](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, restX_, TransitionTime));
      seq->AppendCallback([ended = std::move(ended), button] {
        ended();
        if (auto* b = button.Get()) b->Interactable = true;
      });
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindHolderEvent(&corePlay->State, [this](auto&, const CorePlayState& s, const CorePlayState&) { OnStateChange(s); });
  BindEvent(corePlay->AnimationController->AnimationRailsBarPhaseStartEvent, [this](const RailsAnimation& kind) {
    if (kind == RailsAnimation::PlaningPhaseEnded) slide.Request(false);
  });
  const std::string me = corePlay->PlayerId.ToString();
  BindListEvent(&corePlay->PlayerStatuses, [this, me](const Common::DataKeepers::ObsEventType& type, const auto& data) {
    if (type != Common::DataKeepers::ObsEventType::AddAfter) return;
    const auto& status = data.Element;
    if (status.PlayerId == me && status.IsOnline && status.IsEndRound) slide.Request(false);
  }, true);
  BindClick(mainButton, [this] { OnTap(); });
  if (fadeImage != nullptr) fadeImage->Object().SetActive(false);
}

void RailsSkipUnitButton::OnTap() {
  if (mainButton != nullptr) {
    if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockedByTutorial(mainButton->Object().Name())) return;
  }
  auto* chains = Model();
  if (corePlay->State.Get() == CorePlayState::PlaningPhase) {
    chains->SkipAllAction();
  } else {
    chains->SkipAllGapUnitsAction();
  }
  PlayTapFeedback();
}

void RailsSkipUnitButton::PlayTapFeedback() {
  // The button takes no second tap until it has slid in again (or is unbound).
  if (mainButton != nullptr) mainButton->Interactable = false;
  auto& tweens = Host().System<Tw::TweenManager>();
  if (fadeImage != nullptr) {
    fadeImage->Object().SetActive(true);
    Platform::ObjectRef<Platform::SceneObject> fade(&fadeImage->Object());
    if (auto f = std::move(fadeHide_)) f->Kill();
    fadeHide_ = tweens.DelayedCall(disableFadeInterval, [fade] {
      if (auto* o = fade.Get()) o->SetActive(false);
    }, &Object());
  }
  if (animationTarget == nullptr) return;
  CompleteAfterInteractionAnimation();
  auto seq = tweens.NewSequence();
  seq->Append(Tw::Tweens::LocalRotateTo(*animationTarget, {0, 180, 0}, halfRotateCycleDuration));
  seq->Join(Tw::Tweens::ScaleTo(*animationTarget, {scaleValue, scaleValue, 1}, scaleDuration));
  seq->Append(Tw::Tweens::LocalRotateTo(*animationTarget, {0, 0, 0}, halfRotateCycleDuration));
  seq->Join(Tw::Tweens::ScaleTo(*animationTarget, {1, 1, 1}, scaleDuration));
  seq->SetLink(Object());
  afterInteraction_ = seq;
}

void RailsSkipUnitButton::CompleteAfterInteractionAnimation() {
  if (auto a = std::move(afterInteraction_)) a->Complete();
}

void RailsSkipUnitButton::OnUnbind() {
  CompleteAfterInteractionAnimation();
  if (auto f = std::move(fadeHide_)) f->Kill();
  if (fadeImage != nullptr) fadeImage->Object().SetActive(false);
  slide.CompleteRunning();
  if (mainButton != nullptr) mainButton->Interactable = true;
}

void RailsSkipUnitButton::OnStateChange(CorePlayState state) {
  CompleteAfterInteractionAnimation();
  if (state == CorePlayState::Initialize || state == CorePlayState::LoadingScreen) return;
  bool show = false;
  if (state == CorePlayState::PlaningPhase) show = true;  // no tutorial hides it yet
  if (state == CorePlayState::WaitingOtherPlayer) show = corePlay->GameState->TurnInfo->TurnNumber != -1;
  if (state == CorePlayState::GapPhase) {
    show = corePlay->GAPPhaseController &&
           !CommonsEntity::CoreGame::UnitExt::IsNull(corePlay->GAPPhaseController->GetFirstAvailableUnitForGap());
  }
  slide.Request(show);
}

// Made and destroyed here, not inline in the header: the hud's record source makes every view,
// and an inline constructor compiled the view's bindable bases and members there.
RailsCityEnergyBar::RailsCityEnergyBar() = default;
RailsCityEnergyBar::~RailsCityEnergyBar() = default;
RailsCityView::RailsCityView() = default;
RailsCityView::~RailsCityView() = default;
RailsPhaseIconView::RailsPhaseIconView() = default;
RailsPhaseIconView::~RailsPhaseIconView() = default;
RailsSkipUnitButton::RailsSkipUnitButton() = default;
RailsSkipUnitButton::~RailsSkipUnitButton() = default;
RailsUnitView::RailsUnitView() = default;
RailsUnitView::~RailsUnitView() = default;
RailsView::RailsView() = default;
RailsView::~RailsView() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
