#include "match_popups/ShopUnitPopupView.h"

#include "data_keepers/serialize/EnumInfo.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "meta_adapters/Profile.h"
#include "model/settings/UnitAttribute.h"
#include "model/settings/UnitsGameSettings.h"
#include "model/state/unit/Unit.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Label.h"
#include "rules/units/UnitFactory.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;

Core::View::ViewModel ShopUnitPopupView::SampleModel() const { return Core::View::ViewModel::Value(UnitTypeEnum::Archer); }

void ShopUnitPopupView::OnBind() {
  const UnitTypeEnum type = Model();
  auto* presets = ShopPopupServices::Current().Presets;
  const auto* profile = PopupContext::Profile();
  const auto& units = presets != nullptr ? presets->UnitsGameSettings.Get() : nullptr;
  const auto& meta = profile != nullptr ? profile->PlayerMeta.Get() : nullptr;
  if (units && meta && meta->UnitsLevels && unitInfoView != nullptr && type != UnitTypeEnum::None) {
    // A unit at the player's level of the kind, made for the card only.
    auto unit = CoreGameLogic::CoreRules::UnitFactory::CreateUnitObject(type, units->GetUnitAttribute(type, *meta->UnitsLevels));
    unit->PlayerId = profile->UserId.Get();
    unitInfoView->corePlay = nullptr;
    BindBindable(unit, static_cast<Common::Bind::IBindable<std::shared_ptr<CommonsEntity::CoreGame::Unit>>*>(unitInfoView));
  }
  SetText(titleText, ShopText(EnumKey(EnumName(type))));
  const auto* settings = presets != nullptr ? presets->MetaGameSettings.Get().get() : nullptr;
  const auto* entry = settings != nullptr ? settings->Champions.Find(type) : nullptr;
  SetText(priceText, std::to_string(entry != nullptr && *entry ? (*entry)->Cost : 0));
  BindClick(backButton, [] { HideView(Core::View::ViewType::Popup_ShopUnitPopup); });
  // Buying a champion is not the shop's: a purchase button here would do nothing.
  if (purchaseButton != nullptr) purchaseButton->Object().SetActive(false);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ShopUnitPopupView::ShopUnitPopupView() = default;
ShopUnitPopupView::~ShopUnitPopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
