#pragma once
#include "match_hud/tech/TechTree.h"
#include "match_hud/Rails.h"

namespace Torvane::Quarn::Game::RailsBar {
class RailsSkipUnitButton;
}  // namespace Torvane::Quarn::Game::RailsBar

namespace Torvane::Quarn::Game::Ui {

// The HUD button that opens the tree: slides out to the left when the planning phase ends (the
// rails' end of planning, the user's own "round ended" status, a state other than planning)
// and back when planning begins. The slide's time and distance are the skip button's.
class TechTreeButtonView final : public HudView {
 public:
  Platform::UI::Button* mainButton = nullptr;
  Platform::Transform* animationTarget = nullptr;
  RailsBar::RailsSkipUnitButton* configsRoot = nullptr;
  RailsBar::ElementSlide slide;

  void MissingReferences(std::vector<std::string>& out) const override { Require(mainButton, "mainButton", out); }

 protected:
  void OnBind() override;
  void OnUnbind() override;

 private:
  float Distance() const { return configsRoot != nullptr ? configsRoot->TransitionDistance : 200; }
  float Time() const { return configsRoot != nullptr ? configsRoot->TransitionTime : 1; }
};

}  // namespace Torvane::Quarn::Game::Ui
