/*
 * Fills the popup once when it is bound and turns its upgrade button into a request to the
 * buildings' adapter. OnBind takes the adapter from the shared context and hands it to
 * FillElements, which reads levels, power and slots from the upgrade controller, and requirements,
 * time and prices from the next level's settings. The building type in the model picks the branch
 * at each step. Nothing is refreshed afterwards, so a change in the player's resources shows only
 * at the next binding.
 */
#include "match_popups/HarbourAndShipUpgradePopupView.h"

#include <algorithm>

#include "app/Log.h"
#include "app/StringHelper.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/BuildingPopupContext.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/RequirementsBuilder.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/Profile.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Popups {

namespace {

using ::Common::Quarn::Utils::ViewsUtils;
using Core::View::ViewType;

// The number now, and the addition of the next level in the addition colour when it adds any.
std::string WithAddition(int now, int next, bool adds, const std::string& prefix) {
  std::string text = std::to_string(now);
  // With now 10 and next 15 this gives "10", a space, the prefix, then "+5" and the closing tag.
  // An equal or lower next value leaves the plain number.
  if (adds && next > now) text += " " + prefix + "+" + std::to_string(next - now) + "</color>";
  return text;
}

}  // namespace

Core::View::ViewModel HarbourAndShipUpgradePopupView::SampleModel() const { return Core::View::ViewModel::Value(BuildingType::Harbor); }

void HarbourAndShipUpgradePopupView::OnBind() {
  auto* buildings = BuildingPopupContext::Buildings();
  // The profile and presets are checked here because FillElements dereferences both for the
  // requirements builder.
  if (buildings != nullptr && buildings->profile != nullptr && buildings->presets != nullptr) {
    FillElements(*buildings);
    // Closed first: the request's waiting overlay then stands alone over the screen.
    BindClick(upgradeButton, [buildings, type = Model()] {
      HideView(ViewType::Popup_HarbourAndShipUpgradePopup);
      // The type was copied into the closure at binding, so this call needs nothing from the view
      // hidden just above.
      buildings->OnStartUpgradeRequest(type);
    });
  }
  // Bound outside the check, so the popup can be closed even when there is no adapter to fill it.
  BindClick(closeButton, [] { HideView(ViewType::Popup_HarbourAndShipUpgradePopup); });
}

void HarbourAndShipUpgradePopupView::FillElements(Core::Adapters::MetaBuildingsAdapter& buildings) {
  using Building = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
  using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
  const auto& controller = buildings.GetHarbourAndShipUpgradeController();
  const BuildingType type = Model();
  // For any other type both flags stay false: the header keeps its text, the temporary icon is
  // used, no additions appear and the prices fall to "0".
  const bool isHarbour = type == BuildingType::Harbor;
  const bool isShip = type == BuildingType::Ship;
  const std::string prefix = ViewsUtils::GetColoredPrefixString(additionColor.Get());

  // The title names the level to be bought: a current level of 3 is shown as 4.
  if (isHarbour) SetText(header, BuildingFormat("TXT_HARBOUR_LEVEL_WITH_VALUE", std::to_string(controller.GetCurrentHarbourLevel() + 1)));
  if (isShip) SetText(header, BuildingFormat("TXT_SHIP_LEVEL_WITH_VALUE", std::to_string(controller.GetCurrentShipLevel() + 1)));
  if (const auto* icons = PopupContext::Icons()) {
    SetIcon(icon, isHarbour ? icons->GetBuildingIcon(Building::Port) : isShip ? icons->GetUnitIcon(Unit::Juggernaut) : icons->GetTemporaryIcon());
  }
  // Both values are shown for either building, but the flag lets only the popup's own building
  // carry an addition.
  SetText(deckPowerText, WithAddition(controller.GetCurrentLevelHarbourPowerValue(), controller.GetNextLevelHarbourPowerValue(), isHarbour, prefix));
  SetText(unitSlotsText, WithAddition(controller.GetCurrentLevelUnlockingUnitSlots(), controller.GetNextLevelUnlockingUnitSlots(), isShip, prefix));

  const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings* upgrade = nullptr;
  // Shares ownership of the settings until the method ends and goes to the builder as well; the
  // raw pointer above is only a view of it and is null when no settings were found.
  std::shared_ptr<const CommonsEntity::GameSettings::MetaBuildings::MetaBuildingsUpgradeSettings> kept;
  if (isHarbour) kept = controller.GetNextLevelHarbourSettings()->UpgradeSettings;
  if (isShip) kept = controller.GetNextLevelShipSettings()->UpgradeSettings;
  upgrade = kept.get();

  // The requirements: the unmet ones first, the builder's order kept within each group.
  std::vector<RequirementItem> rows;
  if (upgrade != nullptr) {
    RequirementsBuilder builder(ViewsUtils::Locale(), *buildings.profile, *buildings.presets, kept);
    const auto& items = builder.GetRequirementItems();
    for (int i = 0; i < items.Count(); ++i) rows.push_back(items[i]);
    // Only two rows have labels, so this order decides which are seen: met A, unmet B, met C,
    // unmet D becomes B, D, A, C, and B and D are shown.
    std::stable_partition(rows.begin(), rows.end(), [](const RequirementItem& r) { return !r.IsRequirementAccepted(); });
  }
  // Rows beyond the second are not shown; no rows hide both labels.
  SetActive(requirementOneText, rows.size() >= 1);
  SetActive(requirementTwoText, rows.size() >= 2);
  // Each shown requirement in the not-enough colour while unmet, in the normal one once met.
  Platform::UI::Label* texts[] = {requirementOneText, requirementTwoText};
  for (std::size_t i = 0; i < 2 && i < rows.size(); ++i) {
    SetText(texts[i], rows[i].GetLabel());
    if (texts[i] != nullptr) texts[i]->SetColor(rows[i].IsRequirementAccepted() ? normalColor.Get() : notEnoughColor.Get());
  }

  const double seconds = upgrade != nullptr ? upgrade->TimeUpgrade.TotalSeconds() : 0.0;
  SetText(timerText, ::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(ViewsUtils::Locale(), seconds));

  // Without settings the price colours are left as they were, and the warning names the building
  // type.
  if (upgrade == nullptr) {
    SetText(hammersPriceText, "0");
    SetText(goldBarsPriceText, "0");
    Core::Log::Warn(Core::StringHelper::Format("No prices for {0} upgrade", ::Common::IO::Serialize::EnumName(type)));
  } else {
    // Each price carries its currency's mark after the number.
    SetText(hammersPriceText, std::to_string(upgrade->HammersPrice) + "<sprite name=\"hammers\">");
    SetText(goldBarsPriceText, std::to_string(upgrade->GoldPrice) + "<sprite name=\"gold_bars\">");
    if (hammersPriceText != nullptr) {
      // Each currency is checked by itself, so one price can be marked while the other stays
      // normal.
      hammersPriceText->SetColor(controller.IsEnoughHammersForUpgrade(type) ? normalColor.Get() : notEnoughColor.Get());
    }
    if (goldBarsPriceText != nullptr) {
      goldBarsPriceText->SetColor(controller.IsEnoughGoldBarsForUpgrade(type) ? normalColor.Get() : notEnoughColor.Get());
    }
  }
  // The controller alone decides whether the button can be pressed; the rows and colours set above
  // have no part in it.
  SetClickable(upgradeButton, controller.IsUpgradeAvaliable(type));
}

HarbourAndShipUpgradePopupView::HarbourAndShipUpgradePopupView() = default;
HarbourAndShipUpgradePopupView::~HarbourAndShipUpgradePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
