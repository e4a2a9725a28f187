#pragma once
// The quick-harvest button: it floats over the selected tile while a harvest (fruit, fish,
// animals, whales) can be made there, with the harvest's cost and the resource's icon; one tap
// sends the harvest. Every selection change withdraws the offer first.
#include <memory>
#include <vector>

#include "match_hud/HudView.h"
#include "platform/Vector3.h"
#include "platform_templates/ViewLinks.h"
#include "platform_ui/Button.h"
#include "platform_ui/Image.h"
#include "platform_ui/Label.h"

namespace Torvane::CoreGameLogic::CoreRules {
class TileResourceGatheringAction;
}

namespace Torvane::Quarn::Game::MapRender {
class MapDimension;
class CameraNavigation;
}

namespace Torvane::Quarn::Game::Ui {

#define TORVANE_WORLD_MENU_LINKS(L)         \
  L(Platform::UI::Button, collectResButton) \
  L(Platform::UI::Label, collectResValue)   \
  L(Platform::UI::Image, collectResIcon)
class WorldMenu final : public HudView {
 public:
  TORVANE_VIEW_LINKS(TORVANE_WORLD_MENU_LINKS)
  // Set by the screen.
  MapRender::MapDimension* mapDimension = nullptr;
  MapRender::CameraNavigation* camera = nullptr;
  // The button's offset from the tile's screen point.
  Platform::Vector3 marginCollectRes{0, 170, 0};

  bool Offered() const { return showingcollectResButton_; }
  const std::shared_ptr<CoreGameLogic::CoreRules::TileResourceGatheringAction>& Harvest() const { return tileResourceGatheringAction_; }
  // The button follows its tile while the camera moves.
  void LateUpdate() override;
  void MissingReferences(std::vector<std::string>& out) const override;

 protected:
  void OnBind() override;

 private:
  void OnSelectedTile(const CommonsEntity::CoreGame::Tile& tile);
  void Hide();
  void Place();

  bool showingcollectResButton_ = false;
  std::shared_ptr<CoreGameLogic::CoreRules::TileResourceGatheringAction> tileResourceGatheringAction_;
};

}  // namespace Torvane::Quarn::Game::Ui
