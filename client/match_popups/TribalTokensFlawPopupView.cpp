/*
 * Prices the tribal coins a player still lacks for a tribe and buys the tribe with gems. The
 * static price methods combine shop settings with the profile's balance, and both binding and
 * purchase use them. A purchase passes local checks first, then goes to the server, whose reply
 * updates the profile, fires events and closes the popup.
 */
#include "match_popups/TribalTokensFlawPopupView.h"

#include <any>

#include "app/Log.h"
#include "match_client/CorePlay.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "meta/rules/EconomyRules.h"
#include "meta_adapters/MetaGameAdapter.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "meta_client/MetaServerApi.h"
#include "meta_wire/ShopRecords.h"
#include "model/meta_types/GameQuests.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"

namespace Torvane::Quarn::View::Popups {

using CommonsEntity::CoreGame::TribesEnum;
using Core::View::ViewType;

namespace {
const CommonsEntity::GameSettings::Meta::MetaGameSettings* ShopMetaSettings() {
  auto* presets = ShopPopupServices::Current().Presets;
  return presets != nullptr ? presets->MetaGameSettings.Get().get() : nullptr;
}
std::int32_t OwnedTribalCoins() {
  const auto* profile = PopupContext::Profile();
  return profile != nullptr ? profile->TribalCoins.Get() : 0;
}
}  // namespace

Core::View::ViewModel TribalTokensFlawPopupView::SampleModel() const { return Core::View::ViewModel::Value(TribesEnum::Japanese); }

std::int32_t TribalTokensFlawPopupView::TribePrice(TribesEnum tribe) {
  const auto* settings = ShopMetaSettings();
  const auto* entry = settings != nullptr ? settings->Tribes.Find(tribe) : nullptr;
  // Two checks are needed: Find may yield no entry, and the entry is itself a pointer that may be
  // empty.
  return entry != nullptr && *entry ? (*entry)->Cost : 0;
}

std::int32_t TribalTokensFlawPopupView::GemCost(TribesEnum tribe) {
  const auto* settings = ShopMetaSettings();
  if (settings == nullptr) return 1;
  // Only the shortfall is converted: with a price of 100 and 30 coins owned, 70 go into the
  // conversion.
  return Meta::Rules::ConvertRules::TribalCoinsToGems(TribePrice(tribe) - OwnedTribalCoins(), *settings);
}

void TribalTokensFlawPopupView::OnBind() {
  const TribesEnum tribe = Model();
  SetText(ownedText, std::to_string(OwnedTribalCoins()));
  SetText(requiredText, std::to_string(TribePrice(tribe)));
  SetText(gemCostText, std::to_string(GemCost(tribe)));
  BindClick(closeButton, [] { HideView(ViewType::Popup_TribalTokensFlawPopup); });
  BindClick(buyForGemsButton, [this] { Purchase(); });
}

void TribalTokensFlawPopupView::Purchase() {
  const TribesEnum tribe = Model();
  auto* profile = PopupContext::Profile();
  // The cost is worked out again at the click, so a balance changed since binding counts. Holding
  // exactly the cost is enough.
  if (profile == nullptr || profile->Gems.Get() < GemCost(tribe)) {
    ShopToast("TXT_NOT_ENOUGH_GEMS");
    return;
  }
  auto& services = ShopPopupServices::Current();
  if (services.MetaServer == nullptr) {
    // Like the gem check, this leaves the popup open, whereas a server reply of either kind closes
    // it.
    ShopToast("TXT_FAILED");
    return;
  }
  auto request = std::make_shared<Api::Wire::BuyTribeRequest>();
  request->TypeTribe = tribe;
  request->AllowSpendGems = true;
  // The profile takes the server's answer whether or not the popup is still up.
  services.MetaServer->BuyTribe(
      request,
      [profile, tribe](const std::shared_ptr<Api::Wire::BuyTribeResponse>& reply) {
        // Synced before the events fire, so that their listeners find the updated profile. A reply
        // without profile data skips only this step.
        if (reply->PM) profile->Sync(reply->PM);
        // Looked up when the reply arrives instead of being captured, since the services may have
        // changed while the request was under way.
        if (auto* meta = ShopPopupServices::Current().MetaGame) {
          meta->MetaGameEvents.Fire(Core::Adapters::MetaGameEventType::Unlock,
                                    std::any(CommonsEntity::GameQuests::UnlockTaskEntityType::Tribe));
        }
        // There may be no match running, in which case the gem event is simply not fired.
        if (auto* play = PopupContext::Play()) play->CustomEvents.Fire(MatchClient::CustomEvent::GemsSpend, std::any(GemCost(tribe)));
        HideView(ViewType::Popup_TribalTokensFlawPopup);
      },
      [](const Api::ServerError& error) {
        Core::Log::Warn("failBuyTribe: " + error.ToString(""));
        ShopToast("TXT_FAILED");
        HideView(ViewType::Popup_TribalTokensFlawPopup);
      });
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
TribalTokensFlawPopupView::TribalTokensFlawPopupView() = default;
TribalTokensFlawPopupView::~TribalTokensFlawPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
