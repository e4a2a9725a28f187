#pragma once
#include "match_hud/results/RaidResults.h"

namespace Torvane::Quarn::Game::Ui {

class RaidLootPanelItemView final : public Common::Quarn::Bind::BindableMono<std::shared_ptr<RaidLootPanelItem>> {
 public:
  // The sack's fill (a filled image); a full or partly filled sack in the filled look, an empty
  // one in the empty look, filled whole.
  Platform::UI::Image* item = nullptr;
  Platform::Color filledItem{0.85f, 0.6f, 0.15f, 1};
  Platform::Color emptyItem{0.27f, 0.3f, 0.38f, 1};
  Core::View::ViewModel SampleModel() const override { return Core::View::ViewModel(std::make_shared<RaidLootPanelItem>(0.5f)); }
  void MissingReferences(std::vector<std::string>& out) const override { Require(item, "item", out); }

 protected:
  void OnBind() override;

 private:
  void Show(float fullness);
};

}  // namespace Torvane::Quarn::Game::Ui
