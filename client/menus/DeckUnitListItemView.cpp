/*
 * Shows one unit of the collection and keeps it in step with the deck. Binding fills in what the
 * unit alone decides (object name, portrait, caption), and Rebuild fills in what the deck adapter
 * knows, then runs again on the deck events that can change it. Selection lives in isItemSelected:
 * a tap flips it and tells the others through DeckEvent, and the same event stream clears it when
 * something else is selected. Without an installed deck the item stops after the unit's own part
 * and takes no taps.
 */
#include "menus/DeckUnitListItemView.h"

#include <any>

#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "meta_adapters/DeckAdapter.h"
#include "platform/SceneObject.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Deck {

using Core::Adapters::DeckEventType;
using Core::Adapters::UnitUpgradeBlockReason;
using DeckCellType = CommonsEntity::MetaGame::Enums::DeckCellType;

namespace {
void Show(Platform::SceneObject* o, bool on) {
  if (o != nullptr) o->SetActive(on);
}
}  // namespace

void DeckUnitListItemView::OnBind() {
  const UnitTypeEnum unit = Model();
  // The tutorial finds an item by these names.
  const std::string name = "Item" + Common::IO::Serialize::EnumName(unit);
  Object().SetName(name);
  if (itemButton != nullptr) itemButton->Object().SetName(name);
  const auto& icons = Game::ActionsBar::HudIcons();
  if (icon != nullptr) icon->SetSprite(icons.GetUnitPortraitIcon(unit));
  if (nameOfUnit != nullptr) {
    const std::string* text = ::Common::Quarn::Utils::ViewsUtils::GetLocalizedValue(Common::IO::Serialize::EnumName(unit));
    // A unit with no localized text is captioned with its enum name.
    nameOfUnit->SetText(text != nullptr ? *text : Common::IO::Serialize::EnumName(unit));
  }
  isItemSelected.Set(false);
  BindHolderEvent(&isItemSelected, [this](auto&, const bool& on, const bool&) { Show(itemBackground, on); }, true);
  Core::Adapters::DeckAdapter* deck = InstalledDeck();
  if (deck == nullptr) return;
  Rebuild();
  BindEnumEvent(deck->DeckEvent, [this, unit](const DeckEventType& type, const std::any& payload) {
    if (type == DeckEventType::DeckCellsUpdated) {
      // The cells may have changed under the selection, so it is dropped before the marks are
      // redrawn. UnselectItem sets only the flag and fires no deck event, so this cannot loop back
      // into the handler.
      UnselectItem();
      Rebuild();
    } else if (type == DeckEventType::UnitUpgraded) {
      // The pointer form of any_cast gives null for a payload of another type instead of throwing.
      // An upgrade of another unit leaves this item as it is.
      const auto* upgraded = std::any_cast<UnitTypeEnum>(&payload);
      if (upgraded != nullptr && *upgraded == unit) {
        UnselectItem();
        Rebuild();
      }
    } else if (type == DeckEventType::ItemSelected) {
      const auto* other = std::any_cast<UnitTypeEnum>(&payload);
      // One selection at a time across the collection and the cells: another unit or any deck cell
      // clears this item. The item's own event carries its own unit and so must not clear it, or a
      // tap would undo itself.
      if ((other != nullptr && *other != unit) || std::any_cast<DeckCellType>(&payload) != nullptr) UnselectItem();
    }
  });
  BindClick(itemButton, [this, deck, unit] {
    // The flag flips before the event fires, since the new value picks the event: a first tap
    // sends ItemSelected, a second on the same item sends ItemUnselected.
    isItemSelected.Set(!isItemSelected.Get());
    deck->DeckEvent.Fire(isItemSelected.Get() ? DeckEventType::ItemSelected : DeckEventType::ItemUnselected, std::any(unit));
  });
}

void DeckUnitListItemView::Rebuild() {
  Core::Adapters::DeckAdapter* deck = InstalledDeck();
  if (deck == nullptr) return;
  const UnitTypeEnum unit = Model();
  const auto& icons = Game::ActionsBar::HudIcons();
  const bool opened = deck->IsUnitOpened(unit);
  const bool summoned = deck->IsUnitSummoned(unit);
  const std::string material = opened ? std::string() : icons.GetGrayscaleMaterial();
  if (icon != nullptr) {
    icon->Material = material;
    icon->SetColor(summoned ? placedInDeckCellIconColor : notInDeckCellIconColor);
  }
  if (cardFrame != nullptr) cardFrame->Material = material;
  Show(leaderIcon, deck->IsUnitALightUnit(unit));
  Show(unitClassBadge, opened);
  Show(summonedIcon, summoned);
  Show(unitLevelInfoContainer, opened);
  Show(unitLevelProgressContainer, opened);
  // The rest describes progress that only an opened unit shows; the containers for it were hidden
  // just above.
  if (!opened) return;
  UnitUpgradeBlockReason reason = UnitUpgradeBlockReason::None;
  // The call has to come first, because it fills in the reason that the right side reads. An
  // upgrade held back only by NotEnoughCurrency still gets the mark and the bar colour; any other
  // block does not.
  const bool showUpgrade = deck->IsUnitUpgradeAvailable(unit, reason) || reason == UnitUpgradeBlockReason::NotEnoughCurrency;
  if (shardsProgressIndicatorFill != nullptr) {
    shardsProgressIndicatorFill->SetColor(showUpgrade ? upgradeAvailableShardsProgressBarColor : normalShardsProgressBarColor);
  }
  Show(upgradeAvailableIcon, showUpgrade);
  const auto tier = deck->GetUnitTier(unit);
  if (cardFrame != nullptr) cardFrame->SetSprite(icons.GetUnitCardFrameByTier(tier));
  if (unitClassIcon != nullptr) unitClassIcon->SetSprite(ClassIcon(*deck, unit));
  if (unitLevel != nullptr) unitLevel->SetText(LevelCaption(*deck, unit, GetTierValueColor(tier)));
  const ShardsFigures shards = ShardsOf(*deck, unit);
  // With 3 owned and 10 needed the text reads "3/10".
  if (shardsNumber != nullptr) shardsNumber->SetText(std::to_string(shards.Owned) + "/" + std::to_string(shards.Needed));
  if (shardsProgressIndicatorFill != nullptr) shardsProgressIndicatorFill->SetFillAmount(shards.Progress());
}

DeckUnitListItemView::DeckUnitListItemView() = default;
DeckUnitListItemView::~DeckUnitListItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Deck
