#pragma once
// The tribe shop that the shop adapter keeps: the playable tribes with their price in gems (the
// tribe's cost in tribal coins, converted), their bonus technology and bonus unit, and whether
// the profile owns and has selected each; and the purchase of a tribe, which the meta server
// decides. The shop wires its channel to the two callbacks. Main thread only.
#include <functional>
#include <memory>
#include <vector>

#include "meta_client/MetaServerApi.h"
#include "model/meta_types/Price.h"
#include "model/state/player/StartProperties.h"
#include "ui_toolkit/IViews.h"

namespace Torvane::Core::Audio {
class ISounds;
}  // namespace Torvane::Core::Audio
namespace Torvane::Core::View {
class Toasts;
}  // namespace Torvane::Core::View

namespace Torvane::Core::Shop {

class TribeShopSettingsItem {
 public:
  using TribesEnum = CommonsEntity::CoreGame::TribesEnum;
  TribesEnum Tribe = TribesEnum::Non;
  // Only Gems is set.
  std::shared_ptr<CommonsEntity::MetaGame::Price> Price = std::make_shared<CommonsEntity::MetaGame::Price>();
  bool IsPurchased = false;
  bool IsSelected = false;
  CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum BonusTechnology{};
  CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum BonusUnitType{};
};

}  // namespace Torvane::Core::Shop

namespace Torvane::Core::Adapters {

class MetaGameAdapter;
class PresetsHolder;
class Profile;

class TribeShop {
 public:
  using TribesEnum = CommonsEntity::CoreGame::TribesEnum;

  std::vector<std::shared_ptr<Shop::TribeShopSettingsItem>> Tribes;
  Adapters::Profile* profile = nullptr;
  PresetsHolder* presets = nullptr;
  // Null offline: a purchase is refused with the "TXT_FAILED" toast.
  Api::MetaServerApi* metaServerApi = nullptr;
  MetaGameAdapter* metaGame = nullptr;
  // Null: the game's.
  Audio::ISounds* sounds = nullptr;
  View::IViews* views = nullptr;
  View::Toasts* toasts = nullptr;
  // The shop's TribesItemsUpdated and TribePurchased.
  std::function<void()> tribesItemsUpdated;
  std::function<void()> tribePurchased;

  TribeShop() = default;
  TribeShop(const TribeShop&) = delete;
  TribeShop& operator=(const TribeShop&) = delete;

  // One item per tribe but Non, in value order, then TribesItemsUpdated; and the flags follow
  // the profile's TribeSelected from now on. A tribe without a cost in the meta settings fails
  // with std::logic_error "No cost for tribe founded".
  void Fill();
  // Owned and selected again from the profile, then TribesItemsUpdated.
  void UpdateTribeFlags();
  // Buys the tribe with gems behind the blocking overlay; on the answer the profile takes the
  // server's profile, TribePurchased fires, the quests hear of the unlock, the purchase sound
  // plays. The price is the tribe item view's to check.
  void PurchaseTribe(TribesEnum tribe);

 private:
  bool listening_ = false;
};

}  // namespace Torvane::Core::Adapters
