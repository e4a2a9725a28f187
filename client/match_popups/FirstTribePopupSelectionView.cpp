/*
 * Fills the tutorial's tribe choice and lets it close. OnBind sets the texts and sprites, gives
 * both buttons the same closing click and starts a pulse on them; OnUnbind stops that pulse. The
 * sequence is held between the two, and Pulsing reports on it. No step here reads the bound
 * profile.
 */
#include "match_popups/FirstTribePopupSelectionView.h"

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_client/CorePlay.h"
#include "meta_adapters/Profile.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "model/settings/GameStateSettings.h"
#include "platform/SceneObject.h"
#include "platform_tween/Sequence.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;
using CommonsEntity::CoreGame::TribesEnum;

// ---- the tutorial's first tribe ----

void FirstTribePopupSelectionView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
}

Core::View::ViewModel FirstTribePopupSelectionView::SampleModel() const { return Core::View::ViewModel::Value(SamplePopupProfile()); }

// Before the first bind the sequence is null, so the pointer is tested first and the answer is
// false.
bool FirstTribePopupSelectionView::Pulsing() const { return buttonsAnimationSequence && buttonsAnimationSequence->IsActive(); }

void FirstTribePopupSelectionView::OnBind() {
  SetText(headerValue, PopupText("TXT_PICK_YOUR_TRIBE"));
  SetText(descriptionValue, PopupText("TXT_PICK_YOUR_TRIBE_DESCRIPTION"));
  SetText(leftButtonName, PopupText("TXT_EUROPEANS"));
  SetText(rightButtonName, PopupText("TXT_PERSIANS"));
  // Without an icon holder the buttons keep the sprites they already have, while the clicks are
  // still set. The sides must agree with the names above: Europeans left, Persians right.
  if (const auto* icons = PopupContext::Icons()) {
    if (leftButtonIcon != nullptr) leftButtonIcon->SetSprite(icons->GetTribeIcon(TribesEnum::Europeans));
    if (rifghtButtonIcon != nullptr) rifghtButtonIcon->SetSprite(icons->GetTribeIcon(TribesEnum::Persians));
  }
  BindClick(leftButton, [] { HideView(ViewType::Popup_FirstTribeSelectionPopup); });
  BindClick(rightButton, [] { HideView(ViewType::Popup_FirstTribeSelectionPopup); });

  // Each button grows and shrinks in turn, without end.
  buttonsAnimationSequence = StartPulse(*this, leftButton, rightButton,
                                        {buttonScaleMaxValue, buttonScaleMinValue, buttonScaleMaxDuration, buttonScaleInterval});
}

// Takes the same two buttons StartPulse was given, so a change of the pulsing pair has to be made
// in both places.
void FirstTribePopupSelectionView::OnUnbind() { StopPulse(buttonsAnimationSequence, leftButton, rightButton); }

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
FirstTribePopupSelectionView::FirstTribePopupSelectionView() = default;
FirstTribePopupSelectionView::~FirstTribePopupSelectionView() = default;

}  // namespace Torvane::Quarn::View::Popups
