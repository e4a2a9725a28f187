/*
 * Builds the list of tribes on sale from the meta settings and the tribes' start properties, and
 * buys one through the meta server. Fill makes the items and starts listening to the profile; from
 * then on UpdateTribeFlags refreshes only the two flags, on the same item objects. Fill appends,
 * so it expects an empty list.
 */
#include "meta_adapters/TribeShop.h"

#include <stdexcept>

#include "app/DependencyInjection.h"
#include "app/LangIds.h"
#include "app/Log.h"
#include "meta/rules/EconomyRules.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/meta_types/GameQuests.h"
#include "ui_toolkit/audio/Audio.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Core::Adapters {

void TribeShop::Fill() {
  const auto& meta = presets != nullptr ? presets->MetaGameSettings.Get() : nullptr;
  for (auto tribe : {TribesEnum::Persians, TribesEnum::Europeans, TribesEnum::Japanese, TribesEnum::Tribal}) {
    auto item = std::make_shared<Shop::TribeShopSettingsItem>();
    item->Tribe = tribe;
    const auto* entry = meta ? meta->Tribes.Find(tribe) : nullptr;
    if (entry == nullptr || !*entry) throw std::logic_error("No cost for tribe founded");
    item->Price->Gems = Meta::Rules::ConvertRules::TribalCoinsToGems((*entry)->Cost, *meta);
    const auto& start = CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tribe);
    item->BonusTechnology = start.Technology;
    // The second reinforcement is the bonus unit. With one or none the item keeps its default
    // unit; with three the error is logged and the second is still taken.
    if (start.ReinforcementsUnits.size() > 2) Log::Error("More then 2 reinforcements in tribe. Setup correct element from list");
    if (start.ReinforcementsUnits.size() > 1) item->BonusUnitType = start.ReinforcementsUnits[1];
    Tribes.push_back(item);
  }
  // The flag keeps a repeated call from adding a second listener, which would refresh the flags
  // twice for each selection.
  if (!listening_ && profile != nullptr) {
    listening_ = true;
    profile->ProfileEvents.AddListener([this](const ProfileEventType& type, const std::any&) {
      if (type == ProfileEventType::TribeSelected) UpdateTribeFlags();
    });
  }
  UpdateTribeFlags();
}

void TribeShop::UpdateTribeFlags() {
  for (auto& item : Tribes) {
    item->IsPurchased = profile != nullptr && profile->OpenedTribes.Contains(item->Tribe);
    item->IsSelected = profile != nullptr && profile->SelectedTribe.Get() == item->Tribe;
  }
  // Fired after the whole loop, so the shop never sees flags of which only some are renewed.
  if (tribesItemsUpdated) tribesItemsUpdated();
}

void TribeShop::PurchaseTribe(TribesEnum tribe) {
  if (metaServerApi == nullptr) {
    Log::Warn("A tribe purchase needs the meta server: offline");
    // The wired queue goes first, then the current one; with neither, only the log tells of the
    // refusal.
    View::Toasts* queue = toasts != nullptr ? toasts : View::Toasts::Current();
    if (queue != nullptr) queue->ShowToast(LangIds::TXT_FAILED);
    return;
  }
  auto request = std::make_shared<Api::Wire::BuyTribeRequest>();
  request->TypeTribe = tribe;
  request->AllowSpendGems = true;
  NetworkInteraction::Create(views)->StartConnection(
      *metaServerApi, &Api::MetaServerApi::BuyTribe, request,
      Api::MetaServerApi::OnSuccess<Api::Wire::BuyTribeResponse>(
          [this](const std::shared_ptr<Api::Wire::BuyTribeResponse>& reply) {
            // The profile goes first, so that what tribePurchased and the Unlock event set off can
            // already read the new profile.
            if (profile != nullptr && reply->PM) profile->Sync(reply->PM);
            if (tribePurchased) tribePurchased();
            if (metaGame != nullptr)
              metaGame->MetaGameEvents.Fire(MetaGameEventType::Unlock,
                                            std::any(CommonsEntity::GameQuests::UnlockTaskEntityType::Tribe));
            // Looked up at the first purchase that needs it and kept for later ones.
            if (sounds == nullptr) sounds = DependencyInjection::Resolve<Audio::Audio>();
            if (sounds != nullptr) sounds->PlaySound(Audio::SoundType::Purchase02);
          }));
}

}  // namespace Torvane::Core::Adapters
