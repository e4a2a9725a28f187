/*
 * Fills a city's rails item with its level, income, tax and free unit slots, and ties it to the
 * match's city selection. The shared base calls BindItem once model and match are known, and the
 * listeners added there keep the item up to date. A tap changes the Selection rather than the item
 * itself; the change comes back through the SelectedCity listener to SetSelected, which sets the
 * look, shows the tax box and asks the bar to scroll.
 */
#include "match_hud/RailsCityView.h"

#include "match_hud/RailsAnimationView.h"
#include "match_hud/RailsCityEnergyBar.h"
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
using MatchClient::AnimationsEventType;

// A city is not marked as done, so CheckActionState takes its reset branch for it and the tax box
// depends on the selection alone.
bool RailsCityView::IsDidAction() const { return false; }

Core::View::ViewModel RailsCityView::SampleModel() const { return Core::View::ViewModel(std::make_shared<CommonsEntity::CoreGame::City>()); }

void RailsCityView::BindItem() {
  if (nameLabel != nullptr) nameLabel->SetText("");
  if (icon != nullptr) icon->SetSprite(ActionsBar::HudIcons().GetCityIcon(Model()->Level.Get(), {}));
  // Cities are compared by id, not by pointer. An empty selection, or another city, turns this
  // item's selected look off.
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
    // Must come before the bind: the energy bar's OnBind returns early while it has no match.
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
  // The listener above updates the texts; this one handles the button and the tax box when an
  // action is used.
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
  // Levels count from 0 in the model and from 1 on screen, so level 0 reads "1".
  if (level != nullptr) level->SetText(std::to_string(city.Level.Get() + 1));
  // The level needs just the city. The texts below need the match, and the tax and the free slots
  // read its game state.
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

// Looks up each unit id of the city among all units of the match and counts those in the Common
// and Ships groups. With a limit of 4 and three units, two of them Common and one of another
// group, 2 slots are free. The result is not clamped, so a count above the limit would give a
// negative number. Needs a match with a game state, which RefreshTexts checks first.
int RailsCityView::FreeSlots() const {
  using Group = CommonsEntity::CoreGame::CoreGameEnums::UnitGroupEnum;
  const auto& city = *Model();
  const auto& state = *corePlay->GameState;
  int counted = 0;
  const auto units = CommonsEntity::CoreGame::GameStateExtention::GetAllUnits(state);
  for (const auto& id : city.Units) {
    for (const auto& unit : units) {
      // An id without a matching unit, or whose unit has no attribute, takes no slot.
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
  // The base stores selected_ and plays the scale change; the city's own parts follow.
  RailsAnimationView::SetSelected(selected);
  HideActionButton();
  ShowTaxBox(selected && !IsDidAction());
  if (selected && corePlay != nullptr && parentRect != nullptr) {
    // The rect travels inside std::any, so a listener must cast it back to exactly the type stored
    // here.
    corePlay->AnimationController->AnimationEvent.Fire(AnimationsEventType::ScrollToRailsCityView, std::any(parentRect));
  }
}

void RailsCityView::OnMainClick() {
  if (corePlay == nullptr) return;
  // A tile blocked by the tutorial ignores the tap altogether, for the selection as well as for
  // the camera.
  if (const auto* scenario = corePlay->Services().Scenario; scenario != nullptr && scenario->IsBlockTileByTutorial(Model()->Position)) return;
  const auto selected = corePlay->Selection->SelectedCity.Get();
  // The first tap selects the city, and a tap on the selected one moves the camera to it, if there
  // is a cinematic camera.
  if (selected && selected->Id() == Model()->Id()) {
    if (corePlay->CameraCinematic) corePlay->CameraCinematic->MoveToTile(Model()->Position);
    return;
  }
  // Clears the previous selection first, so that a unit or city chosen before does not stay
  // selected beside this one.
  corePlay->Selection->DeSelectAll();
  corePlay->Selection->SelectedCity.Set(Model());
}
RailsCityView::RailsCityView() = default;
RailsCityView::~RailsCityView() = default;

}  // namespace Torvane::Quarn::Game::RailsBar
