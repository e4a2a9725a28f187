#pragma once
// The stored form of the selected-object panel.
#include "match_hud/HudData.h"
#include "match_hud/actions/SelectedObject.h"
#include "match_hud/actions/UserActionsScrollView.h"

namespace Torvane::Quarn::Game::Ui::Data {

#define TORVANE_SELECTED_OBJECT_FIELD(Name) v.Field(#Name, &Self::Name)

class SelectedObjectInfoViewData : public T::ComponentRecord<SelectedObjectInfoViewData, SelectedObjectInfoView> {
 public:
  using Self = SelectedObjectInfoViewData;
  Ref frame, objectName, currentIcon, userActionsGridView, cityInfoButton, objectInfoButton, selectedObjectInfoContainer,
      actionsMenuContainer, selectedObjectInfo, capitalContainer, cityParametersContainer, cityInfoLevelValue, cityInfoFoodValue,
      cityInfoCoinIncomeValue, yourCityText, unitsTypeSwitchContainer, unitsTypeSwitchButton, unitsTypeSwitchButtonImage,
      unitsTypeSwitchButtonIcon, unitsTypeSwitchButtonText, unitsTypeSwitchButtonNotification, scrollViewContent,
      userActionsDynamicalContainer, userActionsMenuCloseButton, raycastShield;
  std::vector<Ref> unitSlots;
  float userActionWidth = 120, userActionsSpacingValue = 30;
  void Apply(SelectedObjectInfoView& c) const {
    c.userActionWidth = userActionWidth;
    c.userActionsSpacingValue = userActionsSpacingValue;
    const auto& icons = ActionsBar::HudIcons();
    c.iconsHolder = &icons;
    c.summonUnitsIcon = icons.summonToken;
    c.commonUnitsIcon = icons.city;
    // The text's inline pictures of a unit slot, empty and taken.
    static const auto empty = std::make_shared<const Platform::UI::Sprite>("unitslot", Platform::Vector2{64, 64});
    static const auto full = std::make_shared<const Platform::UI::Sprite>("unitslot_filled", Platform::Vector2{64, 64});
    c.unitSlotEmpty = empty;
    c.unitSlotFull = full;
  }
  void Connect(SelectedObjectInfoView& c, const T::TemplateLinks& l) const {
    c.frame = LinkedObject(l, frame);
    c.objectName = Linked<Platform::UI::Label>(l, objectName);
    c.currentIcon = Linked<Platform::UI::Image>(l, currentIcon);
    c.userActionsGridView = Linked<UserActionsScrollView>(l, userActionsGridView);
    c.cityInfoButton = Linked<Platform::UI::Button>(l, cityInfoButton);
    c.objectInfoButton = Linked<Platform::UI::Button>(l, objectInfoButton);
    c.selectedObjectInfoContainer = Linked<Platform::UI::RectTransform>(l, selectedObjectInfoContainer);
    c.actionsMenuContainer = Linked<Platform::UI::RectTransform>(l, actionsMenuContainer);
    c.selectedObjectInfo = LinkedObject(l, selectedObjectInfo);
    c.capitalContainer = LinkedObject(l, capitalContainer);
    c.cityParametersContainer = LinkedObject(l, cityParametersContainer);
    c.cityInfoLevelValue = Linked<Platform::UI::Label>(l, cityInfoLevelValue);
    c.cityInfoFoodValue = Linked<Platform::UI::Label>(l, cityInfoFoodValue);
    c.cityInfoCoinIncomeValue = Linked<Platform::UI::Label>(l, cityInfoCoinIncomeValue);
    c.yourCityText = LinkedObject(l, yourCityText);
    c.unitsTypeSwitchContainer = Linked<Platform::UI::RectTransform>(l, unitsTypeSwitchContainer);
    c.unitsTypeSwitchButton = Linked<Platform::UI::Button>(l, unitsTypeSwitchButton);
    c.unitsTypeSwitchButtonImage = Linked<Platform::UI::Image>(l, unitsTypeSwitchButtonImage);
    c.unitsTypeSwitchButtonIcon = Linked<Platform::UI::Image>(l, unitsTypeSwitchButtonIcon);
    c.unitsTypeSwitchButtonText = Linked<Platform::UI::Label>(l, unitsTypeSwitchButtonText);
    c.unitsTypeSwitchButtonNotification = LinkedObject(l, unitsTypeSwitchButtonNotification);
    c.scrollViewContent = LinkedObject(l, scrollViewContent);
    c.userActionsDynamicalContainer = Linked<Platform::UI::RectTransform>(l, userActionsDynamicalContainer);
    c.userActionsMenuCloseButton = Linked<Platform::UI::Button>(l, userActionsMenuCloseButton);
    c.raycastShield = LinkedObject(l, raycastShield);
    c.unitSlots.clear();
    for (const auto& r : unitSlots) c.unitSlots.push_back(Linked<Platform::UI::Image>(l, r));
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SELECTED_OBJECT_FIELD(frame);
    TORVANE_SELECTED_OBJECT_FIELD(objectName);
    TORVANE_SELECTED_OBJECT_FIELD(currentIcon);
    TORVANE_SELECTED_OBJECT_FIELD(userActionsGridView);
    TORVANE_SELECTED_OBJECT_FIELD(cityInfoButton);
    TORVANE_SELECTED_OBJECT_FIELD(objectInfoButton);
    TORVANE_SELECTED_OBJECT_FIELD(selectedObjectInfoContainer);
    TORVANE_SELECTED_OBJECT_FIELD(actionsMenuContainer);
    TORVANE_SELECTED_OBJECT_FIELD(selectedObjectInfo);
    TORVANE_SELECTED_OBJECT_FIELD(capitalContainer);
    TORVANE_SELECTED_OBJECT_FIELD(cityParametersContainer);
    TORVANE_SELECTED_OBJECT_FIELD(cityInfoLevelValue);
    TORVANE_SELECTED_OBJECT_FIELD(cityInfoFoodValue);
    TORVANE_SELECTED_OBJECT_FIELD(cityInfoCoinIncomeValue);
    TORVANE_SELECTED_OBJECT_FIELD(yourCityText);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchContainer);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchButton);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchButtonImage);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchButtonIcon);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchButtonText);
    TORVANE_SELECTED_OBJECT_FIELD(unitsTypeSwitchButtonNotification);
    TORVANE_SELECTED_OBJECT_FIELD(scrollViewContent);
    TORVANE_SELECTED_OBJECT_FIELD(userActionsDynamicalContainer);
    TORVANE_SELECTED_OBJECT_FIELD(userActionsMenuCloseButton);
    TORVANE_SELECTED_OBJECT_FIELD(raycastShield);
    TORVANE_SELECTED_OBJECT_FIELD(unitSlots);
    TORVANE_SELECTED_OBJECT_FIELD(userActionWidth);
    TORVANE_SELECTED_OBJECT_FIELD(userActionsSpacingValue);
  }
};
TORVANE_RECORD(SelectedObjectInfoViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.SelectedObjectInfoViewData", "Torvane.Client");

class BaseInfoViewData : public T::ComponentRecord<BaseInfoViewData, BaseInfoView> {
 public:
  using Self = BaseInfoViewData;
  Ref Icon, Description;
  void Connect(BaseInfoView& c, const T::TemplateLinks& l) const {
    c.Icon = Linked<Platform::UI::Image>(l, Icon);
    c.Description = Linked<Platform::UI::Label>(l, Description);
  }
  template <class V>
  static void Reflect(V& v) {
    TORVANE_SELECTED_OBJECT_FIELD(Icon);
    TORVANE_SELECTED_OBJECT_FIELD(Description);
  }
};
TORVANE_RECORD(BaseInfoViewData, T::ComponentData, "Torvane.Quarn.Game.Ui.BaseInfoViewData", "Torvane.Client");

#undef TORVANE_SELECTED_OBJECT_FIELD

}  // namespace Torvane::Quarn::Game::Ui::Data
