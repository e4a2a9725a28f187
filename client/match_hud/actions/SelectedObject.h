#pragma once
// The panel of what is selected on the map when it is a tile, a building or a city: its name and
// icon (a city's level, food and income in their block), and the row of actions the player may
// take there (UserActionsScrollView): a tile's developments, a building's own actions before its
// tile's, an own city's recruits with a switch between the common units and the summoned ones.
// A unit or no selection hides it. The row is rebuilt at each selection event and switch tap,
// never per frame; its width follows the number of buttons. The match screen holds the panel
// without binding it: the actions bar offers the same actions in a match.
#include <memory>
#include <string>
#include <vector>

#include "data_keepers/ObsList.h"
#include "match_hud/HudView.h"
#include "match_hud/actions/UserActions.h"
#include "match_hud/actions/UserActionView.h"
#include "match_hud/actions/UserActionsScrollView.h"
#include "model/enums/SelectionEventType.h"
#include "model/state/Tile.h"
#include "platform/Color.h"
#include "platform/Screen.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "platform_ui/RectTransform.h"

namespace Torvane::CommonsEntity::CoreGame {
class Building;
class City;
}  // namespace Torvane::CommonsEntity::CoreGame

namespace Torvane::Quarn::Game::Ui {

class SelectedObjectInfoView;

// Fills the name and icon of a selected tile.
class SelectedTileInfo {
 public:
  void Bind(SelectedObjectInfoView& view) { view_ = &view; }
  void BindData(const CommonsEntity::CoreGame::Tile& tile);
  const CommonsEntity::CoreGame::Tile& GetTile() const { return tile_; }

 private:
  SelectedObjectInfoView* view_ = nullptr;
  CommonsEntity::CoreGame::Tile tile_ = CommonsEntity::CoreGame::Tile::None;
};

#define TORVANE_SELECTED_OBJECT_INFO_VIEW_LINKS(L)                                             \
  L(Platform::SceneObject, frame)                                                              \
  L(Platform::UI::Label, objectName)                                                           \
  L(Platform::UI::Image, currentIcon)                                                          \
  L(UserActionsScrollView, userActionsGridView)                                                \
  L(Platform::Templates::Optional<Platform::UI::Button>, cityInfoButton)                       \
  L(Platform::Templates::Optional<Platform::UI::Button>, objectInfoButton)                     \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, selectedObjectInfoContainer)   \
  L(Platform::UI::RectTransform, actionsMenuContainer)                                         \
  L(Platform::Templates::Optional<Platform::SceneObject>, selectedObjectInfo)                  \
  L(Platform::Templates::Optional<Platform::SceneObject>, capitalContainer)                    \
  L(Platform::SceneObject, cityParametersContainer)                                            \
  L(Platform::Templates::Optional<Platform::UI::Label>, cityInfoLevelValue)                    \
  L(Platform::Templates::Optional<Platform::UI::Label>, cityInfoFoodValue)                     \
  L(Platform::Templates::Optional<Platform::UI::Label>, cityInfoCoinIncomeValue)               \
  L(Platform::Templates::Optional<Platform::SceneObject>, yourCityText)                        \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, unitsTypeSwitchContainer)      \
  L(Platform::UI::Button, unitsTypeSwitchButton)                                               \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitsTypeSwitchButtonImage)            \
  L(Platform::Templates::Optional<Platform::UI::Image>, unitsTypeSwitchButtonIcon)             \
  L(Platform::Templates::Optional<Platform::UI::Label>, unitsTypeSwitchButtonText)             \
  L(Platform::Templates::Optional<Platform::SceneObject>, unitsTypeSwitchButtonNotification)   \
  L(Platform::Templates::Optional<Platform::SceneObject>, scrollViewContent)                   \
  L(Platform::Templates::Optional<Platform::UI::RectTransform>, userActionsDynamicalContainer) \
  L(Platform::UI::Button, userActionsMenuCloseButton)                                          \
  L(Platform::Templates::Optional<Platform::SceneObject>, raycastShield)                       \
  L(Platform::Templates::ListOf<Platform::UI::Image>, unitSlots)
class SelectedObjectInfoView final : public HudView {
 public:
  using SelectionEventType = CommonsEntity::CoreGame::SelectionEventType;
  static constexpr int NUMBER_OF_TOKENS_FOR_SUMMON_SHOP_SHOW = 5;

  TORVANE_VIEW_LINKS(TORVANE_SELECTED_OBJECT_INFO_VIEW_LINKS)
  const IconsHolder* iconsHolder = nullptr;
  // The width of one action button (the row's item template's).
  float userActionWidth = 120;
  SpriteRef unitSlotEmpty, unitSlotFull;
  Platform::Color unitsTypeSwitchButtonDefaultColor{0.85f, 0.6f, 0.15f, 1};
  Platform::Color unitsTypeSwitchButtonNoTokensColor{0.4f, 0.42f, 0.48f, 1};
  float userActionsSpacingValue = 30;
  SpriteRef summonUnitsIcon, commonUnitsIcon;

  // The listed actions in display order; the row mirrors it.
  Common::DataKeepers::ObsList<UserActionItem>& UserActions() { return *userActions_; }
  bool IsCommonUnitsShopShow() const { return isCommonUnitsShopShow_; }
  bool UseUnitsSwitchContainer() const { return useUnitsSwitchContainer_; }
  // The row's width as last computed.
  float RowWidth() const { return rowWidth_; }
  // The width left on the screen right of `used` units of the panel.
  float RoomRightOf(float used) const;
  void UpdateState(SelectionEventType type, const std::any& object);
  void OnUnitsSwitchClick();
  void OnInfoClick();
  UserActionView* GetFirstAvailableGridView() const;
  UserActionView* GetAvailableUnitView(CommonsEntity::CoreGame::CoreGameEnums::UnitTypeEnum type) const;
  void Update() override;
  void MissingReferences(std::vector<std::string>& out) const override;
  const IconsHolder& Icons() const;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  friend class SelectedTileInfo;
  void ShowCityInfo(const std::shared_ptr<CommonsEntity::CoreGame::City>& city);
  void ShowCityUnitsInfo(const CommonsEntity::CoreGame::City& city);
  void ShowCityActionsMenu(const CommonsEntity::CoreGame::City& city);
  void ShowBuildingInfo(const std::shared_ptr<CommonsEntity::CoreGame::Building>& building);
  void ShowTileInfo(const CommonsEntity::CoreGame::Tile& tile);
  void SetSwitchLabel();
  void SetSwitchIcon();
  void ShowBuildingMenu(bool shown, bool useUnitsSwitch);
  void UserActionsMenuResize();
  void OnSummonTokens(int tokens);

  std::shared_ptr<Common::DataKeepers::ObsList<UserActionItem>> userActions_ =
      std::make_shared<Common::DataKeepers::ObsList<UserActionItem>>();
  SelectedTileInfo selectedTileInfo_;
  bool isCommonUnitsShopShow_ = true;
  bool useUnitsSwitchContainer_ = false;
  bool menuShown_ = false;
  bool resizeDue_ = false;
  float rowWidth_ = 0;
  std::shared_ptr<CommonsEntity::CoreGame::City> city_;
  Platform::ScreenOrientation prevousScreenOrientation_ = Platform::ScreenOrientation::Unknown;
};

}  // namespace Torvane::Quarn::Game::Ui
