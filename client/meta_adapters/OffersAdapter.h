#pragma once
// The first-time offer: the first special offer of the shop settings, open for its time limit
// from a start date on the server clock. The adapter keeps the start date and the purchased
// flag (the offers file), answers whether the offer is active and how long it has left, and
// carries the offer's analytics events. Main thread only.
#include <cstdint>
#include <memory>

#include "app/GameAdapter.h"
#include "data_keepers/BoolHolder.h"
#include "data_keepers/Events.h"
#include "data_keepers/serialize/DateTime.h"
#include "model/settings/ShopSettings.h"

namespace Torvane::Api {
class SynchronizedTime;
}  // namespace Torvane::Api

namespace Torvane::Core::Adapters {

class PresetsHolder;

// Fired by the offer's button (OpenClick) and popup (PurchaseInitiated); the analytics listen.
enum class OfferEventType : std::int32_t { None = 0, FirstTimeOfferOpenClick = 1, FirstTimeOfferPurchaseInitiated = 2 };

class OffersAdapter final : public GameAdapter {
 public:
  using Offer = CommonsEntity::GameSettings::Shop::OfferShopSettings;

  Common::DataKeepers::Events<OfferEventType> OfferEvent;
  Common::DataKeepers::BoolHolder IsFirstOfferActive{false};
  // The zero date: the offer has not started.
  Common::DateTime FirstOfferStartDate;
  bool IsFirstOfferPurchased = false;
  // Injected.
  PresetsHolder* presets = nullptr;
  // Set by whoever connects the client to the meta server; null: no server time, no offer.
  Api::SynchronizedTime* synchronizedTime = nullptr;

  template <class V>
  static void InjectFields(V& v) {
    v.Field(&OffersAdapter::presets);
  }

  bool IsPersistent() const override { return true; }
  // The start date and the purchased flag, through the offers file's layout.
  void Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) override;
  void Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) override;

  // The first offer of the shop settings; null when there is none.
  std::shared_ptr<const Offer> GetFirstOfferData() const;
  // Whether the offer is active, and its remaining seconds (0 when it is not): not purchased,
  // started, and its time limit not over on the server clock.
  bool ValidateFirstOffer(double& remainingSeconds) const;
  void SetFirstOfferState();
  void CheckFirstOfferState() { SetFirstOfferState(); }
  // Starts the offer at the server time now.
  void SetStartFirstOfferDateToNow();
  // Starts the offer once for a player who never had it: not started, not purchased, and the
  // server time known. True when it started now.
  bool StartFirstOfferOnce();
  // The offer was bought: it is over for good (kept in the offers file).
  void SetFirstOfferPurchased();
};

}  // namespace Torvane::Core::Adapters

#include "app/AdaptersManager.h"
namespace Torvane::Core::Adapters {
TORVANE_ADAPTER(OffersAdapter, 33);
}  // namespace Torvane::Core::Adapters
