/*
 * Gives the shop popups their shared helpers for texts, toasts, prices, the waiting sign and the
 * sign-in check. Services and profile are looked up on each call, so a later change by the host
 * takes effect without rebinding.
 */
#include "match_popups/ShopPopupContext.h"

#include "app/StringHelper.h"
#include "match_popups/PopupContext.h"
#include "meta_adapters/Profile.h"
#include "platform/Component.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform_tween/Tweens.h"
#include "ui_toolkit/l10n/LocaleApi.h"
#include "ui_toolkit/utils/ViewsUtils.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

std::string ShopText(std::string_view key) {
  const std::string* text = Common::Quarn::Utils::ViewsUtils::Locale().Get(Core::StringHelper::Hash(key));
  return text != nullptr ? *text : PopupText(key);
}

std::string ShopFormat(std::string_view key, std::string_view value) {
  std::string text = ShopText(key);
  // Replaces the first {0} alone; the 3 is the placeholder's length. A text without it comes back
  // unchanged.
  if (const auto at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
  return text;
}

void ShopToast(std::string_view key) {
  const std::int32_t hash = Core::StringHelper::Hash(key);
  if (const auto& toast = ShopPopupServices::Current().Toast) {
    toast(hash);
  } else if (auto* toasts = Core::View::Toasts::Current()) {
    toasts->ShowToast(hash);
  }
}

// Shows a single currency: 50 gems and 300 gold read as the 50 gems. Amounts of 0 or less are
// passed over.
std::string ShopPriceText(const CommonsEntity::MetaGame::Price& price, std::string_view free) {
  using Utils = Common::Quarn::Utils::ViewsUtils;
  if (price.Gems >= 1) return std::to_string(price.Gems) + std::string(Utils::GetGemSprite());
  if (price.Gold >= 1) return std::to_string(price.Gold) + std::string(Utils::GetGoldBarsSprite());
  if (price.Hammers >= 1) return std::to_string(price.Hammers) + std::string(Utils::GetHammerSprite());
  return std::string(free);
}

Platform::Tweening::TweenPtr StartShopSpin(Platform::Component* sign, float seconds) {
  if (sign == nullptr) return nullptr;
  namespace Tw = Platform::Tweening;
  auto& t = sign->GetTransform();
  // A sign stopped halfway through a turn starts again from upright.
  t.SetLocalRotation({});
  auto spin = Tw::Tweens::LocalRotateTo(t, {0, 0, -360}, seconds, Tw::Tweens::RotateMode::FastBeyond360);
  // An even speed keeps the join between two turns from showing.
  spin->SetEase(Tw::Ease::Linear);
  spin->SetLoops(-1, Tw::LoopType::Restart);
  // The endless loop never finishes by itself, so its life is tied to the sign's object.
  spin->SetLink(sign->Object());
  return spin;
}

bool ShopLoggedIn() {
  const auto* profile = PopupContext::Profile();
  return profile != nullptr && profile->Logined.Get();
}

}  // namespace Torvane::Quarn::View::Popups
