/*
 * Fills the level-up popup in one pass. The model holds the combat values from before the step
 * with their gains, which is enough for the title, the name and the value rows. The level, the
 * frame colour and the owned shards are read live through the deck adapter, with its profile and
 * presets. When one of these is absent the bind returns in between, so the second part stays
 * untouched and no sound plays.
 */
#include "match_popups/UnitUpgradePopupView.h"

#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_popups/DeckUnitPopupView.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/DeckAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

using Core::View::ViewType;

void UnitUpgradePopupView::OnBind() {
  BindClick(closeButton, [] { HideView(ViewType::Popup_UnitUpgradePopup); });
  BindClick(okButton, [] { HideView(ViewType::Popup_UnitUpgradePopup); });
  const auto& p = *Model();
  // The table's text carries its own exclamation mark.
  SetText(headerText, DeckPopupText("TXT_LEVEL_UP"));
  const std::string name = DeckPopupText(EnumKey(Common::IO::Serialize::EnumName(p.UnitType)));
  SetText(unitNameText, name);
  // Shows the value from before the step and adds a coloured gain only when it is above zero: 12
  // with a difference of 3 reads "12 +3", while 12 with 0 reads "12".
  const auto value = [this](std::int32_t current, std::int32_t difference) {
    std::string text = std::to_string(current);
    if (difference > 0) text += Common::Quarn::Utils::ViewsUtils::GetColoredString(" +" + std::to_string(difference), gainedColor);
    return text;
  };
  SetText(healthText, value(p.CurrentHealthValue, p.DifferenceHealthValue));
  SetText(meleeText, value(p.CurrentMeleeValue, p.DifferenceMeleeValue));
  SetText(meleeStrikesText, value(p.CurrentMeleeStrikesValue, p.DifferenceMeleeStrikesValue));
  SetText(rangeText, value(p.CurrentRangeValue, p.DifferenceRangeValue));
  SetText(distanceText, value(p.CurrentDistanceValue, p.DifferenceDistanceValue));
  SetText(speedText, value(p.CurrentSpeedValue, p.DifferenceSpeedValue));
  Core::Adapters::DeckAdapter* deck = PopupContext::Deck();
  // The settings holder can be empty too, and it is dereferenced for the unit's attribute below,
  // so it is tested here with the pointers.
  if (deck == nullptr || deck->profile == nullptr || deck->presets == nullptr || !deck->presets->UnitsGameSettings.Get()) return;
  const auto& icons = Game::ActionsBar::HudIcons();
  SetIcon(unitIcon, icons.GetUnitIcon(p.UnitType));
  const auto& meta = deck->profile->PlayerMeta.Get();
  // Counted from 0, hence the + 1 in both level texts: a stored 4 reads as 5. Without the meta or
  // its level table the unit counts as stored level 0.
  const std::int32_t stored = meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(p.UnitType) : 0;
  const auto attribute = deck->presets->UnitsGameSettings.Get()->GetUnitAttribute(p.UnitType, stored);
  SetIcon(classIcon, attribute->IsShip() ? icons.GetNavalIcon() : icons.GetUnitClassIcon(attribute->UnitClass));
  const bool champion = deck->IsUnitAChampion(p.UnitType);
  if (unitFrame != nullptr) unitFrame->SetColor(champion ? championFrameColor : commonFrameColor);
  SetText(levelText, std::to_string(stored + 1));
  SetText(headerLevelText, name + " " + Core::StringHelper::Format(DeckPopupText("TXT_LEVEL_STRING_WITH_VALUE"), stored + 1));
  const std::int32_t owned = DeckUnit::PlayerShards(*deck, p.UnitType);
  SetText(shardsText, std::to_string(owned) + "/" + std::to_string(p.ShardsPriceForNextLevel));
  // The owned count is today's, the price is the model's: 30 owned at a price of 40 fills 0.75 of
  // the bar.
  const float progress = DeckUnit::ShardsProgress(owned, p.ShardsPriceForNextLevel);
  if (shardsProgressFill != nullptr) shardsProgressFill->SetFillAmount(progress);
  PlayPopupSound(Core::Audio::SoundType::LevelUpUnit);
}

UnitUpgradePopupView::UnitUpgradePopupView() = default;
UnitUpgradePopupView::~UnitUpgradePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
