/*
 * Fills the card of a currency pack from its shop item: title, icon and count of the reward, price
 * and deal mark. A click buys nothing by itself; after the login check it opens the purchase popup
 * with the same pack.
 */
#include "menus/ShopCurrencyItemView.h"

#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ShopItemTexts.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/rewards/MetaRewardItemFactory.h"

namespace Torvane::Quarn::View::Menu::Shop {

namespace {
// Switches the component's whole object, and lets a view leave out the label or mark.
void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}
}  // namespace

Core::View::ViewModel ShopCurrencyItemView::SampleModel() const {
  auto pack = std::make_shared<CommonsEntity::GameSettings::Shop::CurreciesShopSettingsItem>();
  pack->Title = "TXT_GOLD";
  pack->Reward->Gold = 500;
  pack->Price->Gems = 50;
  return Core::View::ViewModel(pack);
}

void ShopCurrencyItemView::OnBind() {
  const auto& pack = *Model();
  Popups::SetText(title, pack.Title ? Menus::MenuText(*pack.Title) : std::string());
  ::Torvane::Quarn::View::Shared::MetaRewardItemFactory factory;
  // Either branch yields a temporary vector, which the const reference keeps alive to the end of
  // the method.
  const auto& items = pack.Reward ? factory.ParseRewardsList(*pack.Reward) : std::vector<Shared::RewardItem>{};
  // Only the first reward is pictured and counted, so a pack with several shows just that one. An
  // empty list clears both.
  Popups::SetIcon(icon, items.empty() ? nullptr : RewardIcon(items.front()));
  const std::string count = items.empty() ? std::string() : CountText(items.front().Count);
  // An empty count hides the label's object as well as its text.
  Show(countLabel, !count.empty());
  Popups::SetText(countLabel, count);
  Popups::SetText(priceLabel, pack.Price ? SingleCurrencyPrice(*pack.Price) : std::string());
  Show(bonusLabel, false);
  // No badge, an empty one and "none" all mean no mark. The comparison is exact, so "None" would
  // show it.
  Show(bonusMark, pack.DealBadge && !pack.DealBadge->empty() && *pack.DealBadge != "none");
  if (claimedMark != nullptr) claimedMark->SetActive(false);
  BindClick(itemButton, [this] {
    // Looked up at the click and not captured at binding, so the guard sees the profile of that
    // moment.
    const auto* services = Menus::MenuContext::Current();
    if (!LoginGuard(services != nullptr ? services->Profile : nullptr)) return;
    ShowPurchasePopup(Core::View::ViewType::Popup_ShopCurrencyPurchasePopup, Core::View::ViewModel(Model()));
  });
}

ShopCurrencyItemView::ShopCurrencyItemView() = default;
ShopCurrencyItemView::~ShopCurrencyItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
