/*
 * Drives the capture toggles from one table that ties each button to a flag and an action of the
 * model, so that clicks and colours follow the same rows. Binding wires the buttons and paints
 * them once; each click then changes the shared model in place and repaints them all.
 */
#include "match_popups/DebugControlsUIPopupView.h"

#include "match_popups/PopupHelpers.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "ui_toolkit/ViewType.h"

namespace Torvane::Quarn::View::Popups {

namespace {

// Pointers to members, so the table is constant and is applied to whichever view and model are at
// hand. A new toggle needs a row here as well as its link in the header.
struct Row {
  Platform::UI::Button* DebugControlsUIPopupView::*Button;
  bool DebugControlsUIActions::*Flag;
  DebugControlsUIActions::Action DebugControlsUIActions::*Action;
};

constexpr Row kRows[] = {
    {&DebugControlsUIPopupView::cameraTracking, &DebugControlsUIActions::IsChangeCameraTracking, &DebugControlsUIActions::ChangeCameraTracking},
    {&DebugControlsUIPopupView::ui, &DebugControlsUIActions::IsChangeUi, &DebugControlsUIActions::ChangeUi},
    {&DebugControlsUIPopupView::hpBars, &DebugControlsUIActions::IsChangeHpBars, &DebugControlsUIActions::ChangeHpBars},
    {&DebugControlsUIPopupView::cityMarkres, &DebugControlsUIActions::IsChangeCityMarkers, &DebugControlsUIActions::ChangeCityMarkers},
    {&DebugControlsUIPopupView::borders, &DebugControlsUIActions::IsChangeBorders, &DebugControlsUIActions::ChangeBorders},
    {&DebugControlsUIPopupView::unitMoveTiles, &DebugControlsUIActions::IsChangeUnitMoveTiles, &DebugControlsUIActions::ChangeUnitMoveTiles},
};

}  // namespace

DebugControlsUIPopupView::DebugControlsUIPopupView() = default;
DebugControlsUIPopupView::~DebugControlsUIPopupView() = default;

Core::View::ViewModel DebugControlsUIPopupView::SampleModel() const { return std::make_shared<DebugControlsUIActions>(); }

void DebugControlsUIPopupView::OnBind() {
  BindClick(backButton, [] { HidePopup(Core::View::ViewType::Popup_DebugControlsUIPopup); });
  for (const Row& row : kRows) {
    BindClick(this->*row.Button, [this, row] {
      auto& model = *Model();
      // An empty action is skipped, but the flag still flips. The action runs first, so during the
      // call the flag still holds its old value.
      if (const auto& action = model.*row.Action) action();
      model.*row.Flag = !(model.*row.Flag);
      Recolour();
    });
  }
  Recolour();
}

void DebugControlsUIPopupView::Recolour() {
  if (Model() == nullptr) return;
  for (const Row& row : kRows) {
    auto* button = this->*row.Button;
    // A button that is not linked, or has no image, is passed over and the others are still
    // coloured.
    if (button == nullptr) continue;
    if (auto* image = button->Object().GetComponent<Platform::UI::Image>()) image->SetColor((*Model()).*row.Flag ? kOn : kOff);
  }
}

}  // namespace Torvane::Quarn::View::Popups
