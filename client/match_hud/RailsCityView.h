#pragma once
#include "match_hud/RailsCityEnergyBar.h"
#include "match_hud/RailsAnimationView.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsCityEnergyBar;

// freeSlotsIcon, actionValueTxt, energyBar: the free unit slots, the tax the city would bring
// (its box shows while the item is selected) and the action pips; actionButton,
// actionButtonTxt: the item's action button ("collect tax") and its label, kept hidden like the
// unit item's.
#define TORVANE_RAILS_CITY_VIEW_LINKS(L)                                    \
  L(Platform::Templates::Optional<Platform::UI::Label>, freeSlotsIcon)      \
  L(Platform::Templates::Optional<Platform::UI::Label>, actionValueTxt)     \
  L(Platform::Templates::Optional<RailsBar::RailsCityEnergyBar>, energyBar) \
  L(Platform::Templates::Optional<Platform::UI::Button>, actionButton)      \
  L(Platform::Templates::Optional<Platform::UI::Label>, actionButtonTxt)
class RailsCityView final : public RailsAnimationView<CommonsEntity::CoreGame::City> {
 public:
  RailsCityView();
  ~RailsCityView() override;
  TORVANE_VIEW_LINKS(TORVANE_RAILS_CITY_VIEW_LINKS)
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
