/*
 * Runs a limited-time offer from two stored values, the start date and the purchased flag. The
 * methods that change them mark the adapter dirty and then recompute IsFirstOfferActive through
 * ValidateFirstOffer. That holder is a snapshot: neither passing time nor Read updates it, so
 * SetFirstOfferState has to be called again for an expiry or a restored state to show.
 */
#include "meta_adapters/OffersAdapter.h"

#include "app/DependencyInjection.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_client/SynchronizedTime.h"
#include "meta_files/AdapterFiles.h"
#include "persistence/binary/BinarySerializer.h"

namespace Torvane::Core::Adapters {

TORVANE_INJECT(OffersAdapter, void);

void OffersAdapter::Write(Persistence::BinaryDataWriter& writer, Persistence::BinarySerializer& serializer) {
  Meta::Files::OffersFile file;
  file.FirstOfferStartDate = FirstOfferStartDate;
  file.IsFirstOfferPurchased = IsFirstOfferPurchased;
  serializer.WriteSelf(writer, file);
}

void OffersAdapter::Read(Persistence::BinaryDataReader& reader, Persistence::BinarySerializer& serializer) {
  Meta::Files::OffersFile file;
  serializer.ReadSelf(reader, file);
  FirstOfferStartDate = file.FirstOfferStartDate;
  IsFirstOfferPurchased = file.IsFirstOfferPurchased;
}

std::shared_ptr<const OffersAdapter::Offer> OffersAdapter::GetFirstOfferData() const {
  if (presets == nullptr) return nullptr;
  const auto& shop = presets->ShopSettings.Get();
  if (!shop || !shop->Offers || shop->Offers->Items.empty()) return nullptr;
  return shop->Offers->Items.front();
}

bool OffersAdapter::ValidateFirstOffer(double& remainingSeconds) const {
  remainingSeconds = 0;
  const auto offer = GetFirstOfferData();
  if (IsFirstOfferPurchased || FirstOfferStartDate == Common::DateTime() || !offer || synchronizedTime == nullptr) return false;
  // With a limit of 3600 seconds and a start 600 seconds ago, 3000 are left. At exactly 3600
  // seconds the result is 0 and the offer is already over.
  const double left = ((FirstOfferStartDate + offer->TimeLimit) - synchronizedTime->GetSynchronizedTime()).TotalSeconds();
  if (left <= 0) return false;
  remainingSeconds = left;
  return true;
}

void OffersAdapter::SetFirstOfferState() {
  double remaining = 0;
  IsFirstOfferActive.Set(ValidateFirstOffer(remaining));
}

void OffersAdapter::SetStartFirstOfferDateToNow() {
  if (synchronizedTime == nullptr) return;
  FirstOfferStartDate = synchronizedTime->GetSynchronizedTime();
  DirtySet();
  SetFirstOfferState();
}

bool OffersAdapter::StartFirstOfferOnce() {
  // The zero start date is what makes this happen once: after the first start it is set, even when
  // the offer has since expired, whereas SetStartFirstOfferDateToNow restarts the time on each
  // call.
  if (synchronizedTime == nullptr || IsFirstOfferPurchased || FirstOfferStartDate != Common::DateTime() || !GetFirstOfferData()) return false;
  SetStartFirstOfferDateToNow();
  return true;
}

void OffersAdapter::SetFirstOfferPurchased() {
  IsFirstOfferPurchased = true;
  DirtySet();
  SetFirstOfferState();
}

}  // namespace Torvane::Core::Adapters
