/*
 * Fills and runs one unit's item in the rails bar. BindItem writes the unit's name, icon, health
 * and level and subscribes to its events and to the map selection. A click passes through
 * OnMainClick, which changes the shared selection; the selection's own notification then reaches
 * SetSelected, which prepares the action button and asks the bar to scroll to the item. The item
 * therefore follows selections made elsewhere in the same way as its own clicks.
 */
#include "match_hud/RailsUnitView.h"

#include "match_hud/RailsAnimationView.h"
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
#include <cstdio>
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform/Engine.h"
#include "platform_tween/TweenManager.h"
#include "platform_tween/Tweens.h"

namespace Torvane::Quarn::Game::RailsBar {
using MatchClient::AnimationsEventType;

// The chains' answer takes precedence; the unit's own state is consulted only when there are no
// chains to ask.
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
  // These are the events after which the acted state is checked again; other unit events are
  // ignored.
  BindEnumEvent(Model()->Events, [this](const CommonsEntity::CoreGame::UnitEventType& e, const std::any&) {
    using E = CommonsEntity::CoreGame::UnitEventType;
    if (e == E::Move || e == E::RangeAttack || e == E::CaptureCity || e == E::ExploreRuins || e == E::Rested) CheckActionState();
  });
  // Units are matched by Id, not by pointer. An empty or null unit counts as no selection, so the
  // item is then deselected.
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
    // A unit without attributes shows 0 for the missing number. The current health is in normal
    // size and the maximum is smaller and tinted: 7 of 10 reads as the health sprite, 7, then a
    // small /10.
    const int real = unit.RealAttribute ? unit.RealAttribute->Health : 0;
    const int max = unit.Attribute ? unit.Attribute->Health : 0;
    const auto& c = notFocusedTextColor;
    // Eight hex digits and the terminator take nine characters. Channels are expected between 0
    // and 1; adding 0.5 rounds to the nearest step, so the default colour 0.62, 0.66, 0.74, 1
    // becomes 9EA8BDFF. A channel above 1 could need three digits, and the text would be cut to
    // fit.
    char hex[10];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                  static_cast<int>(c.b * 255 + 0.5f), static_cast<int>(c.a * 255 + 0.5f));
    valueLabel->SetText("<sprite name=\"health\">" + std::to_string(real) + "<size=" + std::to_string(notFocusedTextSize) +
                        "><color=#" + hex + ">/" + std::to_string(max) + "</color></size>");
  }
  if (level != nullptr) {
    // The level of the unit's type in its owner's start data, counted from 1.
    int stored = 0;
    // If the owner isn't found or has no start data, the stored level stays 0 and the label shows
    // 1; a stored 2 shows 3.
    if (const auto* owner = corePlay->GameState->Players.Find(unit.PlayerId)) {
      const auto& start = (*owner)->PlayerStartData;
      if (start && start->UnitsLevels) stored = start->UnitsLevels->GetLevelUnit(unit.UnitType);
    }
    level->SetText(std::to_string(stored + 1));
  }
  if (actionButton != nullptr) actionButton->Object().SetActive(false);
}

// The base class updates first. The action is then worked out again on each selection, because
// what the unit may do can have changed since the last one.
void RailsUnitView::SetSelected(bool selected) {
  RailsAnimationView::SetSelected(selected);
  if (selected) PrepareActionButton();
  if (selected && corePlay != nullptr && parentRect != nullptr) {
    // RailsView receives this event and reads the payload with an any_cast to a RectTransform
    // pointer, so a payload of another type would be ignored without an error.
    corePlay->AnimationController->AnimationEvent.Fire(AnimationsEventType::ScrollToRailsUnitView, std::any(parentRect));
  }
}

void RailsUnitView::PrepareActionButton() {
  if (corePlay == nullptr) return;
  // The call receives the five allow flags as arguments and the choice below reads them
  // afterwards, so it has to come first.
  MatchClient::UnitAvailableAction(*corePlay).CalculationAvailableAction(Model(), allowCaptureCity, allowDestroyBuilding,
                                                                         allowExploreRuins, allowDestroyCity, allowRestButton);
  const auto& icons = ActionsBar::HudIcons();
  // Rest is the starting choice and stays if no special action is open, whatever allowRestButton
  // says. The tests below run in order of priority and the first that holds wins: with both
  // capture and city destruction open, the button shows capture.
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

// The order of the checks matters: a tile blocked by the tutorial is refused silently, then a unit
// that has acted gets only a toast, even if it is the selected one. Only after that does a click
// move the camera or change the selection.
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
  // The old selection is cleared before the new unit is selected. SetSelected isn't called here,
  // because the subscription made in BindItem does that when SelectedUnit changes.
  corePlay->Selection->DeSelectAll();
  corePlay->Selection->SelectUnit(Model());
}
RailsUnitView::RailsUnitView() = default;
RailsUnitView::~RailsUnitView() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
