#pragma once
#include "match_hud/city/CityMenu.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// cityEnergyHolder: the city's energy bar, shown with the first ring.
#define TORVANE_CITY_MENU_VIEW_LINKS(L)                                                  \
  L(Platform::Transform, baseTransform)                                                  \
  L(Platform::Transform, lowLevelMenu)                                                   \
  L(Platform::SceneObject, highLevelMenu)                                                \
  L(Platform::Templates::Optional<Platform::SceneObject>, cityIndicator)                 \
  L(Platform::UI::Button, backMenu)                                                      \
  L(Platform::UI::Button, btnDeploy)                                                     \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnDeployLock)                 \
  L(Platform::Templates::Optional<Platform::UI::Image>, btnDeployLockReason)             \
  L(Platform::UI::Button, btnDevelop)                                                    \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnDevelopLock)                \
  L(Platform::Templates::Optional<Platform::UI::Image>, btnDevelopLockReason)            \
  L(Platform::UI::Button, btnTax)                                                        \
  L(Platform::Templates::Optional<Platform::UI::Label>, btnTaxLabel)                     \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnTaxLock)                    \
  L(Platform::UI::Button, btnSummon)                                                     \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnSummonLock)                 \
  L(Platform::Templates::Optional<Platform::UI::Image>, btnSummonLockReason)             \
  L(Platform::UI::Button, btnResearch)                                                   \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnResearchLock)               \
  L(Platform::Templates::Optional<Platform::UI::Image>, btnResearchLockReason)           \
  L(Platform::Templates::Optional<Platform::SceneObject>, btnResearchAllResearchedBadge) \
  L(Platform::Templates::Optional<Platform::SceneObject>, cityEnergyHolder)
class CityMenuView final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_CITY_MENU_VIEW_LINKS)
  const IconsHolder* iconsHolder = nullptr;
  Common::Quarn::Api::Pools::ViewTemplate prefabBuilding, prefabUnits, prefabSummons;
  float lowLevelMenuDistance = 130, lowLevelMenuDistanceForAbove5 = 165, lowLevelMenuDistanceForAbove9 = 205;
  float highLevelMenuAnimationTime = 0.5f;
  Platform::Tweening::Ease highLevelMenuEasing = Platform::Tweening::Ease::OutBack;
  float lowLevelMenuAnimationTime = 0.5f;
  float delayAfterLevelUpTime = 2.8f;
  // Canvas units at the screen's bottom the second ring keeps clear (the actions bar under it):
  // over a city low on the screen the ring opens higher up.
  float bottomReserve = 180;
  // Set by whoever binds the menu: the map geometry and the camera rig it centres with.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;

  void ShowMenu();
  void HideMenu();
  bool IsVisible() const;
  // Re-reads the controller and sets the five buttons' locks, badge and tax label.
  void Prepare();
  void ShowHighLevelMenu();
  void FocusMenuOnTile(const CommonsEntity::CoreGame::Tile& tile);
  // A development card was tapped.
  void OnDevelopmentChosen(const CityCreateAction& action);
  void OnTaxClick();
  void OnBackClick();
  void OnDeployClick();
  void OnSummonClick();
  void OnDevelopClick();
  void OnResearchClick();

  // The cards of the second ring, in ring order (without the back button).
  const std::vector<Common::Quarn::Bind::BindableMono<>*>& RingItems() const { return ringItems_; }
  const std::vector<CommonsEntity::CoreGame::Tile>& AvailableDevelopmentOnTiles() const { return availableDevelopmentOnTiles_; }
  bool WaitsForLevelUp() const { return waitLevelUpAnimation_; }
  const std::shared_ptr<CommonsEntity::CoreGame::City>& CurrentCity() const { return currentCity_; }
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  template <class V>
  void OpenUnitRing(const std::vector<UnitCreateAction>& actions, const Common::Quarn::Api::Pools::ViewTemplate& prefab);
  void OpenDevelopmentRing();
  void OpenLowMenu();
  void ClearRing();
  void OpenTileActionPopup(const std::shared_ptr<CoreGameLogic::CoreRules::TileAction>& action);
  void PlayOpening();
  void OnCameraEvent(int type);
  bool Blocked(const Platform::UI::Button* button) const;
  void Toast(std::int32_t textId) const;
  const IconsHolder& Icons() const { return iconsHolder != nullptr ? *iconsHolder : ActionsBar::HudIcons(); }

  bool waitLevelUpAnimation_ = false;
  std::shared_ptr<CommonsEntity::CoreGame::City> currentCity_;
  std::vector<CommonsEntity::CoreGame::Tile> availableDevelopmentOnTiles_;
  std::optional<CommonsEntity::CoreGame::Tile> focusTile_;
  // How far below the menu's centre its open ring reaches (canvas units; 0 with no ring open).
  float ringReach_ = 0;
  bool firstTime_ = true;
  std::unordered_map<std::string, Platform::Vector3> initialButtonPoses_;
  Platform::Vector3 initialButtonBackPos_{};
  std::string selectedActionGroupId_;
  std::vector<Common::Quarn::Bind::BindableMono<>*> ringItems_;
  std::vector<Platform::Tweening::TweenPtr> tweens_;
  Platform::Tweening::TweenPtr reopen_;
};

}  // namespace Torvane::Quarn::Game::Ui
