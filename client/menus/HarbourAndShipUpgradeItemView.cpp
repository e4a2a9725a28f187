/*
 * Fills one building's card from the upgrade controller and keeps its countdown going. OnBind sets
 * the icon, hooks up the buttons and the profile event, then calls BindElements, which hides every
 * optional part and turns on those that fit the building's state. For a running upgrade it also
 * starts the countdown that Update and Tick carry on. The sign of untilTick_ is the shared state:
 * below zero, Update does nothing. The clicks redraw nothing themselves; the card changes with the
 * next completed sync.
 */
#include "menus/HarbourAndShipUpgradeItemView.h"

#include <algorithm>

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/HarbourAndShipUpgradeController.h"
#include "meta_adapters/MetaBuildingsAdapter.h"
#include "meta_adapters/Profile.h"
#include "model/enums/BuildingTypeEnum.h"
#include "model/enums/UnitTypeEnum.h"
#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View {

namespace {

using Core::Adapters::ProfileEventType;

// Both overloads skip a null link, so a template may leave a part out.
void ShowPart(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
void ShowPart(Platform::SceneObject* o, bool shown) {
  if (o != nullptr) o->SetActive(shown);
}

}  // namespace

Core::View::ViewModel HarbourAndShipUpgradeItemView::SampleModel() const { return Core::View::ViewModel::Value(BuildingType::Harbor); }

void HarbourAndShipUpgradeItemView::OnBind() {
  // Set before the early return below, so a card without a controller has no countdown.
  untilTick_ = -1;
  const auto* services = Menus::MenuContext::Current();
  buildings_ = services != nullptr ? services->MetaBuildings : nullptr;
  controller_ = buildings_ != nullptr ? &buildings_->GetHarbourAndShipUpgradeController() : nullptr;
  if (const auto* icons = Popups::PopupContext::Icons()) {
    using Building = CommonsEntity::CoreGame::CoreGameEnums::BuildingTypeEnum;
    using Unit = CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
    // The icon needs only the model and the icon holder, so it is set even when there is no
    // controller.
    switch (Model()) {
      case BuildingType::Harbor: Popups::SetIcon(icon, icons->GetBuildingIcon(Building::Port)); break;
      case BuildingType::Ship: Popups::SetIcon(icon, icons->GetUnitIcon(Unit::Juggernaut)); break;
      default: Popups::SetIcon(icon, icons->GetTemporaryIcon()); break;
    }
  }
  if (controller_ == nullptr) return;
  BindClick(speedUpButton, [this] { OnSpeedUpClick(); });
  BindClick(showUpgradePopupButton, [this] { OnUpgradeClick(); });
  // The controller heard the same sync first (it listens from its making), so its flags are fresh.
  BindEnumEvent(buildings_->profile->ProfileEvents, [this](const ProfileEventType& type, const std::any&) {
    if (type == ProfileEventType::SyncCompleted) BindElements();
  });
  BindElements();
}

void HarbourAndShipUpgradeItemView::OnUnbind() {
  untilTick_ = -1;
  controller_ = nullptr;
  buildings_ = nullptr;
}

// Needs a non-null controller_; OnBind gets here only past its own check. Every type other than
// the harbour is read as the ship.
void HarbourAndShipUpgradeItemView::BindElements() {
  const BuildingType type = Model();
  const bool harbour = type == BuildingType::Harbor;
  const int level = harbour ? controller_->GetCurrentHarbourLevel() : controller_->GetCurrentShipLevel();
  // The header shows the current level plus one: a level of 2 from the controller is written as 3.
  Popups::SetText(headerLabel,
                  Core::StringHelper::Format(Menus::MenuText(harbour ? "TXT_HARBOUR_LEVEL_WITH_VALUE" : "TXT_SHIP_LEVEL_WITH_VALUE"), level + 1));

  ShowPart(unlockElementOneLabel, false);
  ShowPart(unlockElementTwoLabel, false);
  // The gain is the next level's value less the current one: power 40 now and 50 next shows 10.
  // With 3 slots at both levels the gain is 0 and the line stays hidden.
  const int added = harbour ? controller_->GetNextLevelHarbourPowerValue() - controller_->GetCurrentLevelHarbourPowerValue()
                            : controller_->GetNextLevelUnlockingUnitSlots() - controller_->GetCurrentLevelUnlockingUnitSlots();
  if (added >= 1) {
    ShowPart(unlockElementOneLabel, true);
    Popups::SetText(unlockElementOneLabel, Core::StringHelper::Format(
                                               Menus::MenuText(harbour ? "TXT_ADDITION_DECK_POWER_WITH_VALUE" : "TXT_UNIT_SLOTS_WITH_VALUE"), added));
  }

  // All feet go off first, because a rebuild may move the card from one state to another and the
  // old foot would stay on screen.
  ShowPart(timer, false);
  ShowPart(showUpgradePopupButton, false);
  ShowPart(speedUpButton, false);
  ShowPart(maxLevelReachedLabel, false);
  untilTick_ = -1;

  // Order matters: a running upgrade is tested before the highest level, and an upgrade
  // unavailable for some other reason falls through to the upgrade button.
  if (!controller_->IsUpgradeAvaliable(type)) {
    if (controller_->IsUpgradingNow(type)) {
      ShowPart(speedUpButton, true);
      ShowPart(timer, true);
      // Zero marks the countdown as running, and the Tick here fills the texts before the card is
      // next drawn. The next Update ticks again and sets the interval: after a 0.016 s frame and
      // an interval of 1, 0.984 s remain.
      untilTick_ = 0;
      Tick();
      return;
    }
    if (harbour ? controller_->IsMaxHarbourLevelReached() : controller_->IsMaxShipLevelReached()) {
      ShowPart(maxLevelReachedLabel, true);
      return;
    }
  }
  ShowPart(showUpgradePopupButton, true);
}

void HarbourAndShipUpgradeItemView::Update() {
  if (!IsBound() || untilTick_ < 0) return;
  untilTick_ -= Host().DeltaTime();
  if (untilTick_ > 0) return;
  untilTick_ += std::max(static_cast<float>(timerUpdateInterval), 0.1f);
  Tick();
}

// The time left on the server's clock and its price; past the end it shows no time until the
// sync the buildings' adapter asks for then rebuilds the item.
void HarbourAndShipUpgradeItemView::Tick() {
  if (controller_ == nullptr) return;
  const double seconds = std::max(controller_->GetRemainingUpgradeTime(Model()).TotalSeconds(), 0.0);
  Popups::SetText(timeToEndUpgrade, ::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(
                                        ::Common::Quarn::Utils::ViewsUtils::Locale(), seconds));
  Popups::SetText(speedUpCostLabel, std::to_string(controller_->GetSpeedUpUpgradeCostInGems(Model())));
}

// The price is asked for again at the click, since the label may be up to an interval old. The
// same figure is compared with the gems and passed on to the adapter.
void HarbourAndShipUpgradeItemView::OnSpeedUpClick() {
  if (controller_ == nullptr) return;
  const int cost = controller_->GetSpeedUpUpgradeCostInGems(Model());
  const auto meta = buildings_->profile->PlayerMeta.Get();
  // Exactly enough gems passes: 50 gems pay a price of 50. Player data that is not there yet gets
  // the same toast as too few gems.
  if (meta == nullptr || meta->Gems < cost) {
    Menus::MenuToast("TXT_NOT_ENOUGH_GEMS");
    return;
  }
  buildings_->SpeedUpUpgradeMetaBuilding(Model(), cost);
}

// Needs no controller and checks no requirements; the popup receives the building type as its
// model.
void HarbourAndShipUpgradeItemView::OnUpgradeClick() {
  if (auto* views = Core::View::Views::Current()) {
    views->Show(Core::View::ViewType::Popup_HarbourAndShipUpgradePopup, Core::View::ViewModel::Value(Model()), Core::View::ViewLayer::Popups,
                false);
  }
}

HarbourAndShipUpgradeItemView::HarbourAndShipUpgradeItemView() = default;
HarbourAndShipUpgradeItemView::~HarbourAndShipUpgradeItemView() = default;

}  // namespace Torvane::Quarn::View
