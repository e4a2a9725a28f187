/*
 * Turns shop purchase events into bursts of flying icons. OnBind subscribes to the shop's event,
 * FlyInFor maps the event and its payload to an item type, a sprite and a rotate flag, and
 * ShowAnimation picks the target by item type and hands the settings to AnimationHelper.
 * Currencies fly to the top bar; shards, chests, crates and raid units fly to the navigation bar.
 * The class keeps no state per fly-in, so the tunable fields are read afresh for each one.
 */
#include "menus/ShopScreenAnimationsController.h"

#include <memory>
#include <optional>

#include "app/Log.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "menus/NavigationBarView.h"
#include "menus/TopBarController.h"
#include "model/meta_types/MetaReward.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "ui_toolkit/animation/AnimationHelper.h"

namespace Torvane::Quarn::View::Menu::Shop {

namespace Anim = Utils::Animation;
using Core::Adapters::ShopEventType;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using CommonsEntity::RewardContainers::ChestType;
using CommonsEntity::RewardContainers::CrateTypeEnum;

// The static sample is shared by all instances and outlives them, so the pointer stored in the
// view model stays valid.
Core::View::ViewModel ShopScreenAnimationsController::SampleModel() const {
  static Core::Adapters::ShopAdapter sample;
  return Core::View::ViewModel::Value(&sample);
}

void ShopScreenAnimationsController::OnBind() {
  Core::Adapters::ShopAdapter* shop = Model();
  // Without a shop nothing is subscribed, so purchases play no fly-in.
  if (shop == nullptr) return;
  BindEnumEvent(shop->ShopEvent, [this](const ShopEventType& type, const std::any& payload) {
    const FlyIn fly = FlyInFor(type, payload);
    // None means nothing to show, and stopping it here keeps it out of ShowAnimation's default
    // case, which warns but still tries to fly something.
    if (fly.Type != AnimationItemType::None) ShowAnimation(fly.Type, fly.Rotate, fly.Icon);
  });
}

// Payloads are read with the pointer form of any_cast, which gives null on an empty or differently
// typed payload instead of throwing. The type must match exactly: a payload holding a plain
// integer is no UnitTypeEnum and yields None.
ShopScreenAnimationsController::FlyIn ShopScreenAnimationsController::FlyInFor(ShopEventType type, const std::any& payload) const {
  const auto* icons = Popups::PopupContext::Icons();
  // Runs the picker at once, so a picker may capture a pointer into the payload. Without an icons
  // holder the sprite is empty, yet the fly-in still has its type and plays.
  auto icon = [icons](auto pick) { return icons != nullptr ? pick(*icons) : Platform::UI::SpriteRef(); };
  switch (type) {
    case ShopEventType::CratePurchased: {
      // The adapter announces the crate the server issued; a crate type alone flies too.
      std::optional<CrateTypeEnum> crate;
      if (const auto* t = std::any_cast<CrateTypeEnum>(&payload)) crate = *t;
      // The second test skips a shared pointer that is itself null; crate then stays empty and the
      // event gives None.
      if (const auto* issued = std::any_cast<std::shared_ptr<CommonsEntity::RewardContainers::Crate>>(&payload); issued && *issued)
        crate = (*issued)->CrateType;
      if (!crate) return {};
      return {AnimationItemType::Crate, chestIconHolder != nullptr ? chestIconHolder->GetCrateSprites(*crate).first : nullptr,
              isCrateRotate};
    }
    case ShopEventType::ChestPurchased: {
      const auto* chest = std::any_cast<ChestType>(&payload);
      if (chest == nullptr) return {};
      return {AnimationItemType::Chest, chestIconHolder != nullptr ? chestIconHolder->GetChestSprites(*chest).first : nullptr,
              isChestRotate};
    }
    // The currency cases ignore the payload: the burst has numberOfItems copies whatever amount
    // was bought.
    case ShopEventType::GoldBarsPurchased:
      return {AnimationItemType::GoldBars, icon([](const auto& i) { return i.GetGoldsIcon(); }), isGoldBarsRotate};
    case ShopEventType::HammersPurchased:
      return {AnimationItemType::Hammers, icon([](const auto& i) { return i.GetHammerIcon(); }), isHammersRotate};
    case ShopEventType::IAPPurchased:
      return {AnimationItemType::Gems, icon([](const auto& i) { return i.GetGemsIcon(); }), isIapRotate};
    case ShopEventType::GemsBarsPurchased:
      return {AnimationItemType::Gems, icon([](const auto& i) { return i.GetGemsIcon(); }), isGoldBarsRotate};
    case ShopEventType::RaidUnitsPurchased: {
      const auto* unit = std::any_cast<UnitTypeEnum>(&payload);
      if (unit == nullptr) return {};
      return {AnimationItemType::RaidUnits, icon([unit](const auto& i) { return i.GetUnitArmyIcon(*unit); }), isRaidUnitsRotate};
    }
    // Same payload type as raid units, but the other item type sends the icons to the Deck tab
    // instead of the Lands tab.
    case ShopEventType::UnitShardsPurchased: {
      const auto* unit = std::any_cast<UnitTypeEnum>(&payload);
      if (unit == nullptr) return {};
      return {AnimationItemType::UnitShards, icon([unit](const auto& i) { return i.GetUnitShardIcon(*unit); }), isUnitShardsRotate};
    }
    // Events such as DailyDealsUpdated, which only refresh the shop, end here with type None.
    default:
      return {};
  }
}

// Takes no instance or item, so it reaches all animations the helper runs, not just those of one
// controller.
void ShopScreenAnimationsController::AbortAllAnimations() { Utils::AnimationHelper::AbortAllAnimations(); }

// Both bars are required before the type is looked at, so a gold fly-in, which uses only the top
// bar, is also dropped when the navigation bar is absent.
void ShopScreenAnimationsController::ShowAnimation(AnimationItemType type, bool isRotate, Platform::UI::SpriteRef icon) {
  auto* topBar = View::Common::TopBarController::GetActiveInstance();
  if (topBar == nullptr) {
    Core::Log::Warn("No topBarController for animation found");
    return;
  }
  auto* navigation = MainMenu::NavigationBarView::GetActiveInstance();
  if (navigation == nullptr) {
    Core::Log::Warn("No navigationBar for animation found");
    return;
  }
  Platform::Transform* parent = nullptr;
  // These starting values remain in force for a type the switch doesn't know: size 100 and
  // endpoint (100, 100, 0).
  float size = 100;
  std::function<void()> arrival;
  Platform::Vector3 end{100, 100, 0};
  // Arrivals run well after this call returns, when a bar may be gone. The callbacks therefore
  // hold ObjectRefs and test Get() before pulsing, rather than keeping the raw pointers.
  Platform::ObjectRef<View::Common::TopBarController> bar(topBar);
  Platform::ObjectRef<MainMenu::NavigationBarView> nav(navigation);
  auto onBar = [bar](void (View::Common::TopBarController::*pulse)()) {
    return [bar, pulse] {
      if (auto* b = bar.Get()) (b->*pulse)();
    };
  };
  auto onTab = [nav](void (MainMenu::NavigationBarView::*pulse)()) {
    return [nav, pulse] {
      if (auto* n = nav.Get()) (n->*pulse)();
    };
  };
  // A counter without a transform falls back to the same default endpoint, so the icons still have
  // somewhere to fly.
  auto at = [](const Platform::Transform* t) { return t != nullptr ? t->Position() : Platform::Vector3{100, 100, 0}; };
  switch (type) {
    case AnimationItemType::GoldBars:
      parent = topBar->GetEffectsRoot();
      size = goldBarsSize;
      arrival = onBar(&View::Common::TopBarController::ShowGoldAnimation);
      end = at(topBar->GetGoldTransform());
      break;
    case AnimationItemType::Hammers:
      parent = topBar->GetEffectsRoot();
      size = hammersSize;
      arrival = onBar(&View::Common::TopBarController::ShowHammerAnimation);
      end = at(topBar->GetHammerTransform());
      break;
    case AnimationItemType::Gems:
      parent = topBar->GetEffectsRoot();
      size = iAPSize;
      arrival = onBar(&View::Common::TopBarController::ShowGemAnimation);
      end = at(topBar->GetGemsTransform());
      break;
    case AnimationItemType::UnitShards:
      parent = navigation->GetEffectsRoot();
      size = unitShardsSize;
      arrival = onTab(&MainMenu::NavigationBarView::ShowDeckButtonAnimation);
      end = navigation->GetDeckTargetPosition();
      break;
    // These three share root, target and pulse and differ in size alone: with the default fields a
    // chest is 200 wide and high, a crate or raid unit 150.
    case AnimationItemType::Chest:
    case AnimationItemType::RaidUnits:
    case AnimationItemType::Crate:
      parent = navigation->GetEffectsRoot();
      size = type == AnimationItemType::Chest ? chestSize : type == AnimationItemType::Crate ? crateSize : raidUnitsSize;
      arrival = onTab(&MainMenu::NavigationBarView::ShowLandsButtonAnimation);
      end = navigation->GetLandsTargetPosition();
      break;
    // Reached by None or an unknown value passed in directly. It doesn't return: parent is still
    // null, so the shop's own effects root is tried next.
    default:
      Core::Log::Warn("No effectsRoot for selected animation at shop founded");
      Core::Log::Warn("No itemSize for animation at shop founded");
      arrival = [] { Core::Log::Warn("No callback for animation at shop founded"); };
      Core::Log::Warn("No selected endpoint for animation at shop founded");
      break;
  }
  // Also covers a bar that has no effects root of its own. If the shop's root is missing too,
  // there is no object to hold the icons and the call ends silently.
  if (parent == nullptr) parent = shopScreenEffectsRoot;
  if (parent == nullptr) return;

  Anim::AnimatedItemSettings item;
  item.parentObject = &parent->Object();
  item.icon = std::move(icon);
  item.size = {size, size};
  item.isRotate = isRotate;
  item.callbackOnFinish = std::move(arrival);

  // The burst starts at the parent's position, not at the item that was bought, so moving an
  // effects root moves the start of its fly-ins.
  Anim::AnimatedItemCoordinatesSettings where;
  where.startPosition = parent->Position();
  where.xAxisDeviationRangeFromStartPosition = xAxisDeviationRange;
  where.yAxisDeviationRangeFromStartPosition = yAxisDeviationRange;
  where.endPosition = end;

  Anim::AnimatedItemFlySettings fly;
  fly.stepForIntervalBeforeDepartureInSeconds = stepForIntervalBeforeDepartureInSeconds;
  fly.timeToScaleOnStartInSeconds = timeToScaleOnStartInSeconds;
  fly.timeToMoveFromStartToDepartureInSeconds = timeToMoveFromStartToDepartureInSeconds;
  fly.departureFromStartEase = departureFromStartEase;
  fly.timeForDepartureInSeconds = timeForDepartureInSeconds;
  fly.beforeFlyToDestinationScaleValue = beforeFlyToDestinationScaleValue;
  fly.onFlyToDestinationScaleValue = onFlyToDestinationScaleValue;
  fly.intervalBeforeStartToEndpointInSeconds = intervalBeforeStartToEndpointInSeconds;
  fly.flyFromStartToDestinationEase = flyFromStartToDestinationEase;
  fly.arriveToDestinationEase = arriveToDestinationEase;

  // Stays empty when the item doesn't rotate, so the angle and the two rotation times are passed
  // on only together with isRotate.
  std::optional<Anim::AnimatedItemRotateSettings> spin;
  if (isRotate) {
    spin = Anim::AnimatedItemRotateSettings{angleToRotateValue, timeToRotateFromZeroInSeconds, rotateFromZeroEase,
                                            timeToRotateToZeroInSeconds, rotateToZeroEase};
  }
  Utils::AnimationHelper::ShowMultiplyDistributionAnimation(item, where, Anim::AnimatedItemAnimationsSettings(numberOfItems, spin, fly),
                                                            nullptr);
}

ShopScreenAnimationsController::ShopScreenAnimationsController() = default;
ShopScreenAnimationsController::~ShopScreenAnimationsController() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
