/*
 * Runs the technology tree popup: it lays out the settings table, draws connector lines and pooled
 * elements under one root, and shows the turn, the economy and the inspiration button. OnBind
 * takes the match on screen, gets the layout and then builds lines and elements from the same
 * points. Focus needs the elements and OpenLinesOf needs the lines, so both come after the
 * building. The two inspiration listeners are added and removed by hand, guarded by a flag.
 * OnUnbind gives everything back and lets go of the match last.
 */
#include "match_hud/tech/TechTreeView.h"
#include "match_hud/EconomyParametersView.h"

#include "match_hud/tech/TechTreeElementView.h"
#include "match_hud/tech/TechTree.h"
#include "match_hud/tech/TechTreeHelpers.h"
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
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {
using Common::DataKeepers::ObsEventType;
using Core::View::ViewType;
using CoreGameLogic::CoreRules::Inspiration::InspirationRules;
using CoreGameLogic::CoreRules::Technology::ResearchTechnologyRules;
using MatchClient::ActionPhaseEventType;
using TechTreeHelpers::BlockedByTutorial;

namespace {
void Sound(const CorePlay& play, Core::Audio::SoundType sound) {
  if (auto* sounds = play.Services().Sounds) sounds->PlaySound(sound);
}

}  // namespace

void TechTreeView::MissingReferences(std::vector<std::string>& out) const {
  // The prefab is loaded by path and is not one of the links, so it needs its own check.
  MissingLinks(out);
  if (elementPrefab == nullptr) out.push_back("elementPrefab");
}

// Returns null when no element is bound to the technology, for instance because its settings
// record is empty.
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
  // The layout is kept between openings and made again when the table is another object. The
  // address is compared, not the contents.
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
  // These steps must precede Focus, which looks through the built elements, and the inspiration
  // binding, whose listener opens the built lines.
  BuildLines();
  BuildElements();
  SetUpInspirationButton();
  // The model names the technology to open the tree at; Default and None mean that there is none,
  // and the tree stays centred.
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
      // Without a pool there is nowhere to return the element to, so its object is destroyed.
      Host().Destroy(e->Object());
    }
  }
  elements_.clear();
  for (auto& [child, line] : lines_) {
    if (line.lineObject != nullptr) Host().DestroyImmediate(*line.lineObject);
  }
  lines_.clear();
  // Needs the match to remove its listeners, so play_ may be cleared only after this call.
  StopInspirationListeners();
  play_ = nullptr;
}

void TechTreeView::UpdateTurn(int turnNumber) {
  if (turnValue == nullptr) return;
  // Turns are counted from 0 but shown from 1: turn 0 with a limit of 30 reads 1 / 30. A negative
  // number is shown as 1.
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
  // The getter holds a share of the points table, so the table lives at least as long as the
  // getter.
  source.Core = [points] { return points.get(); };
  for (const auto& [id, settings] : *points) {
    for (const auto parent : settings->Parents) {
      // A parent outside the table is passed over and the next one is tried, so a child gets its
      // line from the first listed parent that has a point.
      if (parent == TechnologyEnum::None || !points->ContainsKey(parent)) continue;
      auto [it, added] = lines_.try_emplace(id, source);
      if (!added) continue;  // one line per child
      // Uses the laid-out points and not the settings' tier and line, so that the line's ends meet
      // the elements.
      it->second.MakeLine(parent, id, root->Object(), lineWidth, availableElementLine, unavailableElementLine);
      if (it->second.lineImage != nullptr) {
        it->second.lineImage->SetColor(lockedLineColor);
        // Lines do not take presses, which leaves the area they cross to what lies around them.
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
    // The layout skips empty records in the same way, so each record that passes here has a point
    // and the lookup below finds it.
    if (!settings) continue;
    auto& made = pool->ObtainView(elementPrefab, &root->Object().GetTransform(), nullptr, false, true);
    auto* element = dynamic_cast<TechTreeElementView*>(&made);
    if (element == nullptr) {
      // A prefab of another type yields no tile; the view goes straight back to the pool.
      pool->ReleaseView(made);
      continue;
    }
    const auto* at = layout_.points->Find(id);
    element->GetTransform().SetLocalPosition({(*at)->X, (*at)->Y, 0});
    // The tutorial check on a tap goes by this name, so it is set before the element can be
    // tapped.
    element->Object().SetName(Common::IO::Serialize::EnumName(id));
    element->corePlay = play_;
    // Binds the original record and not the laid-out copy, so the element's model keeps its tier
    // and line.
    BindBindable(settings, element);
    elements_.push_back(element);
  }
}

void TechTreeView::Focus(TechnologyEnum technology) {
  auto* element = ElementOf(technology);
  if (element == nullptr) return;
  const auto& at = *layout_.points->At(technology);
  // Shifts the root the opposite way to bring the element to the centre: a point at (112, -128)
  // puts the root at (-112, 128).
  root->SetAnchoredPosition({-at.X, -at.Y});
  element->StartPulse();
}

// Does nothing unless the parent is researched. Lines are keyed by child, so all are searched for
// this parent, and a line to a child locked by the meta game stays closed.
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
  // A repeated true must not add the listeners twice, since only one key of each is kept for the
  // removal.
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

// The flag makes repeated calls harmless, and OnUnbind may call this when no listener was ever
// added.
void TechTreeView::StopInspirationListeners() {
  if (!inspirationListening_ || play_ == nullptr) return;
  inspirationListening_ = false;
  Play().UserPlayer().Technologies.RemoveListener(technologiesKey_);
  Play().ActionPhaseEvent.RemoveListener(phaseKey_);
}

void TechTreeView::SetUpInspirationButton() {
  // Hidden first, so each early return below leaves the button hidden.
  Show(inspirationButton, false);
  auto* inspiration = Play().InspirationController.get();
  if (inspiration == nullptr || !inspiration->IsInspirationAvaliableAtGameMode.Get()) return;
  const auto& state = *Play().GameState;
  auto& player = Play().UserPlayer();
  if (!InspirationRules::IsShowButtonProgressInspirationOnTechTree(state, player)) return;
  Show(inspirationButton, true);
  const int target = InspirationRules::GetResultInspirationValue(state, player);
  if (progressIndicator != nullptr) {
    // The share of coins against the target: 15 coins of 20 fill 0.75. The casts avoid integer
    // division, and a target of 0 or less counts as full, which also avoids dividing by zero.
    progressIndicator->SetFillAmount(target > 0 ? static_cast<float>(player.Coins.GetValue()) / static_cast<float>(target) : 1.0f);
  }
  // The enabled icon needs both: the player's inspiration value is set, and inspiration is not yet
  // marked in this round's data.
  const bool ready = player.InspirationValue.Get() && !player.RoundData->IsInspiration;
  if (inspirationButtonIcon != nullptr) inspirationButtonIcon->SetText(ready ? inspirationButtonEnabledIcon : inspirationButtonDisabledIcon);
}

}  // namespace Torvane::Quarn::Game::Ui
