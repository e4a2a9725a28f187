/*
 * Fills the deck's unit card from the profile and presets and sends the level-up request. OnBind
 * first works out the unit's level parameters and the reason that blocks an upgrade, if there is
 * one, and stores both in members. The change labels, shard bar and level-up read those members
 * instead of asking again, so both must be set before the show methods run. A level-up goes
 * through the deck adapter, whose callback compares the profile's new level with the one the card
 * showed before it swaps this popup for the upgrade popup.
 */
#include "match_popups/DeckUnitPopupView.h"

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/actions/ActionsBar.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/PlayerMeta.h"
#include "model/meta_types/ShardsCollection.h"
#include "model/meta_types/UnitsLevelEntity.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Core::Adapters::UnitUpgradeBlockReason;
using Core::View::ViewType;
using ViewsUtils = Common::Quarn::Utils::ViewsUtils;
using UnitTypeEnum = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

// An empty entry counts as missing, so a label shows its key rather than a blank. The text is
// returned as a copy, so callers hold no pointer into the locale table.
std::string DeckPopupText(std::string_view key) {
  const std::string* text = ViewsUtils::Locale().Get(key);
  return text != nullptr && !text->empty() ? *text : std::string(key);
}

// The popup has two link lists, its own and the one inherited from UnitCard. Both have to be
// reported, in the order in which the stored record joins them.
void DeckUnitPopupView::MissingReferences(std::vector<std::string>& out) const {
  MissingLinks(out);
  UnitCard::MissingLinks(out);
}

Core::View::ViewModel DeckUnitPopupView::SampleModel() const { return Core::View::ViewModel::Value(UnitTypeEnum::Warrior); }

void DeckUnitPopupView::OnBind() {
  BindClick(backButton, [] { HideView(ViewType::Popup_DeckUnitPopup); });
  BindClick(closeButton, [] { HideView(ViewType::Popup_DeckUnitPopup); });
  Core::Adapters::DeckAdapter* deck = PopupContext::Deck();
  const UnitTypeEnum unit = Model();
  // Back and close are bound above this check, so the popup can still be dismissed when the deck
  // data is absent. In that case the members keep their earlier values; parameters is never null,
  // because its initializer creates an object.
  if (deck == nullptr || deck->profile == nullptr || deck->presets == nullptr || !deck->presets->UnitsGameSettings.Get()) return;
  parameters = std::make_shared<DeckUnit::UnitUpLevelParameters>(*deck->profile, *deck->presets, unit);
  // The call's result is not used; what matters here is the reason it leaves in blockReason, which
  // decides the change labels, the button state and whether LevelUp goes ahead.
  deck->IsUnitUpgradeAvailable(unit, blockReason);
  const auto attribute = deck->presets->UnitsGameSettings.Get()->GetUnitAttribute(unit, parameters->CurrentLevel);
  cardTexts = DeckPopupText;
  // Levels are stored from 0 and shown from 1: a stored level 0 appears as 1. The settings lookup
  // above takes the stored number.
  FillUnitCard(unit, parameters->CurrentLevel + 1, *attribute, *attribute);
  const auto& icons = Game::ActionsBar::HudIcons();
  SetIcon(icon, icons.GetUnitPortraitIcon(unit));
  SetIcon(cardFrame, icons.GetUnitCardFrameByTier(attribute->Tier));
  SetIcon(unitClassIcon, attribute->IsShip() ? icons.GetNavalIcon() : icons.GetUnitClassIcon(attribute->UnitClass));
  SetText(healthLabel, std::to_string(parameters->CurrentHealthValue));
  SetText(meleeLabel, std::to_string(parameters->CurrentMeleeValue));
  SetText(rangeLabel, std::to_string(parameters->CurrentRangeValue));
  ShowChanges();
  // Parts that cost nothing are left out. A cost of 5 and a population cost of 1 give "5", the
  // coin sprite, "1" and the slot sprite in one string; with neither, the label is empty.
  std::string cost;
  if (attribute->Cost > 0) cost += std::to_string(attribute->Cost) + std::string(ViewsUtils::GetCoinSprite());
  if (attribute->PopulationCost > 0) cost += std::to_string(attribute->PopulationCost) + std::string(ViewsUtils::GetUnitSlotEmptySprite());
  SetText(deployCostText, cost);
  ShowShards(*deck);
  ShowPrice(*deck);
  SetClickable(upgradeButton, blockReason == UnitUpgradeBlockReason::None);
  BindClick(upgradeButton, [this] { LevelUp(); });
}

// A label appears only for a gain above zero on an unblocked upgrade: a difference of 3 shows
// "+3", while 0 hides the label. Hidden labels keep their old text, which does no harm because the
// text is set again whenever they are shown.
void DeckUnitPopupView::ShowChanges() {
  const auto& p = *parameters;
  const std::pair<Platform::UI::Label*, std::int32_t> changes[] = {
      {healthChangeText, p.DifferenceHealthValue}, {meleeChangeText, p.DifferenceMeleeValue},
      {rangeChangeText, p.DifferenceRangeValue},   {distanceChangeText, p.DifferenceDistanceValue},
      {speedChangeText, p.DifferenceSpeedValue},   {exploreChangeText, p.DifferenceExploreValue}};
  for (const auto& [label, difference] : changes) {
    const bool shown = difference > 0 && blockReason == UnitUpgradeBlockReason::None;
    SetActive(label, shown);
    if (shown) SetText(label, "+" + std::to_string(difference));
  }
}

void DeckUnitPopupView::ShowShards(const Core::Adapters::DeckAdapter& deck) {
  const UnitTypeEnum unit = Model();
  const std::int32_t owned = DeckUnit::PlayerShards(deck, unit);
  const std::int32_t price = parameters->ShardsPriceForNextLevel;
  SetText(shardsText, std::to_string(owned) + "/" + std::to_string(price));
  const float progress = DeckUnit::ShardsProgress(owned, price);
  if (shardsProgressFill != nullptr) {
    shardsProgressFill->SetFillAmount(progress);
    // The ready colour needs a progress of exactly 1; anything else gets the normal colour. The
    // label above shows the raw counts, such as "7/10" for 7 shards owned at a price of 10.
    shardsProgressFill->SetColor(progress == 1 ? upgradeShardsFillColor : normalShardsFillColor);
  }
}

void DeckUnitPopupView::ShowPrice(const Core::Adapters::DeckAdapter& deck) {
  const auto* settings = deck.presets->UnitsGameSettings.Get()->Settings.Find(Model());
  const auto& next = *(*settings)->GetSettingsForNextLevel(parameters->CurrentLevel)->Core;
  std::string price;
  if (next.GoldBarsPrice > 0) price += std::to_string(next.GoldBarsPrice) + std::string(ViewsUtils::GetGoldBarsSprite());
  if (next.HammersPrice > 0) price += std::to_string(next.HammersPrice) + std::string(ViewsUtils::GetHammerSprite());
  // Gold bars come before hammers, and a zero price is skipped. If both are zero, the button reads
  // as a plain upgrade text instead of staying empty.
  SetText(upgradePriceText, price.empty() ? DeckPopupText("TXT_UPGRADE") : price);
}

void DeckUnitPopupView::LevelUp() {
  Core::Adapters::DeckAdapter* deck = PopupContext::Deck();
  if (deck == nullptr || blockReason != UnitUpgradeBlockReason::None) return;
  // The step the card showed: from the level before the request to the next.
  const auto before = parameters;
  // The callback holds its own reference to the old parameters and does not capture the view, so a
  // later bind that replaces the member cannot change the level compared here.
  deck->UpLevelUnit(Model(), [deck, before] {
    const auto& meta = deck->profile->PlayerMeta.Get();
    // Missing profile data counts as level 0, which can't exceed the old level and so ends as a
    // refusal. From level 3, a profile still at 3 changes nothing, while 4 opens the upgrade
    // popup.
    const std::int32_t level = meta && meta->UnitsLevels ? meta->UnitsLevels->GetLevelUnit(before->UnitType) : 0;
    // Refused or failed: the adapter told the player; the card stays as it was.
    if (level <= before->CurrentLevel) return;
    auto* views = Core::View::Views::Current();
    if (views == nullptr) return;
    views->Hide(ViewType::Popup_DeckUnitPopup);
    views->Show(ViewType::Popup_UnitUpgradePopup, Core::View::ViewModel(before), Core::View::ViewLayer::Popups, false);
  });
}

DeckUnitPopupView::DeckUnitPopupView() = default;
DeckUnitPopupView::~DeckUnitPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
