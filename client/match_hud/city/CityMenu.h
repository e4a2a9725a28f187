#pragma once
// The radial menu around the selected own city in the planning phase. The first ring holds five
// buttons (deploy, develop, tax, summon, research); deploy, summon and develop open a second
// ring of cards around the same centre with a back button straight below it: the unit kinds the
// city can deploy or summon, or one card per kind of development on its land. What the cards
// offer and why a button is locked comes from the city menu controller of the match, rebuilt
// when the menu opens or a technology arrives (never per frame).
//
// The menu sits at the screen point of its city's tile and is hidden while the camera moves.
// The match screen keeps it in its template but does not bind it (the actions bar offers the
// same actions); whoever binds it sets the map geometry and the camera rig first.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "match_client/CreateActions.h"
#include "match_hud/HudView.h"
#include "match_hud/actions/ActionsBar.h"
#include "model/state/Tile.h"
#include "platform/Color.h"
#include "platform/Vector3.h"
#include "platform_tween/Ease.h"
#include "platform_tween/Tween.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"
#include "ui_toolkit/view/ViewPoolApi.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileAction;
}
namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}  // namespace Torvane::Quarn::Game::MapRender

namespace Torvane::Quarn::Game::Ui {

using MatchClient::CityCreateAction;
using MatchClient::UnitCreateAction;

class CityMenuView;

// The kind of development a card stands for: the action's name followed by its building,
// gathering or terraforming type ("BuildBuildingFarm"); a disassembly or a road by the action's
// name alone. std::invalid_argument "not supported tileAction" for any other kind.
std::string GetGroupId(const CoreGameLogic::CoreRules::TileAction& action);

// Where the second ring puts its buttons: the back button first, straight below the centre, then
// the n items counter-clockwise, 360 / (n + 1) degrees apart (whole degrees); the radius grows
// with the count.
struct RingLayout {
  int StepDegrees = 0;
  float Radius = 0;
  std::vector<Platform::Vector3> Positions;  // n + 1 local positions, the back button's first
};
RingLayout LayOutRing(int items, float distance, float distanceForAbove5, float distanceForAbove9);

// A development card of the second ring.
class CityBuildingIcon final : public Common::Quarn::Bind::BindableMono<CityCreateAction> {
 public:
  Platform::UI::Label* coins = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* btnDevelopLock = nullptr;
  Platform::UI::Image* btnDevelopLockReason = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  const IconsHolder* iconsHolder = nullptr;
  CorePlay* corePlay = nullptr;
  CityMenuView* CityMenu = nullptr;
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel::Value(CityCreateAction{}); }

 protected:
  void OnBind() override;
};

// A unit card of the second ring: a tap opens the deploy popup of the kind.
class CityUnitIcon : public Common::Quarn::Bind::BindableMono<std::shared_ptr<UnitCreateAction>> {
 public:
  Platform::UI::Label* coins = nullptr;
  Platform::UI::Label* food = nullptr;
  Platform::UI::Label* nameLabel = nullptr;
  Platform::UI::Image* icon = nullptr;
  Platform::UI::Button* button = nullptr;
  Platform::SceneObject* btnDeployLock = nullptr;
  Platform::UI::Image* btnDeployLockReason = nullptr;
  const IconsHolder* iconsHolder = nullptr;
  Platform::Color coinsNormalColor{0.98f, 0.86f, 0.45f, 1};
  Platform::Color coinsNotEnoughColor{0.95f, 0.35f, 0.3f, 1};
  CorePlay* corePlay = nullptr;
  CityMenuView* cityMenuView = nullptr;
  Core::View::ViewModel SampleModel() const override {
    return Core::View::ViewModel(
        std::make_shared<UnitCreateAction>(UnitCreateAction::UnitTypeEnum::Warrior, std::nullopt, UnitCreateAction::Reason::None, nullptr, 1, 0));
  }
  virtual void OnClick();

 protected:
  void OnBind() override;
};

// A champion card: a tap summons the champion at once, the menu stays.
class CitySummonIcon final : public CityUnitIcon {
 public:
  void OnClick() override;
};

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
