#pragma once
// The harbour-and-ship screen (Menu_HarbourAndShipUpgradeScreen): the deck power the harbour's
// level allows and the unit slots the ship's level gives, over one item per building (the
// harbour, the ship; menus/HarbourAndShipUpgradeItemView.h). The two numbers follow each
// completed profile sync. Its model is the menu state, as every menu screen's. Main thread only.
#include <string>
#include <vector>

#include "menus/HarbourAndShipUpgradeItemView.h"
#include "menus/MenuRecord.h"
#include "meta_adapters/Menu.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View {

#define TORVANE_HARBOUR_AND_SHIP_SCREEN_VIEW_LINKS(L) \
  L(Platform::UI::Label, deckPowerLabel)              \
  L(Platform::UI::Label, unitsSlotsLevelLabel)        \
  L(View::HarbourAndShipUpgradeItemView, harbour)     \
  L(View::HarbourAndShipUpgradeItemView, ship)
class HarbourAndShipUpgradeScreenView final : public ::Common::Quarn::Bind::BindableMono<Core::Adapters::Menu*> {
 public:
  HarbourAndShipUpgradeScreenView();
  ~HarbourAndShipUpgradeScreenView() override;
  TORVANE_VIEW_LINKS(TORVANE_HARBOUR_AND_SHIP_SCREEN_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;

 protected:
  void OnBind() override;

 private:
  void FillLabels();
};

}  // namespace Torvane::Quarn::View

namespace Torvane::Quarn::View::Data {

TORVANE_LINK_RECORD(HarbourAndShipUpgradeScreenViewData, HarbourAndShipUpgradeScreenView, TORVANE_HARBOUR_AND_SHIP_SCREEN_VIEW_LINKS,
                    "Torvane.Quarn.View.HarbourAndShipUpgradeScreenViewData", "Torvane.Client");

}  // namespace Torvane::Quarn::View::Data
