#pragma once
// The shop's fly-ins: when a purchase delivers goods, copies of the goods' icon burst out, spread
// and fly one after another to where the goods now live (the top bar's currency counters, the
// navigation bar's Deck and Land tabs), each arrival pulsing the target. Bound to the shop adapter
// by the shop screen; it hears the shop's purchase events while bound.
#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "menus/MenuRecord.h"
#include "meta_adapters/ShopAdapter.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_tween/TweenParams.h"
#include "ui_toolkit/bind/BindableMono.h"
#include "ui_toolkit/rewards/RewardIconsHolder.h"

namespace Torvane::Quarn::View::Menu::Shop {

#define TORVANE_SHOP_SCREEN_ANIMATIONS_CONTROLLER_LINKS(L) \
  L(Platform::Transform, shopScreenEffectsRoot)
class ShopScreenAnimationsController final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::ShopAdapter*> {
 public:
  enum class AnimationItemType : std::int32_t {
    None = 0, Chest = 1, GoldBars = 2, Hammers = 3, Gems = 4, RaidUnits = 5, UnitShards = 6, Crate = 7
  };
  // What one shop event flies: the item type (None: nothing) and the icon's sprite.
  struct FlyIn {
    AnimationItemType Type = AnimationItemType::None;
    Platform::UI::SpriteRef Icon;
    bool Rotate = false;
  };

  ShopScreenAnimationsController();
  ~ShopScreenAnimationsController() override;
  TORVANE_VIEW_LINKS(TORVANE_SHOP_SCREEN_ANIMATIONS_CONTROLLER_LINKS)

  // The crates' and chests' closed sprites; none: those fly-ins fly an empty picture.
  const Shared::ChestIconHolder* chestIconHolder = nullptr;

  float chestSize = 200, crateSize = 150, goldBarsSize = 150, hammersSize = 150, raidUnitsSize = 150, unitShardsSize = 150,
        iAPSize = 150;
  bool isChestRotate = true, isCrateRotate = true, isGoldBarsRotate = true, isHammersRotate = true, isRaidUnitsRotate = true,
       isUnitShardsRotate = true, isIapRotate = true;
  std::int32_t numberOfItems = 10;
  float angleToRotateValue = 180;
  float timeToRotateFromZeroInSeconds = 0.5f;
  Platform::Tweening::TweenParams rotateFromZeroEase;
  float timeToRotateToZeroInSeconds = 0.5f;
  Platform::Tweening::TweenParams rotateToZeroEase;
  float stepForIntervalBeforeDepartureInSeconds = 0.3f;
  float timeToScaleOnStartInSeconds = 1;
  float timeToMoveFromStartToDepartureInSeconds = 0.1f;
  Platform::Tweening::TweenParams departureFromStartEase;
  float timeForDepartureInSeconds = 1;
  float beforeFlyToDestinationScaleValue = 1.3f;
  float onFlyToDestinationScaleValue = 0.7f;
  float intervalBeforeStartToEndpointInSeconds = 1;
  Platform::Tweening::TweenParams flyFromStartToDestinationEase;
  Platform::Tweening::TweenParams arriveToDestinationEase;
  std::int32_t xAxisDeviationRange = 200, yAxisDeviationRange = 200;

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

  // The fly-in a shop event plays; a payload missing or of another type than the event carries,
  // and every event that delivers nothing, give None.
  FlyIn FlyInFor(Core::Adapters::ShopEventType type, const std::any& payload) const;
  // Completes every running fly-in at once (their arrivals run).
  static void AbortAllAnimations();
  // Plays one fly-in; without a bound top bar or navigation bar a warning and nothing.
  void ShowAnimation(AnimationItemType type, bool isRotate, Platform::UI::SpriteRef icon);

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::View::Menu::Shop

namespace Torvane::Quarn::View::Menu::Shop::Data {

TORVANE_LINK_RECORD(ShopScreenAnimationsControllerData, ShopScreenAnimationsController,
                    TORVANE_SHOP_SCREEN_ANIMATIONS_CONTROLLER_LINKS,
                    "Torvane.Quarn.View.Menu.Shop.ShopScreenAnimationsControllerData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menu::Shop::Data
