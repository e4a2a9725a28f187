/*
 * Draws one tile and keeps it in step with the tile's Selected and Opened holders and the
 * profile's SelectedTribe. OnBind paints every part from Model() and subscribes handlers that
 * repaint the parts a change can affect. The Show methods read the model and the profile afresh,
 * so they can run again in any order. A tap only writes Selected; the frame here and the
 * controller's reaction both follow from that write.
 */
#include "menus/TribeSelectionItemView.h"

#include "data_keepers/ValidateCondition.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View {

using CommonsEntity::CoreGame::TribesEnum;
using Common::Utils::ValidateCondition;

namespace {

// Null when no menu context is current; the tile then counts as not the player's and OnBind skips
// the profile subscription.
Core::Adapters::Profile* MenuProfile() {
  const auto* services = Menus::MenuContext::Current();
  return services != nullptr ? services->Profile : nullptr;
}

void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

}  // namespace

// The null controller is allowed because the tile's listener checks it. Being opened, the sample
// shows a badge only if the profile's tribe is Persians.
Core::View::ViewModel TribeSelectionItemView::SampleModel() const {
  return Core::View::ViewModel(
      std::make_shared<TribeSelectionItem>(nullptr, TribesEnum::Persians, nullptr, nullptr, std::nullopt, std::nullopt, false, true, true, 0));
}

bool TribeSelectionItemView::IsPlayersTribe() const {
  const auto* profile = MenuProfile();
  return profile != nullptr && profile->SelectedTribe.Get() == Model()->Tribe;
}

void TribeSelectionItemView::OnBind() {
  auto& tile = *Model();
  if (tile.Tribe == TribesEnum::Non) {
    // The check stands before the dereference because reading an empty optional is undefined.
    ValidateCondition::ThrowExceprtionIfTrue(!tile.UnderButtonText.has_value(), "No valid text for tribe selection item");
    Popups::SetText(underButtonText, *tile.UnderButtonText);
  } else {
    Popups::SetText(underButtonText, Menus::MenuText(Popups::EnumKey(Common::IO::Serialize::EnumName(tile.Tribe))));
  }
  ShowIcon();
  ShowBackground();
  ShowBadge();
  Show(inButtonText, tile.InButtonText.has_value());
  if (tile.InButtonText) Popups::SetText(inButtonText, *tile.InButtonText);
  ShowSelection();
  // The handler asks for Model() at the tap instead of keeping the tile reference taken above.
  BindClick(selectionObject, [this] { Model()->Selected.Set(true); });
  BindHolderEventNotify(&tile.Selected, [this](auto&, const bool&, const bool&) {
    ShowSelection();
    ShowIcon();
    ShowBackground();
    ShowBadge();
  });
  BindHolderEvent(&tile.Opened, [this](auto&, const bool& opened, const bool&) {
    if (opened) ShowBadge();
  });
  if (auto* profile = MenuProfile()) {
    // When the player's tribe changes, the tile that loses the mark and the one that gains it must
    // both repaint, so each bound tile listens and works out its own state.
    BindHolderEvent(&profile->SelectedTribe, [this](auto&, const TribesEnum&, const TribesEnum&) {
      ShowBackground();
      ShowBadge();
    });
  }
  // The tile of tribes to come cannot be tapped.
  if (selectionObject != nullptr) selectionObject->Interactable = tile.Purchase;
}

void TribeSelectionItemView::ShowSelection() { Show(selectionImage, Model()->Selected.Get()); }

void TribeSelectionItemView::ShowIcon() {
  const auto& tile = *Model();
  if (tile.Tribe == TribesEnum::Non) {
    ValidateCondition::ThrowExceprtionIfTrue(tile.IconSprite == nullptr, "No valid icon for tribe selection item");
    Popups::SetIcon(iconImage, tile.IconSprite);
  } else if (const auto* icons = Popups::PopupContext::Icons()) {
    Popups::SetIcon(iconImage, icons->GetTribeIcon(tile.Tribe));
  }
}

void TribeSelectionItemView::ShowBackground() {
  if (backgroundImage == nullptr) return;
  const auto& tile = *Model();
  // A sprite given by the tile wins over the two colours, and the image's colour is then left as
  // it was.
  if (tile.BackgroundSprite != nullptr) {
    backgroundImage->SetSprite(tile.BackgroundSprite);
    return;
  }
  backgroundImage->SetColor(IsPlayersTribe() ? selectedBackgroundImage : normalBackgroundImage);
}

// The player's tribe that is opened: the selected mark; another opened tribe: none; a tribe
// not opened: the lock.
void TribeSelectionItemView::ShowBadge() {
  const auto& tile = *Model();
  const bool opened = tile.Opened.Get();
  // A tribe not opened gets the lock even when it is the player's: opened is false, so shown is
  // true and selectedMark below is false.
  const bool shown = tile.Tribe != TribesEnum::Non && (!opened || IsPlayersTribe());
  Show(notificationIconImage, shown);
  Show(notificationBackgroundImage, shown);
  if (!shown) return;
  const bool selectedMark = opened && IsPlayersTribe();
  if (notificationIconImage != nullptr) {
    notificationIconImage->SetSprite(selectedMark ? selectedNotificationIcon : canNotBuyNotificationIcon);
    notificationIconImage->SetColor(selectedMark ? normalNotificationIconColor : canBuyNotificationIconColor);
  }
}

TribeSelectionItemView::TribeSelectionItemView() = default;
TribeSelectionItemView::~TribeSelectionItemView() = default;

}  // namespace Torvane::Quarn::View
