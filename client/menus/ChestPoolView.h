#pragma once
// The row of chest slots on the Lands page, bound to the profile's chest pool: one slot view per
// slot (those past the pool's slot count show locked), rebuilt whenever the pool's slots change
// (a server answer clears and refills them). Each frame it lets the pool mark its opening chest
// opened once the server clock passes the unlock time.
#include <string>
#include <vector>

#include "menus/ChestContainerView.h"
#include "menus/MenuRecord.h"
#include "platform_templates/ViewLinks.h"
#include "ui_toolkit/bind/BindableMono.h"

namespace Torvane::Quarn::View::Menus {

#define TORVANE_CHEST_POOL_VIEW_LINKS(L) L(Platform::Templates::ChildrenOf<ChestContainerView>, chestContainerViews)
class ChestPoolView final : public ::Common::Quarn::Bind::BindableMono<CommonsEntity::MetaGame::ChestPool*> {
 public:
  ChestPoolView();
  ~ChestPoolView() override;
  TORVANE_VIEW_LINKS(TORVANE_CHEST_POOL_VIEW_LINKS)

  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }
  Core::View::ViewModel SampleModel() const override;
  void Update() override;

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  void BindSlots();
};

}  // namespace Torvane::Quarn::View::Menus

namespace Torvane::Quarn::View::Menus::Data {

TORVANE_LINK_RECORD(ChestPoolViewData, ChestPoolView, TORVANE_CHEST_POOL_VIEW_LINKS, "Torvane.Quarn.View.Menus.ChestPoolViewData",
                    "Torvane.Client");

}  // namespace Torvane::Quarn::View::Menus::Data
