/*
 * Builds the tiles of a tribe selection screen and keeps its info panel, buttons, bonus and layout
 * in step with the selected tile and the player's profile. Binding fills the tile list, selects
 * the player's tribe and then refreshes the views; later changes come in through tile selection,
 * profile and popup events, button clicks and the per-frame update. Requests to buy a tribe or
 * make one the default go to the meta server, and their answers change the profile first and the
 * screen second. An answer touches the screen only while the bind that sent the request is still
 * in place. The pending purchase tile and the selected tile are the state that the button refresh
 * reads, so they have to be set before it runs.
 */
#include "menus/TribeSelectionController.h"

#include <any>
#include <cmath>
#include <cstdio>
#include <algorithm>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/ValidateCondition.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "model/meta_types/GameQuests.h"
#include "model/settings/CoreGameSettings.h"
#include "model/state/player/StartProperties.h"
#include "platform/Engine.h"
#include "platform/Quaternion.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Transform.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

using Common::Utils::ValidateCondition;
using CommonsEntity::CoreGame::TribesEnum;
using Core::View::ViewLayer;
using Core::View::ViewModel;
using Core::View::ViewType;
using Menus::MenuText;
using Popups::SetText;

namespace {

// Looked up again on each call and null when there is no current menu context, so callers test the
// result before using it.
const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }
Core::Adapters::Profile* MenuProfile() { return Services() != nullptr ? Services()->Profile : nullptr; }
// A non-owning pointer into the presets, or null when the services, the presets or the settings
// themselves are absent.
const CommonsEntity::GameSettings::Meta::MetaGameSettings* MetaSettings() {
  const auto* services = Services();
  if (services == nullptr || services->Presets == nullptr) return nullptr;
  return services->Presets->MetaGameSettings.Get().get();
}

// Switches the component's whole scene object, not just the component, and does nothing for a null
// link. The refresh methods rely on that to run without testing the links they pass here.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void Show(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

// "RRGGBBAA" of a colour.
std::string Hex(const Platform::Color& c) {
  // Clamping first keeps an out-of-range channel within two hex digits. The default affordable
  // colour (0.96, 0.72, 0.22, 1) gives 245, 184, 56 and 255, so the text is "F5B838FF".
  const auto byte = [](float v) { return static_cast<unsigned>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  // Eight hex digits and the terminating null.
  char text[9];
  std::snprintf(text, sizeof text, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return text;
}

std::string NameKey(TribesEnum tribe) { return Popups::EnumKey(Common::IO::Serialize::EnumName(tribe)); }

// A rectangle at the anchors and pivot, at the position, of the size.
void Place(Platform::UI::RectTransform* rect, Platform::Vector2 anchor, Platform::Vector2 position, Platform::Vector2 size) {
  if (rect == nullptr) return;
  // Both anchors and the pivot are the same point, so the position is an offset from that point of
  // the parent and the size does not stretch with the parent.
  rect->SetAnchors(anchor, anchor);
  rect->SetPivot(anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
}

}  // namespace

Core::View::ViewModel TribeSelectionController::SampleModel() const {
  // Static because the view model carries a plain pointer, which has to stay valid after the
  // return; all calls share the one object.
  static Core::Adapters::Menu sample;
  return ViewModel::Value(&sample);
}

// Asks the profile, not the tile's own Opened flag, which RefreshElements copies from here.
// Without a profile no tribe counts as opened.
bool TribeSelectionController::IsOpened(TribesEnum tribe) const {
  const auto* profile = MenuProfile();
  return profile != nullptr && profile->OpenedTribes.Contains(tribe);
}

bool TribeSelectionController::IsPlayersTribe(TribesEnum tribe) const {
  const auto* profile = MenuProfile();
  return profile != nullptr && profile->SelectedTribe.Get() == tribe;
}

// True while the player's meta has fewer tribes than the settings.
bool TribeSelectionController::IsExistNotPurchasedTribe() const {
  // Compares counts alone, not which tribes they are: 12 owned of 16 gives true, 16 of 16 gives
  // false. A missing profile or missing settings also gives false, the same answer as owning them
  // all, while a profile without meta counts as owning none.
  const auto* profile = MenuProfile();
  const auto* settings = MetaSettings();
  if (profile == nullptr || settings == nullptr) return false;
  const auto& meta = profile->PlayerMeta.Get();
  const std::size_t owned = meta != nullptr ? meta->Tribes.size() : 0;
  return owned < settings->Tribes.size();
}

void TribeSelectionController::OnBind() {
  // Raised before anything else, so that answers to requests from an earlier bind no longer match
  // in StillAsking.
  ++bindCount_;
  tribeSelectionItemForBuying.reset();
  tribeSelectionItemForMakeDefault.reset();
  // A plain pointer into the list, so it is dropped before Clear releases the tiles.
  selectedTribeSelectionItem = nullptr;
  tribesSelectionElementsList->Clear();
  StopUnlocking();
  // Together with coloringTextPostfix this wraps a price in colour tags; a price of 250 with the
  // default colour reads "<color=#F5B838FF> 250 </color>". It is built at bind, so a colour
  // changed later shows from the next bind.
  avaliableToBuyColoringTextPrefix = "<color=#" + Hex(avaliableToBuyPriceColor) + "> ";
  unAvaliableToBuyColoringTextPrefix = "<color=#" + Hex(unAvaliableToBuyPriceColor) + "> ";
  correctionByTopBarHeight = topBarContainer != nullptr ? topBarContainer->Size().y : 0;
  BindHolderEvent(&portraitOrientation, [this](auto&, const bool&, const bool&) { OnOrientationChange(); });
  BindBindable(tribesSelectionElementsList, tribeSelectionGridView);
  // The order matters from here: the player's tribe can be selected only once its tile exists, and
  // the refresh that follows reads both the tiles and the selection.
  BuildTiles();
  SelectPlayersTribe();
  RefreshElements();
  RemoveBoughtOutTiles();
  LayoutContainers();

  BindClick(actionButton, [] {
    if (auto* views = Core::View::Views::Current()) {
      views->Show(ViewType::Popup_HelpPopup, ViewModel::Value(Services() != nullptr ? Services()->Presets : nullptr), ViewLayer::Popups,
                  false);
    }
  });
  BindClick(selectButton, [this] { MakeDefault(); });
  BindClick(infoContainerCloseButton, [this] { CloseInfo(); });
  BindClick(tribeUnitButton, [this] { ShowUnitPopup(); });
  BindClick(tribeTechnologyButton, [this] { ShowTechnologyPopup(); });
  BindClick(purchaseButton, [this] { Purchase(); });

  if (auto* profile = MenuProfile()) {
    BindListEvent(
        &profile->OpenedTribes,
        [this](const Common::DataKeepers::ObsEventType& type, const auto&) {
          // A tribe added to the profile, for example by the sync after a purchase, opens its tile
          // here. Reacting after the addition means IsOpened already finds the new tribe.
          if (type == Common::DataKeepers::ObsEventType::AddAfter) RefreshElements();
        },
        true);
  }
  if (auto* views = Core::View::Views::Current()) {
    BindEnumEvent(views->Events, [this](const Core::View::ViewsEventType& type, const ViewType& view) {
      // Closing the payment popup ends the pending state of the purchase, and the refresh then
      // takes down the unlocking display.
      if (type != Core::View::ViewsEventType::CloseView || view != ViewType::Popup_PaymentProcessingPopup) return;
      tribeSelectionItemForBuying.reset();
      RefreshButtons();
    });
  }
}

// The pending request tiles stay until the next OnBind, as their answers are turned away once the
// screen is unbound. Forgetting the screen size makes the first Update after the next bind lay the
// containers out again.
void TribeSelectionController::OnUnbind() {
  StopUnlocking();
  hasPreviousScreenRect_ = false;
  selectedTribeSelectionItem = nullptr;
}

// Every tribe of the settings in their order, then the tile of tribes to come, made selected
// (so it is the shown tile until the player's tribe is selected).
void TribeSelectionController::BuildTiles() {
  // Without settings the list holds just the last tile.
  if (const auto* settings = MetaSettings()) {
    for (const auto& [tribe, entry] : settings->Tribes) {
      // Non marks the tile of tribes to come, which is added once below; an entry for it in the
      // settings would otherwise give a second one.
      if (tribe == TribesEnum::Non) continue;
      tribesSelectionElementsList->Add(std::make_shared<TribeSelectionItem>(this, tribe, nullptr, nullptr, std::nullopt, std::nullopt, false,
                                                                            false, true, entry != nullptr ? entry->Cost : 0));
    }
  }
  Platform::UI::SpriteRef icon;
  // Without an image name the icon stays null.
  if (!commingSoonTribeImage.empty()) {
    icon = std::make_shared<const Platform::UI::Sprite>(commingSoonTribeImage, Platform::Vector2{128, 128});
  }
  tribesSelectionElementsList->Add(std::make_shared<TribeSelectionItem>(
      this, TribesEnum::Non, icon, nullptr, MenuText("TXT_NEW_TRIBE"), MenuText("TXT_COMMING_SOON"), true, false, false, 0));
}

void TribeSelectionController::SelectPlayersTribe() {
  for (int i = 0; i < tribesSelectionElementsList->Count(); ++i) {
    auto& tile = *(*tribesSelectionElementsList)[i];
    // Turning Selected on leads to OnSelectionChange, which deselects the other tiles. It neither
    // adds nor removes tiles, so the loop's index stays right.
    if (IsPlayersTribe(tile.Tribe)) tile.Selected.Set(true);
  }
}

void TribeSelectionController::RefreshElements() {
  for (int i = 0; i < tribesSelectionElementsList->Count(); ++i) {
    auto& tile = *(*tribesSelectionElementsList)[i];
    // Opened goes from false to true here and is not taken back; closing tiles again takes a new
    // bind, which rebuilds them.
    if (IsOpened(tile.Tribe)) tile.Opened.Set(true);
  }
  RefreshInfo();
  RefreshButtons();
  RefreshBonus();
}

void TribeSelectionController::RemoveBoughtOutTiles() {
  if (IsExistNotPurchasedTribe()) return;
  // Runs backwards because RemoveAt shifts the later tiles down, and a forward loop would skip the
  // one after a removed tile.
  for (int i = tribesSelectionElementsList->Count() - 1; i >= 0; --i) {
    const auto& tile = (*tribesSelectionElementsList)[i];
    if (tile->Tribe == TribesEnum::Non && tile->Purchase) {
      // The list may hold the last owner of the tile, so the plain pointer to it is cleared before
      // the removal.
      if (selectedTribeSelectionItem == tile.get()) selectedTribeSelectionItem = nullptr;
      tribesSelectionElementsList->RemoveAt(i);
    }
  }
}

void TribeSelectionController::OnSelectionChange(TribeSelectionItem& tile) {
  // Set before the others are deselected and the views refreshed, since the refresh methods take
  // their tile from this field and not from a parameter.
  selectedTribeSelectionItem = &tile;
  for (int i = 0; i < tribesSelectionElementsList->Count(); ++i) {
    auto& other = *(*tribesSelectionElementsList)[i];
    if (&other != &tile) other.Selected.Set(false);
  }
  // Puts the grid back to its share of the screen, as CloseInfo may have left it filling the whole
  // of it.
  LayoutContainers();
  Show(infoContainer, true);
  RefreshInfo();
  LayoutContainers();
  RefreshButtons();
  RefreshBonus();
}

// Shows one of two forms: the full details of a tribe, or the reduced panel of a Non tile. The
// tribe form also stores tribeUnit and tribeTechnology, which the two info popups use later, so it
// has to run before their buttons are pressed.
void TribeSelectionController::RefreshInfo() {
  const auto* tile = selectedTribeSelectionItem;
  if (tile == nullptr) return;
  const bool tribe = tile->Tribe != TribesEnum::Non;
  Show(tribesContainerTribeIcon, tribe);
  Show(tribesContainerTribeIconBackground, tribe);
  Show(tribesContainerTribeName, tribe);
  Show(tribeAbilitiesDescriptionText, tribe);
  Show(tribesContainerStartTechnologyIcon, tribe);
  Show(tribesContainerStartTechnologyText, tribe);
  Show(tribesContainerUnitName, tribe);
  Show(tribesContainerUnitIcon, tribe);
  Show(tribeUnitButton, tribe);
  Show(tribeTechnologyButton, tribe);
  Show(randomTribePurchaseIcon, false);
  if (!tribe) {
    // For a tile not for sale the text appears when no tribe is left to buy. With 16 of 16 owned
    // it is shown; with 12 of 16 it is hidden and the tribes container is shown instead.
    const bool comingSoon = !tile->Purchase && !IsExistNotPurchasedTribe();
    Show(nonTribeInfoText, comingSoon);
    if (comingSoon) SetText(nonTribeInfoText, MenuText("TXT_COMMING_SOON"));
    Show(purchaseAnimationContainer, false);
    if (randomTribePurchaseIconBackground != nullptr) randomTribePurchaseIconBackground->Object().SetActive(false);
    if (!comingSoon) Show(tribesContainer, true);
    return;
  }
  Show(nonTribeInfoText, false);
  Show(purchaseAnimationContainer, false);
  if (randomTribePurchaseIconBackground != nullptr) randomTribePurchaseIconBackground->Object().SetActive(false);
  Show(tribesContainer, true);

  const auto* icons = Popups::PopupContext::Icons();
  if (icons != nullptr) Popups::SetIcon(tribesContainerTribeIcon, icons->GetTribeIcon(tile->Tribe));
  SetText(tribesContainerTribeName, MenuText(NameKey(tile->Tribe)));
  const auto& start = CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tile->Tribe);
  // The two checks let through a list of exactly two units, and they stand before the indexing
  // below, which takes the second.
  ValidateCondition::ThrowExceprtionIfTrue(start.ReinforcementsUnits.size() > 2,
                                           "More then 2 reinforcements in tribe. Setup correct element from list");
  ValidateCondition::ThrowExceprtionIfTrue(start.ReinforcementsUnits.size() < 2, "No reinforcement unit in tribe");
  tribeUnit = start.ReinforcementsUnits[1];
  tribeTechnology = start.Technology;
  if (icons != nullptr) {
    Popups::SetIcon(tribesContainerStartTechnologyIcon, icons->GetTechnologyTreeElementIcon(tribeTechnology));
    Popups::SetIcon(tribesContainerUnitIcon, icons->GetUnitIcon(tribeUnit));
  }
  const auto* settings = MetaSettings();
  // Find gives a pointer to the stored smart pointer, or null for an unknown technology, so there
  // are two levels to unwrap. The check below covers a missing entry, a null entry and an entry
  // without a name key before the name is read.
  const auto* found = settings != nullptr ? settings->Technologies.Find(tribeTechnology) : nullptr;
  const auto* technology = found != nullptr ? found->get() : nullptr;
  ValidateCondition::ThrowExceprtionIfTrue(technology == nullptr || !technology->NameKey.has_value(),
                                           "Technology name not found for tribe selection at config in presets");
  const std::string technologyName = MenuText(*technology->NameKey);
  SetText(tribesContainerStartTechnologyText, technologyName);
  SetText(tribesContainerUnitName, MenuText(Popups::EnumKey(Common::IO::Serialize::EnumName(tribeUnit))));
  // The translated text is a template, and the technology's name fills its placeholder.
  SetText(tribeAbilitiesDescriptionText, Core::StringHelper::Format(MenuText("TXT_START_TECHNOLOGY_WITH_EMPTY_SAMPLE"), technologyName));
}

// A negative time is what makes Update skip the animation. Fill and rotations are put back as
// well, or the button would stay half drained or edge-on at whatever frame it was stopped.
void TribeSelectionController::StopUnlocking() {
  unlockingTime_ = -1;
  if (actionButton != nullptr) {
    if (auto* image = actionButton->Object().GetComponent<Platform::UI::Image>()) image->SetFillAmount(1);
    actionButton->GetTransform().SetLocalRotation(Platform::Quaternion::Identity());
  }
  if (randomTribePurchaseIconBackground != nullptr) randomTribePurchaseIconBackground->SetLocalRotation(Platform::Quaternion::Identity());
}

// Starts from everything hidden and the button not pressable, then turns on what the selected
// tile's state needs, so no earlier state shows through. Because it stops the animation first, a
// call during a purchase restarts the turning from zero.
void TribeSelectionController::RefreshButtons() {
  StopUnlocking();
  Show(selectedText, false);
  Show(motivateText, false);
  Show(actionButton, false);
  if (actionButton != nullptr) actionButton->Interactable = false;
  Show(inActionButtonText, false);
  Show(actionButtonIcon, false);
  if (inActionButtonText != nullptr) inActionButtonText->SetColor(inActionButtonTextNormalColor);
  const auto* tile = selectedTribeSelectionItem;
  if (tile == nullptr) {
    Show(selectButton, false);
    Show(purchaseButton, false);
    Show(priceText, false);
    return;
  }
  const bool opened = tile->Opened.Get();
  // Tests for a purchase being out, not for this tile being the one bought, so another unopened
  // tile selected meanwhile shows the unlocking state too.
  if (!IsOpened(tile->Tribe) && tribeSelectionItemForBuying != nullptr) {
    Show(actionButton, true);
    Show(actionButtonIcon, true);
    Show(actionButtonText, true);
    SetText(actionButtonText, MenuText("TXT_UNLOCKING"));
    Show(motivateText, true);
    // Zero is the running state: from the next frame Update advances it and turns the button.
    unlockingTime_ = 0;
  } else if (opened) {
    Show(actionButton, true);
    if (actionButton != nullptr) actionButton->Interactable = true;
    Show(actionButtonText, true);
    SetText(actionButtonText, MenuText("TXT_HELP"));
    Show(inActionButtonText, true);
    SetText(inActionButtonText, inActionButtonHelpText);
    if (inActionButtonText != nullptr) inActionButtonText->SetColor(inActionButtonTextHelpColor);
    if (actionButton != nullptr) {
      if (auto* image = actionButton->Object().GetComponent<Platform::UI::Image>()) image->SetColor(actionButtonHelpColor);
    }
    if (IsPlayersTribe(tile->Tribe)) Show(selectedText, true);
  } else {
    Show(actionButtonText, false);
  }
  // The counterpart of the selected text above: an opened tile offers the select button unless it
  // is the player's tribe, which shows the text instead.
  Show(selectButton, opened && !IsPlayersTribe(tile->Tribe));
  const bool buyable = tile->Purchase && !opened;
  Show(purchaseButton, buyable);
  Show(priceText, buyable);
  if (buyable) {
    const auto* profile = MenuProfile();
    // Having exactly the price is enough, as in Purchase. The result picks just the colour of the
    // price; the button stays visible when coins are short, and pressing it then brings up the
    // tokens popup. Without a profile the price takes the unaffordable colour.
    const bool affordable = profile != nullptr && profile->TribalCoins.Get() >= tile->Price.Get();
    SetText(priceText, (affordable ? avaliableToBuyColoringTextPrefix : unAvaliableToBuyColoringTextPrefix) + std::to_string(tile->Price.Get()) +
                           coloringTextPostfix);
  }
}

void TribeSelectionController::RefreshBonus() {
  const auto* tile = selectedTribeSelectionItem;
  // The bonus belongs to buying, so it is hidden for an opened tribe, for a Non tile and when
  // nothing is selected.
  const bool shown = tile != nullptr && tile->Tribe != TribesEnum::Non && !tile->Opened.Get();
  Show(bonusContainer, shown);
  if (!shown) return;
  const auto* settings = MetaSettings();
  // Missing settings give 0, shown as "+0"; a setting of 5 shows "+5" with the bonus text on the
  // next line.
  const int scrolls = settings != nullptr && settings->MetaParameters != nullptr ? settings->MetaParameters->ScrollsPerBuyTribe : 0;
  SetText(bonusContainerText, "+" + std::to_string(scrolls) + "\n" + MenuText("TXT_BONUS"));
}

void TribeSelectionController::LayoutContainers() {
  if (screen == nullptr) return;
  // Read again at each layout because the top bar's height can differ after a rotation; CloseInfo
  // then reuses the stored value.
  correctionByTopBarHeight = topBarContainer != nullptr ? topBarContainer->Size().y : 0;
  const Platform::Vector2 size = screen->Size();
  const float correction = borderFillingPixelsCorrection;
  if (portraitOrientation.Get()) {
    // The grid hangs from the top edge and the panel stands on the bottom one, half the height
    // each. On a 1080 by 1920 screen with a 100 high bar and a correction of 2, both are 1082 by
    // 960, with the grid lowered by 100 and the panel by 2.
    Place(tribesContainer, {0.5f, 1}, {0, -correctionByTopBarHeight}, {size.x + correction, size.y / 2});
    Place(infoContainer, {0.5f, 0}, {0, -correction}, {size.x + correction, size.y / 2});
  } else {
    // Grid on the left and panel on the right, half the width each. At 1920 by 1080 with a 100
    // high bar the grid is 960 by 1080 and sits 50 below the centre.
    Place(tribesContainer, {0, 0.5f}, {0, -correctionByTopBarHeight / 2}, {size.x / 2, size.y});
    // The panel is as tall as the screen, its upper strip under the top bar: centred on the
    // screen, not moved with the grid, or its lower edge would hang past the screen's.
    Place(infoContainer, {1, 0.5f}, {1, 0}, {size.x / 2, size.y + correction});
  }
}

// Leaves the tile selected and lets the grid take the full screen size; selecting a tile brings
// the panel and the split layout back.
void TribeSelectionController::CloseInfo() {
  Show(infoContainer, false);
  Show(actionButtonText, false);
  Show(selectedText, false);
  Show(motivateText, false);
  if (screen != nullptr) Place(tribesContainer, {0.5f, 1}, {0, -correctionByTopBarHeight}, {screen->Size().x, screen->Size().y});
}

void TribeSelectionController::OnOrientationChange() {
  LayoutContainers();
  Show(infoContainerCloseButton, portraitOrientation.Get());
  // Landscape has no close button, so a panel closed in portrait is opened again here and filled
  // for the selected tile.
  if (!portraitOrientation.Get()) {
    Show(infoContainer, true);
    RefreshInfo();
  }
}

void TribeSelectionController::Update() {
  if (!IsBound() || screen == nullptr) return;
  const auto orientation = Host().GetScreen().Orientation;
  // The last orientation outlives a bind, so a screen shown again in the same orientation skips
  // this block and relies on the layout done in OnBind.
  if (orientation != prevousScreenOrientation) {
    prevousScreenOrientation = orientation;
    using O = Platform::ScreenOrientation;
    // Landscape either way round; every other value counts as portrait.
    const bool portrait = orientation != O::LandscapeLeft && orientation != O::LandscapeRight;
    portraitOrientation.Set(portrait);
    if (tribeIconObject != nullptr) {
      tribeIconObject->SetAnchoredPositionY(portrait ? tribeIconAndPricePortraitY : tribeIconAndPriceLandscapeY);
    }
    RefreshBonus();
  }
  const Platform::Vector2 size = screen->Size();
  // Catches size changes that come without a new orientation, such as a resized window, and the
  // first frame after a bind.
  if (!hasPreviousScreenRect_ || previousScreenRect_.x != size.x || previousScreenRect_.y != size.y) {
    hasPreviousScreenRect_ = true;
    previousScreenRect_ = size;
    LayoutContainers();
  }
  if (unlockingTime_ < 0) return;
  // While a purchase is out: the action button turns about its vertical axis and its image
  // drains and fills; the random tribe's background turns with it.
  unlockingTime_ += Host().DeltaTime();
  // Degrees within the current turn: with a period of 4 seconds, 5 seconds in gives a remainder of
  // 1 and so 90 degrees. A period of zero or less means no turning and avoids a division by zero.
  const auto turn = [this](float period) { return period > 0 ? 360.0f * std::fmod(unlockingTime_, period) / period : 0.0f; };
  if (actionButton != nullptr) {
    actionButton->GetTransform().SetLocalRotation(Platform::Quaternion::Euler(0, turn(actionButtonRotateAnimationTime), 0));
    if (auto* image = actionButton->Object().GetComponent<Platform::UI::Image>(); image != nullptr && actionButtonFillingAnimationTime > 0) {
      // The phase runs from 0 to 2, draining in the first half and filling in the second. With a
      // time of 2 seconds the fill is 0.5 after 1 second, 0 after 2, 0.5 after 3 and full again
      // after 4.
      const float phase = std::fmod(unlockingTime_, 2 * actionButtonFillingAnimationTime) / actionButtonFillingAnimationTime;
      image->SetFillAmount(phase <= 1 ? 1 - phase : phase - 1);
    }
  }
  if (randomTribePurchaseIconBackground != nullptr) {
    randomTribePurchaseIconBackground->SetLocalRotation(Platform::Quaternion::Euler(0, turn(randomTribeBackgroundRotateAnimationTime), 0));
  }
}

// Turns the plain selected pointer into the list's shared one, so that a request can keep its tile
// alive even if the list lets it go. With nothing selected it returns null, which Purchase and
// MakeDefault treat as nothing to do.
TribeSelectionController::Tile TribeSelectionController::SelectedListTile() const {
  for (int i = 0; i < tribesSelectionElementsList->Count(); ++i) {
    if ((*tribesSelectionElementsList)[i].get() == selectedTribeSelectionItem) return (*tribesSelectionElementsList)[i];
  }
  return nullptr;
}

TribeSelectionController* TribeSelectionController::StillAsking(const Platform::ObjectRef<TribeSelectionController>& self,
                                                                std::uint64_t bind) {
  // For example, a request sent in bind 3 is answered after the screen was closed and shown again
  // as bind 4: the screen exists and is bound, but the numbers differ, so the answer leaves it
  // alone.
  auto* screen = self.Get();
  return screen != nullptr && screen->IsBound() && screen->bindCount_ == bind ? screen : nullptr;
}

void TribeSelectionController::Settle(Tile& request) {
  // Takes the member itself by reference and clears it before the refresh, since RefreshButtons
  // would otherwise still see a purchase out and show the unlocking state.
  request.reset();
  RefreshButtons();
}

void TribeSelectionController::Purchase() {
  auto* profile = MenuProfile();
  // Getting past this check also means that the services exist, as the profile comes from them, so
  // they are used below without another test.
  if (profile == nullptr || !profile->Logined.Get()) {
    Menus::MenuToast("TXT_ERROR_UNAVALIABLE_AT_OFFLINE_MODE");
    return;
  }
  const Tile tile = SelectedListTile();
  // One purchase at a time: the button shows while one is out only after a failed refresh.
  if (tile != nullptr && tile->Tribe != TribesEnum::Non && !tile->Opened.Get() && tribeSelectionItemForBuying == nullptr) {
    auto* api = Services()->MetaServer;
    // Checked before sending, so a player short of coins gets the popup and no request goes out.
    if (profile->TribalCoins.Get() < tile->Price.Get()) {
      if (auto* views = Core::View::Views::Current()) {
        views->Show(ViewType::Popup_TribalTokensFlawPopup, ViewModel::Value(tile->Tribe), ViewLayer::Popups, false);
      }
    } else if (api == nullptr) {
      Menus::MenuToast("TXT_FAILED");
    } else {
      auto request = std::make_shared<Api::Wire::BuyTribeRequest>();
      request->TypeTribe = tile->Tribe;
      request->AllowSpendGems = false;
      // Marked before the call, so that an answer arriving during it would find the mark to clear
      // instead of having it set afterwards.
      tribeSelectionItemForBuying = tile;
      const std::uint64_t bind = bindCount_;
      Platform::ObjectRef<TribeSelectionController> self(this);
      auto* metaGame = Services()->MetaGame;
      // The profile takes the server's answer whether or not the screen is still up.
      api->BuyTribe(
          request,
          [self, bind, profile, metaGame](const std::shared_ptr<Api::Wire::BuyTribeResponse>& reply) {
            // The profile is synced before the screen settles, because the button refresh asks the
            // profile whether the tribe is now opened.
            if (reply->PM != nullptr) profile->Sync(reply->PM);
            if (metaGame != nullptr) {
              metaGame->MetaGameEvents.Fire(Core::Adapters::MetaGameEventType::Unlock,
                                            std::any(CommonsEntity::GameQuests::UnlockTaskEntityType::Tribe));
            }
            if (auto* screen = StillAsking(self, bind)) {
              screen->Settle(screen->tribeSelectionItemForBuying);
              screen->RemoveBoughtOutTiles();
            }
          },
          [self, bind](const Api::ServerError& error) {
            Core::Log::Warn("failBuyTribe: " + error.ToString(""));
            Menus::MenuToast("TXT_FAILED");
            if (auto* screen = StillAsking(self, bind)) screen->Settle(screen->tribeSelectionItemForBuying);
          });
    }
  }
  // After a request was sent this brings up the unlocking state; on the other paths it redraws the
  // buttons as they were.
  RefreshButtons();
}

void TribeSelectionController::MakeDefault() {
  const Tile tile = SelectedListTile();
  if (tile != nullptr && tile->Tribe != TribesEnum::Non && tile->Opened.Get()) {
    auto* api = Services() != nullptr ? Services()->MetaServer : nullptr;
    if (api == nullptr) {
      Menus::MenuToast("TXT_FAILED");
    } else {
      auto request = std::make_shared<Api::Wire::SelectDefaultTribeRequest>();
      request->TypeTribe = tile->Tribe;
      // Holds the tile while the request is out. Unlike a pending purchase it does not change what
      // RefreshButtons shows.
      tribeSelectionItemForMakeDefault = tile;
      const std::uint64_t bind = bindCount_;
      Platform::ObjectRef<TribeSelectionController> self(this);
      auto* profile = MenuProfile();
      // Copied so that the answer can update the profile without the tile or the screen.
      const TribesEnum tribe = tile->Tribe;
      api->SelectDefaultTribe(
          request,
          [self, bind, profile, tribe](const std::shared_ptr<Api::Wire::SelectDefaultTribeResponse>& reply) {
            // A reply without a positive result changes nothing in the profile, and the select
            // button stays. On success both the stored meta and the observed selected tribe are
            // set before Settle, so its refresh swaps the button for the selected text.
            if (reply->Result && profile != nullptr) {
              if (const auto& meta = profile->PlayerMeta.Get()) meta->DefaultTribe = tribe;
              profile->SelectedTribe.Set(tribe);
            }
            if (auto* screen = StillAsking(self, bind)) {
              screen->Settle(screen->tribeSelectionItemForMakeDefault);
              screen->RefreshBonus();
            }
          },
          [self, bind](const Api::ServerError& error) {
            Menus::MenuToast("TXT_FAILED");
            Core::Log::Warn("failDefaultTribe: " + error.ToString(""));
            if (auto* screen = StillAsking(self, bind)) screen->Settle(screen->tribeSelectionItemForMakeDefault);
          });
    }
  }
  RefreshButtons();
}

void TribeSelectionController::ShowUnitPopup() {
  if (auto* views = Core::View::Views::Current()) {
    // The unit is the one stored by the last RefreshInfo of a tribe tile; the button is hidden for
    // a Non tile, so it matches the tribe shown.
    views->Show(ViewType::Popup_TechUnitInfoPopup, ViewModel(std::make_shared<Game::Ui::TechDependentEntity>(tribeUnit)), ViewLayer::Popups,
                false);
  }
}

void TribeSelectionController::ShowTechnologyPopup() {
  const auto* services = Services();
  // The core settings are asked for only when the settings list has an entry; no services, no
  // presets and an empty list all end in the same null.
  const auto* core = services != nullptr && services->Presets != nullptr && !services->Presets->GameSettingsList.empty()
                         ? services->Presets->GetCoreGameSettings().get()
                         : nullptr;
  const auto* found = core != nullptr && core->TechnologySettingsList ? core->TechnologySettingsList->Find(tribeTechnology) : nullptr;
  // Covers a missing entry and a null one alike, and the throw keeps the popup from opening on
  // either.
  if (found == nullptr || *found == nullptr) {
    Core::Log::Error("No technology settings found for tribe technology");
    ValidateCondition::Throw("No technology settings found for tribe technology");
  }
  if (auto* views = Core::View::Views::Current()) {
    views->Show(ViewType::Popup_TechnologyInfoPopup, ViewModel(*found), ViewLayer::Popups, false);
  }
}

TribeSelectionController::TribeSelectionController() = default;
TribeSelectionController::~TribeSelectionController() = default;

}  // namespace Torvane::Quarn::View
