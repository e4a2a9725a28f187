/*
 * Turns one unlock item into the icon and text of a row. Both are picked by testing the item's
 * fields in a fixed order, once in LabelOf for the text and once in OnBind for the picture. The
 * two chains must keep the same order and tests, or a row with two fields set could pair one
 * kind's picture with another's text.
 */
#include "match_popups/UnlockItemView.h"

#include "game_icons/IconsHolder.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/PopupContext.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

namespace {

using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

// The technology's name key in the meta settings, else "TXT_" + its name in upper case.
std::string TechnologyName(TechnologyEnum technology) {
  const auto* presets = PopupContext::Presets();
  const auto& meta = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
  if (meta != nullptr) {
    // The entry may be missing, be a null pointer or have no name key; each of these falls through
    // to the key built from the enumeration name.
    if (const auto* entry = meta->Technologies.Find(technology); entry != nullptr && *entry != nullptr && (*entry)->NameKey) {
      return BuildingText(*(*entry)->NameKey);
    }
  }
  return BuildingText(EnumKey(Common::IO::Serialize::EnumName(technology)));
}

}  // namespace

Core::View::ViewModel UnlockItemView::SampleModel() const {
  UnlockItem item;
  // One count above zero makes sure that a kind's test holds, so the sample does not end at the
  // placeholder icon with an empty text.
  item.UnlockTerritorySlots = 1;
  return Core::View::ViewModel::Value(item);
}

// Only the first match is told: an item with 1 deck slot and 2 territory slots gets the deck text
// alone. Counts of zero or less are passed over.
std::string UnlockItemView::LabelOf(const UnlockItem& item) {
  if (item.Technology != TechnologyEnum::None) return TechnologyName(item.Technology);
  if (item.UnlockChampDeckSlots > 0) return BuildingFormat("TXT_ADDITION_DECK_POWER_WITH_VALUE", std::to_string(item.UnlockChampDeckSlots));
  if (item.UnlockHarbourLevel > 0) return BuildingText("TXT_UNLOCK_UPGRADE_HARBOUR");
  if (item.UnlockMaxLevelChampion > 0) {
    return BuildingFormat("TXT_UPGRADE_CHAMPIONS_LEVEL_WITH_VALUE", std::to_string(item.UnlockMaxLevelChampion));
  }
  if (item.UnlockMaxLevelUnit > 0) return BuildingFormat("TXT_UPGRADE_UNITS_LEVEL_WITH_VALUE", std::to_string(item.UnlockMaxLevelUnit));
  if (item.UnlockTerritorySlots > 0) return BuildingFormat("TXT_FORTRESS_SLOTS_INFO", "+" + std::to_string(item.UnlockTerritorySlots));
  return {};
}

void UnlockItemView::OnBind() {
  const UnlockItem& item = Model();
  const auto* icons = PopupContext::Icons();
  if (item.Technology != TechnologyEnum::None) {
    // Without the icon registry a null picture is handed on, and the row still gets its text
    // below.
    SetIcon(icon, icons != nullptr ? icons->GetTechnologyTreeElementIcon(item.Technology) : nullptr);
  } else if (item.UnlockChampDeckSlots > 0) {
    SetIcon(icon, deckSlot);
  } else if (item.UnlockHarbourLevel > 0) {
    SetIcon(icon, harbour);
  } else if (item.UnlockMaxLevelChampion > 0) {
    SetIcon(icon, champion);
  } else if (item.UnlockMaxLevelUnit > 0) {
    SetIcon(icon, unit);
  } else if (item.UnlockTerritorySlots > 0) {
    SetIcon(icon, territorySlot);
  } else {
    SetIcon(icon, icons != nullptr ? icons->GetTemporaryIcon() : nullptr);
  }
  SetText(label, LabelOf(item));
}

UnlockItemView::UnlockItemView() = default;
UnlockItemView::~UnlockItemView() = default;

Core::View::ViewModel UnlockItemsListView::SampleModel() const {
  // The sample list is empty, so it asks for no rows.
  return Core::View::ViewModel(std::make_shared<::Common::DataKeepers::ObsList<UnlockItem>>());
}

UnlockItemsListView::UnlockItemsListView() = default;
UnlockItemsListView::~UnlockItemsListView() = default;

}  // namespace Torvane::Quarn::View::Popups
