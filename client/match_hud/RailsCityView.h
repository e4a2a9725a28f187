#pragma once
#include "match_hud/RailsCityEnergyBar.h"
#include "match_hud/RailsAnimationView.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsCityEnergyBar;

class RailsCityView final : public RailsAnimationView<CommonsEntity::CoreGame::City> {
 public:
  RailsCityView();
  ~RailsCityView() override;
  // The free unit slots, the tax the city would bring (its box shows while the item is
  // selected) and the action pips.
  Platform::UI::Label* freeSlotsIcon = nullptr;
  Platform::UI::Label* actionValueTxt = nullptr;
  RailsCityEnergyBar* energyBar = nullptr;
  // The item's action button ("collect tax") and its label: kept hidden, like the unit item's.
  Platform::UI::Button* actionButton = nullptr;
  Platform::UI::Label* actionButtonTxt = nullptr;
  bool IsDidAction() const override;
  void SetSelected(bool selected) override;
  void OnMainClick();
  Core::View::ViewModel SampleModel() const override;
  // The city's free unit slots: its population limit less its common units and ships.
  int FreeSlots() const;

 protected:
  void BindItem() override;

 private:
  void RefreshTexts();
  void ShowTaxBox(bool shown);
  void HideActionButton();
};

}  // namespace Torvane::Quarn::Game::RailsBar
