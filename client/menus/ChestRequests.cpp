/*
 * Gives the chest views one way to reach the clock, settings, profile, pool and gem check, and to
 * send the three slot requests. The menu services are looked up anew on each call, and the getters
 * have a fallback when they are absent: the local clock, empty settings or null. The requests
 * share one helper that fills in the slot, starts the connection and passes on a reply; judging
 * the result in that reply is left to the caller.
 */
#include "menus/ChestRequests.h"

#include "match_client/CorePlay.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "ui_toolkit/utils/ReadableAbbreviationTimeFormatter.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Menus {

namespace W = Api::Wire;
using Core::Adapters::NetworkInteraction;

namespace {

// The endpoint is a member pointer, so one body serves every request type that has a Slot field.
// Without a server it shows the failure toast and never calls done.
template <class Request, class Reply>
void SlotCall(std::int32_t slot,
              void (Api::MetaServerApi::*endpoint)(std::shared_ptr<Request>, Api::MetaServerApi::OnSuccess<Reply>,
                                                   Api::MetaServerApi::OnFail),
              std::function<void(const Reply&)> done) {
  auto* services = MenuContext::Current();
  Api::MetaServerApi* api = services != nullptr ? services->MetaServer : nullptr;
  if (api == nullptr) {
    MenuToast("TXT_FAILED");
    return;
  }
  auto request = std::make_shared<Request>();
  request->Slot = slot;
  NetworkInteraction::Create(Core::View::Views::Current())
      ->StartConnection(*api, endpoint, request, Api::MetaServerApi::OnSuccess<Reply>([done = std::move(done)](const std::shared_ptr<Reply>& reply) {
                          // A null reply is dropped here, so done can take its argument by
                          // reference.
                          if (reply && done) done(*reply);
                        }));
}

}  // namespace

::Common::DateTime ChestRequests::Now() {
  auto* services = MenuContext::Current();
  if (services != nullptr && services->ServerNow) return services->ServerNow();
  // Without a server clock, waits are measured by the device's own time.
  return ::Common::DateTime::UtcNow();
}

const ChestRequests::MetaGameSettings& ChestRequests::Meta() {
  // No rates: every wait is free.
  static const std::shared_ptr<MetaGameSettings> empty = [] {
    auto s = std::make_shared<MetaGameSettings>();
    s->MetaGemsConversionRates = nullptr;
    return s;
  }();
  auto* services = MenuContext::Current();
  if (services != nullptr && services->Presets != nullptr && services->Presets->MetaGameSettings.Get()) {
    // The reference points into the object the presets hold now, so use it at once and do not keep
    // it across a change of presets.
    return *services->Presets->MetaGameSettings.Get();
  }
  return *empty;
}

const ChestRequests::ContainerRewardsSettings& ChestRequests::Rewards() {
  // Built once and kept, so the returned reference stays valid.
  static const auto empty = std::make_shared<ContainerRewardsSettings>();
  auto* services = MenuContext::Current();
  if (services != nullptr && services->Presets != nullptr && services->Presets->ContainerRewardsSettings.Get()) {
    return *services->Presets->ContainerRewardsSettings.Get();
  }
  return *empty;
}

Core::Adapters::Profile* ChestRequests::Profile() {
  auto* services = MenuContext::Current();
  return services != nullptr ? services->Profile : nullptr;
}

CommonsEntity::MetaGame::ChestPool* ChestRequests::Pool() {
  auto* profile = Profile();
  return profile != nullptr ? profile->ChestPool.get() : nullptr;
}

// With a shop, both the check and the running of the action are left to it. Otherwise 30 gems
// against a cost of 50 gives the toast, 50 against 50 runs the action, and so does having no
// profile to check.
void ChestRequests::IfEnoughGems(std::int32_t cost, std::function<void()> action) {
  auto* services = MenuContext::Current();
  if (services != nullptr && services->Shop != nullptr) {
    services->Shop->OpenShopIfNotEnoughGems(cost, std::move(action));
    return;
  }
  auto* profile = Profile();
  if (profile != nullptr && profile->Gems.Get() < cost) {
    MenuToast("TXT_NOT_ENOUGH_GEMS");
  } else if (action) {
    action();
  }
}

// Fires an event and leaves the profile's gem count alone. The value is stored as std::int32_t, so
// a listener has to cast the std::any to exactly that type.
void ChestRequests::GemsSpent(std::int32_t gems) {
  auto* services = MenuContext::Current();
  if (services != nullptr && services->Play != nullptr) {
    services->Play->CustomEvents.Fire(MatchClient::CustomEvent::GemsSpend, std::any(gems));
  }
}

// An empty key means that there is no name to show, so check for it before looking up the text.
std::string ChestRequests::NameKey(ChestType type, bool withJourney) {
  switch (type) {
    case ChestType::BattleChest:
      return "TXT_BATTLE_CHEST";
    case ChestType::GreatChest:
      return "TXT_GREAT_CHEST";
    case ChestType::ArcaneChest:
      return "TXT_ARCANE_CHEST";
    case ChestType::JourneyChest:
      return withJourney ? "TXT_JOURNEY_CHEST" : "";
    default:
      return "";
  }
}

std::string ChestRequests::TimeText(double seconds) {
  return ::Common::Utils::ReadableAbbreviationTimeFormatter::GetFormattedTime(::Common::Quarn::Utils::ViewsUtils::Locale(), seconds);
}

void ChestRequests::OpenChestInSlot(std::int32_t slot, std::function<void(const W::OpenChestInSlotResponse&)> done) {
  SlotCall<W::OpenChestInSlotRequest, W::OpenChestInSlotResponse>(slot, &Api::MetaServerApi::OpenChestInSlot, std::move(done));
}

// Used both to finish a running opening and to force open a waiting chest. The request gets the
// slot and no price.
void ChestRequests::SpeedUpChestOpening(std::int32_t slot, std::function<void(const W::SpeedUpChestOpeningResponse&)> done) {
  SlotCall<W::SpeedUpChestOpeningRequest, W::SpeedUpChestOpeningResponse>(slot, &Api::MetaServerApi::SpeedUpChestOpening,
                                                                          std::move(done));
}

void ChestRequests::ClaimChestInSlot(std::int32_t slot, std::function<void(const W::ClaimChestInSlotResponse&)> done) {
  SlotCall<W::ClaimChestInSlotRequest, W::ClaimChestInSlotResponse>(slot, &Api::MetaServerApi::ClaimChestInSlot, std::move(done));
}

}  // namespace Torvane::Quarn::View::Menus
