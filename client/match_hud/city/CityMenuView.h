#pragma once
#include "match_hud/city/CityMenu.h"

namespace Torvane::Quarn::Game::Ui {

class CityMenuView final : public HudView {
 public:
  Platform::Transform* baseTransform = nullptr;
  Platform::Transform* lowLevelMenu = nullptr;
  Platform::SceneObject* highLevelMenu = nullptr;
  Platform::SceneObject* cityIndicator = nullptr;
  Platform::UI::Button* backMenu = nullptr;
  Platform::UI::Button* btnDeploy = nullptr;
  Platform::SceneObject* btnDeployLock = nullptr;
  Platform::UI::Image* btnDeployLockReason = nullptr;
  Platform::UI::Button* btnDevelop = nullptr;
  Platform::SceneObject* btnDevelopLock = nullptr;
  Platform::UI::Image* btnDevelopLockReason = nullptr;
  Platform::UI::Button* btnTax = nullptr;
  Platform::UI::Label* btnTaxLabel = nullptr;
  Platform::SceneObject* btnTaxLock = nullptr;
  Platform::UI::Button* btnSummon = nullptr;
  Platform::SceneObject* btnSummonLock = nullptr;
  Platform::UI::Image* btnSummonLockReason = nullptr;
  Platform::UI::Button* btnResearch = nullptr;
  Platform::SceneObject* btnResearchLock = nullptr;
  Platform::UI::Image* btnResearchLockReason = nullptr;
  Platform::SceneObject* btnResearchAllResearchedBadge = nullptr;
  const IconsHolder* iconsHolder = nullptr;
  // The city's energy bar; shown with the first ring.
  Platform::SceneObject* cityEnergyHolder = nullptr;
  Common::Quarn::Api::Pools::ViewTemplate prefabBuilding, prefabUnits, prefabSummons;
  float lowLevelMenuDistance = 130, lowLevelMenuDistanceForAbove5 = 165, lowLevelMenuDistanceForAbove9 = 205;
  float highLevelMenuAnimationTime = 0.5f;
  Platform::Tweening::Ease highLevelMenuEasing = Platform::Tweening::Ease::OutBack;
  float lowLevelMenuAnimationTime = 0.5f;
  float delayAfterLevelUpTime = 2.8f;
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
  bool firstTime_ = true;
  std::unordered_map<std::string, Platform::Vector3> initialButtonPoses_;
  Platform::Vector3 initialButtonBackPos_{};
  std::string selectedActionGroupId_;
  std::vector<Common::Quarn::Bind::BindableMono<>*> ringItems_;
  std::vector<Platform::Tweening::TweenPtr> tweens_;
  Platform::Tweening::TweenPtr reopen_;
};

}  // namespace Torvane::Quarn::Game::Ui
