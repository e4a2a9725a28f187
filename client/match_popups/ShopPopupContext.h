#pragma once
// What the shop's popups are given: the meta-game adapters they hand purchases to and read
// prices from, the meta server for the calls they make themselves, and the toast queue. The host
// installs them with the menus' adapters; what is left null is simply not used (the popups then
// show their template and a press does nothing more than close). Main thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "model/meta_types/Price.h"
#include "platform_tween/Tween.h"

namespace Torvane::Api {
class MetaServerApi;
class PurchaseApi;
}  // namespace Torvane::Api
namespace Torvane::Platform {
class Component;
}
namespace Torvane::Core::Adapters {
class AdsAdapter;
class DeckAdapter;
class MetaGameAdapter;
class OffersAdapter;
class PurchaseAdapter;
class PresetsHolder;
class ShopAdapter;
}  // namespace Torvane::Core::Adapters

namespace Torvane::Quarn::View::Popups {

struct ShopPopupServices {
  Core::Adapters::ShopAdapter* Shop = nullptr;
  Core::Adapters::AdsAdapter* Ads = nullptr;
  Core::Adapters::DeckAdapter* Deck = nullptr;
  Core::Adapters::PresetsHolder* Presets = nullptr;
  Core::Adapters::MetaGameAdapter* MetaGame = nullptr;
  Core::Adapters::OffersAdapter* Offers = nullptr;
  Api::MetaServerApi* MetaServer = nullptr;
  Api::PurchaseApi* Purchases = nullptr;
  Core::Adapters::PurchaseAdapter* Payments = nullptr;
  // The toast of a text key's hash; empty: the toast queue that lives.
  std::function<void(std::int32_t keyHash)> Toast;
  // The address the payment failure names for support.
  std::string SupportEmail = "support@torvane.example";

  static ShopPopupServices& Current() {
    static ShopPopupServices services;
    return services;
  }
};

// The text of a key in the current language (the menus' table, else the match's); the key when
// neither has it.
std::string ShopText(std::string_view key);
// The format's text with `value` in place of {0}.
std::string ShopFormat(std::string_view key, std::string_view value);
// The toast of a key through the installed toast, else the toast queue that lives.
void ShopToast(std::string_view key);
// The price as the shop shows it: gems before gold bars before hammers, the first amount of at
// least 1 with its sprite tag; `free` when none is.
std::string ShopPriceText(const CommonsEntity::MetaGame::Price& price, std::string_view free = {});
// The waiting sign turning once every `seconds` without end, linked to its object (none without
// a sign).
Platform::Tweening::TweenPtr StartShopSpin(Platform::Component* sign, float seconds = 1.0f);
// Whether the profile is signed in to the meta server (false without a profile).
bool ShopLoggedIn();

}  // namespace Torvane::Quarn::View::Popups
