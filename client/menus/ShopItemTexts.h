#pragma once
// What the shop's item views share: the single-currency price, the reward count line and the
// login check the purchases pass first.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "model/meta_types/Price.h"
#include "platform_ui/Sprite.h"
#include "ui_toolkit/ViewType.h"
#include "ui_toolkit/rewards/RewardItem.h"
#include "ui_toolkit/view/ViewModel.h"

namespace Torvane::Core::Adapters {
class DeckAdapter;
class Profile;
}  // namespace Torvane::Core::Adapters
namespace Torvane::Platform {
class Component;
class SceneObject;
}  // namespace Torvane::Platform
namespace Torvane::Platform::UI {
class Image;
class Label;
}  // namespace Torvane::Platform::UI

namespace Torvane::Quarn::View::Menu::Shop {

// The first currency of gems, gold, hammers that is 1 or more: its number and its sprite tag;
// empty for a price of nothing.
std::string SingleCurrencyPrice(const CommonsEntity::MetaGame::Price& price);
// "x" and the count from 2 on; empty (the label hidden) below.
std::string CountText(std::int32_t count);
// True when the profile is logged in; otherwise the "TXT_CONNECTION_ITERRUPTED" toast. Without
// a profile: false and the toast.
bool LoginGuard(const Core::Adapters::Profile* profile);
// The icon of a reward: gold, gems, hammers, a unit's shards and a unit for the raids from the
// popups' icons, every other reward (a chest, a crate, a tribe ...) from the reward views'
// installed icons; none without them.
Platform::UI::SpriteRef RewardIcon(const Shared::RewardItem& item);
// The toast of a text key, through the toast queue's key lookup (as the shop adapter's toasts).
void ShopToast(std::string_view key);
// Shows or hides the part (nothing without one).
void ShowPart(Platform::Component* part, bool shown);
void ShowPart(Platform::SceneObject* part, bool shown);
// The layout by the first reward: for a unit's shards the unit's card (`unit` shown, `other`
// hidden, the card filled as Popups::ShowShopUnitReward does); else `other` shown. True for the
// unit's card.
bool ShowUnitCardOrOther(const std::vector<Shared::RewardItem>& items, Core::Adapters::DeckAdapter* deck, Platform::SceneObject* unit,
                         Platform::SceneObject* other, Platform::UI::Image* unitIcon, Platform::UI::Label* shards,
                         Platform::UI::Image* cardFrame, Platform::UI::Image* classIcon);
// Shows a purchase popup with the shop record as its model, on the popup layer and not in the
// history, through the current navigation.
void ShowPurchasePopup(Core::View::ViewType type, Core::View::ViewModel model);

}  // namespace Torvane::Quarn::View::Menu::Shop
