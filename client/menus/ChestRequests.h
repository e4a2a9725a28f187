#pragma once
// What the chest views share: the server clock they count on, the settings their prices come
// from, the gem check before a paid opening, the chest names, and the slot calls to the meta
// server. The slot calls (open, speed up, claim) go behind the blocking overlay
// (NetworkInteraction): a failure keeps the overlay up with its retry and the caller hears
// only the success, so a view changes nothing until the server's answer arrives.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data_keepers/serialize/DateTime.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/ChestRecords.h"
#include "model/meta_types/Chest.h"
#include "model/settings/ContainerRewardsSettings.h"
#include "model/settings/MetaGameSettings.h"

namespace Torvane::Core::Adapters {
class Profile;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Menus {

struct ChestRequests {
  using ChestType = CommonsEntity::RewardContainers::ChestType;
  using MetaGameSettings = CommonsEntity::GameSettings::Meta::MetaGameSettings;
  using ContainerRewardsSettings = CommonsEntity::GameSettings::ContainerRewards::ContainerRewardsSettings;

  // The server's present moment (MenuServices::ServerNow), else the device's UTC clock.
  static ::Common::DateTime Now();
  // The settings parts the prices read; empty settings (every price 0, every wait 0) without them.
  static const MetaGameSettings& Meta();
  static const ContainerRewardsSettings& Rewards();
  static Core::Adapters::Profile* Profile();
  static CommonsEntity::MetaGame::ChestPool* Pool();
  // Runs `action` when the player has `cost` gems (the shop's check and its toast), else toasts
  // "TXT_NOT_ENOUGH_GEMS".
  static void IfEnoughGems(std::int32_t cost, std::function<void()> action);
  // Tells the analytics of gems spent (the match controller's GemsSpend; none: nothing).
  static void GemsSpent(std::int32_t gems);
  // The name key of a chest kind ("TXT_BATTLE_CHEST", ...); empty for the kinds without one.
  static std::string NameKey(ChestType type, bool withJourney);
  // The time text of a wait in seconds.
  static std::string TimeText(double seconds);

  // The slot calls behind the overlay; `done` gets the server's answer. Without a meta server
  // they toast "TXT_FAILED" and send nothing.
  static void OpenChestInSlot(std::int32_t slot, std::function<void(const Api::Wire::OpenChestInSlotResponse&)> done);
  static void SpeedUpChestOpening(std::int32_t slot, std::function<void(const Api::Wire::SpeedUpChestOpeningResponse&)> done);
  static void ClaimChestInSlot(std::int32_t slot, std::function<void(const Api::Wire::ClaimChestInSlotResponse&)> done);
};

}  // namespace Torvane::Quarn::View::Menus
