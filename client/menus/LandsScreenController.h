#pragma once
// The lands board: the player's city land in the centre of a 3 x 3 board in the 3D scene and up
// to eight raid lands around it, under the Lands page's flat overlay. It keeps one land item per
// raid tile (menus/LandItemView.h) filled from the lands adapter (the device's copy first, then
// the meta server's), turns a tap on a land into its collect or its popup and a tap on the city
// into the fortress screen, plays the arrival of a land and the collected reward, saves a won
// match as a new land, pans the board's camera as the pager is swiped, and keeps the fortress's
// badge over the city. Bound to the menu
// state while the main menu is shown; the board's objects are made by the board itself.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "menus/BindableMono3D.h"
#include "meta_adapters/LandGameAdapter.h"
#include "meta_adapters/Menu.h"

namespace Torvane::Platform::UI {
class Button;
class Image;
class RectTransform;
}  // namespace Torvane::Platform::UI
namespace Torvane::Quarn::View {
class ScreenSwipe;
}
namespace Torvane::Core::Tutorial {
class TutorialLock;
}
namespace Torvane::Core::Adapters {
class MetaBuildingsAdapter;
}

namespace Torvane::Quarn::View::Menu::Lands {

class FortressIndicator;
class LandItemView;

class LandsScreenController final : public BindableMono3D<Core::Adapters::Menu*> {
 public:
  using LandModel = CommonsEntity::Lands::LandModel;
  using Position = CommonsEntity::Lands::Enums::PlayerRaidLandPositionEnum;
  LandsScreenController();
  ~LandsScreenController() override;

  // The name of the land item's template the board registers with the engine.
  static constexpr const char* LandItemTemplate = "Lands/LandItem";

  Tile cityLand{1, 1};
  ScreenSwipe* screenSwipe = nullptr;
  float cameraLimitPositionHorizontal = 40;
  float speedParallax = 3;
  // The camera's height (its look at 45 degrees down then meets the board's centre), its scale,
  // and where the board's centre stands on the screen (pixels
  // from the screen's centre): between the page's two play buttons.
  float cameraHeight = 28.28f;
  float cameraPixelsPerUnit = 14;
  Platform::Vector2 boardScreenOffset{-30, -131};
  Platform::UI::Button* raidButton = nullptr;
  // While locked a press says the lock's message instead; none: never locked.
  Core::Tutorial::TutorialLock* raidButtonTutorialLock = nullptr;
  // The city's badge (a flat element kept over the city's screen point) and the buildings it
  // shows; without the adapter the badge stays hidden.
  FortressIndicator* fortressIndicator = nullptr;
  Core::Adapters::MetaBuildingsAdapter* metaBuildingsAdapter = nullptr;
  // Pixels from the city's centre to the badge's.
  Platform::Vector2 fortressIndicatorOffset{0, 70};
  Platform::Transform* landsParent = nullptr;
  Platform::Transform* decorsParent = nullptr;
  Platform::Transform* effectsParent = nullptr;
  // The menu's backdrop, cleared while the board shows through the Lands page.
  Platform::UI::Image* backdrop = nullptr;
  Core::Adapters::LandGameAdapter* landsAdapter = nullptr;
  Core::View::IViews* navigation = nullptr;
  bool blockAllExceptCity = false;
  float leftBorderRectScreen = 0;
  float rightBorderRectScreen = 0;
  Platform::UI::RectTransform* currentSwipeScreen = nullptr;
  std::unordered_map<Tile, LandItemView*> landsGrid;

  void BlockAllExceptCity(bool block) { blockAllExceptCity = block; }
  // The camera's shift that puts the board's centre at boardScreenOffset.
  Platform::Vector3 CameraShift() const;
  // The item on a tile; null when none.
  LandItemView* ItemAt(const Tile& tile) const;

  void Awake() override;
  void Update() override;
  bool IsNotAllowedTouch() const override;
  void OnTouchTile(const Tile& tile) override;
  bool IsAllowedTile(int x, int y) const override;
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void BuildLands();
  void ShowModel(const std::shared_ptr<LandModel>& model);
  void ShowEmpty(Position position);
  void OnSelectedLand(const Tile& tile);
  void OnChangeLand(Core::Adapters::LandEventType type, const std::shared_ptr<LandModel>& model);
  void OnUpdateByPosition(Position position);
  void SaveWonMatch(const std::shared_ptr<CommonsEntity::CoreGame::GameState>& state);
  void ShowCollectedReward(const LandModel& model);
  void OnRaidButton();
  void PanCamera();
  void PlaceFortressIndicator();
  void ShowBackdrop(bool boardShown);
  void MakeScene();
  Core::View::IViews* Navigation() const;
  Platform::Color backdropColour_{};
  bool backdropCleared_ = false;
};

}  // namespace Torvane::Quarn::View::Menu::Lands
