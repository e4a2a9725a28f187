/*
 * Holds the small steps the shop's cards share, from formatting a price or count to toggling
 * parts, choosing icons and opening the purchase popup. The functions keep no state of their own:
 * icons, toasts and navigation are looked up through their current instances at the call, and a
 * missing one makes the call do nothing or give a null icon. LoginGuard reports its refusal
 * through ShopToast, so callers simply return on false.
 */
#include "menus/ShopItemTexts.h"

#include "app/StringHelper.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/RewardListItem.h"
#include "match_popups/ShopPurchasePopups.h"
#include "menus/MenuTexts.h"
#include "meta_adapters/Profile.h"
#include "platform/SceneObject.h"

namespace Torvane::Quarn::View::Menu::Shop {

using ::Common::Quarn::Utils::ViewsUtils;

// The order of the tests decides which currency wins: 20 gems with 500 gold gives 20 and the gem
// sprite, and the gold is left out.
std::string SingleCurrencyPrice(const CommonsEntity::MetaGame::Price& price) {
  if (price.Gems >= 1) return std::to_string(price.Gems) + std::string(ViewsUtils::GetGemSprite());
  if (price.Gold >= 1) return std::to_string(price.Gold) + std::string(ViewsUtils::GetGoldBarsSprite());
  if (price.Hammers >= 1) return std::to_string(price.Hammers) + std::string(ViewsUtils::GetHammerSprite());
  return {};
}

void ShowPart(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
void ShowPart(Platform::SceneObject* part, bool shown) {
  if (part != nullptr) part->SetActive(shown);
}

bool ShowUnitCardOrOther(const std::vector<Shared::RewardItem>& items, Core::Adapters::DeckAdapter* deck, Platform::SceneObject* unit,
                         Platform::SceneObject* other, Platform::UI::Image* unitIcon, Platform::UI::Label* shards,
                         Platform::UI::Image* cardFrame, Platform::UI::Image* classIcon) {
  // Emptiness is tested before front() is read, and an empty list falls to the other layout.
  const bool unitShards = !items.empty() && items.front().RewardType == Shared::RewardType::UnitShard;
  ShowPart(unit, unitShards);
  ShowPart(other, !unitShards);
  if (unitShards) Popups::ShowShopUnitReward(items.front(), deck, unitIcon, shards, cardFrame, classIcon);
  return unitShards;
}

// Counts of 1, 0 and below give no text; 2 gives x2.
std::string CountText(std::int32_t count) { return count >= 2 ? "x" + std::to_string(count) : std::string(); }

bool LoginGuard(const Core::Adapters::Profile* profile) {
  if (profile != nullptr && profile->Logined.Get()) return true;
  ShopToast("TXT_CONNECTION_ITERRUPTED");
  return false;
}

Platform::UI::SpriteRef RewardIcon(const Shared::RewardItem& item) {
  const auto* icons = Popups::PopupContext::Icons();
  // Without the popups' icons no reward gets a picture, chests and crates included, although those
  // take theirs from the second source below.
  if (icons == nullptr) return nullptr;
  switch (item.RewardType) {
    case Shared::RewardType::Gold: return icons->GetGoldsIcon();
    case Shared::RewardType::Gems: return icons->GetGemsIcon();
    case Shared::RewardType::Hammers: return icons->GetHammerIcon();
    case Shared::RewardType::UnitShard: return icons->GetUnitShardIcon(item.UnitType);
    case Shared::RewardType::RaidUnits: return icons->GetUnitArmyIcon(item.UnitType);
    default: break;
  }
  // A chest, a crate, a tribe and the rest: the reward views' installed icons.
  if (Popups::RewardRowContext::Icons == nullptr) return nullptr;
  return ViewsUtils::GetRewardIcon(*Popups::RewardRowContext::Icons, Popups::RewardRowContext::ChestIconsOrNone(), item);
}

void ShopToast(std::string_view key) {
  if (auto* toasts = Core::View::Toasts::Current()) toasts->ShowToast(Core::StringHelper::Hash(key));
}

void ShowPurchasePopup(Core::View::ViewType type, Core::View::ViewModel model) {
  // The model is taken by value and moved on; without a current Views it is dropped and nothing
  // opens.
  if (auto* views = Core::View::Views::Current()) views->Show(type, std::move(model), Core::View::ViewLayer::Popups, false);
}

}  // namespace Torvane::Quarn::View::Menu::Shop
