/*
 * Fills the shop's card of one tribe from two sources: the meta settings give the price and the
 * technology's name key, the tribe's start properties give the technology and first unit. OnBind
 * stores the technology, its name and the unit in the view's fields, then builds the description
 * and both bonus buttons from them, so the fields are set before the parts that read them. A
 * missing service, setting or picture leaves its part plain and the rest still binds. A click on a
 * bonus opens its information popup and closes this one.
 */
#include "match_popups/ShopTribePopupView.h"

#include <exception>

#include "app/Log.h"
#include "data_keepers/serialize/EnumInfo.h"
#include "game_icons/IconsHolder.h"
#include "match_hud/tech/TechDependentEntities.h"
#include "match_popups/PopupContext.h"
#include "match_popups/PopupHelpers.h"
#include "match_popups/ShopPopupContext.h"
#include "meta_adapters/PresetsHolder.h"
#include "model/settings/CoreGameSettings.h"
#include "model/settings/GameStateSettings.h"
#include "model/state/player/StartProperties.h"
#include "platform/SceneObject.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/Views.h"

namespace Torvane::Quarn::View::Popups {

using Common::IO::Serialize::EnumName;
using CommonsEntity::CoreGame::TribesEnum;
using CommonsEntity::CoreGame::CoreGameEnums::TechnologyEnum;
using CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum;
using Core::View::ViewType;

namespace {
// Switches the part's whole scene object, not just the component; a part the template did not link
// is skipped.
void ShowTribePart(Platform::Component* part, bool shown) {
  if (part != nullptr) part->Object().SetActive(shown);
}
// Only these four tribes are looked up in the icon registry; for another value OnBind leaves the
// emblem as it is.
bool IsBuiltInTribe(TribesEnum tribe) {
  return tribe == TribesEnum::Persians || tribe == TribesEnum::Europeans || tribe == TribesEnum::Japanese || tribe == TribesEnum::Tribal;
}
// Does nothing when there is no current view manager; the caller's HideView still runs then.
void ShowTribeInfoPopup(ViewType type, Core::View::ViewModel model) {
  if (auto* views = Core::View::Views::Current()) views->Show(type, std::move(model), Core::View::ViewLayer::Popups, false);
}
}  // namespace

Core::View::ViewModel ShopTribePopupView::SampleModel() const { return Core::View::ViewModel::Value(TribesEnum::Japanese); }

void ShopTribePopupView::OnBind() {
  const TribesEnum tribe = Model();
  const auto* icons = PopupContext::Icons();
  if (icons != nullptr && IsBuiltInTribe(tribe)) SetIcon(tribeIcon, icons->GetTribeIcon(tribe));
  auto* presets = ShopPopupServices::Current().Presets;
  const auto* meta = presets != nullptr ? presets->MetaGameSettings.Get().get() : nullptr;
  const auto* entry = meta != nullptr ? meta->Tribes.Find(tribe) : nullptr;
  // A tribe without a settings entry, or with no settings loaded, shows a price of 0.
  SetText(priceText, std::to_string(entry != nullptr && *entry ? (*entry)->Cost : 0));

  const auto& start = CommonsEntity::CoreGame::Tribes::TribesStartProperties::GetStartProperties(tribe);
  bonusTechnology = start.Technology;
  if (start.ReinforcementsUnits.size() > 2) Core::Log::Warn("More then 2 reinforcements in tribe. Setup correct element from list");
  // Only the first reinforcement is shown: a list of Archer and Rider would give Archer. An empty
  // list gives None, which hides the unit button below.
  bonusUnit = start.ReinforcementsUnits.empty() ? UnitTypeEnum::None : start.ReinforcementsUnits.front();

  // The field outlives a binding, so it is cleared first; otherwise a tribe without a name would
  // keep the previous tribe's.
  bonusTechnologyLocalizedName.clear();
  const auto* technology = meta != nullptr ? meta->Technologies.Find(bonusTechnology) : nullptr;
  if (technology != nullptr && *technology && (*technology)->NameKey) {
    // The name is a text key in the settings and is localized here. With no settings at all the
    // name stays empty without a warning.
    bonusTechnologyLocalizedName = ShopText(*(*technology)->NameKey);
  } else if (meta != nullptr) {
    Core::Log::Warn("No localized value for tribe bonus technology name");
  }
  std::string description;
  if (!bonusTechnologyLocalizedName.empty()) {
    // The first text takes the technology's name and ends with the only line break added here; the
    // other three texts are joined without separators. With no name the whole description is
    // empty, the general bonus texts included.
    description = ShopFormat("TXT_START_TECHNOLOGY_WITH_EMPTY_SAMPLE", bonusTechnologyLocalizedName) + "\n" +
                  ShopText("TXT_TRIBE_BONUS_SCROLLS_GENERATION") + ShopText("TXT_TRIBE_BONUS_SCROLL_STORGAE") +
                  ShopText("TXT_TRIBE_BONUS_LOOT");
  }
  SetText(bonusDescriptionText, description);

  // Set in both directions, so a view bound again to a tribe with a technology gets its button
  // back.
  ShowTribePart(bonusTechnologyButton, bonusTechnology != TechnologyEnum::None);
  if (bonusTechnology != TechnologyEnum::None) {
    // A technology the icon registry has no tree icon for shows its button without one.
    try {
      // The try covers the icon alone, so after a failed lookup the name, the click and the unit
      // part are still bound.
      if (icons != nullptr) SetIcon(bonusTechnologyIcon, icons->GetTechnologyTreeElementIcon(bonusTechnology));
    } catch (const std::exception& e) {
      Core::Log::Warn(e.what());
    }
    SetText(bonusTechnologyName, bonusTechnologyLocalizedName);
    // Captures the presets pointer and a copy of the technology rather than the view, and finds
    // the settings at the time of the click. If they are not found, no information popup opens but
    // this one still closes.
    BindClick(bonusTechnologyButton, [presets, technology = bonusTechnology] {
      const auto& core = presets != nullptr ? presets->GetCoreGameSettings() : nullptr;
      const auto* list = core != nullptr && core->TechnologySettingsList ? &*core->TechnologySettingsList : nullptr;
      const auto* settings = list != nullptr ? list->Find(technology) : nullptr;
      if (settings != nullptr && *settings) ShowTribeInfoPopup(ViewType::Popup_TechnologyInfoPopup, Core::View::ViewModel(*settings));
      HideView(ViewType::Popup_ShopTribePopup);
    });
  }
  ShowTribePart(bonusUnitButton, bonusUnit != UnitTypeEnum::None);
  if (bonusUnit != UnitTypeEnum::None) {
    if (icons != nullptr) SetIcon(bonusUnitIcon, icons->GetUnitIcon(bonusUnit));
    SetText(bonusUnitName, ShopText(EnumKey(EnumName(bonusUnit))));
    BindClick(bonusUnitButton, [unit = bonusUnit] {
      ShowTribeInfoPopup(ViewType::Popup_TechUnitInfoPopup, Core::View::ViewModel(std::make_shared<Game::Ui::TechDependentEntity>(unit)));
      HideView(ViewType::Popup_ShopTribePopup);
    });
  }
  BindClick(backButton, [] { HideView(ViewType::Popup_ShopTribePopup); });
  // Buying is the tribe screen's: a purchase button here would do nothing, so it is not shown.
  ShowTribePart(purchaseButton, false);
}

// Made and destroyed here, not inline in the header: the popups' record source makes every
// view, and an inline constructor compiled the view's bindable bases and members there.
ShopTribePopupView::ShopTribePopupView() = default;
ShopTribePopupView::~ShopTribePopupView() = default;

}  // namespace Torvane::Quarn::View::Popups
