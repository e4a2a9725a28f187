/*
 * Fills a crate's card from its shop item when the view is bound, and wires its two buttons.
 * Purchase goes straight to the shop adapter after a login check, while info opens the crate's
 * popup with the same model. The menus' services are looked up at binding for the contents and
 * again at the click for the purchase.
 */
#include "menus/ShopCrateItemView.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopCrateContents.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ShopItemTexts.h"
#include "meta_adapters/Profile.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Shop {

using CommonsEntity::RewardContainers::CrateTypeEnum;

Core::View::ViewModel ShopCrateItemView::SampleModel() const {
  auto crate = std::make_shared<CommonsEntity::GameSettings::Shop::CratesShopSettingsItem>();
  // The price is written through at once, so this counts on a new item coming with its price
  // object.
  crate->Id = CrateTypeEnum::MegaTrove;
  crate->Price->Gems = 120;
  return Core::View::ViewModel(crate);
}

void ShopCrateItemView::OnBind() {
  const auto& crate = *Model();
  if (background != nullptr) {
    // Super is the fallback, so an id outside the three named ones gets its background too.
    background->SetColor(crate.Id == CrateTypeEnum::MegaTrove        ? megaTroveBackground
                         : crate.Id == CrateTypeEnum::EpicTrove      ? epicTroveBackground
                         : crate.Id == CrateTypeEnum::LegendaryTrove ? legendaryTroveBackground
                                                                     : superTroveBackground);
  }
  std::string name = ::Common::IO::Serialize::EnumName(crate.Id);
  // The cast to unsigned char matters, as toupper is undefined for negative char values. The text
  // key is the enum's name in capitals: MegaTrove becomes TXT_MEGATROVE.
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Popups::SetText(title, Menus::MenuText("TXT_" + name));
  Popups::SetText(priceLabel, crate.Price ? SingleCurrencyPrice(*crate.Price) : std::string());
  if (infoButtonIcon != nullptr) infoButtonIcon->SetColor(crate.Id == CrateTypeEnum::SuperTrove ? blueInfoIcon : yellowInfoIcon);
  Popups::SetText(descriptionLabel, ::Common::Quarn::Utils::ViewsUtils::GetCrateDescription(crate.Id));
  const auto* services = Menus::MenuContext::Current();
  // The contents depend on the player's rating, which is read once here and not watched. Without
  // services or a profile the list is empty and the rest of the card still binds.
  const auto lines = services != nullptr && services->Profile != nullptr
                         ? Popups::CrateContentLines(crate.Id, services->Profile->EloRating.Get(), services->Presets)
                         : std::vector<Popups::CrateContentLine>{};
  Popups::ShowCrateContentLines(*this, resourcesContentContainer, contentAnnouncement, lines, false);
  BindClick(purchaseButton, [this] {
    auto* services = Menus::MenuContext::Current();
    // Has to come before the purchase, which relies on the guard having stopped a click made
    // without services.
    if (!LoginGuard(services != nullptr ? services->Profile : nullptr)) return;
    if (services->Shop != nullptr) services->Shop->PurchaseCrate(Model());
  });
  // No login check on this path: looking at the contents buys nothing.
  BindClick(infoButton, [this] {
    ShowPurchasePopup(Core::View::ViewType::Popup_ShopCratePurchasePopup, Core::View::ViewModel(Model()));
  });
}

ShopCrateItemView::ShopCrateItemView() = default;
ShopCrateItemView::~ShopCrateItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
