/*
 * Fills one tribe card of the shop and runs its action button. OnBind paints the card from the
 * tribe record, wires the bonus technology's popup and takes the first state from StateOf. That
 * state is the hub: shop events set it again, its change handler calls ShowState to repaint the
 * button, and OnAction reads it to choose between buying and MakeDefault. Neither action sets the
 * state itself; the button follows once a shop event has the record's flags read again.
 */
#include "menus/ShopTribeItemView.h"

#include "app/Log.h"
#include "data_keepers/ValidateCondition.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "menus/MenuContext.h"
#include "menus/MenuTexts.h"
#include "menus/ShopItemTexts.h"
#include "meta_adapters/NetworkInteraction.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_adapters/ShopAdapter.h"
#include "meta_client/MetaServerApi.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/MetaGameSettings.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/utils/ViewsUtils.h"

namespace Torvane::Quarn::View::Menu::Shop {

using CommonsEntity::CoreGame::TribesEnum;
using ::Common::Utils::ValidateCondition;
using Core::Adapters::ShopEventType;
using TechnologyEnum = CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;

namespace {

void Show(Platform::Component* c, bool shown) {
  if (c != nullptr) c->Object().SetActive(shown);
}

// Asked for again at each use instead of being kept, and may be null, so callers check it before
// reaching for a service.
const Menus::MenuServices* Services() { return Menus::MenuContext::Current(); }

std::string Upper(std::string text) {
  // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
  // plain char can hold for bytes above 127.
  for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

// Ownership comes first: a record flagged selected but not purchased still counts as Available.
// None is never returned.
TribeStateForPlayer ShopTribeItemView::StateOf(const Core::Shop::TribeShopSettingsItem& tribe) {
  if (tribe.IsPurchased && tribe.IsSelected) return TribeStateForPlayer::Selected;
  if (tribe.IsPurchased) return TribeStateForPlayer::Purchased;
  return TribeStateForPlayer::Available;
}

Core::View::ViewModel ShopTribeItemView::SampleModel() const {
  auto tribe = std::make_shared<Core::Shop::TribeShopSettingsItem>();
  tribe->Tribe = TribesEnum::Japanese;
  // Writes through Price unchecked, so it relies on a new record coming with its Price already
  // made.
  tribe->Price->Gems = 300;
  return Core::View::ViewModel(tribe);
}

void ShopTribeItemView::OnBind() {
  const auto& tribe = *Model();
  if (background != nullptr) {
    // Europeans is the fallback colour: a tribe outside the three tested, Non included, gets it
    // too.
    background->SetColor(tribe.Tribe == TribesEnum::Persians   ? persiansBackground
                         : tribe.Tribe == TribesEnum::Japanese ? japaneseBackground
                         : tribe.Tribe == TribesEnum::Tribal   ? tribalBackground
                                                               : europeansBackground);
  }
  const bool named = tribe.Tribe != TribesEnum::Non;
  // The upper-cased enum name is the middle of the text keys: "JAPANESE" leads to TXT_JAPANESE and
  // TXT_SHOP_JAPANESE_DESCRIPTION. Renaming an enum value therefore also needs new text keys. Non
  // has no keys, so its texts are emptied.
  const std::string name = named ? Upper(::Common::IO::Serialize::EnumName(tribe.Tribe)) : std::string();
  Popups::SetText(title, named ? Menus::MenuText("TXT_" + name) : std::string());
  if (const auto* icons = Popups::PopupContext::Icons(); icons != nullptr && named) Popups::SetIcon(tribeIcon, icons->GetTribeIcon(tribe.Tribe));
  Popups::SetText(descriptionLabel, named ? Menus::MenuText("TXT_SHOP_" + name + "_DESCRIPTION") : std::string());
  Show(bonusUnitButton, false);

  // The bonus technology, when the meta settings name it: its name and icon, its info popup.
  Show(bonusTechButton, false);
  const auto* services = Services();
  const auto* meta = services != nullptr && services->Presets != nullptr ? services->Presets->MetaGameSettings.Get().get() : nullptr;
  // The enum's zero value means no bonus technology and is not looked up. Find gives a pointer to
  // the table's entry, which may itself hold null, hence the two checks below.
  const auto* found = meta != nullptr && tribe.BonusTechnology != TechnologyEnum{} ? meta->Technologies.Find(tribe.BonusTechnology) : nullptr;
  if (found != nullptr && *found != nullptr) {
    Show(bonusTechButton, true);
    Popups::SetText(bonusTechName, (*found)->NameKey ? Menus::MenuText(*(*found)->NameKey) : std::string());
    if (const auto* icons = Popups::PopupContext::Icons()) Popups::SetIcon(bonusTechIcon, icons->GetTechnologyTreeElementIcon(tribe.BonusTechnology));
    // Everything is looked up again at the click, from the model bound by then. The name above
    // comes from the meta settings, while the popup needs the technology's record from the core
    // game settings, which may be absent even when the meta one exists.
    BindClick(bonusTechButton, [this] {
      const auto* s = Services();
      const auto* core = s != nullptr && s->Presets != nullptr && !s->Presets->GameSettingsList.empty()
                             ? s->Presets->GetCoreGameSettings().get()
                             : nullptr;
      const auto technology = Model()->BonusTechnology;
      const auto* settings = core != nullptr && core->TechnologySettingsList ? core->TechnologySettingsList->Find(technology) : nullptr;
      if (settings == nullptr || *settings == nullptr) {
        Core::Log::Error("No technology settings found for tribe technology");
        // Has to leave the handler by throwing, since the popup call below dereferences settings.
        ValidateCondition::Throw("No technology settings found for tribe technology");
      }
      ShowPurchasePopup(Core::View::ViewType::Popup_TechnologyInfoPopup, Core::View::ViewModel(*settings));
    });
  }

  if (services != nullptr && services->Shop != nullptr) {
    BindEnumEvent(services->Shop->ShopEvent, [this](const ShopEventType& type, const std::any& payload) {
      // The pointer form of any_cast gives null for a payload of another type instead of throwing,
      // so events that carry no tribe pass through here too. A purchase counts only for this
      // card's tribe; a refresh of the items concerns every card.
      const auto* bought = std::any_cast<TribesEnum>(&payload);
      if (type == ShopEventType::TribesItemsUpdated || (type == ShopEventType::TribePurchased && bought != nullptr && *bought == Model()->Tribe))
        state.Set(StateOf(*Model()));
    });
  }
  // Set before the handler is bound, so the handler does not start from the holder's initial None,
  // for which ShowState throws.
  state.Set(StateOf(tribe));
  BindHolderEventNotify(&state, [this](auto&, const TribeStateForPlayer& now, const TribeStateForPlayer&) { ShowState(now); });
  BindClick(actionButton, [this] { OnAction(); });
}

void ShopTribeItemView::ShowState(TribeStateForPlayer now) {
  switch (now) {
    case TribeStateForPlayer::Available:
      if (actionButtonBackground != nullptr) actionButtonBackground->SetColor(availableBackground);
      // A price of 300 gems reads "300" followed by the gem sprite; a record without a price shows
      // 0.
      Popups::SetText(actionButtonLabel, std::to_string(Model()->Price ? Model()->Price->Gems : 0) +
                                             std::string(::Common::Quarn::Utils::ViewsUtils::GetGemSprite()));
      break;
    case TribeStateForPlayer::Purchased:
      if (actionButtonBackground != nullptr) actionButtonBackground->SetColor(purchasedBackground);
      Popups::SetText(actionButtonLabel, Menus::MenuText("TXT_SELECT"));
      break;
    case TribeStateForPlayer::Selected:
      if (actionButtonBackground != nullptr) actionButtonBackground->SetColor(selectedBackground);
      Popups::SetText(actionButtonLabel, Menus::MenuText("TXT_SELECTED"));
      break;
    // Reached by None, which StateOf does not produce.
    default:
      ValidateCondition::Throw("Action button for tribe behavior not implemented");
  }
}

void ShopTribeItemView::OnAction() {
  const auto* services = Services();
  switch (state.Get()) {
    case TribeStateForPlayer::Purchased:
      MakeDefault();
      break;
    case TribeStateForPlayer::Available: {
      auto* shop = services != nullptr ? services->Shop : nullptr;
      // A missing shop or price ends in the same toast as too few gems, so the purchase below runs
      // only with a known price the shop has confirmed as affordable.
      if (shop == nullptr || !Model()->Price || !shop->IsEnoughResourcesToPurchase(*Model()->Price)) {
        ShopToast("TXT_NOT_ENOUGH_GEMS");
        return;
      }
      if (services->TribeShop != nullptr) {
        services->TribeShop->PurchaseTribe(Model()->Tribe);
      } else {
        ShopToast("TXT_FAILED");
      }
      break;
    }
    // Selected lands here: the tribe is already the default, so a press does nothing.
    default:
      break;
  }
}

// Asks the meta server to make this tribe the default. The profile changes only after a reply with
// a positive Result, so a refusal leaves the old choice standing.
void ShopTribeItemView::MakeDefault() {
  const auto* services = Services();
  auto* api = services != nullptr ? services->MetaServer : nullptr;
  if (api == nullptr) {
    ShopToast("TXT_FAILED");
    return;
  }
  auto request = std::make_shared<Api::Wire::SelectDefaultTribeRequest>();
  const TribesEnum tribe = Model()->Tribe;
  request->TypeTribe = tribe;
  auto* profile = services->Profile;
  Core::Adapters::NetworkInteraction::Create()->StartConnection(
      *api, &Api::MetaServerApi::SelectDefaultTribe, request,
      Api::MetaServerApi::OnSuccess<Api::Wire::SelectDefaultTribeResponse>(
          [profile, tribe](const std::shared_ptr<Api::Wire::SelectDefaultTribeResponse>& reply) {
            if (!reply->Result || profile == nullptr) return;
            // Both stored values change before the event fires, so listeners to TribeSelected
            // already read the new tribe.
            if (const auto& meta = profile->PlayerMeta.Get()) meta->DefaultTribe = tribe;
            profile->SelectedTribe.Set(tribe);
            profile->ProfileEvents.Fire(Core::Adapters::ProfileEventType::TribeSelected, std::any(tribe));
          }));
}

ShopTribeItemView::ShopTribeItemView() = default;
ShopTribeItemView::~ShopTribeItemView() = default;

}  // namespace Torvane::Quarn::View::Menu::Shop
