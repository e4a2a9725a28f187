#pragma once
#include "match_hud/results/RaidResults.h"
#include "platform_templates/ViewLinks.h"

namespace Torvane::Quarn::Game::Ui {

// item: the sack's fill (a filled image); a full or partly filled sack in the filled look, an
// empty one in the empty look, filled whole.
#define TORVANE_RAID_LOOT_PANEL_ITEM_VIEW_LINKS(L) L(Platform::UI::Image, item)
class RaidLootPanelItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RaidLootPanelItem>> {
 public:
  TORVANE_VIEW_LINKS(TORVANE_RAID_LOOT_PANEL_ITEM_VIEW_LINKS)
  Platform::Color filledItem{0.85f, 0.6f, 0.15f, 1};
  Platform::Color emptyItem{0.27f, 0.3f, 0.38f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RaidLootPanelItem>(0.5f)); }
  void MissingReferences(std::vector<std::string>& out) const override { MissingLinks(out); }

 protected:
  void OnBind() override;

 private:
  void Show(float fullness);
};

}  // namespace Torvane::Quarn::Game::Ui
