/*
 * Turns the selected unit into a set of visible buttons and keeps them at its place on the screen.
 * A selection event asks the rules which actions are allowed, stores the answers in showing_,
 * switches the buttons and places them; LateUpdate then repeats only the placing. Any change of
 * the play state to something other than planning clears the set again. OnUnit fills showing_ in
 * the order in which PlaceButtons lists its buttons, so the two must be changed together.
 */
#include "match_hud/actions/UnitWorldMenu.h"

#include "map_scene/MapCommonRenderer.h"
#include "map_scene/CameraNavigation.h"
#include "match_client/ReachableTiles.h"
#include "match_client/Selection.h"
#include "match_client/UserInteraction.h"
#include "model/state/unit/Unit.h"
#include "model/state/unit/UnitExt.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/animation/AnimationHelper.h"
#include "match_hud/NullSafe.h"

namespace Torvane::Quarn::Game::Ui {

using CommonsEntity::CoreGame::Unit;

namespace {
}  // namespace

bool UnitWorldMenu::ShowsAnyButton() const {
  for (const bool b : showing_) {
    if (b) return true;
  }
  return false;
}

void UnitWorldMenu::OnBind() {
  HideAll();
  if (!Live()) return;
  BindHolderEvent(&Play().Selection->SelectedUnit, [this](auto&, const std::shared_ptr<Unit>& unit, const auto&) { OnUnit(unit); });
  BindHolderEvent(&Play().State, [this](auto&, const CorePlayState& s, const CorePlayState&) {
    if (s == CorePlayState::PlaningPhase) return;
    HideAll();
    UpdateShieldNextFrame();
  });
  auto* act = Play().Interaction.get();
  BindClick(captureCity, [act] { act->CaptureCity(); });
  BindClick(destroyBuildingButton, [act] { act->DestroyBuilding(); });
  BindClick(destroyCityButton, [act] { act->DestroyCity(); });
  BindClick(exploreRuins, [act] { act->ExploreRuins(); });
  BindClick(restButton, [this, act] {
    const auto* scenario = Play().Services().Scenario;
    // The tutorial check goes by the name of the button's scene object, so renaming that object
    // changes what the check is asked about.
    if (scenario != nullptr && restButton != nullptr && scenario->IsBlockedByTutorial(restButton->Object().Name())) return;
    act->RestUnit();
  });
}

void UnitWorldMenu::HideAll() {
  for (auto* b : {captureCity, destroyBuildingButton, exploreRuins, destroyCityButton, restButton}) Show(b, false);
  showing_ = {};
}

void UnitWorldMenu::OnUnit(const std::shared_ptr<Unit>& unit) {
  // A unit that IsNull accepts is passed on as nullptr, so the calculation sees one form of "no
  // unit". showing_ has to be filled before PlaceButtons below, which reads it.
  const auto allowed = MatchClient::UnitAvailableAction(Play()).CalculationAvailableAction(
      CommonsEntity::CoreGame::UnitExt::IsNull(unit) ? nullptr : unit);
  showing_ = {allowed.CaptureCity, allowed.DestroyBuilding, allowed.ExploreRuins, allowed.DestroyCity, allowed.RestButton};
  Show(captureCity, allowed.CaptureCity);
  Show(destroyBuildingButton, allowed.DestroyBuilding);
  Show(exploreRuins, allowed.ExploreRuins);
  Show(destroyCityButton, allowed.DestroyCity);
  Show(restButton, allowed.RestButton);
  PlaceButtons();
  if (allowed.RestButton && restButton != nullptr) {
    Quarn::View::Utils::AnimationHelper::StartScaleInAnimation(restButton->GetTransform(), restScaleTime);
  }
  UpdateShieldNextFrame();
}

// The shield follows the capture button's own active flag, read a frame later, after the Show
// calls of this frame. Without a captureCity link it is switched off.
void UnitWorldMenu::UpdateShieldNextFrame() {
  Play().RunNextFrame([this] {
    if (raycastShield != nullptr) raycastShield->SetActive(captureCity != nullptr && captureCity->Object().ActiveSelf());
  });
}

void UnitWorldMenu::PlaceButtons() {
  if (!ShowsAnyButton() || mapDimension == nullptr || camera == nullptr) return;
  const auto unit = Play().Selection->Unit_();
  if (!unit) return;
  const auto p = camera->CurrentCamera().WorldToScreenPoint(mapDimension->GetTilePosition(unit->Position.X, unit->Position.Y));
  // A point at or behind the camera plane has no usable screen position, so the buttons keep their
  // last one.
  if (p.z <= 0) return;
  Platform::UI::Button* buttons[] = {captureCity, destroyBuildingButton, exploreRuins, destroyCityButton, restButton};
  for (std::size_t i = 0; i < 5; ++i) {
    if (!showing_[i] || buttons[i] == nullptr) continue;
    // Each shown button gets the same point: with capture and rest both allowed, both are set to
    // p. Slot 0 is captureCity, and the shield moves along with that one only.
    buttons[i]->GetTransform().SetPosition({p.x, p.y, 0});
    if (i == 0 && raycastShield != nullptr) raycastShield->GetTransform().SetPosition({p.x, p.y, 0});
  }
}

void UnitWorldMenu::LateUpdate() {
  if (IsBound() && Live()) PlaceButtons();
}

}  // namespace Torvane::Quarn::Game::Ui
