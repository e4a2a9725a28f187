#include "match_hud/tech/TechTree.h"

#include <cmath>
#include <cstdio>

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"

#include "match_client/PhaseSequencer.h"
#include "match_client/InspirationController.h"
#include "match_client/MatchServices.h"
#include "match_hud/TopBar.h"
#include "model/state/game/GameInfoEntity.h"
#include "model/state/game/GameState.h"
#include "model/state/player/Player.h"
#include "model/state/player/PlayerRoundData.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"
#include "rules/technologies/InspirationRules.h"
#include "rules/technologies/PriceTechnologyRules.h"
#include "rules/technologies/ResearchTechnologyRules.h"
#include "ui_toolkit/IViews.h"
#include "ui_toolkit/generic/GenericViews.h"

namespace Torvane::Quarn::Game::Ui {

namespace Tw = Platform::Tweening;
using Common::DataKeepers::ObsEventType;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Inspiration::InspirationRules;
using CoreGameLogic::CoreRules::Technology::PriceTechnologyRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using MatchClient::ActionPhaseEventType;

namespace {
CorePlay* g_matchOnScreen = nullptr;

void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
bool BlockedByTutorial(const CorePlay& play, const Platform::Component* c) {
  const auto* scenario = play.Services().Scenario;
  return scenario != nullptr && c != nullptr && scenario->IsBlockedByTutorial(c->Object().Name());
}
void Sound(const CorePlay& play, Core::Audio::SoundType sound) {
  if (auto* sounds = play.Services().Sounds) sounds->PlaySound(sound);
}
bool IsAfter(ObsEventType type) {
  return type == ObsEventType::AddAfter || type == ObsEventType::RemoveAfter || type == ObsEventType::ClearAfter;
}
}  // namespace

CorePlay* MatchOnScreen() { return g_matchOnScreen; }
void SetMatchOnScreen(CorePlay* play) { g_matchOnScreen = play; }

std::string ColourTag(const Platform::Color& c) {
  auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char digits[9];
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return std::string("<color=#") + digits + ">";
}

// ---- element ----

Core::View::ViewModel TechTreeElementView::SampleModel() const {
  auto sample = std::make_shared<CommonsEntity::GameSettings::Core::TechnologySettings>();
  sample->Id = TechnologyEnum::Fishing;
  return Core::View::ViewModel(sample);
}

void TechTreeElementView::MissingReferences(std::vector<std::string>& out) const {
  Require(techInfoButton, "techInfoButton", out);
  Require(icon, "icon", out);
  Require(background, "background", out);
  Require(labelValue, "labelValue", out);
  Require(labelFrame, "labelFrame", out);
}

bool TechTreeElementView::OwnedByPlayer() const {
  return corePlay->UserPlayer().Technologies.Contains(Model()->Id);
}

void TechTreeElementView::OnBind() {
  if (!Model() || corePlay == nullptr || !corePlay->GameState) return;
  CheckStatus();
  coloringTextPrefix_ = ColourTag(blockColor);
  SetBackground();
  SetLabel();
  SetIcon();
  const TechnologyEnum mine = Model()->Id;
  BindListEvent(&corePlay->UserPlayer().Technologies, [this, mine](const ObsEventType& type, const auto& data) {
    if (!IsAfter(type)) return;
    CheckStatus();
    SetBackground();
    if (type != ObsEventType::ClearAfter && data.Element == mine) {
      SetLabel();
      SetIcon();
    }
  });
  BindClick(techInfoButton, [this] { OnTap(); });
}

void TechTreeElementView::OnUnbind() { StopPulse(); }

void TechTreeElementView::CheckStatus() {
  const auto& state = *corePlay->GameState;
  const auto& player = corePlay->UserPlayer();
  technologyStatus_ = ResearchTechnologyRules::GetTechnologyStatus(state, player, Model()->Id);
  blockReason_ = ActionBlockReasonResearchTechnology::None;
  ResearchTechnologyRules::Validate(state, player, Model()->Id, blockReason_);
}

void TechTreeElementView::SetBackground() {
  if (background == nullptr) return;
  switch (technologyStatus_) {
    case TechnologyStatus::Researched: background->SetColor(activeHexBackground); break;
    case TechnologyStatus::Available: background->SetColor(openHexBackground); break;
    case TechnologyStatus::LockedByMeta: background->SetColor(lockedByMetaHexBackground); break;
    default: background->SetColor(lockedHexBackground); break;
  }
}

void TechTreeElementView::SetLabel() {
  if (labelFrame == nullptr || labelValue == nullptr) return;
  if (technologyStatus_ == TechnologyStatus::Researched) {
    Show(labelFrame, true);
    labelFrame->SetColor(activeLabelFrame);
    labelValue->SetText(corePlay->Services().Locale != nullptr && Model()->Name
                            ? corePlay->Services().Locale->Get(static_cast<std::uint32_t>(Core::StringHelper::Hash(*Model()->Name)))
                            : std::string());
    labelValue->SetColor(availableTechNameColor);
  } else if (technologyStatus_ == TechnologyStatus::Available) {
    Show(labelFrame, true);
    labelFrame->SetColor(avaliableLabelFrame);
    std::string price =
        std::to_string(PriceTechnologyRules::GetCostTechnology(Model()->Id, *corePlay->GameState, corePlay->UserPlayer())) +
        kCoinIcon;
    if (blockReason_ == ActionBlockReasonResearchTechnology::NotEnoughCoin) price = coloringTextPrefix_ + price + "</color>";
    labelValue->SetText(price);
    labelValue->SetColor(availableTechNameColor);
  } else {
    Show(labelFrame, false);
  }
}

void TechTreeElementView::SetIcon() {
  if (icon == nullptr) return;
  const bool metaLocked = technologyStatus_ == TechnologyStatus::LockedByMeta && !OwnedByPlayer();
  if (metaLockMark != nullptr) metaLockMark->SetActive(metaLocked);
  if (metaLocked) {
    Show(icon, false);
    return;
  }
  Show(icon, true);
  // The same sprite object for every open: the icon table's name for the settings' key.
  if (Model()->Icon && (!icon->GetSprite() || icon->GetSprite()->Name != IconSpriteName(*Model()->Icon))) {
    icon->SetSprite(std::make_shared<const Platform::UI::Sprite>(IconSpriteName(*Model()->Icon), Platform::Vector2{128, 128}));
  }
  const bool open = technologyStatus_ == TechnologyStatus::Researched || technologyStatus_ == TechnologyStatus::Available;
  icon->SetColor(open ? availableTechNameColor : unAvailableTechNameColor);
}

void TechTreeElementView::OnTap() {
  if (corePlay == nullptr || !Model()) return;
  if (BlockedByTutorial(*corePlay, this)) return;
  if (technologyStatus_ == TechnologyStatus::LockedByMeta && !OwnedByPlayer()) return;
  StopPulse();
  if (auto* views = corePlay->Services().Views) {
    views->Show(ViewType::Popup_TechnologyInfoPopup, Core::View::ViewModel(Model()), Core::View::ViewLayer::Popups, true);
  }
}

void TechTreeElementView::StartPulse() {
  StopPulse();
  if (techInfoButton == nullptr) return;
  auto& t = techInfoButton->Object().GetTransform();
  auto seq = Host().System<Tw::TweenManager>().NewSequence();
  const float max = techInfoButtonScaleMaxValue, min = techInfoButtonScaleMinValue;
  seq->Append(Tw::Tweens::ScaleTo(t, {max, max, 1}, techInfoButtonScaleMaxDuration));
  seq->AppendInterval(techInfoButtonScaleInterval);
  seq->Append(Tw::Tweens::ScaleTo(t, {min, min, 1}, techInfoButtonScaleMaxDuration));
  seq->AppendInterval(techInfoButtonScaleInterval);
  seq->SetLoops(-1);
  seq->SetLink(Object());
  itemSequence_ = seq;
}

void TechTreeElementView::StopPulse() {
  if (auto s = std::move(itemSequence_)) s->Kill();
  if (techInfoButton != nullptr) techInfoButton->Object().GetTransform().SetLocalScale({1, 1, 1});
}

// ---- tree ----

void TechTreeView::MissingReferences(std::vector<std::string>& out) const {
  Require(closeButton, "closeButton", out);
  Require(root, "root", out);
  Require(turnValue, "turnValue", out);
  Require(economyParametersView, "economyParametersView", out);
  Require(inspirationButton, "inspirationButton", out);
  Require(progressIndicator, "progressIndicator", out);
  if (elementPrefab == nullptr) out.push_back("elementPrefab");
}

TechTreeElementView* TechTreeView::ElementOf(TechnologyEnum technology) const {
  for (auto* e : elements_) {
    if (e->GetModel() && e->GetModel()->Id == technology) return e;
  }
  return nullptr;
}

void TechTreeView::OnBind() {
  play_ = MatchOnScreen();
  if (play_ == nullptr || !play_->GameState || root == nullptr) return;
  const auto& table = Play().Settings().Core->TechnologySettingsList;
  if (!table) return;
  if (layoutOf_ != &*table) {
    layout_ = TechTreeLayout::Of(*table, treeOrigin);
    layoutOf_ = &*table;
  }
  if (pinchableScrollRect != nullptr) pinchableScrollRect->SetZoom(zoomValueOnStart);
  // The tree starts centred on its scroll area (this engine's world origin is the canvas's
  // corner, so the centre is the anchored origin).
  root->SetPivot({0.5f, 0.5f});
  root->SetAnchoredPosition({0, 0});
  Show(inspirationButton, false);
  BindHolderEventNotify(&Play().TurnNumber, [this](auto&, const int& turn, const int&) { UpdateTurn(turn); });
  if (economyParametersView != nullptr) BindBindable(play_, economyParametersView);
  BindClick(closeButton, [this] {
    if (BlockedByTutorial(Play(), closeButton)) return;
    Play().Services().Views->Hide(ViewType::Popup_TechTreeView, nullptr);
  });
  BindClick(settingsButton, [this] {
    // Leaving the match unbinds this tree and lets go of the match: the navigation is taken first.
    CorePlay* play = play_;
    auto* views = play->Services().Views;
    if (play->Playing.Get()) play->QuitGame();
    if (views != nullptr) views->OnBack();
  });
  BindClick(inspirationButton, [this] {
    Play().Services().Views->Show(ViewType::Popup_InspirationPopup, Core::View::ViewModel::Value(true),
                                  Core::View::ViewLayer::Popups, true);
  });
  BuildLines();
  BuildElements();
  SetUpInspirationButton();
  const TechnologyEnum focus = Model();
  if (focus != TechnologyEnum::Default && focus != TechnologyEnum::None) Focus(focus);
  if (auto* inspiration = Play().InspirationController.get()) {
    BindHolderEventNotify(&inspiration->IsInspirationAvaliableAtGameMode,
                          [this](auto&, const bool& available, const bool&) { SetInspirationAvailable(available); });
  }
  Sound(Play(), Core::Audio::SoundType::LaboratoryOpen);
}

void TechTreeView::OnUnbind() {
  // The elements were unbound by the unbind list (their pulses stopped); they go back to the pool.
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  for (auto* e : elements_) {
    if (pool != nullptr) {
      pool->ReleaseView(*e);
    } else {
      Host().Destroy(e->Object());
    }
  }
  elements_.clear();
  for (auto& [child, line] : lines_) {
    if (line.lineObject != nullptr) Host().DestroyImmediate(*line.lineObject);
  }
  lines_.clear();
  StopInspirationListeners();
  play_ = nullptr;
}

void TechTreeView::UpdateTurn(int turnNumber) {
  if (turnValue == nullptr) return;
  const int shown = turnNumber < 0 ? 1 : turnNumber + 1;
  const auto& info = *Play().GameState->GameInfo;
  std::string text = std::to_string(shown);
  if (CommonsEntity::CoreGame::GameTypeEnumExtension::IsLimitedByTerns(info.TypeGame)) text += " / " + std::to_string(info.MaxCountStep);
  turnValue->SetText(text);
}

void TechTreeView::BuildLines() {
  const auto points = layout_.points;
  Quarn::View::CommonElements::TechTreePoints source;
  source.Playing = [] { return true; };
  source.Core = [points] { return points.get(); };
  for (const auto& [id, settings] : *points) {
    for (const auto parent : settings->Parents) {
      if (parent == TechnologyEnum::None || !points->ContainsKey(parent)) continue;
      auto [it, added] = lines_.try_emplace(id, source);
      if (!added) continue;  // one line per child
      it->second.MakeLine(parent, id, root->Object(), lineWidth, availableElementLine, unavailableElementLine);
      if (it->second.lineImage != nullptr) {
        it->second.lineImage->SetColor(lockedLineColor);
        it->second.lineImage->RaycastTarget = false;
      }
    }
  }
}

void TechTreeView::BuildElements() {
  auto* pool = Common::Quarn::Api::Pools::ViewPoolApi::Current();
  if (pool == nullptr || elementPrefab == nullptr) return;
  const auto& table = *Play().Settings().Core->TechnologySettingsList;
  for (const auto& [id, settings] : table) {
    if (!settings) continue;
    auto& made = pool->ObtainView(elementPrefab, &root->Object().GetTransform(), nullptr, false, true);
    auto* element = dynamic_cast<TechTreeElementView*>(&made);
    if (element == nullptr) {
      pool->ReleaseView(made);
      continue;
    }
    const auto* at = layout_.points->Find(id);
    element->GetTransform().SetLocalPosition({(*at)->X, (*at)->Y, 0});
    element->Object().SetName(Common::IO::Serialize::EnumName(id));
    element->corePlay = play_;
    BindBindable(settings, element);
    elements_.push_back(element);
  }
}

void TechTreeView::Focus(TechnologyEnum technology) {
  auto* element = ElementOf(technology);
  if (element == nullptr) return;
  const auto& at = *layout_.points->At(technology);
  root->SetAnchoredPosition({-at.X, -at.Y});
  element->StartPulse();
}

void TechTreeView::OpenLinesOf(TechnologyEnum parent) {
  const auto& state = *Play().GameState;
  const auto& player = Play().UserPlayer();
  if (ResearchTechnologyRules::GetTechnologyStatus(state, player, parent) != TechnologyStatus::Researched) return;
  for (auto& [child, line] : lines_) {
    if (line.GetParentTechnology() != parent) continue;
    if (ResearchTechnologyRules::GetTechnologyStatus(state, player, child) == TechnologyStatus::LockedByMeta) continue;
    line.MakeLineOpened();
    if (line.lineImage != nullptr) line.lineImage->SetColor(openLineColor);
  }
}

void TechTreeView::SetInspirationAvailable(bool available) {
  if (!available) {
    StopInspirationListeners();
    SetUpInspirationButton();
    return;
  }
  if (inspirationListening_) return;
  inspirationListening_ = true;
  technologiesKey_ = Play().UserPlayer().Technologies.AddListener(
      [this](const ObsEventType& type, const Common::DataKeepers::ObsListEventData<TechnologyEnum>& data) {
        if (type == ObsEventType::AddAfter) OpenLinesOf(data.Element);
      },
      true);
  phaseKey_ = Play().ActionPhaseEvent.AddListener([this](const ActionPhaseEventType& e) {
    if (e == ActionPhaseEventType::InspirationAvaliable || e == ActionPhaseEventType::InspirationAvaliableAndEnoughCoins ||
        e == ActionPhaseEventType::InspirationAvaliableAndNotEnoughCoins || e == ActionPhaseEventType::InspirationUnavaliable) {
      SetUpInspirationButton();
    }
  });
  SetUpInspirationButton();
}

void TechTreeView::StopInspirationListeners() {
  if (!inspirationListening_ || play_ == nullptr) return;
  inspirationListening_ = false;
  Play().UserPlayer().Technologies.RemoveListener(technologiesKey_);
  Play().ActionPhaseEvent.RemoveListener(phaseKey_);
}

void TechTreeView::SetUpInspirationButton() {
  Show(inspirationButton, false);
  auto* inspiration = Play().InspirationController.get();
  if (inspiration == nullptr || !inspiration->IsInspirationAvaliableAtGameMode.Get()) return;
  const auto& state = *Play().GameState;
  auto& player = Play().UserPlayer();
  if (!InspirationRules::IsShowButtonProgressInspirationOnTechTree(state, player)) return;
  Show(inspirationButton, true);
  const int target = InspirationRules::GetResultInspirationValue(state, player);
  if (progressIndicator != nullptr) {
    progressIndicator->SetFillAmount(target > 0 ? static_cast<float>(player.Coins.GetValue()) / static_cast<float>(target) : 1.0f);
  }
  const bool ready = player.InspirationValue.Get() && !player.RoundData->IsInspiration;
  if (inspirationButtonIcon != nullptr) inspirationButtonIcon->SetText(ready ? inspirationButtonEnabledIcon : inspirationButtonDisabledIcon);
}

// ---- HUD button ----

void TechTreeButtonView::OnBind() {
  if (!Live()) return;
  slide.Reset();
  if (animationTarget != nullptr) {
    auto* target = animationTarget;
    Platform::ObjectRef<Platform::UI::Button> button(mainButton);
    slide.makeHide = [this, target, button](std::function<void()> ended) {
      if (auto* b = button.Get()) b->Interactable = false;
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, target->Position().x - Distance(), Time()));
      seq->AppendCallback(std::move(ended));
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
    slide.makeShow = [this, target, button](std::function<void()> ended) {
      auto seq = Host().System<Tw::TweenManager>().NewSequence();
      seq->Append(Tw::Tweens::MoveXTo(*target, target->Position().x + Distance(), Time()));
      seq->AppendCallback([ended = std::move(ended), button] {
        ended();
        if (auto* b = button.Get()) b->Interactable = true;
      });
      seq->SetLink(Object());
      return Tw::TweenPtr(seq);
    };
  }
  BindClick(mainButton, [this] {
    if (BlockedByTutorial(Play(), mainButton)) return;
    Play().Services().Views->Show(ViewType::Popup_TechTreeView, Core::View::ViewModel::Value(TechnologyEnum::Default),
                                  Core::View::ViewLayer::Popups, false);
  });
  BindHolderEvent(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::Initialize || s == CorePlayState::LoadingScreen) return;
    slide.Request(s == CorePlayState::PlaningPhase);
  });
  BindEvent(Play().AnimationController->AnimationRailsBarPhaseStartEvent, [this](const MatchClient::AnimationsRailsStateEventType& kind) {
    if (kind == MatchClient::AnimationsRailsStateEventType::PlaningPhaseEnded) slide.Request(false);
  });
  const std::string me = Play().PlayerId.ToString();
  BindListEvent(&Play().PlayerStatuses, [this, me](const ObsEventType& type, const auto& data) {
    if (type != ObsEventType::AddAfter) return;
    if (data.Element.PlayerId == me && data.Element.IsOnline && data.Element.IsEndRound) slide.Request(false);
  }, true);
}

void TechTreeButtonView::OnUnbind() { slide.CompleteRunning(); }

}  // namespace Torvane::Quarn::Game::Ui
