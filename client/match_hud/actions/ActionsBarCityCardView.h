#pragma once
#include "match_hud/actions/ActionsBar.h"
#include "match_hud/actions/BarPart.h"

namespace Torvane::Quarn::Game::ActionsBar {

// The selected city: level, free unit slots, coins per turn, food towards the next level.
class ActionsBarCityCardView final : public BarPart<std::shared_ptr<CommonsEntity::CoreGame::City>> {
 public:
  Platform::UI::Label* levelLabel = nullptr;
  Platform::UI::Label* freeUnitSlotsLabel = nullptr;
  Platform::UI::Label* coinsLabel = nullptr;
  std::vector<Platform::UI::Image*> foodSlots;
  std::vector<Platform::UI::Image*> redCornSlots;
  Platform::UI::Label* additionalFoodSlotsLabel = nullptr;
  SpriteRef emptySlotIcon, fullSlotIcon;
  Core::View::ViewModel SampleModel() const override { return nullptr; }
  void RefreshFood();

 protected:
  void OnBind() override;
};

}  // namespace Torvane::Quarn::Game::ActionsBar
